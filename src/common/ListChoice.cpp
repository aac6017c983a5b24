/*
 * Sets a screen's controls from given values and raises the signals that its handlers wait for.
 */
#include "ListChoice.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>

namespace tav::ui {

namespace {

struct ListChoiceTexts {
    Q_DECLARE_TR_FUNCTIONS(ListChoice)
};

}  // namespace

bool chooseAsUser(QComboBox& list, const QString& text) {
    // MatchFixedString alone ignores case; the second flag makes the match exact.
    const int index = list.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) {
        if (!list.isEditable())
            return false;
        list.setEditText(text);
        return true;
    }
    list.setCurrentIndex(index);
    // setCurrentIndex does not raise activated, which Qt keeps for choices by the user.
    emit list.activated(index);
    return true;
}

void setCheckedAsUser(QAbstractButton& button, bool checked) {
    if (button.isChecked() != checked)
        button.setChecked(checked);
}

QString notOffered(const QString& option, const QString& text) {
    // Both texts go in by one call, so a "%2" inside option is not taken for a place marker.
    return ListChoiceTexts::tr("the %1 \"%2\" is not offered on the input screen")
        .arg(option, text);
}

}  // namespace tav::ui
