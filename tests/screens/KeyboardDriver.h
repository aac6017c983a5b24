#pragma once

#include "MessageBoxSink.h"
#include "ScreenRegistry.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

class QWidget;

namespace tav::test {

// The desktop program on the build's sample catalogue (every screen registered, real message
// boxes and questions, documents opened nowhere), driven by the keyboard alone: each key goes to
// the control that has the focus in the active window, as a user's keyboard sends it. A modal
// window (a message, a question, a preview, a file dialog) is answered from inside its own event
// loop, by keys too.
class KeyboardProgram : public ::testing::Test {
public:
    // The keys and screens, also for the steps a table of cases names.
    static ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    static bool isShown(const char* screen);

    // Shows the main menu, as the program starts.
    static void start();

    // The control with the focus, where the keyboard types; a failure when there is none.
    static QWidget* focused();
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A button's mnemonic presses it as a click shows: down for a moment, then released.
    static void pressAlt(int key);
    static void pressCtrl(int key) { press(key, Qt::ControlModifier); }
    // Types a text into the focused control, after selecting what it holds.
    static void typeOver(const QString& text);
    // Tab until the control of that name has the focus; a failure after a whole round.
    static void tabTo(const char* objectName);

protected:
    void SetUp() override;
    void TearDown() override;

    // The next modal window that opens is answered by this function, once it is shown and
    // active; its keys must close it. A modal window that opens with no answer waiting is a
    // failure: it is reported with its title and closed.
    void whenModalOpens(std::function<void(QWidget* modal)> answer);

    // A file in the test's scratch folder.
    QString scratchFile(const QString& name) const;
    // Answers a file dialog by typing the whole path of the file and Enter.
    void answerFileDialogWith(const QString& path);

private:
    void watchModalWindows();

    QTemporaryDir m_program;
    QTemporaryDir m_scratch;
    QString m_previousFolder;
    MessageBoxSink m_boxes;
    std::deque<std::function<void(QWidget*)>> m_answers;
    QList<QPointer<QWidget>> m_answered;
    QPointer<QWidget> m_unanswered;
    int m_unansweredPolls = 0;
    QObject m_watch;  // owns the polls; gone with the test
};

}  // namespace tav::test
