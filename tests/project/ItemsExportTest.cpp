/*
 * Checks how a project's items are written out as CSV and as an Excel workbook, and in which
 * language. The writer tests share the hand-made rows of sample() and compare the CSV byte for
 * byte, or unpack the workbook and search its XML. The language tests start one step earlier: they
 * build a Project, turn it into rows with itemsExport() and look at the headings, paths and total.
 * The last test takes the whole way, from a saved project file through runProjectCommand() to the
 * CSV on disk. The workbook test needs the unzip program, and the command test needs TAV1.db in
 * the program folder.
 */
#include "ItemsExport.h"

#include "ProjectCommand.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace tav::project {
namespace {

using test::str;

// One row with its fields filled, holding a comma, quotes and a line break that the CSV must
// quote, and one row left mostly at its defaults, which shows how absent figures come out. The
// total is set by hand, not summed from the rows.
ItemsExport sample() {
    ItemsExport items;
    ExportRow freezer;
    freezer.name = str("Freezer room 1, \"north\"");
    freezer.quantity = 2;
    freezer.path = str("Evaporator");
    freezer.model = str("TAV1-045-1-34E");
    freezer.supply = str("3Ph-400V-50Hz");
    freezer.duty = str("9 kW, -20 / -14 \u00B0C");
    freezer.capacity = Currency::fromDouble(7.71);
    freezer.reserve = -14.33;
    // A price with half a cent: the unit price is written as 2085.00, yet the line price is 2 x
    // 2085.005 = 4170.01 and not 2 x 2085.00 = 4170.00.
    freezer.unitPrice = Currency::fromDouble(2085.005);
    freezer.linePrice = Currency::fromDouble(4170.01);
    freezer.note = str("door side\nsecond line");
    ExportRow own;
    own.name = str("Roof");
    own.path = str("Condenser");
    own.model = str("TRA-634-3");
    // A price given as text takes the unit price column and leaves the line price empty.
    own.ownPrice = str("on request");
    items.rows = {freezer, own};
    items.total = Currency::fromDouble(4170.01);
    return items;
}

// Every regional format writes the same bytes: numbers in the "." form, money to the cent.
TEST(ItemsCsv, OneRowPerItemAndTheTotalInTheDotFormWhateverTheRegionalFormat) {
    // Fields with a comma, quote or line break are quoted and inner quotes doubled. Rows end in CR
    // LF, while the break inside the note stays a bare LF. The literal is split after \xB0 because
    // the C that follows would be read as another hex digit. Nine commas after "Total" put the sum
    // in the tenth column, Price.
    const QByteArray expected =
        "Item,Quantity,Path,Model,Power Supply,Duty,Capacity (kW),Reserve (%),Unit Price (USD),"
        "Price (USD),Note\r\n"
        "\"Freezer room 1, \"\"north\"\"\",2,Evaporator,TAV1-045-1-34E,3Ph-400V-50Hz,"
        "\"9 kW, -20 / -14 \xC2\xB0"
        "C\",7.71,-14.33,2085.00,4170.01,\"door side\nsecond line\"\r\n"
        "Roof,1,Condenser,TRA-634-3,,,,,on request,,\r\n"
        "Total,,,,,,,,,4170.01,\r\n";
    EXPECT_EQ(itemsCsv(sample()), expected);
    // German uses a decimal comma, so a number written by the regional format would change the
    // bytes here.
    const test::ScopedLocale german{test::german()};
    EXPECT_EQ(itemsCsv(sample()), expected);
}

// Gives one member of the archive as text, printed by unzip -p to its standard output. A missing
// program or a run longer than ten seconds fails the expectation, but the test goes on with
// whatever was read.
QString unzipped(const QString& archive, const char* member) {
    QProcess unzip;
    unzip.start(str("unzip"), {str("-p"), archive, str(member)});
    EXPECT_TRUE(unzip.waitForFinished(10000));
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// Read back with unzip: the headings and texts as shared strings, the figures as numbers with
// their formats, the columns fitted, the total under the line prices.
TEST(ItemsXlsx, HoldsTextsAsTextsAndFiguresAsNumbers) {
    QTemporaryDir folder;
    const QString file = folder.filePath(str("items.xlsx"));
    // An empty text means the file was written; otherwise the text is the reason and appears in
    // the failure.
    ASSERT_EQ(writeItems(file, sample()), QString());
    const QString strings = unzipped(file, "xl/sharedStrings.xml");
    for (const char* text : {"Item", "Unit Price (USD)", "TAV1-045-1-34E", "on request", "Total"})
        EXPECT_TRUE(strings.contains(str(text))) << text;
    // A text cell would carry t="s" between its style and its value, so these patterns match
    // numbers alone. The style index is left open, as its number is of no interest. The total is
    // in J4: headings in row 1, two items, then the total.
    const QString sheet = unzipped(file, "xl/worksheets/sheet1.xml");
    // Row 2: quantity 2 in B2, capacity in G2, reserve in H2, unit price in I2 (to the cent).
    for (const char* cell :
         {"<c r=\"B2\" s=\"\\d+\"><v>2</v>|<c r=\"B2\"><v>2</v>",
          "<c r=\"G2\" s=\"\\d+\"><v>7.71</v>", "<c r=\"H2\" s=\"\\d+\"><v>-14.33</v>",
          "<c r=\"I2\" s=\"\\d+\"><v>2085</v>", "<c r=\"J4\" s=\"\\d+\"><v>4170.01</v>"})
        EXPECT_TRUE(sheet.contains(QRegularExpression(str(cell)))) << cell;
    EXPECT_TRUE(sheet.contains(str("<cols>"))) << "the columns keep no fitted widths";
    EXPECT_TRUE(unzipped(file, "xl/styles.xml").contains(str("#,##0.00")));
}

TEST(ItemsExport, AFileThatCannotBeWrittenSaysWhy) {
    QTemporaryDir folder;
    // One target lies in a folder that does not exist, the other is itself a folder.
    EXPECT_FALSE(writeItems(folder.filePath(str("no/such/items.csv")), sample()).isEmpty());
    EXPECT_FALSE(writeItems(folder.path(), sample()).isEmpty());
}

}  // namespace
}  // namespace tav::project

namespace tav::project {
namespace {

// The item list speaks the project's document language, not the program's: its headings, the
// path of each item and the total's caption.
struct ListLanguageCase {
    const char* name;
    Language program;
    // Empty for a project that names no language; the program's language is then used.
    std::optional<Language> document;
    const char* headings;  // the CSV's first line
    const char* path;
    const char* total;
};

void PrintTo(const ListLanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class ListLanguage : public ::testing::TestWithParam<ListLanguageCase> {};

TEST_P(ListLanguage, HeadingsPathsAndTotal) {
    const ListLanguageCase& c = GetParam();
    test::ScopedProgramLanguage program(c.program);
    Project project;
    project.language = c.document;
    ProjectItem item;
    item.name = str("Roof");
    // The project holds the path as a fixed key; the export turns it into "Condenser" or
    // "Verflüssiger".
    item.path = str("condenser");
    item.model = str("TRO-412-3");
    project.items = {item};
    const ItemsExport items = itemsExport(project, {});
    ASSERT_EQ(items.rows.size(), 1);
    EXPECT_EQ(items.rows.first().path, str(c.path));
    const QList<QByteArray> lines = itemsCsv(items).split('\n');
    // Heading, item and total each end in a line feed, so the split leaves an empty fourth piece.
    // The CR stays on the lines, hence the one added to the expected heading.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QByteArray(c.headings) + '\r');
    EXPECT_TRUE(lines[2].startsWith(QByteArray(QByteArray(c.total) + ","))) << lines[2].constData();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ListLanguage,
    ::testing::Values(
        ListLanguageCase{"German_project_in_the_English_program", Language::English,
                         Language::German,
                         "Position,Menge,Geräteart,Modell,Stromversorgung,Geforderte Leistung,"
                         "Leistung (kW),Reserve (%),Stückpreis (USD),Preis (USD),Notiz",
                         "Verflüssiger", "Summe"},
        ListLanguageCase{"English_project_in_the_German_program", Language::German,
                         Language::English,
                         "Item,Quantity,Path,Model,Power Supply,Duty,Capacity (kW),Reserve (%),"
                         "Unit Price (USD),Price (USD),Note",
                         "Condenser", "Total"},
        ListLanguageCase{"older_project_in_the_German_program", Language::German, std::nullopt,
                         "Position,Menge,Geräteart,Modell,Stromversorgung,Geforderte Leistung,"
                         "Leistung (kW),Reserve (%),Stückpreis (USD),Preis (USD),Notiz",
                         "Verflüssiger", "Summe"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tav::project

namespace tav::project {
namespace {

// The project command's language option outranks the project's own: the item list of an English
// project comes out German, while the text on the terminal stays in the program's language.
TEST(ProjectCommandLanguage, OptionOutranksTheProjectsLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Project english;
    english.language = Language::English;
    english.project = str("Cold store");
    const QString file = folder.filePath(str("english.tavproj"));
    saveProject(file, english);
    ProjectCommandOptions options;
    options.file = file;
    // The command opens the product database from the test program's folder, so the file must be
    // there.
    options.database = QDir(test::programFolder()).filePath(str("TAV1.db"));
    options.csv = folder.filePath(str("items.csv"));
    options.language = Language::German;
    // Temporary files stand in for the terminal; they vanish when closed.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(runProjectCommand(options, out, err), 0);
    // C requires a repositioning between writing a stream and reading it, and the reading has to
    // start at the first line.
    std::rewind(out);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
    // English, though the list is German: the option reaches the document only. The test sets no
    // program language and relies on English being in force.
    EXPECT_TRUE(QByteArray(line).startsWith("Total: ")) << line;
    std::fclose(out);
    std::fclose(err);
    QFile csv(*options.csv);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The project has no items, so the heading line is what shows the language.
    EXPECT_TRUE(csv.readAll().startsWith("Position,Menge,Geräteart,"));
}

}  // namespace
}  // namespace tav::project
