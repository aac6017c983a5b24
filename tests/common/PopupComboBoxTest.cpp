#include "PopupComboBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using tav::PopupComboBox;

namespace {

// Click is raised once per choice: by the program's selection, by the user's choice of another
// entry (a change and an activation, counted once) and by the user's choice of the entry that
// was already current after the list dropped down.
TEST(PopupComboBox, RaisesClickOncePerChoice) {
    PopupComboBox list;
    QSignalSpy clicks(&list, &PopupComboBox::click);
    QSignalSpy dropDowns(&list, &PopupComboBox::droppingDown);

    list.addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});  // selects A
    list.setCurrentIndex(0);
    EXPECT_EQ(clicks.count(), 1);

    list.setCurrentIndex(1);  // the program selects B
    EXPECT_EQ(clicks.count(), 2);

    list.showPopup();  // the user opens the list and picks C
    list.setCurrentIndex(2);
    emit list.activated(2);
    list.hidePopup();
    EXPECT_EQ(clicks.count(), 3);

    list.showPopup();  // ... and picks C again
    emit list.activated(2);
    list.hidePopup();
    EXPECT_EQ(clicks.count(), 4);
    EXPECT_EQ(dropDowns.count(), 2);

    list.clear();  // clearing chooses nothing
    EXPECT_EQ(clicks.count(), 4);
}

// A long entry shows from its first letter while the box is not being edited; typing moves the
// view with the caret as usual.
TEST(PopupComboBox, ShowsTheStartOfItsTextWhenNotEdited) {
    PopupComboBox list;
    list.setEditable(true);
    list.addItems({QStringLiteral("Aluminium Fin"), QStringLiteral("Blue Coated Fin")});
    list.setCurrentIndex(1);
    EXPECT_EQ(list.lineEdit()->cursorPosition(), 0);
    list.setCurrentIndex(0);
    EXPECT_EQ(list.lineEdit()->cursorPosition(), 0);
}

// Typed text stays as typed: neither a prefix nor a text in other case becomes an entry, on Tab
// or on Enter, and Enter adds nothing to the list.
TEST(PopupComboBox, KeepsTypedTextAsTyped) {
    for (const QString& typed : {QStringLiteral("alu"), QStringLiteral("aluminium fin")}) {
        PopupComboBox list;
        list.setEditable(true);
        list.keepTypedText();
        list.addItems({QStringLiteral("Aluminium Fin"), QStringLiteral("Blue Coated Fin")});
        list.lineEdit()->clear();
        QTest::keyClicks(list.lineEdit(), typed);
        EXPECT_EQ(list.currentText(), typed);
        QTest::keyClick(list.lineEdit(), Qt::Key_Return);
        EXPECT_EQ(list.currentText(), typed);
        EXPECT_EQ(list.count(), 2);
    }
}

}  // namespace
