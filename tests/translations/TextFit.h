#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <string>

class QWidget;

namespace tav::test {

// A text that does not fit the room its control gives it: it would be clipped or elided.
struct Misfit {
    QString control;  // the path of object names from the window down to the control
    QString text;
    QSize needed;
    QSize room;
};

// Every text of a window's visible controls measured as the control lays it out, with its own
// font: a label's text in its contents (a word-wrapping label's also against its height), a
// button's, check box's and radio button's caption in the style's contents rectangle, a frame's
// title along its top edge, each entry of a list in the list's text field, each heading of a
// grid in its section. The window must be laid out (shown).
QList<Misfit> textsThatDoNotFit(QWidget& window);
// The same for one control of the window, visible or not.
QList<Misfit> textsThatDoNotFit(QWidget& window, const QWidget& control);

// "Form2/Label1: "text" needs 120x13 px, has 97x17 px"
QString describe(const Misfit& misfit);
std::string described(const QList<Misfit>& misfits);

}  // namespace tav::test
