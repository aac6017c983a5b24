/*
 * Drives the catalogue screen with mouse clicks through the shared screen registry, then checks
 * its look, the files passed to the document opener and the messages shown. The fixture installs a
 * recording opener, registers the screens, shows the main menu and clicks through to the
 * catalogue. Because the registry outlives each test, the fixture also has to unload everything
 * afterwards. The table kBoard supplies the parameterised cases, the files in the temporary folder
 * and the expected tab order, so a change to a row affects all three.
 */
#include "DocumentOpener.h"
#include "NeutralPictures.h"
#include "RecordingDocumentOpener.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "ShellFixtures.h"
#include "ShellScreens.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace tav {
namespace {

using State = ScreenRegistry::State;

const QString kCatalogue = QStringLiteral("Form4");
const QString kMainMenu = QStringLiteral("Form1");

// The board, transcribed from the catalogue's layout: pixels are twips / 15 at 96 dpi.
struct BoardButton {
    // Object name, by which the tests look the button up.
    const char* name;
    // Text as set on the button, with the shortcut's ampersand still in it.
    const char* caption;
    // Relative to the catalogue, which is the button's direct parent.
    QRect pixels;
    // Name of the document as the messages quote it, without ".pdf". It can differ from the object
    // name: Command4 opens TRO.
    const char* document;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BoardButton; without it a failing case would print the struct's raw bytes.
void PrintTo(const BoardButton& button, std::ostream* out) {
    *out << button.name << " -> " << button.document;
}

// The order of the rows matters, because it is also the expected tab order. The first row's place
// comes from 1920 / 15 = 128 and 2520 / 15 = 168.
constexpr BoardButton kBoard[] = {
    {"overview", "&OVERVIEW", {128, 168, 137, 65}, "OVERVIEW"},          // 1920, 2520
    {"Disclaimer", "&DISCLAIMER", {336, 168, 137, 65}, "Disclaimer"},    // 5040, 2520
    {"TAV1", "&TAV1", {128, 280, 137, 65}, "TAV1"},                      // 1920, 4200
    {"Command4", "T&RO", {336, 280, 137, 65}, "TRO"},                    // 5040, 4200
    {"TIN", "T&IN", {128, 360, 137, 65}, "TIN"},                         // 1920, 5400
    {"TOB1", "TO&B1", {336, 360, 137, 65}, "TOB1"},                      // 5040, 5400
    {"TAV60", "T&AV1 60 Hz version", {40, 464, 137, 65}, "TAV1 60Hz"},   // 600, 6960
    {"TRO60", "TRO 60&Hz version", {224, 464, 137, 65}, "TRO 60Hz"},     // 3360, 6960
    {"TOB60", "TOB1 60 Hz &version", {416, 464, 137, 65}, "TOB1 60Hz"},  // 6240, 6960
};

QStringList boardDocuments() {
    QStringList names;
    for (const BoardButton& button : kBoard) names << QString::fromLatin1(button.document);
    return names;
}

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected rectangles and sizes hold at 96 dpi only, so at another resolution the test
        // stops here instead of failing on each number.
        ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
        // Installed before a screen is shown, so the clicks of the tests reach the recorder.
        setDocumentOpener(&opener);
        registerShellScreens(registry);
        registry.show(kMainMenu);
        // The catalogue is opened from the main menu rather than directly, which leaves the menu
        // hidden behind it, as later tests expect.
        QTest::mouseClick(
            registry.loadedScreen(kMainMenu)->control<QPushButton>(QStringLiteral("Command1")),
            Qt::LeftButton);
        catalogue = registry.loadedScreen(kCatalogue);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // pointer unchecked.
        ASSERT_NE(catalogue, nullptr);
    }

    void TearDown() override {
        registry.reset();
        // Unloaded screens are deleted later; do it now, so no test sees another's windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The recorder is a member of the fixture and is destroyed with it, so its address is
        // withdrawn once the screens are gone.
        setDocumentOpener(nullptr);
    }

    QPushButton* button(const char* name) const {
        return catalogue->control<QPushButton>(QString::fromLatin1(name));
    }

    QString documentFile(const char* name) const {
        // The recorded paths are compared as plain strings, so the separators must be the
        // platform's own.
        return QDir::toNativeSeparators(folder.documentFile(QString::fromLatin1(name)));
    }

    // Filled from kBoard, so a document exists for each button until a test removes it.
    test::TemporaryProgramFolder folder{boardDocuments()};
    test::RecordingDocumentOpener opener;
    test::CollectedMessages messages;
    // One instance for the whole process: whatever a test leaves loaded would be there for the
    // next one.
    ScreenRegistry& registry = ScreenRegistry::instance();
    // Set by SetUp and not deleted by the fixture.
    Screen* catalogue = nullptr;
};

// Each TEST_P below runs once for each row with its own SetUp and TearDown: four tests over nine
// rows give 36 cases.
class CatalogueButtonTest : public CatalogueTest,
                            public ::testing::WithParamInterface<BoardButton> {};

TEST_P(CatalogueButtonTest, OpensItsDocumentAndTheCatalogueStays) {
    QPushButton* pressed = button(GetParam().name);
    ASSERT_NE(pressed, nullptr);
    QTest::mouseClick(pressed, Qt::LeftButton);
    // Comparing the whole list also catches a click that opens the document twice.
    EXPECT_EQ(opener.paths(), QStringList{documentFile(GetParam().document)});
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(registry.state(kCatalogue), State::Visible);
    EXPECT_EQ(registry.state(kMainMenu), State::Hidden);
}

TEST_P(CatalogueButtonTest, HasItsCaptionAndPlace) {
    const QPushButton* shown = button(GetParam().name);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QString::fromLatin1(GetParam().caption));
    EXPECT_EQ(shown->geometry(), GetParam().pixels);
    // Gives the geometry above its meaning, since a widget's geometry is relative to its parent.
    EXPECT_EQ(shown->parentWidget(), catalogue);
    // isVisible is true only if the ancestors are shown as well.
    EXPECT_TRUE(shown->isVisible());
}

TEST_P(CatalogueButtonTest, AMissingDocumentIsReportedAndTheCatalogueStays) {
    // The removal must succeed, which also proves that the file was there and that its absence
    // causes the message.
    ASSERT_TRUE(QFile::remove(folder.documentFile(QString::fromLatin1(GetParam().document))));
    QTest::mouseClick(button(GetParam().name), Qt::LeftButton);
    // The missing file is noticed before the opener is asked, so nothing is recorded.
    EXPECT_TRUE(opener.paths().isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The document ") +
                                            QString::fromLatin1(GetParam().document) +
                                            QStringLiteral(".pdf is not installed.")});
    EXPECT_EQ(registry.state(kCatalogue), State::Visible);
}

TEST_P(CatalogueButtonTest, ADocumentNoProgramCanOpenIsReportedAndTheCatalogueStays) {
    // The file stays in place here, so the refusal alone leads to the message, which differs from
    // the one for a missing file.
    opener.refuseEverything();
    QTest::mouseClick(button(GetParam().name), Qt::LeftButton);
    EXPECT_EQ(
        messages.texts(),
        QStringList{QStringLiteral("The document ") + QString::fromLatin1(GetParam().document) +
                    QStringLiteral(".pdf could not be opened: no program is set up to open "
                                   "PDF files.")});
    EXPECT_EQ(registry.state(kCatalogue), State::Visible);
}

INSTANTIATE_TEST_SUITE_P(Board, CatalogueButtonTest, ::testing::ValuesIn(kBoard),
                         tav::test::CaseName());

TEST_F(CatalogueTest, OpensSeveralDocumentsOneAfterAnother) {
    QTest::mouseClick(button("TRO60"), Qt::LeftButton);
    QTest::mouseClick(button("Disclaimer"), Qt::LeftButton);
    // The repeated button shows that an opened document can be opened again and is passed on each
    // time.
    QTest::mouseClick(button("TRO60"), Qt::LeftButton);
    EXPECT_EQ(opener.paths(), QStringList({documentFile("TRO 60Hz"), documentFile("Disclaimer"),
                                           documentFile("TRO 60Hz")}));
    EXPECT_EQ(registry.state(kCatalogue), State::Visible);
}

TEST_F(CatalogueTest, TheBoardsButtonsAreTheOnlyOnesInTheirTabOrder) {
    QStringList order;
    QWidget* widget = button("overview");
    // The focus chain is a ring, so the walk from the first button ends when it comes back to it.
    // The do-while form lets that button be recorded before the comparison.
    do {
        // The chain also holds labels, lines and the window itself, which are passed over.
        if (qobject_cast<QPushButton*>(widget) && widget->window() == catalogue)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != button("overview"));
    QStringList expected;
    for (const BoardButton& entry : kBoard) expected << QString::fromLatin1(entry.name);
    // Equality of the lists checks the order and also that the window has no further push button.
    EXPECT_EQ(order, expected);
}

TEST_F(CatalogueTest, WindowIsSizableAndCentred) {
    EXPECT_EQ(catalogue->windowTitle(), QStringLiteral("TAV CATALOGUE"));
    EXPECT_EQ(catalogue->size(), QSize(589, 576));
    // A window of fixed size would have equal minimum and maximum sizes.
    EXPECT_NE(catalogue->minimumSize(), catalogue->maximumSize());
    // The mask keeps only the window type, so hints such as title bar buttons do not affect the
    // comparison, while a dialog would fail it.
    EXPECT_EQ(catalogue->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    // The available geometry leaves out areas such as a task bar. The distance below is the
    // horizontal plus the vertical offset, so 3 and 5 px together just pass.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred before the frame is known: off by the frame's width at most.
    EXPECT_LE((catalogue->frameGeometry().center() - available.center()).manhattanLength(), 8);
}

TEST_F(CatalogueTest, HeadingIsCentredLightYellowAndTransparent) {
    const auto* heading = catalogue->control<QLabel>(QStringLiteral("Label1"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("TAV BRIS CATALOGUE"));
    EXPECT_EQ(heading->geometry(), QRect(0, 112, 585, 49));
    // family() gives the requested name, not the font found for it, so this holds even where that
    // font is not installed.
    EXPECT_EQ(heading->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(heading->font().pointSizeF(), 24.0);
    EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(255, 255, 192));
    EXPECT_TRUE(heading->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_FALSE(heading->autoFillBackground());
}

TEST_F(CatalogueTest, LogoAndTheTwoDarkRedLines) {
    const auto* logo = catalogue->control<QLabel>(QStringLiteral("Image1"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->geometry(), QRect(240, 16, 129, 81));
    // The picture is stretched to the label's rectangle instead of being shown at its own size.
    EXPECT_TRUE(logo->hasScaledContents());
    EXPECT_FALSE(logo->pixmap().isNull());

    // Lines five pixels wide, centred on their tops (3720 and 6720 twips), from 1200 to 7440.
    const struct {
        const char* name;
        // Middle row in pixels: 3720 / 15 = 248 and 6720 / 15 = 448.
        int centre;
    } lines[] = {{"Line1_1", 248}, {"Line1_0", 448}};
    for (const auto& expected : lines) {
        SCOPED_TRACE(expected.name);
        const auto* line = catalogue->control<QFrame>(QString::fromLatin1(expected.name));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->frameShape(), QFrame::HLine);
        EXPECT_EQ(line->lineWidth(), 5);
        // Five rows around 248 run from 246 to 250, hence the top at centre - 2. Across, 1200 / 15
        // = 80 and 7440 / 15 = 496, which leaves a width of 416.
        EXPECT_EQ(line->geometry(), QRect(80, expected.centre - 2, 416, 5));
        EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    }
    // Drawn as seen: the middle row of the first line is dark red.
    const QImage shown = catalogue->grab().toImage();
    // Column 300 lies well inside the lines, which cover columns 80 to 495.
    EXPECT_EQ(shown.pixelColor(300, 248), QColor(192, 0, 0));
    EXPECT_EQ(shown.pixelColor(300, 448), QColor(192, 0, 0));
}

TEST_F(CatalogueTest, BackgroundIsTheMainMenusPictureFromTheTopLeftCorner) {
    const QImage shown = catalogue->grab().toImage();
    // The picture is larger than the 589 by 576 window. Equal colours at equal coordinates, out to
    // the last pixel at (588, 575), therefore mean that it is cut off at the right and bottom, not
    // scaled or centred.
    const QImage picture =
        ui::neutralPicture(ui::NeutralPicture::Background, {1000, 750}).toImage();
    for (const QPoint& point :
         {QPoint(2, 2), QPoint(588, 0), QPoint(0, 575), QPoint(588, 575), QPoint(20, 300)}) {
        EXPECT_EQ(shown.pixelColor(point), picture.pixelColor(point))
            << point.x() << "," << point.y();
    }
}

TEST_F(CatalogueTest, ClosingItShowsTheMainMenuAgain) {
    // A document is opened first, so the way back to the menu is tested after the catalogue has
    // been used.
    QTest::mouseClick(button("TAV1"), Qt::LeftButton);
    // Closing unloads the screen, so the catalogue pointer must not be used from here on; the
    // checks go through the registry.
    catalogue->close();
    EXPECT_EQ(registry.state(kCatalogue), State::NotLoaded);
    EXPECT_EQ(registry.state(kMainMenu), State::Visible);
}

}  // namespace
}  // namespace tav
