#include "Form1.h"

#include "DocumentOpener.h"
#include "FormLayout.h"
#include "Messages.h"
#include "NeutralPictures.h"
#include "RecentProjects.h"
#include "ScreenRegistry.h"

#include "ui_Form1.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

namespace tav {

namespace {

// The background picture is drawn at its own size from the top-left corner and clipped.
constexpr QSize kBackgroundPixels(1000, 750);

const QString kProjectWindow = QStringLiteral("FrmProject");

}  // namespace

Form1::Form1() : Screen(QStringLiteral("Form1")), m_ui(std::make_unique<Ui::Form1>()) {
    m_ui->setupUi(this);
    // Fixed single border: a title and a close box, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    m_ui->Background->setPicture(
        ui::neutralDrawing(ui::NeutralPicture::Background, kBackgroundPixels));
    m_ui->Image1->setPixmap(ui::neutralPicture(ui::NeutralPicture::Logo, m_ui->Image1->size()));
    connectCommands();
    adjustSize();
    ui::centreOnScreen(this);
}

Form1::~Form1() = default;

void Form1::connectCommands() {
    connect(m_ui->CmdEvaporator, &QPushButton::clicked, this, &Form1::openEvaporator);
    connect(m_ui->CmdCondenser, &QPushButton::clicked, this, &Form1::openCondenser);
    connect(m_ui->Command1, &QPushButton::clicked, this, &Form1::openCatalogue);
    connect(m_ui->ComExit, &QPushButton::clicked, this, &Form1::endProgram);
    connect(m_ui->exit, &QAction::triggered, this, &Form1::endProgram);
    connect(m_ui->evaporator, &QAction::triggered, this, &Form1::openEvaporator);
    // Nothing else offers the condenser from the menu, so it opens what the Condenser button does.
    connect(m_ui->condenser, &QAction::triggered, this, &Form1::openCondenser);
    connect(m_ui->Disclaimer, &QAction::triggered, this, &Form1::openDisclaimer);
    connect(m_ui->about, &QAction::triggered, this, &Form1::openAbout);
    connect(m_ui->NewProject, &QAction::triggered, this, &Form1::newProject);
    connect(m_ui->OpenProject, &QAction::triggered, this, &Form1::openProject);
    connect(m_ui->file, &QMenu::aboutToShow, this, &Form1::listRecentProjects);
    listRecentProjects();
    listLanguages();
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closing the main menu ends the program outright, so that no hidden screen keeps it
    // running unseen; an open project is saved or discarded first.
    ScreenRegistry& registry = ScreenRegistry::instance();
    if (!registry.isEnding() && !closeProject()) {
        event->ignore();
        return;
    }
    if (!registry.isEnding())
        registry.endProgram();
}

void Form1::openEvaporator() {
    showInstead(QStringLiteral("Form2"));
}

void Form1::openCondenser() {
    showInstead(QStringLiteral("Form3"));
}

void Form1::openCatalogue() {
    showInstead(QStringLiteral("Form4"));
}

void Form1::openDisclaimer() {
    OpenDocument(QStringLiteral("Disclaimer"));
}

void Form1::openAbout() {
    // A second About brings the one About box forward.
    ScreenRegistry::instance().show(QStringLiteral("frmAbout"));
}

void Form1::endProgram() {
    if (!closeProject())
        return;
    ScreenRegistry::instance().endProgram();
}

bool Form1::closeProject() {
    Screen* project = ScreenRegistry::instance().loadedScreen(kProjectWindow);
    return project == nullptr || project->close();
}

void Form1::newProject() {
    if (!closeProject())
        return;
    showInstead(kProjectWindow);
}

void Form1::openProject() {
    openProjectWith("openChosenFile");
}

void Form1::openProjectWith(const char* method, const QString& path) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    const bool wasOpen = registry.isLoaded(kProjectWindow);
    Screen* project = registry.screen(kProjectWindow);
    bool opened = false;
    const bool called = path.isNull()
                            ? QMetaObject::invokeMethod(project, method, Q_RETURN_ARG(bool, opened))
                            : QMetaObject::invokeMethod(project, method, Q_RETURN_ARG(bool, opened),
                                                        Q_ARG(QString, path));
    Q_ASSERT(called);
    if (opened)
        showInstead(kProjectWindow);
    else if (!wasOpen)
        registry.unload(kProjectWindow);
}

// The submenu follows the settings each time the File menu opens; an empty one is disabled.
void Form1::listRecentProjects() {
    QMenu* menu = m_ui->OpenRecent;
    menu->clear();
    const QStringList files = recentProjects::files();
    for (const QString& path : files) {
        QAction* entry = menu->addAction(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this, [this, path] { openRecentProject(path); });
    }
    menu->setEnabled(!files.isEmpty());
}

// A name that is there but no file (a folder) is opened as any other, so that the message says
// what it is.
void Form1::openRecentProject(const QString& path) {
    if (!QFileInfo::exists(path)) {
        recentProjects::forget(path);
        listRecentProjects();
        showMessage(tr("The project file \"%1\" is no longer there; it has been taken off the "
                       "recent files.")
                        .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openProjectWith("openFile", path);
}

void Form1::listLanguages() {
    auto* entries = new QActionGroup(this);
    entries->setExclusive(true);
    const std::optional<Language> saved = savedLanguageChoice();
    const auto add = [&](const QString& name, const QString& text,
                         const std::optional<Language>& choice) {
        QAction* entry = m_ui->LanguageMenu->addAction(text);
        entry->setObjectName(QStringLiteral("Language_") + name);
        entry->setCheckable(true);
        entry->setChecked(choice == saved);
        entries->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, choice] { chooseLanguage(choice); });
    };
    add(QStringLiteral("system"), tr("&System"), std::nullopt);
    // A language is listed by its name in that language, whatever the program speaks.
    for (const Language language : availableLanguages())
        add(languageCode(language), u'&' + languageName(language), language);
}

void Form1::chooseLanguage(std::optional<Language> choice) {
    saveLanguageChoice(choice);
    // The screens are made in the language of the start; they are not made again.
    const Language chosen = choice.value_or(languageOfEnvironment());
    if (chosen != programLanguage())
        showMessage(tr("The language changes to %1 the next time the program starts.")
                        .arg(languageName(chosen)));
}

void Form1::showInstead(const QString& screenName) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.show(screenName);
    registry.hide(this->screenName());
}

}  // namespace tav
