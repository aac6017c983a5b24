#include "KeyboardDriver.h"

#include "CondenserScreens.h"
#include "DatabaseSettings.h"
#include "DatasheetScreens.h"
#include "DocumentOpener.h"
#include "EvaporatorScreens.h"
#include "FormLayout.h"
#include "KeyboardHandBack.h"
#include "Messages.h"
#include "ProgramFolder.h"
#include "ProjectDialogs.h"
#include "ProjectScreens.h"
#include "RecordingDocumentOpener.h"
#include "SelectionScreens.h"
#include "ShellScreens.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace tav::test {

namespace {

constexpr int kPollMilliseconds = 20;
// A button pressed by its mnemonic is clicked once it has been shown down (100 ms).
constexpr int kClickShownMilliseconds = 150;
// How long a modal window may wait for an answer before it counts as unexpected.
constexpr int kUnansweredPolls = 150;

RecordingDocumentOpener& documents() {
    static RecordingDocumentOpener opener;
    return opener;
}

}  // namespace

// A program folder of its own: a copy of the build's product database beside links to its
// PICTURE and PDF folders; the working folder is a scratch one.
void KeyboardProgram::SetUp() {
    ASSERT_TRUE(m_program.isValid() && m_scratch.isValid());
    const QDir build(programFolder());
    const QString database = QLatin1String(databaseSettings::kFileName);
    ASSERT_TRUE(QFile::copy(build.filePath(database), QDir(m_program.path()).filePath(database)));
    for (const char* folder : {"PICTURE", "PDF"})
        QFile::link(build.filePath(QLatin1String(folder)),
                    QDir(m_program.path()).filePath(QLatin1String(folder)));
    tav::programFolder::setPath(m_program.path());
    m_previousFolder = QDir::currentPath();
    QDir::setCurrent(m_scratch.path());
    setMessageSink(&m_boxes);
    setDocumentOpener(&documents());
    project::resetProjectDialogs();

    ScreenRegistry& r = registry();
    r.reset();
    // As the program starts.
    ui::installFontSubstitutes();
    ui::handBackTheKeyboard();
    registerShellScreens(r);
    registerEvaporatorScreens(r);
    registerCondenserScreens(r);
    registerSelectionScreens(r);
    registerDatasheetScreens(r);
    registerProjectScreens(r);
    // EXIT ends the walk, not the test program.
    r.setEndProgramHandler([] {
        for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    });
    watchModalWindows();
}

void KeyboardProgram::TearDown() {
    m_watch.deleteLater();
    registry().setEndProgramHandler({});
    registry().reset();
    setDocumentOpener(nullptr);
    setMessageSink(nullptr);
    QDir::setCurrent(m_previousFolder);
    tav::programFolder::setPath({});
}

bool KeyboardProgram::isShown(const char* screen) {
    return registry().state(QString::fromLatin1(screen)) == ScreenRegistry::State::Visible;
}

void KeyboardProgram::start() {
    registry().show(QStringLiteral("Form1"));
    QApplication::processEvents();
}

QWidget* KeyboardProgram::focused() {
    QApplication::processEvents();
    // An open menu takes the keys; otherwise the focused control of the active window.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    QWidget* widget = QApplication::focusWidget();
    EXPECT_NE(widget, nullptr) << "no control has the keyboard";
    if (QWidget* modal = QApplication::activeModalWidget(); widget && modal) {
        EXPECT_EQ(widget->window(), modal)
            << "the keyboard is not in the modal window " << modal->windowTitle().toStdString();
    }
    return widget;
}

void KeyboardProgram::press(int key, Qt::KeyboardModifiers modifiers) {
    if (QWidget* target = focused())
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}

void KeyboardProgram::pressAlt(int key) {
    press(key, Qt::AltModifier);
    QTest::qWait(kClickShownMilliseconds);
}

void KeyboardProgram::typeOver(const QString& text) {
    press(Qt::Key_A, Qt::ControlModifier);
    if (QWidget* target = focused())
        QTest::keyClicks(target, text);
    QApplication::processEvents();
}

void KeyboardProgram::tabTo(const char* objectName) {
    for (int i = 0; i < 64; ++i) {
        QWidget* widget = focused();
        if (widget == nullptr)
            return;
        if (widget->objectName() == QLatin1String(objectName))
            return;
        press(Qt::Key_Tab);
    }
    ADD_FAILURE() << "Tab never reaches " << objectName;
}

void KeyboardProgram::whenModalOpens(std::function<void(QWidget* modal)> answer) {
    m_answers.push_back(std::move(answer));
}

QString KeyboardProgram::scratchFile(const QString& name) const {
    return QDir(m_scratch.path()).filePath(name);
}

void KeyboardProgram::answerFileDialogWith(const QString& path) {
    whenModalOpens([path](QWidget*) {
        typeOver(path);
        press(Qt::Key_Return);
    });
}

// Each poll schedules the next before it answers, so that the modal windows an answer opens in
// turn are polled from their own event loops.
void KeyboardProgram::watchModalWindows() {
    QTimer::singleShot(kPollMilliseconds, &m_watch, [this] {
        watchModalWindows();
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || m_answered.contains(modal) ||
            QApplication::activeWindow() != modal)
            return;
        if (!m_answers.empty()) {
            m_answered.append(modal);
            const auto answer = std::move(m_answers.front());
            m_answers.pop_front();
            answer(modal);
            return;
        }
        if (modal != m_unanswered) {
            m_unanswered = modal;
            m_unansweredPolls = 0;
        }
        if (++m_unansweredPolls < kUnansweredPolls)
            return;
        QString text = modal->windowTitle();
        if (const auto* box = qobject_cast<QMessageBox*>(modal))
            text += u": " + box->text();
        ADD_FAILURE() << "a modal window nobody expected: " << text.toStdString();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
}

}  // namespace tav::test
