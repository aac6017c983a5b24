#include "ClickComboBox.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using tav::evaporator::ClickComboBox;

namespace {

// Click is raised once per choice: by the program's selection, by the user's choice of another
// entry (a change and an activation, counted once) and by the user's choice of the entry that
// was already current after the list dropped down.
TEST(ClickComboBox, RaisesClickOncePerChoice) {
    ClickComboBox list;
    QSignalSpy clicks(&list, &ClickComboBox::click);
    QSignalSpy dropDowns(&list, &ClickComboBox::dropDown);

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

}  // namespace
