#include "Form1.h"

#include "DocumentOpener.h"
#include "FormLayout.h"
#include "NeutralPictures.h"
#include "ScreenRegistry.h"

#include "ui_Form1.h"

#include <QCloseEvent>

namespace tav {

namespace {

// The background picture is drawn at its own size from the top-left corner and clipped.
constexpr QSize kBackgroundPixels(1000, 750);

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
