// The designed page: bands, bound columns, formats, designed visibility, and the texts the
// controls print from a record.

#include "ReportFixtures.h"
#include "ReportLayout.h"
#include "ReportPrintStep.h"
#include "ReportRecord.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

namespace tav {
namespace {

// Positions are in twips, 1440 to the inch. The listed heights add up to 1740 + 585 + 12795 =
// 15120, and A4 less both margins leaves about 15838, so roughly 700 twips remain before a taller
// band breaks the last check.
TEST(ReportLayoutDesign, HasFiveBandsInOrderWithTheirHeights) {
    const ReportLayout layout = ReportLayout::designed();
    EXPECT_EQ(layout.pageWidth, 10635);
    EXPECT_EQ(layout.margin, 500);
    EXPECT_EQ(layout.previewCaption, QStringLiteral("TAV PRINT PREVIEW"));
    // Stops the test on a wrong count, because the loop below indexes five sections without
    // checking again.
    ASSERT_EQ(layout.sections.size(), 5u);
    const std::pair<const char*, int> bands[] = {{"Section4", 1740},
                                                 {"Section2", 585},
                                                 {"Section1", 12795},
                                                 {"Section3", 0},
                                                 {"Section5", 0}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(layout.sections[i].name, QString::fromLatin1(bands[i].first));
        EXPECT_EQ(layout.sections[i].height, bands[i].second);
    }
    // The page fits on A4 inside the margins: 297 mm less 2 x 500 twips.
    EXPECT_LE(layout.height(), 297 / 25.4 * 1440 - 2 * layout.margin);
}

// Names must be unique because controls are looked up by name over the whole layout, not per band.
TEST(ReportLayoutDesign, ControlNamesAreUniqueAndEveryBoundColumnExists) {
    const ReportLayout layout = ReportLayout::designed();
    QSet<QString> names;
    int textBoxes = 0;
    for (const ReportSection& section : layout.sections)
        for (const ReportControl& control : section.controls) {
            EXPECT_FALSE(names.contains(control.name)) << control.name.toStdString();
            names.insert(control.name);
            if (control.kind == ControlKind::TextBox) {
                ++textBoxes;
                // A text box prints a record column, so a misspelt column name shows up here as a
                // negative index.
                EXPECT_GE(ReportRecord::indexOf(control.column), 0) << control.name.toStdString();
            }
            EXPECT_LE(control.left + control.width, layout.pageWidth) << control.name.toStdString();
            // Tops are relative to the band, so the limit is the band's own height. In Section3
            // and Section5, which are 0 high, a control with any height would fail.
            EXPECT_LE(control.top + control.height, section.height) << control.name.toStdString();
        }
    // Pins the count, so a text box that is lost or added by accident is noticed even when its own
    // values are valid.
    EXPECT_EQ(textBoxes, 32);
}

TEST(ReportLayoutDesign, FormatsFontsAndDesignedVisibility) {
    const ReportLayout layout = ReportLayout::designed();
    // An empty format means that the column's text is printed as it is, which is how 7.65 keeps
    // both decimals in Text1.
    const std::pair<const char*, const char*> formats[] = {
        {"TxtAirOutTemp", "0.0"}, {"Text8", "0.0"}, {"Text9", "#,##0"}, {"Text19", "0.00"},
        {"Text28", "0.0"},        {"Text1", ""},    {"Text2", ""}};
    for (const auto& [name, format] : formats)
        EXPECT_EQ(layout.control(QString::fromLatin1(name))->numberFormat,
                  QString::fromLatin1(format))
            << name;
    QStringList hidden;
    for (const ReportSection& section : layout.sections)
        for (const ReportControl& control : section.controls)
            if (!control.visible)
                hidden.append(control.name);
    // Sorting makes the comparison independent of the order of bands and controls. The sort is
    // case-sensitive, so "Label56" comes before "lbldoubletray".
    hidden.sort();
    EXPECT_EQ(hidden.join(u' '), QStringLiteral("Label38 Label47 Label56 lbldoubletray lblklixon"));

    const ReportControl* txtID = layout.control(QStringLiteral("txtID"));
    EXPECT_EQ(txtID->column, QStringLiteral("model"));
    EXPECT_EQ(txtID->font.pointSize, 12.0);
    EXPECT_TRUE(txtID->font.bold);
    EXPECT_EQ(txtID->alignment, Alignment::Left);
    const ReportControl* superscript = layout.control(QStringLiteral("Label40"));
    EXPECT_EQ(superscript->caption, QStringLiteral("2"));
    EXPECT_EQ(superscript->font.pointSize, 6.75);
    EXPECT_EQ(layout.control(QStringLiteral("Text6"))->alignment, Alignment::Centre);
    EXPECT_EQ(layout.control(QStringLiteral("Text17"))->alignment, Alignment::Right);
    EXPECT_EQ(layout.control(QStringLiteral("Line5"))->left, 5328);
    EXPECT_EQ(layout.control(QStringLiteral("Label45"))->font.bold, false);
}

struct PrintedCase {
    const char* control;
    const char* english;
    const char* german;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a parameter would be shown as raw bytes.
void PrintTo(const PrintedCase& c, std::ostream* os) {
    *os << c.control;
}

// The evaporator report under a locale, its grid price and air-off difference written the way
// that locale writes them.
ReportRecord evaporatorRecord(const QLocale& locale) {
    ReportInputs inputs = test::evaporatorReport();
    // Asks for the separator and not for a language, so any comma locale gets the same amounts,
    // 0.98 and 1234.5. The catalogue row needs no such change because its measures are doubles.
    if (locale.decimalPoint() == u",") {
        inputs.sheet.airOutlet = QStringLiteral("0,98");
        test::setGridPrice(inputs, QStringLiteral("1234,5"));
    }
    return BuildReportRecord(inputs, locale);
}

class ReportLayoutBoundText : public ::testing::TestWithParam<PrintedCase> {};

TEST_P(ReportLayoutBoundText, FormatsBoundColumnsWithTheRegionalSeparators) {
    const ReportLayout layout = ReportLayout::designed();
    const ReportControl& control = *layout.control(QString::fromLatin1(GetParam().control));
    // The same locale goes into building the record and into printing it. Both steps matter: the
    // first reads typed texts, the second formats the bound numbers.
    EXPECT_EQ(printedText(control, evaporatorRecord(test::english()), test::english()),
              QString::fromUtf8(GetParam().english));
    EXPECT_EQ(printedText(control, evaporatorRecord(test::german()), test::german()),
              QString::fromUtf8(GetParam().german));
}

// The air throw is 12.0 x 1.1 = 13.2. The txtID text is the model with the option suffix put
// directly behind it, without a separator. Label4 shows that a label prints its caption whatever
// the record or locale.
INSTANTIATE_TEST_SUITE_P(
    Controls, ReportLayoutBoundText,
    ::testing::Values(PrintedCase{"TxtAirOutTemp", "1.0", "1,0"},  // 0.98 in "0.0"
                      PrintedCase{"Text9", "12,346", "12.346"},    // 12345.6 in "#,##0"
                      PrintedCase{"Text8", "45.6", "45,6"},        // surface in "0.0"
                      PrintedCase{"Text19", "0.85", "0,85"},       // motor current in "0.00"
                      PrintedCase{"Text28", "13.2", "13,2"},       // air throw in "0.0"
                      PrintedCase{"Text1", "7.65", "7,65"},        // capacity as it is
                      PrintedCase{"txtID", "TAV1-040-2-34E-Kx-DT", "TAV1-040-2-34E-Kx-DT"},
                      PrintedCase{"Text3", "8", "8"},
                      PrintedCase{"Label4", "Capacity", "Capacity"}),
    tav::test::PrintedName());

// On the condenser path the temperature difference is what TxtAirOutTemp prints, and "0.0" adds a
// decimal even to a whole 2. Air throw and Text3 have no value there and must give an empty text,
// not "0.0".
TEST(ReportLayoutPrintedText, AirOutOfTwoPrintsTwoPointZeroAndEmptyColumnsNothing) {
    ReportInputs inputs = test::condenserReport();
    inputs.condenser.td = QStringLiteral("2");
    const ReportRecord record = BuildReportRecord(inputs, test::english());
    const ReportLayout layout = ReportLayout::designed();
    EXPECT_EQ(
        printedText(*layout.control(QStringLiteral("TxtAirOutTemp")), record, test::english()),
        QStringLiteral("2.0"));
    EXPECT_EQ(printedText(*layout.control(QStringLiteral("Text28")), record, test::english()),
              QString());
    EXPECT_EQ(printedText(*layout.control(QStringLiteral("Text3")), record, test::english()),
              QString());
}

TEST(ReportJson, HoldsEveryColumnAndEveryTextControl) {
    // The current time will do here because no expectation below reads a date or time.
    const PreparedReport report =
        prepareReport(test::condenserReport(), QDateTime::currentDateTime(),
                      QStringLiteral("/opt/tav"), test::english());
    const QJsonObject json = reportJson(report, test::english());
    const QJsonObject record = json.value(QStringLiteral("record")).toObject();
    EXPECT_EQ(record.size(), 36);
    // Keys of a QJsonObject are case-sensitive, so this needs the spelling "Model", although txtID
    // is bound to "model".
    EXPECT_EQ(record.value(QStringLiteral("Model")).toString(), QStringLiteral("TRO-714-3"));
    // A missing key would give an undefined value, for which isNull() is false. The column must
    // therefore be present and hold an explicit null.
    EXPECT_TRUE(record.value(QStringLiteral("airthrow")).isNull());
    EXPECT_EQ(record.value(QStringLiteral("lblPrice")).toString(), QStringLiteral("2,000.00"));
    const QJsonObject controls = json.value(QStringLiteral("controls")).toObject();
    const QJsonObject text9 = controls.value(QStringLiteral("Text9")).toObject();
    EXPECT_EQ(text9.value(QStringLiteral("text")).toString(), QStringLiteral("36,000"));
    EXPECT_TRUE(text9.value(QStringLiteral("visible")).toBool());
    // Label53 is not among the controls hidden by design, so this state comes from preparing a
    // condenser report.
    EXPECT_FALSE(controls.value(QStringLiteral("Label53"))
                     .toObject()
                     .value(QStringLiteral("visible"))
                     .toBool());
    EXPECT_EQ(controls.value(QStringLiteral("lbleva"))
                  .toObject()
                  .value(QStringLiteral("text"))
                  .toString(),
              QStringLiteral("Condenser"));
    // Lines have no text to report, so they are left out of the controls object.
    EXPECT_FALSE(controls.contains(QStringLiteral("Line1")));
}

}  // namespace
}  // namespace tav
