#include "Form4.h"

#include "ui_Form4.h"

#include "DocumentNames.h"
#include "DocumentOpener.h"
#include "FormLayout.h"
#include "NeutralPictures.h"
#include "ScreenRegistry.h"

namespace tav {

namespace {

// The main menu's background picture, drawn from the top-left corner at its own size and
// clipped by the window.
constexpr QSize kBackgroundPixels(1000, 750);

}  // namespace

Form4::Form4() : Screen(QStringLiteral("Form4")), m_ui(std::make_unique<Ui::Form4>()) {
    m_ui->setupUi(this);
    m_ui->Background->setPicture(
        ui::neutralDrawing(ui::NeutralPicture::Background, kBackgroundPixels));
    m_ui->Image1->setPixmap(ui::neutralPicture(ui::NeutralPicture::Logo, m_ui->Image1->size()));

    for (const CatalogueButton& entry : catalogueBoard()) {
        const QString document = QString::fromLatin1(entry.document);
        connect(control<QPushButton>(QString::fromLatin1(entry.button)), &QPushButton::clicked,
                this, [document] { OpenDocument(document); });
    }
    ui::centreOnScreen(this);
}

Form4::~Form4() = default;

void Form4::unload() {
    ScreenRegistry::instance().show(QStringLiteral("Form1"));
}

}  // namespace tav
