#pragma once

#include <QString>

class QAbstractButton;
class QComboBox;

// Choices made on a screen's own controls as the user would make them, so that the screen's
// handlers run as after a click: used where a screen is given its inputs as a value.
namespace tav::ui {

// Chooses the entry of exactly that text and raises the list's activated signal; an editable list
// takes a text it does not offer as typed. False when a fixed list does not offer the text.
bool chooseAsUser(QComboBox& list, const QString& text);

// Checks or clears a check box or option button, raising its signals only when it changes.
void setCheckedAsUser(QAbstractButton& button, bool checked);

// Why an input given as a value could not be entered: "the fin "Copper Fin" is not offered on
// the input screen", the input named as the command line names its option.
QString notOffered(const QString& option, const QString& text);

}  // namespace tav::ui
