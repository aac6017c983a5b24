#pragma once

#include "Form5.h"
#include "Form6.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav::test {

// The screens of the selection flow (a stand-in main menu, both input screens, the list and the
// data sheet) on the data sheet's fixture database in a temporary program folder, under English
// regional settings, with the messages collected.
class SheetScreens : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    static ScreenRegistry::State state(const char* screen);
    static Form5* sheet();
    static Form6* list();

    template <class T>
    static T* on(const char* screenName, const char* control) {
        T* widget = registry().screen(str(screenName))->control<T>(str(control));
        EXPECT_NE(widget, nullptr) << control;
        return widget;
    }

    static void click(const char* screenName, const char* button);

    // Calculate on the input screen with its defaults, then SELECT on the list's given row; the
    // data sheet opens.
    static void selectRow(const char* input, int row);

    QTemporaryDir m_folder;
    CollectedMessages m_messages;
    ScopedLocale m_locale{english()};
};

}  // namespace tav::test
