#include "Form1.h"

#include "DocumentOpener.h"
#include "FormLayout.h"
#include "NeutralPictures.h"
#include "ScreenRegistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

namespace {

// The client area, below the menu bar, in twips.
constexpr int kClientWidthTwips = 9180;
constexpr int kClientHeightTwips = 6390;

// The background picture is drawn at its own size from the top-left corner and clipped.
constexpr QSize kBackgroundPixels(1000, 750);

struct ButtonPlacement {
    const char* name;
    const char* caption;
    int left, top, width, height;  // twips
};

constexpr ButtonPlacement kButtons[] = {
    {"CmdEvaporator", "Evaporator", 1440, 2880, 2475, 1125},
    {"CmdCondenser", "Condenser", 5160, 2880, 2500, 1125},
    {"Command1", "Catalogue", 1440, 4560, 2500, 1125},
    {"ComExit", "EXIT", 5160, 4560, 2500, 1125},
};

constexpr double kButtonFontPoints = 18;

QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& text) {
    QMenu* menu = bar->addMenu(text);
    menu->setObjectName(name);
    return menu;
}

// An entry of a menu, or of the menu bar itself for entries that act directly.
QAction* addCommand(QWidget* menu, const QString& name, const QString& text) {
    auto* action = new QAction(text, menu);
    action->setObjectName(name);
    menu->addAction(action);
    return action;
}

}  // namespace

Form1::Form1() : Screen(QStringLiteral("Form1")) {
    setWindowTitle(QStringLiteral("Welcome to TAV"));
    // Fixed single border: a title and a close box, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(createMenuBar());
    layout->addWidget(createClientArea());

    connectButton(QStringLiteral("CmdEvaporator"), &Form1::openEvaporator);
    connectButton(QStringLiteral("CmdCondenser"), &Form1::openCondenser);
    connectButton(QStringLiteral("Command1"), &Form1::openCatalogue);
    connectButton(QStringLiteral("ComExit"), &Form1::endProgram);

    adjustSize();
    ui::centreOnScreen(this);
}

QMenuBar* Form1::createMenuBar() {
    auto* bar = new QMenuBar(this);

    QMenu* file = addMenu(bar, QStringLiteral("file"), QStringLiteral("File"));
    connect(addCommand(file, QStringLiteral("exit"), QStringLiteral("Exit")), &QAction::triggered,
            this, &Form1::endProgram);

    QMenu* coil = addMenu(bar, QStringLiteral("coil"), QStringLiteral("Coils"));
    connect(addCommand(coil, QStringLiteral("evaporator"), QStringLiteral("Evaporator")),
            &QAction::triggered, this, &Form1::openEvaporator);
    // Nothing else offers the condenser from the menu, so it opens what the Condenser button does.
    connect(addCommand(coil, QStringLiteral("condenser"), QStringLiteral("Condenser")),
            &QAction::triggered, this, &Form1::openCondenser);

    connect(addCommand(bar, QStringLiteral("Disclaimer"), QStringLiteral("Disclaimer")),
            &QAction::triggered, this, &Form1::openDisclaimer);
    connect(addCommand(bar, QStringLiteral("about"), QStringLiteral("About")), &QAction::triggered,
            this, &Form1::openAbout);
    return bar;
}

QWidget* Form1::createClientArea() {
    auto* client = new QWidget(this);
    client->setFixedSize(ui::twipsToPixels(kClientWidthTwips),
                         ui::twipsToPixels(kClientHeightTwips));

    auto* background = new QLabel(client);
    background->setPixmap(ui::neutralPicture(ui::NeutralPicture::Background, kBackgroundPixels));
    background->setGeometry(QRect(QPoint(0, 0), kBackgroundPixels));

    auto* logo = new QLabel(client);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setScaledContents(true);
    ui::placeTwips(logo, 3120, 480, 2535, 1575);
    logo->setPixmap(ui::neutralPicture(ui::NeutralPicture::Logo, logo->size()));

    for (const ButtonPlacement& placement : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(placement.caption), client);
        button->setObjectName(QString::fromLatin1(placement.name));
        button->setFont(ui::sansSerifFont(kButtonFontPoints, true));
        ui::placeTwips(button, placement.left, placement.top, placement.width, placement.height);
    }
    return client;
}

void Form1::connectButton(const QString& name, void (Form1::*handler)()) {
    connect(control<QPushButton>(name), &QPushButton::clicked, this, handler);
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closing the main menu ends the program outright, so that no hidden screen keeps it
    // running unseen.
    ScreenRegistry& registry = ScreenRegistry::instance();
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
    ScreenRegistry::instance().endProgram();
}

void Form1::showInstead(const QString& screenName) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.show(screenName);
    registry.hide(this->screenName());
}

}  // namespace tav
