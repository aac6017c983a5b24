// A seeded random walk over the whole desktop program, as a careless or hostile user would use
// it: clicks and double-clicks on enabled controls of whatever windows are open, typing (hostile
// texts included), keys, pastes, menu items, window closes, and message boxes answered. Windows
// and controls are found at run time, so every screen the program registers is walked.
//
// After every event: the program has not crashed, at least one window is visible while it runs,
// the product database and its folder are byte for byte as they were, and no message box is
// empty. The seed is printed first; TAV_WALK_SEED=<seed> replays a walk and
// TAV_WALK_EVENTS=<n> sets its length (2,000 by default). The program speaks English on an even
// seed and German on an odd one, so that walks go through both languages' texts;
// TAV_WALK_LANGUAGE=en|de chooses instead.

#include "CondenserScreens.h"
#include "DataReport1.h"
#include "DatabaseSettings.h"
#include "DatasheetScreens.h"
#include "DocumentOpener.h"
#include "EvaporatorScreens.h"
#include "FormLayout.h"
#include "MessageBoxSink.h"
#include "Messages.h"
#include "ProductDatabase.h"
#include "ProgramFolder.h"
#include "ProjectDialogs.h"
#include "ProjectScreens.h"
#include "QuotationReport.h"
#include "ScreenRegistry.h"
#include "SelectionScreens.h"
#include "ShellScreens.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>

namespace tav {
namespace {

// Texts a user may type or paste: numbers in both regional forms, nothing, signs alone,
// overflowing and non-numbers, SQL quotes and LIKE wildcards, other scripts and controls.
const QStringList& walkTexts() {
    static const QStringList texts = [] {
        QStringList t = {
            QStringLiteral("10"),
            QStringLiteral("-25"),
            QStringLiteral("12,5"),
            QStringLiteral("1.234,5"),
            QStringLiteral("0.5"),
            QStringLiteral("0"),
            QStringLiteral("-40"),
            QStringLiteral("35"),
            QString(),
            QStringLiteral("-"),
            QStringLiteral("."),
            QStringLiteral("1e308"),
            QStringLiteral("-1e308"),
            QStringLiteral("NaN"),
            QStringLiteral("inf"),
            QStringLiteral("abc"),
            QStringLiteral("x' OR '1'='1"),
            QStringLiteral("%"),
            QStringLiteral("_%_"),
            QStringLiteral("TAV%"),
            QStringLiteral("\"; DROP TABLE Evaporator; --"),
            QStringLiteral("  "),
            QStringLiteral("50 Hz"),
            QStringLiteral("60 Hz"),
            QString::fromUtf8("\xd9\xa3\xd9\xa4"),  // Arabic-Indic digits
            QString::fromUtf8("\xe2\x80\xae"
                              "01"),                // right-to-left override
            QString::fromUtf8("\xf0\x9f\x98\x80"),  // beyond the basic plane
            QString::fromUtf8("\xff\xfe\xc3\x28"),  // invalid UTF-8
            QStringLiteral("922337203685477.5808"),
        };
        return t;
    }();
    return texts;
}

// Long texts travel by the clipboard, as a user would paste them.
QString longText(std::mt19937_64& random) {
    const QString unit = walkTexts().at(static_cast<qsizetype>(random() % walkTexts().size()));
    const int length = random() % 2 ? 100'000 : 5'000;
    QString text = unit.isEmpty() ? QStringLiteral("9") : unit;
    while (text.size() < length) text += text;
    return text.left(length);
}

constexpr int kKeys[] = {Qt::Key_Return,  Qt::Key_Enter,     Qt::Key_Escape, Qt::Key_Tab,
                         Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Up,
                         Qt::Key_Down,    Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Home,
                         Qt::Key_End,     Qt::Key_PageDown,  Qt::Key_Space,  Qt::Key_F4};

// The key a keyboard reports for a typed character.
Qt::Key keyOf(QChar c) {
    if (c.unicode() >= u'a' && c.unicode() <= u'z')
        return static_cast<Qt::Key>(c.unicode() - u'a' + u'A');
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
        return static_cast<Qt::Key>(c.unicode());
    return Qt::Key_unknown;
}

class NoDocuments final : public DocumentOpener {
public:
    void open(const QString&, std::function<void()>) override {}
};

// Every file in a folder with its bytes.
QMap<QString, QByteArray> folderContents(const QString& folder) {
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

QString describe(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("(none)");
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += u' ' + widget->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        name += u" \"" + button->text() + u'"';
    if (widget->window() != widget)
        name += u" in " + widget->window()->objectName();
    return name;
}

// The offscreen platform's notes on what it cannot do (raise a window, grab the keyboard) would
// bury the walk's own output; every other message goes through.
QtMessageHandler g_previousHandler = nullptr;

void withoutPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        g_previousHandler(type, context, text);
}

quint64 seedFromEnvironment() {
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("TAV_WALK_SEED").toULongLong(&ok);
    if (ok)
        return seed;
    return static_cast<quint64>(std::chrono::steady_clock::now().time_since_epoch().count());
}

tav::Language languageOfWalk(quint64 seed) {
    if (const std::optional<tav::Language> chosen =
            tav::languageFromCode(qEnvironmentVariable("TAV_WALK_LANGUAGE")))
        return *chosen;
    return seed % 2 == 0 ? tav::Language::English : tav::Language::German;
}

int eventsFromEnvironment() {
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("TAV_WALK_EVENTS", &ok);
    return ok && events > 0 ? events : 2000;
}

class RandomWalk final {
public:
    RandomWalk(quint64 seed, int events, const QString& programFolder)
        : m_seed(seed), m_budget(events), m_random(seed), m_folder(programFolder) {
        m_database = folderContents(programFolder);
    }

    void run() {
        // Every so often, a modal window that no one walks yet is taken over; a fresh single-shot
        // timer each time, since a timer does not fire again inside its own handler.
        QTimer watchdog(&m_timers);
        watchdog.callOnTimeout(
            [this] { QTimer::singleShot(0, &m_timers, [this] { continueInModalWindow(); }); });
        watchdog.start(20);
        startProgram();
        while (m_done < m_budget && !m_failed) {
            if (m_ended)
                startProgram();
            step();
        }
        closeEverything();
    }

    bool failed() const { return m_failed; }
    int eventsDone() const { return m_done; }
    int starts() const { return m_starts; }
    int messageBoxes() const { return m_messageBoxes; }
    QStringList windowsSeen() const {
        QStringList names(m_windowsSeen.cbegin(), m_windowsSeen.cend());
        names.sort();
        return names;
    }

private:
    void startProgram() {
        ScreenRegistry& registry = ScreenRegistry::instance();
        registry.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        registry.setEndProgramHandler([this] { m_ended = true; });
        registry.show(QStringLiteral("Form1"));
        m_ended = false;
        ++m_starts;
        note(QStringLiteral("program started"));
    }

    // The windows a user could act on now, in a stable order: an open pop-up or modal window
    // takes every event, as it would for a user.
    QWidget* chooseWindow() {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        QList<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->isEnabled())
                windows.append(w);
        }
        std::sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
            return std::make_pair(a->objectName(), a->windowTitle()) <
                   std::make_pair(b->objectName(), b->windowTitle());
        });
        return windows.isEmpty() ? nullptr : windows.at(pick(windows.size()));
    }

    qsizetype pick(qsizetype count) { return static_cast<qsizetype>(m_random() % count); }

    // A file dialog the walk acts on stays in the working folder and deletes nothing: whatever is
    // typed or clicked there (a path, "..", the Delete key and its question answered) can neither
    // reach nor remove a file of the machine's.
    // The print dialog's file for Print to File likewise: a path the walk's typing made outside
    // the working folder goes back into it.
    static void confine(QPrintDialog& print) {
        const QString folder = QDir::currentPath() + u'/';
        for (QLineEdit* box : print.findChildren<QLineEdit*>()) {
            const QString text = box->text();
            if (text.startsWith(u'/') && !text.startsWith(folder))
                box->setText(folder + QStringLiteral("printed.pdf"));
        }
    }

    static void confine(QFileDialog& files) {
        files.setOption(QFileDialog::ReadOnly, true);
        if (QDir(files.directory()) != QDir(QDir::currentPath()))
            files.setDirectory(QDir::currentPath());
    }

    QList<QWidget*> enabledControls(QWidget* window, bool focusableOnly) {
        QList<QWidget*> controls;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->isVisible() && w->isEnabled() && w->window() == window &&
                (!focusableOnly || w->focusPolicy() != Qt::NoFocus))
                controls.append(w);
        }
        return controls;
    }

    // One event, then the checks. When the event opens a modal window, its event loop runs the
    // following events until the window closes.
    void step() {
        QWidget* window = chooseWindow();
        if (!window) {
            check();
            return;
        }
        m_windowsSeen.insert(window->objectName().isEmpty()
                                 ? QString::fromLatin1(window->metaObject()->className())
                                 : window->objectName());
        if (auto* box = qobject_cast<QMessageBox*>(window))
            checkMessageBox(box);
        if (auto* files = qobject_cast<QFileDialog*>(window))
            confine(*files);
        if (auto* print = qobject_cast<QPrintDialog*>(window))
            confine(*print);
        ++m_done;
        QTimer::singleShot(0, &m_timers, [this] { continueInModalWindow(); });
        act(window);
        check();
    }

    void act(QWidget* window) {
        const int kind = static_cast<int>(m_random() % 100);
        if (kind < 35)
            click(window, false);
        else if (kind < 40)
            click(window, true);
        else if (kind < 60)
            type(window);
        else if (kind < 72)
            pressKey(window);
        else if (kind < 78)
            paste(window);
        else if (kind < 88)
            triggerAction(window);
        else if (kind < 91)
            chooseComboItem(window);
        else if (kind < 94)
            closeWindow(window);
        else
            click(window, false);
    }

    void click(QWidget* window, bool twice) {
        const QList<QWidget*> controls = enabledControls(window, false);
        QWidget* target = controls.isEmpty() ? window : controls.at(pick(controls.size()));
        const QPoint at(static_cast<int>(m_random() % std::max(1, target->width())),
                        static_cast<int>(m_random() % std::max(1, target->height())));
        note((twice ? QStringLiteral("double-click ") : QStringLiteral("click ")) +
             describe(target));
        if (twice)
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }

    QWidget* focusOn(QWidget* window) {
        const QList<QWidget*> controls = enabledControls(window, true);
        QWidget* target = controls.isEmpty() ? window : controls.at(pick(controls.size()));
        target->setFocus(Qt::OtherFocusReason);
        return target;
    }

    void type(QWidget* window) {
        QWidget* target = focusOn(window);
        const QString text = walkTexts().at(pick(walkTexts().size()));
        const bool replace = m_random() % 2;
        note(u"type \"" + text + u"\" into " + describe(target) +
             (replace ? QStringLiteral(" (all selected)") : QString()));
        QPointer<QWidget> alive(target);
        if (replace)
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        for (QChar c : text) {
            if (!alive || !alive->isVisible() || QApplication::activeModalWidget())
                break;  // the typing was answered by a message or closed the window
            QTest::sendKeyEvent(QTest::Click, alive.data(), keyOf(c), QString(c), Qt::NoModifier);
        }
    }

    void pressKey(QWidget* window) {
        QWidget* target = focusOn(window);
        const int key = kKeys[pick(std::size(kKeys))];
        const auto modifiers = m_random() % 5 == 0 ? Qt::AltModifier : Qt::NoModifier;
        note(QStringLiteral("key %1%2 on ")
                 .arg(QKeySequence(key).toString(),
                      modifiers ? QStringLiteral(" with Alt") : QString()) +
             describe(target));
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    void paste(QWidget* window) {
        QWidget* target = focusOn(window);
        const QString text =
            m_random() % 2 ? longText(m_random) : walkTexts().at(pick(walkTexts().size()));
        note(QStringLiteral("paste %1 characters into ").arg(text.size()) + describe(target));
        QApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }

    void triggerAction(QWidget* window) {
        QList<QAction*> actions;
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->isEnabled() && action->isVisible() && !action->isSeparator() &&
                !action->menu())
                actions.append(action);
        }
        if (actions.isEmpty()) {
            click(window, false);
            return;
        }
        QAction* action = actions.at(pick(actions.size()));
        note(u"menu item " + action->objectName() + u" \"" + action->text() + u'"');
        action->trigger();
    }

    void chooseComboItem(QWidget* window) {
        QList<QComboBox*> boxes;
        for (QComboBox* box : window->findChildren<QComboBox*>()) {
            if (box->isVisible() && box->isEnabled() && box->count() > 0)
                boxes.append(box);
        }
        if (boxes.isEmpty()) {
            pressKey(window);
            return;
        }
        QComboBox* box = boxes.at(pick(boxes.size()));
        // The keyboard chooses as a user does: the box reports the choice as made by the user.
        box->setFocus(Qt::OtherFocusReason);
        const int presses = static_cast<int>(m_random() % std::max(1, box->count()));
        note(QStringLiteral("choose item %1 down in ").arg(presses) + describe(box));
        QPointer<QComboBox> alive(box);
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < presses && alive && !QApplication::activeModalWidget(); ++i)
            QTest::keyClick(alive.data(), Qt::Key_Down);
    }

    void closeWindow(QWidget* window) {
        note(u"close window " + describe(window));
        if (auto* box = qobject_cast<QMessageBox*>(window))
            box->reject();
        else
            window->close();
    }

    // The modal window the last event opened, walked until it closes or the walk ends.
    void continueInModalWindow() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_driven.contains(modal))
            return;
        QPointer<QWidget> alive(modal);
        m_driven.insert(modal);
        while (alive && alive->isVisible() && QApplication::activeModalWidget() == modal) {
            if (m_done >= m_budget || m_failed || m_ended) {
                dismiss(alive.data());
                break;
            }
            step();
        }
        m_driven.remove(modal);
    }

    // Answers a modal window at the end of the walk; one that stays open is hidden, which ends
    // its event loop.
    void dismiss(QWidget* window) {
        QPointer<QWidget> alive(window);
        if (auto* box = qobject_cast<QMessageBox*>(window))
            box->done(QMessageBox::Ok);
        else if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
        if (alive && alive->isVisible())
            alive->hide();
    }

    void closeEverything() {
        for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i) {
            dismiss(QApplication::activeModalWidget());
            QCoreApplication::processEvents();
        }
        ScreenRegistry::instance().reset();
        ScreenRegistry::instance().setEndProgramHandler({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void checkMessageBox(QMessageBox* box) {
        if (m_lastBox != box) {
            m_lastBox = box;
            ++m_messageBoxes;
            note(u"message \"" + box->text().left(200) + u'"');
        }
        if (box->text().trimmed().isEmpty())
            fail(QStringLiteral("a message box shows no text"));
    }

    void check() {
        if (m_failed)
            return;
        QCoreApplication::processEvents();
        if (!m_ended) {
            const QWidgetList windows = QApplication::topLevelWidgets();
            const bool anyVisible = std::any_of(windows.cbegin(), windows.cend(),
                                                [](QWidget* w) { return w->isVisible(); });
            if (!anyVisible)
                fail(QStringLiteral("no window is visible while the program runs"));
        }
        if (folderContents(m_folder) != m_database)
            fail(QStringLiteral("the product database or its folder changed"));
    }

    void note(const QString& event) {
        m_history.append(QStringLiteral("%1: %2").arg(m_done).arg(event));
        if (m_history.size() > 25)
            m_history.removeFirst();
    }

    void fail(const QString& what) {
        m_failed = true;
        ADD_FAILURE() << what.toStdString() << " after event " << m_done
                      << " of the walk with seed " << m_seed << " (replay: TAV_WALK_SEED=" << m_seed
                      << " TAV_WALK_EVENTS=" << m_budget << ").\nLast events:\n  "
                      << m_history.join(QStringLiteral("\n  ")).toStdString();
    }

    QObject m_timers;  // the context of the walk's timers: none fires after the walk
    const quint64 m_seed;
    const int m_budget;
    std::mt19937_64 m_random;
    const QString m_folder;
    QMap<QString, QByteArray> m_database;
    int m_done = 0;
    int m_starts = 0;
    int m_messageBoxes = 0;
    bool m_ended = false;
    bool m_failed = false;
    QSet<QWidget*> m_driven;
    QPointer<QMessageBox> m_lastBox;
    QSet<QString> m_windowsSeen;
    QStringList m_history;
};

// A program folder of its own: a copy of the build's product database beside links to its
// PICTURE and PDF folders. The working folder is a scratch one, so nothing the walk might save
// lands in the source or build tree.
class RandomWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_program.isValid() && m_scratch.isValid());
        const QDir build(test::programFolder());
        ASSERT_TRUE(
            QFile::copy(build.filePath(QLatin1String(tav::databaseSettings::kFileName)),
                        m_program.filePath(QLatin1String(tav::databaseSettings::kFileName))));
        for (const char* folder : {"PICTURE", "PDF"})
            QFile::link(build.filePath(QLatin1String(folder)),
                        m_program.filePath(QLatin1String(folder)));
        tav::programFolder::setPath(m_program.path());
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_scratch.path());
        // The dialogs' default folders (the documents, the print file) are under the home folder.
        m_previousHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_scratch.path()));
        setMessageSink(&m_boxes);
        setDocumentOpener(&m_documents);

        ScreenRegistry& registry = ScreenRegistry::instance();
        registry.reset();
        ui::installFontSubstitutes();
        registerShellScreens(registry);
        registerEvaporatorScreens(registry);
        registerCondenserScreens(registry);
        registerSelectionScreens(registry);
        registerDatasheetScreens(registry);
        registerProjectScreens(registry);
        // The project files and quotations the walk saves and opens stay in its working folder.
        project::ProjectDialogs dialogs;
        const QString projectFile = m_scratch.filePath(QStringLiteral("walk.tavproj"));
        dialogs.fileToOpen = [projectFile](QWidget*) { return projectFile; };
        dialogs.fileToSave = [projectFile](QWidget*, const QString&) { return projectFile; };
        dialogs.fileToExport = [this](QWidget*, const QString&) {
            return m_scratch.filePath(QStringLiteral("walk.xlsx"));
        };
        project::setProjectDialogs(dialogs);
        QuotationReport::setPdfFileChooser(
            [this](QWidget*, const QString& name) { return m_scratch.filePath(name); });
        DataReport1::setPdfFileChooser(
            [this](QWidget*, const QString& name) { return m_scratch.filePath(name); });
    }

    void TearDown() override {
        project::resetProjectDialogs();
        QuotationReport::setPdfFileChooser(nullptr);
        DataReport1::setPdfFileChooser(nullptr);
        setDocumentOpener(nullptr);
        setMessageSink(nullptr);
        QDir::setCurrent(m_previousFolder);
        qputenv("HOME", m_previousHome);
        tav::programFolder::setPath({});
    }

    QTemporaryDir m_program;
    QTemporaryDir m_scratch;
    QString m_previousFolder;
    QByteArray m_previousHome;
    MessageBoxSink m_boxes;
    NoDocuments m_documents;
};

TEST_F(RandomWalkTest, KeepsTheProgramStandingAndTheDatabaseUntouched) {
    const quint64 seed = seedFromEnvironment();
    const int events = eventsFromEnvironment();
    const tav::Language language = languageOfWalk(seed);
    std::printf("Random walk: TAV_WALK_SEED=%llu TAV_WALK_EVENTS=%d TAV_WALK_LANGUAGE=%s\n",
                static_cast<unsigned long long>(seed), events,
                qPrintable(tav::languageCode(language)));
    std::fflush(stdout);
    const tav::test::ScopedProgramLanguage speaking(language);

    g_previousHandler = qInstallMessageHandler(withoutPlatformNotes);
    RandomWalk walk(seed, events, m_program.path());
    walk.run();
    qInstallMessageHandler(g_previousHandler);

    std::printf("Walked %d events over %d program starts; %d message boxes answered; windows: %s\n",
                walk.eventsDone(), walk.starts(), walk.messageBoxes(),
                qPrintable(walk.windowsSeen().join(QStringLiteral(", "))));
    EXPECT_FALSE(walk.failed());
    // The print preview's Export PDF, printing to a file (a PDF under any name), saving a project
    // and exporting its items write where the user points them, and the file dialog's New Folder
    // button makes the folders the user asks for ("New Folder", "New Folder2", ...); any other file
    // left in the working folder is something the program should not write.
    const QDir scratch(m_scratch.path());
    QStringList leftOver =
        scratch.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
            .filter(QRegularExpression(QStringLiteral("^(?!.*\\.(pdf|tavproj|xlsx|csv)$)")));
    static const QRegularExpression newFolder(QStringLiteral("^New Folder\\d*$"));
    leftOver.removeIf([&scratch](const QString& name) {
        if (newFolder.match(name).hasMatch() && QFileInfo(scratch.filePath(name)).isDir())
            return true;
        // Qt keeps its file dialogs' state under the home folder, here the working folder.
        if ((name == u".config" || name == u".cache" || name == u".local") &&
            QFileInfo(scratch.filePath(name)).isDir())
            return true;
        // Print to File writes a PDF under the name as typed, without adding ".pdf".
        QFile file(scratch.filePath(name));
        return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
    });
    EXPECT_TRUE(leftOver.isEmpty()) << "the walk left files in the working folder: "
                                    << qPrintable(leftOver.join(QStringLiteral(", ")));
}

}  // namespace
}  // namespace tav
