// tav-cli and projects: a batch writes its rows as a project file, "tav-cli project" recomputes
// it, and a bad project file ends the run with a message and exit status 2.

#include "DatabaseWriter.h"
#include "PdfText.h"
#include "TestSupport.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tav::test::runTool;
using tav::test::str;
using tav::test::ToolRun;

// Three duties, each reaching a data sheet: with an id and a quantity, without either, and with
// an id only.
const char* const kRooms =
    "id,path,capacity,evaporating,air-inlet,drain-tray,quantity\n"
    "Freezer room,evaporator,12.5,-25,-18,1,2\n"
    ",condenser,85,,,,\n"
    "Chill room,evaporator,8,,,0,\n";

// A text in the "." form a project file stores numbers in.
bool isDotNumber(const QJsonValue& value) {
    // Static, so the pattern is compiled once, at the first call. The anchors make the whole text
    // count: "-25" and "12.5" match, while "7,5", "6,045.00" and an empty text do not.
    static const QRegularExpression form(str("^-?\\d+(\\.\\d+)?$"));
    // A JSON number is refused at isString already. Project files keep their inputs and printed
    // values as texts, so only a text can be the stored form looked for here.
    return value.isString() && form.match(value.toString()).hasMatch();
}

// The regional format of a LANG value such as "de_DE.UTF-8".
QLocale localeOf(const QString& lang) {
    // The part before the first dot is the name QLocale understands: "de_DE.UTF-8" becomes
    // "de_DE". A value without a dot is taken whole.
    return QLocale(lang.section(u'.', 0, 0));
}

// A record printed under LANG has every stored column: a number as the same number in that
// regional format, any other text as it is.
void expectPrintedAsStored(const QJsonObject& printed, const QJsonObject& stored,
                           const QString& lang) {
    // QJsonObject gives its keys sorted, so this compares which columns there are, whatever their
    // order in the file. It does not stop the test, so the loop below still tells which values
    // differ.
    EXPECT_EQ(printed.keys(), stored.keys());
    for (const QString& column : stored.keys()) {
        // The stored value chooses the comparison, not the printed one. A stored "12.5" printed as
        // "12,5" under de_DE is read back through that locale and both sides are 12.5; a text that
        // is no number has to match character for character.
        if (isDotNumber(stored[column]))
            EXPECT_EQ(localeOf(lang).toDouble(printed[column].toString()),
                      stored[column].toString().toDouble())
                << column.toStdString() << ": " << printed[column].toString().toStdString();
        else
            EXPECT_EQ(printed[column], stored[column]) << column.toStdString();
    }
}

// The "Total: " line of the text output, read in the regional format of LANG.
double totalOf(const QByteArray& out, const QString& lang) {
    // The first line with the label wins, and mid(7) drops the seven characters of "Total: ".
    // Under en_US "6,045.00" reads as 6045, under de_DE "6.045,00" does too.
    for (const QByteArray& line : out.split('\n'))
        if (line.startsWith("Total: "))
            return localeOf(lang).toDouble(QString::fromUtf8(line.mid(7)));
    // Marks the test as failed without ending it, as the function has to return a value. The -1
    // lies outside the totals a caller expects, which are greater than 0.
    ADD_FAILURE() << "no total in " << out.constData();
    return -1;
}

// GoogleTest makes a new fixture object for each test, so each one works in a temporary folder of
// its own and may reuse names such as rooms.tavproj. The helpers put input files there, build the
// command line and run the tool; the tests then judge exit status, output and the files left
// behind.
class ProjectToolTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to write files
    // without a folder.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    // Makes the file in the test's folder and gives back its full path, ready to be used as an
    // argument. An existing file of that name is replaced, which the language test uses to put
    // back an edited project.
    QString write(const char* name, const QByteArray& bytes) const {
        const QString path = m_folder.filePath(str(name));
        QFile file(path);
        // EXPECT rather than ASSERT, because ASSERT can only leave a function that returns void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes reach the disk when the QFile goes out of scope and closes, which is before
        // the caller can start the tool on them.
        file.write(bytes);
        return path;
    }

    // Only builds the name and creates nothing. It serves for files the tool has to write as well
    // as for files that are meant to be absent.
    QString path(const char* name) const { return m_folder.filePath(str(name)); }

    // Puts the database option behind the other arguments, so that the subcommand stays first.
    // Tests that need another catalogue pass the path of their own copy; the rest read the shared
    // sample.
    static QStringList withDatabase(QStringList arguments,
                                    const QString& database = tav::test::sampleDatabase()) {
        return arguments << str("--database") << database;
    }

    // A batch of the rooms written as a project file.
    ToolRun batchToProject(const QString& project, const QString& lang = str("en_US.UTF-8")) {
        // The rooms' CSV is written into the folder as a side effect. --select has to be there
        // because --project-out is refused without it, and the umlaut in the customer's name takes
        // a non-ASCII text through the command line and the project file.
        return runTool(withDatabase({str("batch"), write("rooms.csv", kRooms), str("--select"),
                                     str("--project-out"), project, str("--project"),
                                     str("Cold store"), str("--customer"), str("Müller")}),
                       lang);
    }

    // Deletes the folder with everything in it when the fixture is destroyed, database copies and
    // PDFs included.
    QTemporaryDir m_folder;
};

// The parameter is the LANG value, used for the batch as well as for reopening its project.
class BatchThenProject : public ProjectToolTest,
                         public ::testing::WithParamInterface<const char*> {};

// Goes the whole way round under one LANG: the batch writes the project, the file is read as JSON
// and checked item by item, then the tool reopens it and its recomputed items are held against the
// stored ones.
TEST_P(BatchThenProject, RecomputesEveryItemUnchanged) {
    const QString lang = str(GetParam());
    const QString project = path("rooms.tavproj");
    const ToolRun batch = batchToProject(project, lang);
    // Ends the test here, since everything below reads the file this run has to write.
    ASSERT_EQ(batch.exitCode, 0) << batch.err.constData();

    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(saved[str("format")], str("tav-project"));
    EXPECT_EQ(saved[str("project")], str("Cold store"));
    EXPECT_EQ(saved[str("customer")], str("Müller"));
    // Only the length is checked at this point; the value itself is compared further down with the
    // stored and the current one the reopening run reports.
    EXPECT_EQ(saved[str("catalogue")].toString().size(), 64);
    // What tells the catalogue file without reading it, beside its hash.
    const QJsonObject stamp = saved[str("catalogue-file")].toObject();
    const QFileInfo database(tav::test::sampleDatabase());
    // toInteger reads the JSON number as a 64-bit integer, the type QFileInfo gives the size in.
    EXPECT_EQ(stamp[str("size")].toInteger(), database.size());
    // The time is compared in UTC and with milliseconds, so the result does not hang on the time
    // zone of the machine. The sample database must not be touched between the batch and this
    // line.
    EXPECT_EQ(stamp[str("modified")], database.lastModified().toUTC().toString(Qt::ISODateWithMs));
    // isDouble holds for a JSON number of whatever value, so this asks for the type and leaves the
    // count open.
    EXPECT_TRUE(stamp[str("change-counter")].isDouble());
    const QJsonArray items = saved[str("items")].toArray();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0][str("name")], str("Freezer room"));
    // The quantity is a JSON number, but the capacity below it is a text in the "." form. The
    // drain tray given as 1 or 0 in the CSV is stored as true or false.
    EXPECT_EQ(items[0][str("quantity")], 2);
    EXPECT_EQ(items[0][str("inputs")][str("capacity")], str("12.5"));
    EXPECT_EQ(items[0][str("inputs")][str("drain-tray")], true);
    EXPECT_EQ(items[1][str("name")], str("Line 3"));
    EXPECT_EQ(items[1][str("path")], str("condenser"));
    EXPECT_EQ(items[1][str("quantity")], 1);
    EXPECT_EQ(items[2][str("inputs")][str("drain-tray")], false);
    // Evaporators and condensers store the same number of columns. A column added to or taken from
    // the record has to be followed here.
    for (const QJsonValue& item : items) EXPECT_EQ(item[str("shown")].toObject().size(), 36);

    // The same database and the same LANG as the batch, so exit status 0 is due: status 1 is kept
    // for items that no longer come out as stored.
    const ToolRun reopened = runTool(withDatabase({str("project"), project, str("--json")}), lang);
    EXPECT_EQ(reopened.exitCode, 0) << reopened.err.constData() << reopened.out.constData();
    const QJsonObject json = reopened.json();
    EXPECT_EQ(json[str("file")], project);
    // The run reports the value from the file beside that of the database it has just used. Both
    // equal the saved one, as the catalogue is the same file.
    EXPECT_EQ(json[str("catalogue")][str("stored")], saved[str("catalogue")]);
    EXPECT_EQ(json[str("catalogue")][str("current")], saved[str("catalogue")]);
    const QJsonArray recomputed = json[str("items")].toArray();
    ASSERT_EQ(recomputed.size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        // Asks for an empty array, not for a missing key: an undefined value does not equal
        // QJsonArray(). In the same way isNull below holds for a JSON null but not for an absent
        // key.
        EXPECT_EQ(recomputed[i][str("changed")], QJsonArray()) << i;
        EXPECT_TRUE(recomputed[i][str("error")].isNull()) << i;
        EXPECT_EQ(recomputed[i][str("model")], items[i][str("model")]);
        expectPrintedAsStored(recomputed[i][str("report")][str("record")].toObject(),
                              items[i][str("shown")].toObject(), lang);
        // The project text given to the batch comes back on each item's data sheet, so it went
        // through the project file and not through this command line, which does not name it.
        EXPECT_EQ(recomputed[i][str("report")][str("controls")][str("lblpro")][str("text")],
                  str("Cold store"));
    }
    // Only its presence is checked, because how the total is written depends on LANG.
    EXPECT_FALSE(json[str("total")].toString().isEmpty());
    // The records are stored with their numbers in the "." form, whatever the regional format.
    for (const char* column : {"Capacity1", "lblPrice", "Etemp", "Airin"})
        EXPECT_TRUE(isDotNumber(items[0][str("shown")][str(column)])) << column;
    // With the numbers in one fixed form an item has no need to name a regional format.
    EXPECT_FALSE(items[0].toObject().contains(str("locale")));
}

// en_US and de_DE write the decimal sign differently, so a number stored as it was printed would
// pass the first run and fail the second.
INSTANTIATE_TEST_SUITE_P(BothRegions, BatchThenProject,
                         ::testing::Values("en_US.UTF-8", "de_DE.UTF-8"), tav::test::PrintedName());

// Each item keeps the regional format it was typed and printed in: a colleague under another
// one reopens it unchanged, its "7,5" read as typed.
TEST_F(ProjectToolTest, AProjectReopensUnchangedUnderAnotherRegionalFormat) {
    // The batch runs under de_DE and the project is reopened under en_US. The file between them
    // has to hold the numbers in a form that both read alike.
    const QString project = path("german.tavproj");
    write("german.csv",
          "id;path;capacity;evaporating;air-inlet\n"
          "Freezer room;evaporator;7,5;-25;-18\n");
    const ToolRun batch = runTool(withDatabase({str("batch"), path("german.csv"), str("--select"),
                                                str("--project-out"), project}),
                                  str("de_DE.UTF-8"));
    ASSERT_EQ(batch.exitCode, 0) << batch.err.constData();
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject item =
        QJsonDocument::fromJson(file.readAll()).object()[str("items")][0].toObject();
    EXPECT_FALSE(item.contains(str("locale")));
    // The "7,5" of the CSV is stored as "7.5", and the item names no locale. Kept as typed, it
    // would depend on the reader's region: with en_US the comma is the sign of grouping, not of
    // decimals.
    EXPECT_EQ(item[str("inputs")][str("capacity")], str("7.5"));
    // Makes sure the comparison at the end meets a number in this column and so goes through the
    // locale instead of comparing plain text.
    ASSERT_TRUE(isDotNumber(item[str("shown")][str("Capacity1")]));

    const ToolRun english =
        runTool(withDatabase({str("project"), project, str("--json")}), str("en_US.UTF-8"));
    EXPECT_EQ(english.exitCode, 0) << english.err.constData() << english.out.constData();
    const QJsonObject recomputed = english.json()[str("items")][0].toObject();
    EXPECT_EQ(recomputed[str("changed")], QJsonArray());
    EXPECT_TRUE(recomputed[str("error")].isNull());
    // The printed side is read with en_US, the LANG of the reopening run, not with that of the
    // batch.
    expectPrintedAsStored(recomputed[str("report")][str("record")].toObject(),
                          item[str("shown")].toObject(), str("en_US.UTF-8"));
}

// A project made by a batch under one regional format and reopened under another: the same
// items, none marked, the same total, and a quotation that prices every item.
struct Crossing {
    // Becomes part of the test's name and is what PrintTo shows for the case.
    const char* name;
    const char* made;  // LANG of the batch
    const char* csv;   // the rooms as that user writes them
    // LANG of the run that reopens the project and prints the quotation
    const char* opened;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of the
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const Crossing& c, std::ostream* os) {
    *os << c.name;
}

// The same three duties as kRooms, with semicolons between the cells because the comma is the
// decimal sign. "-25,0" stands where kRooms has "-25", so a temperature is read with a decimal
// comma too. The French case uses these rows as well.
const char* const kGermanRooms =
    "id;path;capacity;evaporating;air-inlet;drain-tray;quantity\n"
    "Freezer room;evaporator;12,5;-25,0;-18;1;2\n"
    ";condenser;85;;;;\n"
    "Chill room;evaporator;8;;;0;\n";

// Runs one body for each row of the table below, with the batch and the reopening run under
// different LANG values.
class ProjectAcrossRegions : public ProjectToolTest,
                             public ::testing::WithParamInterface<Crossing> {};

// Three runs share one project: the batch that makes it, a reopening under the maker's LANG as the
// yardstick, and a reopening under the other LANG that also writes the PDF.
TEST_P(ProjectAcrossRegions, ReopensUnchangedWithTheSameTotalAndPrices) {
    const Crossing& c = GetParam();
    const QString project = path("rooms.tavproj");
    const ToolRun batch = runTool(withDatabase({str("batch"), write("rooms.csv", c.csv),
                                                str("--select"), str("--project-out"), project}),
                                  str(c.made));
    ASSERT_EQ(batch.exitCode, 0) << batch.err.constData();
    // The status has to be 0 here already; otherwise a difference found later could not be put
    // down to the change of region.
    const ToolRun asMade = runTool(withDatabase({str("project"), project}), str(c.made));
    ASSERT_EQ(asMade.exitCode, 0) << asMade.out.constData();

    const QString pdf = path("quotation.pdf");
    const ToolRun opened =
        runTool(withDatabase({str("project"), project, str("--pdf"), pdf}), str(c.opened));
    EXPECT_EQ(opened.exitCode, 0) << opened.err.constData() << opened.out.constData();
    const QList<QByteArray> lines = opened.out.split('\n');
    // Three items, the total, and the empty piece that split leaves behind the last line break.
    // The indexes below rely on this, so a wrong count ends the test.
    ASSERT_EQ(lines.size(), 5) << opened.out.constData();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(lines[i].endsWith(", unchanged")) << lines[i].constData();
        // The lines are compared byte for byte, which holds only as long as an item's line
        // contains nothing written in a regional format.
        EXPECT_EQ(lines[i], asMade.out.split('\n')[i]);  // the same name, quantity, model, supply
    }
    // The same total, each in its user's regional format.
    const double madeTotal = totalOf(asMade.out, str(c.made));
    // Guards the comparison that follows: if neither output had a total, totalOf would give -1 for
    // both and they would be equal.
    EXPECT_GT(madeTotal, 0);
    EXPECT_EQ(totalOf(opened.out, str(c.opened)), madeTotal) << opened.out.constData();
    // "-l 1" ends the extraction after the first page, the cover, and "-" sends the text to
    // standard output, where runPdfTool can pick it up.
    const QString cover = tav::test::runPdfTool(
        str("pdftotext"), {str("-layout"), str("-l"), str("1"), pdf, str("-")});
    EXPECT_TRUE(cover.contains(str("Total of 3 priced items"))) << cover.toStdString();
    // The PDF's text gives the narrow no-break space of French grouping as a blank.
    const QString total = QString::fromUtf8(lines[3].mid(7)).replace(QChar(0x202F), u' ');
    // lines[3] is the total line of the same run that wrote the PDF, so both outputs have to round
    // and group the amount alike.
    EXPECT_TRUE(cover.contains(total)) << cover.toStdString();
}

// The decimal sign changes in the first three crossings, in both directions. French and German
// share the decimal comma, so the last one differs in the grouping of thousands.
INSTANTIATE_TEST_SUITE_P(
    Table, ProjectAcrossRegions,
    ::testing::Values(Crossing{"EnglishOpenedInGerman", "en_US.UTF-8", kRooms, "de_DE.UTF-8"},
                      Crossing{"GermanOpenedInEnglish", "de_DE.UTF-8", kGermanRooms, "en_US.UTF-8"},
                      Crossing{"EnglishOpenedInFrench", "en_US.UTF-8", kRooms, "fr_FR.UTF-8"},
                      Crossing{"FrenchOpenedInGerman", "fr_FR.UTF-8", kGermanRooms, "de_DE.UTF-8"}),
    tav::test::CaseName());

TEST_F(ProjectToolTest, TheTotalIsTheSumOfTheLinePrices) {
    const QString project = path("single.tavproj");
    // The row names a model and a supply instead of a duty, so the price comes straight from that
    // catalogue entry and not from what a selection finds. A changed price of this model in the
    // sample database changes the expected output below.
    write("single.csv",
          "id,path,model,supply,quantity\n"
          "a,evaporator,TAV1-040-3-36,3Ph-400V-50Hz,3\n");
    const ToolRun batch = runTool(withDatabase(
        {str("batch"), path("single.csv"), str("--select"), str("--project-out"), project}));
    ASSERT_EQ(batch.exitCode, 0) << batch.err.constData();
    const ToolRun text = runTool(withDatabase({str("project"), project}));
    EXPECT_EQ(text.exitCode, 0) << text.err.constData();
    // 3 x 2,015.00
    EXPECT_EQ(text.out, QByteArray("a: 3 x TAV1-040-3-36 (3Ph-400V-50Hz), unchanged\n"
                                   "Total: 6,045.00\n"));
}

// A refused row does not take the others with it: the run ends with status 2, yet the project is
// written with the rows that were good.
TEST_F(ProjectToolTest, AQuantityThatIsNoWholeNumberIsAnErrorOfItsRow) {
    const QString project = path("rooms.tavproj");
    const ToolRun batch = runTool(
        withDatabase({str("batch"),
                      write("bad.csv",
                            "id,path,capacity,quantity\nA,evaporator,12.5,1.5\nB,evaporator,8,0\n"
                            "C,condenser,85,4\n"),
                      str("--select"), str("--project-out"), project}));
    EXPECT_EQ(batch.exitCode, 2);
    EXPECT_TRUE(batch.err.contains("line 2: the quantity \"1.5\" is not a whole number from 1 to "))
        << batch.err.constData();
    EXPECT_TRUE(batch.err.contains("line 3: the quantity \"0\""));
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray items =
        QJsonDocument::fromJson(file.readAll()).object()[str("items")].toArray();
    // Of the quantities 1.5, 0 and 4 only the last is a whole number of at least 1, which leaves
    // row C alone in the file.
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0][str("name")], str("C"));
    EXPECT_EQ(items[0][str("quantity")], 4);
}

// Status 1 says that the run worked but that the items are not all as stored, unlike 2 for a
// command line or file that is refused.
TEST_F(ProjectToolTest, AChangedCatalogueMarksTheItemsWithExitStatusOne) {
    const QString project = path("rooms.tavproj");
    ASSERT_EQ(batchToProject(project).exitCode, 0);
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray items =
        QJsonDocument::fromJson(file.readAll()).object()[str("items")].toArray();
    // The change is made to a copy in the test's folder, since the sample database is shared with
    // the other tests.
    const QString changed = path("TAV1.db");
    ASSERT_TRUE(QFile::copy(tav::test::sampleDatabase(), changed));
    {
        // The inner block ends the writer's life before the tool opens the same file.
        tav::test::DatabaseWriter writer(changed);
        writer.exec(
            str("DELETE FROM Condenser WHERE Model = '%1'").arg(items[1][str("model")].toString()));
    }
    // The project was made with the sample database and is reopened with the changed copy, which
    // no longer has the condenser's model.
    const ToolRun run = runTool(withDatabase({str("project"), project}, changed));
    EXPECT_EQ(run.exitCode, 1);
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_EQ(lines.size(), 5) << run.out.constData();  // three items, the total, the end
    // Only the condenser is touched by the deletion, so the evaporators before and after it have
    // to stay unchanged. One item that cannot be recomputed neither stops the list nor suppresses
    // the total.
    EXPECT_TRUE(lines[0].endsWith(", unchanged")) << lines[0].constData();
    EXPECT_TRUE(lines[1].startsWith("Line 3: 1 x "));
    EXPECT_TRUE(lines[1].contains(", not recomputed: The duty no longer lists"))
        << lines[1].constData();
    EXPECT_TRUE(lines[2].endsWith(", unchanged"));
    EXPECT_TRUE(lines[3].startsWith("Total: "));

    const QJsonObject json =
        runTool(withDatabase({str("project"), project, str("--json")}, changed)).json();
    // Taking out a row changes the catalogue's value, so the one kept in the project and the one
    // of the database in use no longer agree.
    EXPECT_NE(json[str("catalogue")][str("current")], json[str("catalogue")][str("stored")]);
    // An item that could not be recomputed keeps its place in the array, with null for its report,
    // so the indexes still match the project's.
    EXPECT_TRUE(json[str("items")][1][str("report")].isNull());
}

// A change is named by the caption the printed sheet gives the column; the JSON keeps the
// record's column beside it.
TEST_F(ProjectToolTest, AChangedPriceIsNamedAsTheSheetPrintsIt) {
    const QString project = path("rooms.tavproj");
    ASSERT_EQ(batchToProject(project).exitCode, 0);
    const QString changed = path("TAV1.db");
    ASSERT_TRUE(QFile::copy(tav::test::sampleDatabase(), changed));
    {
        // Both price columns go up by 100, so the price changes whichever of the two an item takes
        // it from.
        tav::test::DatabaseWriter writer(changed);
        writer.exec(
            str("UPDATE Evaporator SET LISTPRICE = LISTPRICE + 100, "
                "LISTPRICEHEATER = LISTPRICEHEATER + 100"));
    }
    const ToolRun run = runTool(withDatabase({str("project"), project}, changed));
    EXPECT_EQ(run.exitCode, 1);
    // value(0) gives an empty array if there is no such line, so the check below fails with a
    // message instead of reading past the list.
    const QByteArray first = run.out.split('\n').value(0);
    EXPECT_TRUE(first.contains(", changed: Price was \"")) << first.constData();
    const QJsonObject json =
        runTool(withDatabase({str("project"), project, str("--json")}, changed)).json();
    // Reads the first entry of the list of changes, so the price has to be the first column that
    // differs.
    const QJsonObject change = json[str("items")][0][str("changed")][0].toObject();
    EXPECT_EQ(change[str("column")], str("lblPrice"));
    EXPECT_EQ(change[str("caption")], str("Price"));
}

// The item list as CSV and as a spreadsheet from the tool, the same refusals as every output.
TEST_F(ProjectToolTest, TheItemListGoesIntoCsvAndXlsxFiles) {
    // One run writes both files and still prints the text output, which then serves as the
    // yardstick for the CSV's total.
    const QString project = path("rooms.tavproj");
    ASSERT_EQ(batchToProject(project).exitCode, 0);
    const QString csv = path("rooms.csv");
    const QString xlsx = path("rooms.xlsx");
    const ToolRun run =
        runTool(withDatabase({str("project"), project, str("--csv"), csv, str("--xlsx"), xlsx}));
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 6) << "the headings, three items, the total and the end";
    // The text ends with a comma after "Duty": the headings that follow are left open here.
    EXPECT_TRUE(lines[0].startsWith("Item,Quantity,Path,Model,Power Supply,Duty,"));
    // The total as the text output gives it, in the "." form.
    const QString total = QString::fromUtf8(run.out.split('\n').value(3).mid(7)).remove(u',');
    // The total stands in the last column but one, with empty cells around it. With its grouping
    // commas taken out, "6,045.00" would be looked for as 6045.00. trimmed() drops a carriage
    // return that splitting at the line feed leaves behind.
    EXPECT_EQ(lines[4].trimmed(), QByteArray("Total,,,,,,,,,") + total.toUtf8() + ",");
    QFile workbook(xlsx);
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    EXPECT_TRUE(workbook.read(2) == "PK");  // a zip container

    // The output names the very file the command reads. It is refused with status 2, as writing
    // the CSV would destroy the project.
    const ToolRun refused = runTool(withDatabase({str("project"), project, str("--csv"), project}));
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("is the project file being read")) << refused.err.data();
}

// A batch row may carry its own discount, own price and note, as the desktop's data sheet and
// project window give an item; --discount gives every other row its discount. The project they
// make reopens unchanged under another regional format, and the quotation prices them so.
TEST_F(ProjectToolTest, BatchRowsCarryTheirDiscountOwnPriceAndNote) {
    // One row for each way to a price: a discount of its own, a price of its own, and neither. The
    // last note holds a comma, so it has to be quoted to stay in one cell.
    const QString rows = write("priced.csv",
                               "id,path,capacity,discount,own-price,note\n"
                               "a,evaporator,20,12.5,,north wall\n"
                               "b,evaporator,20,,On request,\n"
                               "c,condenser,70,,,\"door, left\"\n");
    const QString project = path("priced.tavproj");
    const ToolRun batch =
        runTool(withDatabase({str("batch"), rows, str("--select"), str("--project-out"), project,
                              str("--discount"), str("5")}));
    ASSERT_EQ(batch.exitCode, 0) << batch.err.constData();
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray items =
        QJsonDocument::fromJson(file.readAll()).object()[str("items")].toArray();
    ASSERT_EQ(items.size(), 3);
    // The row's own 12.5 wins over the 5 of --discount, which only reaches row c.
    EXPECT_EQ(items[0][str("discount")], str("12.5"));
    EXPECT_EQ(items[0][str("note")], str("north wall"));
    // A row with its own price gets no discount, not even the one of --discount. The key is there
    // and holds null, unlike the note, whose key is left out.
    EXPECT_TRUE(items[1][str("discount")].isNull());
    EXPECT_EQ(items[1][str("own-price")], str("On request"));
    // An own price need not be a number: the text takes the place of the price in the printed
    // record.
    EXPECT_EQ(items[1][str("shown")][str("lblPrice")], str("On request"));
    EXPECT_FALSE(items[1].toObject().contains(str("note")));  // no note, no key
    EXPECT_EQ(items[2][str("discount")], str("5"));
    EXPECT_EQ(items[2][str("note")], str("door, left"));

    // Reopened under de_DE although the batch ran under the default LANG, so "12.5" and "5" are
    // read from the file regardless of the region.
    const ToolRun reopened =
        runTool(withDatabase({str("project"), project, str("--json")}), str("de_DE.UTF-8"));
    EXPECT_EQ(reopened.exitCode, 0) << reopened.err.constData();
    const QJsonArray recomputed = reopened.json()[str("items")].toArray();
    for (qsizetype i = 0; i < recomputed.size(); ++i)
        EXPECT_EQ(recomputed[i][str("changed")], QJsonArray()) << i;

    // The notes are printed under their items on the quotation's cover.
    const QString pdf = path("priced.pdf");
    ASSERT_EQ(runTool(withDatabase({str("project"), project, str("--pdf"), pdf})).exitCode, 0);
    const QString cover = tav::test::runPdfTool(
        str("pdftotext"), {str("-layout"), str("-l"), str("1"), pdf, str("-")});
    EXPECT_TRUE(cover.contains(str("north wall"))) << cover.toStdString();
    EXPECT_TRUE(cover.contains(str("door, left")));

    // The same batch without an output that prints prices. The option is refused instead of being
    // dropped without a word.
    const ToolRun alone = runTool(withDatabase({str("batch"), rows, str("--discount"), str("5")}));
    EXPECT_EQ(alone.exitCode, 2);
    EXPECT_TRUE(alone.err.contains("--discount is printed with --project-out or --pdf-dir"));
}

// Follows the project's texts and its total into the PDF, which is read back with pdfinfo and
// pdftotext.
TEST_F(ProjectToolTest, ThePdfIsTheQuotationOfEveryItem) {
    const QString project = path("rooms.tavproj");
    ASSERT_EQ(batchToProject(project).exitCode, 0);
    const QString pdf = path("quotation.pdf");
    const ToolRun run = runTool(withDatabase({str("project"), project, str("--pdf"), pdf}));
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    const QString info = tav::test::runPdfTool(str("pdfinfo"), {pdf});
    // MultilineOption lets ^ and $ match at each line of pdfinfo's report. Without it the pattern
    // would have to fit the report as a whole.
    EXPECT_TRUE(info.contains(QRegularExpression(str("^Pages:\\s+4$"),
                                                 QRegularExpression::MultilineOption)))
        << info.toStdString();  // the cover and three sheets
    const QString cover = tav::test::runPdfTool(
        str("pdftotext"), {str("-layout"), str("-l"), str("1"), pdf, str("-")});
    EXPECT_TRUE(cover.contains(str("Cold store"))) << cover.toStdString();
    EXPECT_TRUE(cover.contains(str("Line 3")));
    EXPECT_TRUE(cover.contains(str("Page 1 of 4")));
    // The total of the text output is the cover's, grouped and with cents.
    const QByteArray totalLine = run.out.split('\n').value(3);
    ASSERT_TRUE(totalLine.startsWith("Total: ")) << run.out.constData();
    const QString total = QString::fromUtf8(totalLine.mid(7));
    // At most three digits before the first comma, then groups of exactly three, then two
    // decimals: "6,045.00" fits, "6045.00" and "6,045.0" do not.
    EXPECT_TRUE(total.contains(QRegularExpression(str("^\\d{1,3}(,\\d{3})*\\.\\d{2}$"))))
        << total.toStdString();
    EXPECT_TRUE(cover.contains(total)) << cover.toStdString();
}

// A batch of many duties, unit coolers and condensers in turn, each of another capacity, so that
// neighbouring items have other models.
QByteArray manyDuties(int count) {
    // The column headings name the inputs of both kinds of duty; each row leaves the cells of the
    // other kind empty.
    QByteArray csv = "id,path,capacity,evaporating,air-inlet,condensing,ambient\n";
    for (int i = 0; i < count; ++i) {
        // Row 0 is "Room 0,evaporator,3,-25,-18,," and row 1 is "Roof 1,condenser,29,,,45,32", as
        // 20 + 9 x 1 = 29. The index is in the name, so an item can be told from the others
        // wherever it turns up.
        csv +=
            i % 2 == 0
                ? QStringLiteral("Room %1,evaporator,%2,-25,-18,,\n").arg(i).arg(3 + i).toUtf8()
                : QStringLiteral("Roof %1,condenser,%2,,,45,32\n").arg(i).arg(20 + 9 * i).toUtf8();
    }
    return csv;
}

// However many items are recomputed at a time, each line, each JSON item and each sheet of the
// quotation is the item's own, in the order of the project.
TEST_F(ProjectToolTest, ManyItemsComeBackInTheOrderOfTheProject) {
    // The project file is the yardstick for the order. The text, the JSON and the PDF are each
    // compared with it at the same index.
    const QString project = path("many.tavproj");
    const ToolRun batch = runTool(withDatabase({str("batch"), write("many.csv", manyDuties(24)),
                                                str("--select"), str("--project-out"), project}));
    ASSERT_EQ(batch.exitCode, 0) << batch.err.constData();
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray stored =
        QJsonDocument::fromJson(file.readAll()).object()[str("items")].toArray();
    ASSERT_EQ(stored.size(), 24);

    const QString pdf = path("many.pdf");
    const ToolRun run = runTool(withDatabase({str("project"), project, str("--pdf"), pdf}));
    EXPECT_EQ(run.exitCode, 0) << run.err.constData() << run.out.constData();
    const QList<QByteArray> lines = run.out.split('\n');
    // For 24 items that is 26 pieces: the items, the total and the empty piece after the last line
    // break.
    ASSERT_EQ(lines.size(), stored.size() + 2) << run.out.constData();  // the total, the end
    const QJsonArray recomputed = runTool(withDatabase({str("project"), project, str("--json")}))
                                      .json()[str("items")]
                                      .toArray();
    ASSERT_EQ(recomputed.size(), stored.size());
    const QString info = tav::test::runPdfTool(str("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages =
        QRegularExpression(str("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    // Each item has one sheet, so the pages left over belong to the cover, whose list may need
    // more than one: 26 pages with 24 items would mean a cover of two.
    const qsizetype coverPages = pages.captured(1).toInt() - stored.size();
    ASSERT_GE(coverPages, 1);
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QString name = stored[i][str("name")].toString();
        const QString model = stored[i][str("model")].toString();
        // The colon belongs to the check: without it "Room 2" would also accept the line of "Room
        // 20".
        EXPECT_TRUE(lines[i].startsWith((name + str(": ")).toUtf8())) << lines[i].constData();
        EXPECT_TRUE(lines[i].contains(model.toUtf8())) << lines[i].constData();
        EXPECT_TRUE(lines[i].endsWith(", unchanged")) << lines[i].constData();
        EXPECT_EQ(recomputed[i][str("name")], name);
        EXPECT_EQ(recomputed[i][str("model")], model);
        // Pages count from 1 and items from 0. After a cover of one page, item 0 is on page 2.
        const QString page = QString::number(coverPages + i + 1);
        const QString sheet = tav::test::runPdfTool(
            str("pdftotext"), {str("-f"), page, str("-l"), page, pdf, str("-")});
        // Since neighbours have other models, a sheet moved by one place would show the wrong one
        // here.
        EXPECT_TRUE(sheet.contains(model)) << "sheet " << i << ": " << sheet.toStdString();
    }
}

// A database that fails ends the run with the one message of its failure, however many items
// were being recomputed when it failed, and prints no item.
struct FailingDatabase {
    // Names the test and is what PrintTo shows in place of the contents.
    const char* name;
    QByteArray contents;  // of the database file; none: the file does not exist
    // A part of the message expected on standard error
    const char* message;
};

void PrintTo(const FailingDatabase& c, std::ostream* os) {
    *os << c.name;
}

class ProjectOnFailingDatabase : public ProjectToolTest,
                                 public ::testing::WithParamInterface<FailingDatabase> {};

// The project is made with the sample database, so that only the reopening run meets the failing
// one. Status 3 sets a failing database apart from a refused command line or project file, which
// gives 2.
TEST_P(ProjectOnFailingDatabase, SaysSoOnceWithStatusThree) {
    const QString project = path("many.tavproj");
    const ToolRun batch = runTool(withDatabase({str("batch"), write("many.csv", manyDuties(16)),
                                                str("--select"), str("--project-out"), project}));
    ASSERT_EQ(batch.exitCode, 0) << batch.err.constData();
    // isNull tells a default-made QByteArray from one that is merely empty, so an empty file could
    // be added as a case of its own.
    const QString database = GetParam().contents.isNull()
                                 ? path("missing.db")
                                 : write("failing.db", GetParam().contents);
    const ToolRun run = runTool(withDatabase({str("project"), project}, database));
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.constData();
    // trimmed() takes away the final line break, which split would otherwise turn into a second,
    // empty piece. If each item being recomputed reported the failure itself, there would be more
    // than one line.
    const QList<QByteArray> lines = run.err.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1) << run.err.constData();
    EXPECT_TRUE(lines[0].contains(GetParam().message)) << run.err.constData();
}

INSTANTIATE_TEST_SUITE_P(EveryFailure, ProjectOnFailingDatabase,
                         ::testing::Values(FailingDatabase{"Missing", QByteArray(),
                                                           "was not found"},
                                           FailingDatabase{"NotADatabase", QByteArray(4096, 'x'),
                                                           "is damaged or not a product database"}),
                         tav::test::PrintedName());

// The quotation is printed in the project's document language; --language prints it in another.
struct QuotationLanguageCase {
    // Names the test and is what PrintTo shows for the case.
    const char* name;
    const char* stored;        // the project file's "language"; none when empty
    const char* option;        // --language; none when empty
    const char* footer;        // the cover's page footer
    const char* sheetCaption;  // a caption of the first item's sheet
};

void PrintTo(const QuotationLanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class ProjectQuotationLanguage : public ProjectToolTest,
                                 public ::testing::WithParamInterface<QuotationLanguageCase> {};

// The stored language is put into the project file by hand before the quotation is printed. The
// cover and the first sheet are checked apart, as both have to follow the same choice.
TEST_P(ProjectQuotationLanguage, IsTheProjectsUnlessTheCommandLineNamesOne) {
    const QuotationLanguageCase& c = GetParam();
    const QString project = path("rooms.tavproj");
    ASSERT_EQ(batchToProject(project).exitCode, 0);
    // Looks at the first character, which is the terminating zero for an empty string. The project
    // then stays exactly as the batch wrote it.
    if (*c.stored) {
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
        // Closed before write() opens the same path again and replaces its content.
        file.close();
        // insert replaces a language that is already there, so the case's value is the one that
        // counts.
        saved.insert(str("language"), str(c.stored));
        // QJsonObject writes its keys in sorted order, while the tool's own file begins with
        // "format". Reopening this one therefore also needs a reader that does not rely on the
        // order of the keys.
        write("rooms.tavproj", QJsonDocument(saved).toJson());
    }
    const QString pdf = path("quotation.pdf");
    QStringList arguments{str("project"), project, str("--pdf"), pdf};
    if (*c.option)
        arguments << str("--language") << str(c.option);
    const ToolRun run = runTool(withDatabase(arguments));
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QString cover = tav::test::runPdfTool(
        str("pdftotext"), {str("-layout"), str("-l"), str("1"), pdf, str("-")});
    EXPECT_TRUE(cover.contains(str(c.footer))) << cover.toStdString();
    // Page 2 is the first item's sheet, as the cover takes one page here: the footers expect 4
    // pages for three items.
    const QString sheet = tav::test::runPdfTool(
        str("pdftotext"),
        {str("-layout"), str("-f"), str("2"), str("-l"), str("2"), pdf, str("-")});
    EXPECT_TRUE(sheet.contains(str(c.sheetCaption))) << sheet.toStdString();
}

// The cases cover the choice in both directions: a language on the command line beats the stored
// one, the stored one beats the tool's, and without either the tool's own is used.
INSTANTIATE_TEST_SUITE_P(
    Languages, ProjectQuotationLanguage,
    ::testing::Values(
        QuotationLanguageCase{"NoneStoredSpeaksTheTools", "", "", "Page 1 of 4", "Refrigerant"},
        QuotationLanguageCase{"GermanStored", "de", "", "Seite 1 von 4", "Kältemittel"},
        QuotationLanguageCase{"GermanStoredEnglishAsked", "de", "en", "Page 1 of 4", "Refrigerant"},
        QuotationLanguageCase{"EnglishStoredGermanAsked", "en", "de", "Seite 1 von 4",
                              "Kältemittel"}),
    tav::test::CaseName());

// Missing folders are not created for the output. A PDF that fails to be written has status 4,
// apart from the 1 of changed items and the 2 of a refused command.
TEST_F(ProjectToolTest, APdfThatCannotBeWrittenGivesStatusFour) {
    const QString project = path("rooms.tavproj");
    ASSERT_EQ(batchToProject(project).exitCode, 0);
    const QString pdf = path("no/such/folder/quotation.pdf");
    const ToolRun run = runTool(withDatabase({str("project"), project, str("--pdf"), pdf}));
    EXPECT_EQ(run.exitCode, 4);
    // The expected text ends where the reason begins, since that wording depends on the system.
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(
        str("tav-cli: The PDF file %1 could not be written: ").arg(pdf)))
        << run.err.constData();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ProjectToolTest, ThePdfIsNeverTheProjectFile) {
    const QString project = path("rooms.tavproj");
    ASSERT_EQ(batchToProject(project).exitCode, 0);
    // The project is named as input and as output at once. The refusal has to come before the file
    // is opened for writing, which would empty it.
    const ToolRun run = runTool(withDatabase({str("project"), project, str("--pdf"), project}));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("--pdf: ")) << run.err.constData();
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The start of the file is enough to tell that it is still the indented JSON of the project
    // and not a PDF.
    EXPECT_TRUE(file.readAll().startsWith("{\n    \"format\": \"tav-project\""));
}

struct BadFileRun {
    const char* name;
    QByteArray content;  // empty: the file is not made
    // How the reason begins; what follows it in the message is left open.
    const char* problem;
};

void PrintTo(const BadFileRun& c, std::ostream* os) {
    *os << c.name;
}

class BadProjectFileRun : public ProjectToolTest,
                          public ::testing::WithParamInterface<BadFileRun> {};

// --json is asked for, yet standard output stays empty: the problem goes to standard error as
// plain text, so a program reading the output gets no half-made JSON.
TEST_P(BadProjectFileRun, SaysWhyOnStandardErrorWithStatusTwo) {
    const QString file = path("bad.tavproj");
    if (!GetParam().content.isEmpty())
        write("bad.tavproj", GetParam().content);
    const ToolRun run = runTool(withDatabase({str("project"), file, str("--json")}));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.constData();
    // The two-argument form of arg fills both places in one step, so a "%2" inside the path would
    // not be taken for a placeholder.
    const QString expected =
        str("tav-cli: The project file %1 cannot be opened: %2").arg(file, str(GetParam().problem));
    EXPECT_TRUE(QString::fromUtf8(run.err).startsWith(expected)) << run.err.constData();
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadProjectFileRun,
    ::testing::Values(BadFileRun{"Missing", {}, "there is no such file."},
                      BadFileRun{"NotJson", "tav", "it is no JSON"},
                      BadFileRun{"NewerVersion", "{\"format\": \"tav-project\", \"version\": 7}",
                                 "it was written by a newer version"}),
    tav::test::CaseName());

TEST_F(ProjectToolTest, TheProjectFileIsNeverTheDatabaseInUse) {
    // A copy, so that the shared sample database would survive even if the tool did write here.
    const QString database = path("TAV1.db");
    ASSERT_TRUE(QFile::copy(tav::test::sampleDatabase(), database));
    // The lambda is called on the spot, which closes the file again before the tool runs and lets
    // the bytes be kept as a constant.
    const QByteArray before = [&] {
        QFile file(database);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    // The same path is given as the database to read and as the project to write, and
    // --project-out is the option that gets refused.
    const ToolRun run = runTool(withDatabase(
        {str("batch"), write("rooms.csv", kRooms), str("--select"), str("--project-out"), database},
        database));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("--project-out: ")) << run.err.constData();
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing all bytes shows that the database was neither replaced nor altered in part.
    EXPECT_EQ(file.readAll(), before);
}

// Command lines the tool refuses before it runs anything; no project file is written.
struct UsageCase {
    // Names the test and is what PrintTo shows for the case.
    const char* name;
    std::vector<const char*> arguments;  // "CSV" stands for the rooms' batch file, "OUT" for the
                                         // project file to write
    const char* message;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class ProjectUsage : public ProjectToolTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(ProjectUsage, IsRefusedWithStatusTwo) {
    const QString csv = write("rooms.csv", kRooms);
    const QString out = path("p.tavproj");
    QStringList arguments;
    for (const char* argument : GetParam().arguments) {
        const QString text = str(argument);
        // Only an argument that is exactly one of the two words is replaced; all others go to the
        // tool as they stand in the table.
        arguments << (text == u"CSV" ? csv : text == u"OUT" ? out : text);
    }
    const ToolRun run = runTool(withDatabase(arguments));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(GetParam().message)) << run.err.constData();
    // OUT is never created beforehand, so its absence shows that the run wrote nothing. It also
    // means that the cases opening OUT are refused for their arguments before the tool looks for
    // the file.
    EXPECT_FALSE(QFile::exists(out));
}

// "--project-out=" and "--pdf=" give the option with an empty value, which has to be refused like
// a missing name and not taken as a path.
INSTANTIATE_TEST_SUITE_P(
    Table, ProjectUsage,
    ::testing::Values(
        UsageCase{"ProjectOutWithoutSelect",
                  {"batch", "CSV", "--project-out", "OUT"},
                  "--project-out needs a file name and --select"},
        UsageCase{"ProjectOutWithoutName",
                  {"batch", "CSV", "--select", "--project-out="},
                  "--project-out needs a file name and --select"},
        UsageCase{"ProjectTextsWithoutAnOutput",
                  {"batch", "CSV", "--select", "--customer", "Miller"},
                  "--project, --customer and --extra are printed with --project-out or "
                  "--pdf-dir"},
        UsageCase{"ProjectWithoutFile", {"project"}, "project needs the project file"},
        UsageCase{
            "ProjectWithTwoFiles", {"project", "OUT", "more"}, "unexpected argument \"more\""},
        UsageCase{
            "ProjectWithEmptyPdfName", {"project", "OUT", "--pdf="}, "--pdf needs a file name"}),
    tav::test::CaseName());

}  // namespace
