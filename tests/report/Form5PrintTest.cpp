// Print Details on the real screens: the record and the page built from the sheet, the list and
// the input screens, the modal preview and the return to the sheet; a bad discount prints nothing.

#include "CondenserScreens.h"
#include "DatasheetScreens.h"
#include "EvaporatorScreens.h"
#include "Form5.h"
#include "PdfText.h"
#include "PlaceholderScreen.h"
#include "ProductDatabase.h"
#include "ReportPainter.h"
#include "ScreenRegistry.h"
#include "SelectionScreens.h"
#include "SheetScreens.h"
#include "TestSupport.h"
#include "ToolRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tav {
namespace {

using tav::test::str;

// Drives the real list and sheet screens through their widgets, and tav-cli as a separate run, and
// checks what each would print. A test picks a row in Form2 or Form3, fills in boxes on Form5 and
// calls printDetails, which closes the preview at once. The sheet keeps the prepared report after
// that, so column reads its record values and control its layout. When printing is refused there
// is no report to read. The command line tests find the same values in the JSON output through
// reportControl.
class Form5Print : public test::SheetScreens {
protected:
    // The sheet of the unit-cooler list's second row with electric defrost, heater klixon and
    // drain tray, the project and customer typed in.
    static void openElectricDefrostSheetWithAccessories() {
        registry().show(str("Form2"));
        // The options are set on the list before the row is opened, and the sheet takes them over:
        // the model code checked below ends in LE-Kx-DT.
        on<QRadioButton>("Form2", "ELECTRICDEFROST")->click();
        on<QCheckBox>("Form2", "Check2")->setChecked(true);
        on<QCheckBox>("Form2", "Check1")->setChecked(true);
        selectRow("Form2", 1);
        on<QLineEdit>("Form5", "txtpro")->setText(str("Fruit store 2"));
        on<QLineEdit>("Form5", "txtcus")->setText(str("Cold Store Ltd"));
    }

    // Clicks Print Details; returns the caption of the modal preview it opened (closed as soon
    // as it shows), or an empty text when none opened.
    static QString printDetails() {
        QString caption;
        bool clicked = false;
        std::function<void()> closePreview;
        // Runs from the event loop while the click below is blocked by the modal preview. It looks
        // again every 10 ms until it finds the preview, or until clicked tells it that the click
        // has returned without one.
        closePreview = [&] {
            if (auto* dialog =
                    qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                caption = dialog->windowTitle();
                dialog->reject();
            } else if (!clicked) {
                QTimer::singleShot(10, closePreview);
            }
        };
        // Must be queued before the click, which does not return until the preview is closed.
        QTimer::singleShot(0, closePreview);
        click("Form5", "Command4");
        clicked = true;
        QTest::qWait(20);  // lets a poll still pending see that nothing opened
        return caption;
    }

    static QString column(const char* name) {
        // Needs a report on the sheet, so a successful printDetails has to come first. Numbers are
        // written the English way; the German test therefore reads the record itself.
        const PreparedReport& report = *sheet()->report();
        return report.record.text(ReportRecord::indexOf(str(name)), test::english());
    }

    static const ReportControl& control(const char* name) {
        // Refers into the report the sheet holds, so use the result before the sheet prints again
        // or unloads. The name must exist in the layout.
        return *sheet()->report()->layout.control(str(name));
    }

    struct CliRun {
        // Starts at a value that none of the tests expect, which are 0, 2 and 4.
        int exitCode = -1;
        QJsonObject json;
        QString errors;
    };

    // tav-cli on the fixture database, in the given regional settings.
    CliRun runCli(QStringList arguments, const char* lang = "en_US.UTF-8") const {
        // Appended after the caller's arguments, so an option at the end of the caller's list must
        // already have its value.
        arguments << str("--json") << str("--database") << m_folder.filePath(str("TAV1.db"));
        const test::ToolRun run = test::runTool(arguments, str(lang));
        return {run.exitCode, run.json(), QString::fromUtf8(run.err)};
    }
};

// A missing key gives an empty object, so a mistyped name reads as empty text and as not visible
// instead of failing.
QJsonObject reportControl(const QJsonObject& json, const char* name) {
    return json[str("report")][str("controls")][str(name)].toObject();
}

TEST_F(Form5Print, EvaporatorWithElectricDefrostKlixonAndDrainTray) {
    openElectricDefrostSheetWithAccessories();
    on<QLineEdit>("Form5", "txtDiscount")->setText(str("10"));

    EXPECT_EQ(printDetails(), str("TAV PRINT PREVIEW"));
    // Checked with ASSERT because column and control below dereference the report.
    ASSERT_TRUE(sheet()->report().has_value());
    EXPECT_EQ(column("Model"), str("TAV3-035-1-13LE-Kx-DT"));
    EXPECT_EQ(column("current"), str("1Ph-230V-50Hz"));
    EXPECT_EQ(column("Fspeed"), str("1350"));
    EXPECT_EQ(column("AirOutTemp"), str("0.98"));
    EXPECT_EQ(column("casing"), str("Aluminum powder coated both sides"));
    EXPECT_FALSE(column("lblPrice").isEmpty());
    EXPECT_EQ(sheet()->report()->title, str("TAV3-035-1-13LE-Kx-DT"));
    EXPECT_EQ(control("lblpro").caption, str("Fruit store 2"));
    EXPECT_EQ(control("lblcus").caption, str("Cold Store Ltd"));
    EXPECT_EQ(control("lblHeater").caption, str("1.3"));
    // These depend on the choices made: lblUSD disappears with an own price, and lbldef on the
    // condenser page, as later tests check.
    for (const char* name : {"lbldef", "lblHeater", "lblkW", "lblklixon", "lbldoubletray",
                             "Label38", "Label47", "lblUSD"})
        EXPECT_TRUE(control(name).visible) << name;
    // Only the end is compared, since the folder in front depends on where the program's files
    // lie.
    EXPECT_TRUE(control("picture").picturePath.endsWith(str("/PICTURE/TAV1F.jpg")));
    EXPECT_TRUE(sheet()->isVisible());
    // Only the list's advice at its load; printing adds no message.
    EXPECT_EQ(m_messages.texts(),
              QStringList{str("Sorry! No Double Insulated Drain Tray for TAV series")});
}

TEST_F(Form5Print, PriceIsTheGridPriceLessTheDiscount) {
    selectRow("Form2", 0);
    on<QLineEdit>("Form5", "txtDiscount")->setText(str("0"));
    printDetails();
    // Copied out before the second print, which replaces the report.
    const QString undiscounted = column("lblPrice");
    on<QLineEdit>("Form5", "txtDiscount")->setText(str("50"));
    printDetails();
    const QLocale english = test::english();
    // Prices are printed with two decimals, so doubling the half price can be off by a cent:
    // 100.01 halves to 50.005, prints as 50.01 or 50.00, and doubles to 100.02 or 100.00. The
    // 0.011 allows for that.
    EXPECT_NEAR(english.toDouble(column("lblPrice")) * 2, english.toDouble(undiscounted), 0.011);
    EXPECT_TRUE(undiscounted.endsWith(str("0")));
}

TEST_F(Form5Print, OwnPriceHidesUsdAndReplacesThePrice) {
    selectRow("Form2", 0);
    on<QRadioButton>("Form5", "OptNotShowPrice")->click();
    // Not a number on purpose: an own price is printed as typed.
    on<QLineEdit>("Form5", "TxtPrice")->setText(str("on request"));
    printDetails();
    EXPECT_EQ(column("lblPrice"), str("on request"));
    EXPECT_FALSE(control("lblUSD").visible);
}

TEST_F(Form5Print, DiscountThatIsNoNumberPrintsNothing) {
    selectRow("Form2", 0);
    on<QLineEdit>("Form5", "txtDiscount")->setText(str("1.2.3"));
    EXPECT_EQ(printDetails(), QString());
    EXPECT_FALSE(sheet()->report().has_value());
    EXPECT_EQ(m_messages.texts(), QStringList{str("Please enter the discount as a number.")});
    // The rejected text stays in the box for the user to correct.
    EXPECT_EQ(on<QLineEdit>("Form5", "txtDiscount")->text(), str("1.2.3"));
}

TEST_F(Form5Print, DiscountOutsideZeroToHundredPrintsNothing) {
    selectRow("Form2", 0);
    // One value just above the upper limit and one below zero. Both limits themselves are
    // accepted: other prints here use 0 and 100.
    for (const char* discount : {"100.5", "-5"}) {
        // Cleared in each round so that the list compared below holds this discount's message
        // alone.
        m_messages.clear();
        on<QLineEdit>("Form5", "txtDiscount")->setText(str(discount));
        EXPECT_EQ(printDetails(), QString()) << discount;
        EXPECT_FALSE(sheet()->report().has_value());
        EXPECT_EQ(m_messages.texts(),
                  QStringList{str("Please enter a discount between 0 and 100 %.")});
    }
    // The sheet stays usable: a discount in range prints.
    on<QLineEdit>("Form5", "txtDiscount")->setText(str("100"));
    EXPECT_EQ(printDetails(), str("TAV PRINT PREVIEW"));
    EXPECT_EQ(column("lblPrice"), str("0.00"));
}

// Under German settings the box keeps the decimal comma a user types, and the print reads it.
TEST_F(Form5Print, GermanFractionalDiscountIsTypedAndPrinted) {
    const test::ScopedLocale locale(test::german());
    selectRow("Form2", 0);
    auto* discount = on<QLineEdit>("Form5", "txtDiscount");
    // Emptied first, because keyClicks adds to the text already there. Typing key by key also
    // passes through the box's input checks, which setText would bypass.
    discount->clear();
    QTest::keyClicks(discount, str("50,0"));
    EXPECT_EQ(discount->text(), str("50,0"));
    printDetails();
    ASSERT_TRUE(sheet()->report().has_value());
    const QString halfPrice =
        sheet()->report()->record.text(ReportRecord::indexOf(str("lblPrice")), test::german());
    discount->setText(str("0"));
    printDetails();
    const QString fullPrice =
        sheet()->report()->record.text(ReportRecord::indexOf(str("lblPrice")), test::german());
    EXPECT_NEAR(test::german().toDouble(halfPrice) * 2, test::german().toDouble(fullPrice), 0.011)
        << halfPrice.toStdString() << " " << fullPrice.toStdString();
    // Filtered by word, so that messages about other things do not matter here.
    EXPECT_TRUE(m_messages.texts().filter(str("discount")).isEmpty());
}

TEST_F(Form5Print, CondenserPage) {
    selectRow("Form3", 0);
    EXPECT_EQ(printDetails(), str("TAV PRINT PREVIEW"));
    EXPECT_EQ(column("Model"), str("TRO-412-3"));
    EXPECT_EQ(column("casing"), str("Zinc Steel Powder Coated"));
    EXPECT_EQ(column("airthrow"), QString());
    EXPECT_EQ(control("lbleva").caption, str("Condenser"));
    EXPECT_EQ(control("Label37").caption, str("Condensing Temp"));
    for (const char* name : {"Label53", "Label54", "M", "Text28", "Label48", "lbldef"})
        EXPECT_FALSE(control(name).visible) << name;
}

TEST_F(Form5Print, TheReportIsHeldUntilTheSheetUnloads) {
    selectRow("Form2", 0);
    printDetails();
    ASSERT_TRUE(sheet()->report().has_value());
    // This unloads Form5 and its report, so the registry is asked from here on and not the sheet.
    click("Form5", "Command1");
    EXPECT_EQ(registry().state(str("Form5")), ScreenRegistry::State::NotLoaded);
}

TEST_F(Form5Print, CommandLinePdfMatchesTheScreensPdfApartFromDateAndTime) {
    openElectricDefrostSheetWithAccessories();
    on<QLineEdit>("Form5", "txtExtra")->setText(str("Offer 1187"));
    on<QLineEdit>("Form5", "txtDiscount")->setText(str("12.5"));
    printDetails();
    const PreparedReport& screen = *sheet()->report();
    const QString screenPdf = m_folder.filePath(str("screen.pdf"));
    // Written from the report still held by the sheet, without preparing it anew, so it is the
    // page the preview showed.
    ASSERT_TRUE(writeReportPdf(screenPdf, screen.title, screen.layout, screen.record));

    const QString cliPdf = m_folder.filePath(str("cli.pdf"));
    const CliRun cli =
        runCli({str("evaporator"), str("--defrost"), str("electric"), str("--klixon"),
                str("--drain-tray"), str("--select"), str("--row"), str("1"), str("--project"),
                str("Fruit store 2"), str("--customer"), str("Cold Store Ltd"), str("--extra"),
                str("Offer 1187"), str("--discount"), str("12.5"), str("--pdf"), cliPdf});
    ASSERT_EQ(cli.exitCode, 0) << cli.errors.toStdString();
    EXPECT_EQ(test::pdfTitle(cliPdf), screen.title);
    // The two pages are prepared at different moments, so each PDF has its own date and time texts
    // removed before the comparison.
    const QString cliDate = reportControl(cli.json, "lbldate")[str("text")].toString();
    const QString cliTime = reportControl(cli.json, "lbltime")[str("text")].toString();
    const QString screenText = test::pdfTextWithoutDateAndTime(
        screenPdf, {screen.layout.control(str("lbldate"))->caption,
                    screen.layout.control(str("lbltime"))->caption});
    // Guards the comparison below, which two empty texts would also pass.
    EXPECT_TRUE(screenText.contains(str("TAV3-035-1-13LE-Kx-DT")));
    EXPECT_EQ(test::pdfTextWithoutDateAndTime(cliPdf, {cliDate, cliTime}), screenText);
    EXPECT_EQ(cli.json[str("report")][str("record")][str("lblPrice")].toString(),
              screen.record.text(ReportRecord::indexOf(str("lblPrice"))));
}

TEST_F(Form5Print, CommandLineCondenserReportWithOwnEmptyPriceInGerman) {
    const CliRun cli =
        runCli({str("condenser"), str("--select"), str("--own-price"), QString()}, "de_DE.UTF-8");
    ASSERT_EQ(cli.exitCode, 0) << cli.errors.toStdString();
    const QJsonObject record = cli.json[str("report")][str("record")].toObject();
    EXPECT_EQ(record.size(), 36);
    EXPECT_EQ(record[str("Model")].toString(), str("TRO-412-3"));
    EXPECT_EQ(record[str("lblPrice")].toString(), QString());
    // An own price left empty is an empty text, while a column without a value, such as airthrow,
    // is null.
    EXPECT_FALSE(record[str("lblPrice")].isNull());
    EXPECT_TRUE(record[str("airthrow")].isNull());
    // The decimal comma shows that the record follows the regional settings of the run.
    EXPECT_EQ(record[str("Capacity1")].toString(), str("65,85"));
    EXPECT_FALSE(reportControl(cli.json, "lblUSD")[str("visible")].toBool());
    EXPECT_EQ(reportControl(cli.json, "lbleva")[str("text")].toString(), str("Condenser"));
    EXPECT_EQ(reportControl(cli.json, "Text9")[str("text")].toString(), str("30.000"));
    EXPECT_FALSE(reportControl(cli.json, "Label53")[str("visible")].toBool());
}

TEST_F(Form5Print, CommandLineBadDiscountPrintsNothing) {
    const QString pdf = m_folder.filePath(str("none.pdf"));
    const CliRun cli = runCli(
        {str("evaporator"), str("--select"), str("--discount"), str("-"), str("--pdf"), pdf});
    EXPECT_EQ(cli.exitCode, 4);
    // isNull() is false for a missing key, so the report entry must be present and null even when
    // the run fails.
    EXPECT_TRUE(cli.json[str("report")].isNull());
    EXPECT_TRUE(cli.json[str("messages")].toVariant().toStringList().contains(
        str("Please enter the discount as a number.")));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(Form5Print, CommandLineWithoutAPrintingOptionHasNoReport) {
    const CliRun plain = runCli({str("evaporator"), str("--select")});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_TRUE(plain.json[str("report")].isNull());
    const CliRun noSheet =
        runCli({str("evaporator"), str("--pdf"), m_folder.filePath(str("x.pdf"))});
    // A PDF was asked for without --select, so there is no sheet to print; unlike the plain run,
    // this is an error.
    EXPECT_EQ(noSheet.exitCode, 2);
}

}  // namespace
}  // namespace tav
