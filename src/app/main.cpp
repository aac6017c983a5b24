// The desktop program: starts on the main menu; every other screen is opened from there.
//
//   tav [--database FILE]   FILE is read in place of TAV1.db in the program folder
//   tav --help | --version  prints and ends without opening a window

#include "CondenserScreens.h"
#include "DatabaseSettings.h"
#include "DatasheetScreens.h"
#include "DeferredIconStyle.h"
#include "EvaporatorScreens.h"
#include "FocusFrameStyle.h"
#include "FormLayout.h"
#include "KeyboardHandBack.h"
#include "Language.h"
#include "MessageBoxSink.h"
#include "ProductDatabase.h"
#include "ProgramStart.h"
#include "ProjectScreens.h"
#include "QtMessages.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "SelectionScreens.h"
#include "ShellScreens.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

struct ProgramTexts {
    Q_DECLARE_TR_FUNCTIONS(DesktopProgram)
};

// A usage error ends with 1, as the command-line parser's own errors; an unusable database
// with 3, as in the command-line tool.
enum ExitStatus { kUsage = 1, kDatabase = 3 };

const QString kDatabaseOption = QStringLiteral("database");

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        ProgramTexts::tr("Coil selection for unit coolers and air-cooled condensers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kDatabaseOption,
        ProgramTexts::tr(
            "Read the product database FILE in place of TAV1.db in the program folder."),
        ProgramTexts::tr("FILE")));
}

QStringList rawArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void printError(const QString& text) {
    std::fputs(QStringLiteral("tav: %1\n").arg(text).toLocal8Bit().constData(), stderr);
}

// --help and --version only print: they need no display, so they get a core application, and
// `tav --version` works on a machine without one. So does a command line whose window system
// cannot be loaded (Qt would abort): it ends with the reason once the program speaks its language.
std::unique_ptr<QCoreApplication> createApplication(int& argc, char* argv[],
                                                    bool& windowSystemMissing) {
    QCommandLineParser parser;
    describeOptions(parser);
    parser.parse(rawArguments(argc, argv));
    const bool printsOnly = parser.isSet(QStringLiteral("help")) ||
                            parser.isSet(QStringLiteral("help-all")) ||
                            parser.isSet(QStringLiteral("version"));
    if (printsOnly)
        return std::make_unique<QCoreApplication>(argc, argv);
    windowSystemMissing = tav::programStart::unavailableWindowSystem(argc, argv).has_value();
    if (windowSystemMissing)
        return std::make_unique<QCoreApplication>(argc, argv);
    const tav::qtMessages::StartupRuntimeFolder runtimeFolder;
    return std::make_unique<QApplication>(argc, argv);
}

// Reads the command line: prints help or the version and ends there, or takes --database. An
// unusable database file named on the command line ends the program before any window opens.
std::optional<int> applyCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        printError(ProgramTexts::tr("unexpected argument \"%1\"; --help lists the options")
                       .arg(parser.positionalArguments().constFirst()));
        return kUsage;
    }
    // The database of the program folder may be missing (the catalogue and the About box work
    // without it), but one that another program is writing is never read.
    QString path;
    try {
        if (parser.isSet(kDatabaseOption)) {
            path = parser.value(kDatabaseOption);
            if (!path.isEmpty())
                path = QFileInfo(path).absoluteFilePath();
            const auto probe = tav::openProductDatabase(path);
        } else {
            tav::refuseWhileWritten(tav::databaseSettings::location());
        }
    } catch (const tav::ProductDbError& error) {
        printError(error.text());
        return kDatabase;
    }
    if (!path.isEmpty())
        tav::databaseSettings::setLocation(path);
    return std::nullopt;
}

// Runs a job once, soon after the widget has been painted for the first time.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget* widget, std::function<void()> job)
        : QObject(widget), m_job(std::move(job)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, std::move(m_job));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_job;
};

void runAfterFirstPaint(QWidget* widget, std::function<void()> job) {
    if (widget)
        new AfterFirstPaint(widget, std::move(job));
    else
        job();
}

}  // namespace

int main(int argc, char* argv[]) {
    bool windowSystemMissing = false;
    const std::unique_ptr<QCoreApplication> app = tav::programStart::startApplication(
        [&] { return createApplication(argc, argv, windowSystemMissing); },
        QStringLiteral(TAV_VERSION));
    // The language chosen in Options > Language, else the desktop's, before any text is made;
    // the regional format of numbers and dates stays the desktop's.
    tav::setProgramLanguage(tav::savedLanguageChoice().value_or(tav::languageOfEnvironment()));
    // A bad -platform is a usage error.
    if (windowSystemMissing) {
        printError(tav::programStart::unavailableWindowSystem(argc, argv).value_or(QString()));
        return kUsage;
    }
    if (const std::optional<int> status = applyCommandLine(*app))
        return *status;

    QGuiApplication::setDesktopFileName(QStringLiteral("tav"));
    QApplication::setStyle(new tav::ui::FocusFrameStyle(new tav::ui::DeferredIconStyle));
    // Screens stay loaded hidden while others are shown; the main menu decides when we end.
    QApplication::setQuitOnLastWindowClosed(false);
    tav::ui::installFontSubstitutes();
    tav::ui::handBackTheKeyboard();

    tav::MessageBoxSink messageBoxes;
    tav::setMessageSink(&messageBoxes);

    tav::ScreenRegistry& registry = tav::ScreenRegistry::instance();
    tav::registerShellScreens(registry);
    tav::registerEvaporatorScreens(registry);
    tav::registerCondenserScreens(registry);
    tav::registerSelectionScreens(registry);
    tav::registerDatasheetScreens(registry);
    tav::registerProjectScreens(registry);

    registry.show(QStringLiteral("Form1"));
    // The icon the package installs is looked up in the icon themes (which reads every theme's
    // index) once the main menu has been drawn: the main menu need not wait for it.
    runAfterFirstPaint(registry.loadedScreen(QStringLiteral("Form1")), [] {
        QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tav")));
    });
    const int status = QApplication::exec();
    registry.reset();
    return status;
}
