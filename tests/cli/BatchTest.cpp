// tav-cli batch: each row of a CSV file gives the object a single --json run of the same duty
// gives, plus its id and line; usage errors stay in their row; the summary CSV; the exit status.

#include "PdfText.h"
#include "TestSupport.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>

namespace {

using tav::test::runTool;
using tav::test::ToolRun;

using tav::test::str;

// The duties of the tests: both paths, defaults by empty cells, quoted cells.
const char* const kHeader =
    "id,path,capacity,evaporating,air-inlet,refrigerant,drain-tray,ambient,model";
// One data row under kHeader and the single run it must equal. An empty single marks a row with a
// usage error, which has no run to compare with.
struct Row {
    const char* csv;
    QStringList single;  // the same duty as single-run options
};

// An empty cell stands for an option not given, so the last row equals a bare condenser run. A 1
// under drain-tray equals the option without a value, and doubled quotes inside a quoted cell read
// as one: the second id is store, "north".
const Row kRows[] = {
    {"room 1,evaporator,12.5,,,,,,", {str("evaporator"), str("--capacity"), str("12.5")}},
    {"\"store, \"\"north\"\"\",evaporator,,-25,-18,R507,1,,",
     {str("evaporator"), str("--evaporating"), str("-25"), str("--air-inlet"), str("-18"),
      str("--refrigerant"), str("R507"), str("--drain-tray")}},
    {"\"bad\nrow\",evaporator,,,,R12,,,", {}},  // a usage error in the middle
    {"roof,condenser,85,,,,,40,",
     {str("condenser"), str("--capacity"), str("85"), str("--ambient"), str("40")}},
    {",condenser,,,,,,,", {str("condenser")}},
};

// Gives each test its own temporary folder, removed with its content when the test ends, and the
// helpers that write input files and complete the tool's arguments.
class BatchTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp skips the test body, so the tests use the folder without checking
    // it again.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    // Returns the path, so a call can stand inside an argument list. The file is closed on return
    // and therefore complete before the tool starts.
    QString write(const char* name, const QByteArray& bytes) const {
        const QString path = m_folder.filePath(str(name));
        QFile file(path);
        // Opened without the Text flag, so the bytes arrive as given and a test decides on line
        // ends and byte order mark itself.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray rowsCsv() {
        QByteArray csv = QByteArray(kHeader) + "\n";
        for (const Row& row : kRows) csv += QByteArray(row.csv) + "\n";
        return csv;
    }

    // Appends the sample database to any command. A test that needs another database calls runTool
    // without it.
    static QStringList withDatabase(QStringList arguments) {
        return arguments << str("--database") << tav::test::sampleDatabase();
    }

    // The object of the batch row without the two fields a single run does not have.
    static QJsonObject withoutRowFields(QJsonObject object) {
        object.remove(str("id"));
        object.remove(str("line"));
        return object;
    }

    QTemporaryDir m_folder;
};

TEST_F(BatchTest, EachRowGivesTheObjectOfASingleRunWithItsIdAndLine) {
    const ToolRun batch = runTool(withDatabase({str("batch"), write("rooms.csv", rowsCsv())}));
    EXPECT_EQ(batch.exitCode, 2) << batch.err.constData();  // one row has a usage error
    const QList<QJsonObject> objects = batch.jsonLines();
    ASSERT_EQ(objects.size(), 5);

    const int lines[] = {2, 3, 4, 6, 7};  // the third row's id holds a line break
    // The empty id of the last row comes back as JSON null, not as an empty text.
    const QJsonValue ids[] = {str("room 1"), str("store, \"north\""), str("bad\nrow"), str("roof"),
                              QJsonValue(QJsonValue::Null)};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(objects[i][str("line")].toInt(), lines[i]) << i;
        EXPECT_EQ(objects[i][str("id")], ids[i]) << i;
        // The row with the usage error has no single run; its object is checked after the loop.
        if (kRows[i].single.isEmpty())
            continue;
        // The whole objects are compared, so a field that only one of the two runs writes fails
        // the test too.
        const ToolRun single = runTool(withDatabase(QStringList(kRows[i].single) << str("--json")));
        EXPECT_EQ(withoutRowFields(objects[i]), single.json()) << i;
    }
    // The second row sets the drain tray, and DTPRICE in its list's SQL shows that the cell
    // reached the query.
    EXPECT_EQ(objects[1][str("list")].toObject()[str("SQLCOM")].toString().contains(str("DTPRICE")),
              true);
    EXPECT_TRUE(objects[2][str("error")].toString().contains(str("--refrigerant \"R12\"")));
    // The error object still names the path, so a reader can tell which kind of duty failed.
    EXPECT_EQ(objects[2][str("path")].toString(), str("evaporator"));
    EXPECT_TRUE(batch.err.contains("rooms.csv line 4: --refrigerant \"R12\" is not offered"))
        << batch.err.constData();
}

TEST_F(BatchTest, SemicolonFileWithDecimalCommasUnderAGermanLocale) {
    // A byte order mark, semicolons and CRLF line ends; the comma is free to be the decimal sign.
    // The escape \xBF ends before id because i is no hexadecimal digit.
    const QByteArray csv =
        "\xEF\xBB\xBFid;path;capacity;air-inlet\r\n"
        "k1;evaporator;12,5;2,5\r\n"
        "k2;condenser;85,5;\r\n";
    const QString de = str("de_DE.UTF-8");
    const ToolRun batch = runTool(withDatabase({str("batch"), write("de.csv", csv)}), de);
    EXPECT_EQ(batch.exitCode, 0) << batch.err.constData();
    const QList<QJsonObject> objects = batch.jsonLines();
    ASSERT_EQ(objects.size(), 2);
    // The single runs get the numbers in the same spelling and under the same locale, so both ways
    // have to read 12,5 alike.
    const ToolRun first = runTool(withDatabase({str("evaporator"), str("--json"), str("--capacity"),
                                                str("12,5"), str("--air-inlet"), str("2,5")}),
                                  de);
    const ToolRun second = runTool(
        withDatabase({str("condenser"), str("--json"), str("--capacity"), str("85,5")}), de);
    EXPECT_EQ(withoutRowFields(objects[0]), first.json());
    EXPECT_EQ(withoutRowFields(objects[1]), second.json());
    // The published text keeps the decimal comma, so the locale governs the output as well as the
    // input.
    EXPECT_EQ(objects[0][str("published")].toObject()[str("Result")].toString(), str("12,5"));
}

TEST_F(BatchTest, StandardInputAndExitStatusOfStayingDuties) {
    // The dash in the arguments makes the tool read this text from standard input. The second
    // duty's 60 lies above the upper limit of 55.
    const QByteArray csv = "path,condensing\nevaporator,\nevaporator,60\n";
    const ToolRun batch = runTool(withDatabase({str("batch"), str("-")}), str("en_US.UTF-8"), csv);
    // One staying duty is enough for status 1, although the first duty was handed over.
    EXPECT_EQ(batch.exitCode, 1) << batch.err.constData();  // the second duty stays
    const QList<QJsonObject> objects = batch.jsonLines();
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects[0][str("handover")].toString(), str("Form6"));
    EXPECT_EQ(objects[1][str("handover")].toString(), str("none"));
    EXPECT_EQ(objects[1][str("messages")].toArray(),
              QJsonArray{str("Condenser Tempeture limit 30 to 55")});

    // The counterpart: with every duty handed over the status is 0.
    const ToolRun allHandedOver = runTool(withDatabase({str("batch"), str("-")}),
                                          str("en_US.UTF-8"), "path\nevaporator\ncondenser\n");
    EXPECT_EQ(allHandedOver.exitCode, 0) << allHandedOver.err.constData();
}

// The quantity column takes the desktop's rule, a whole number from 1 to 99,999; any other cell
// is a usage error of its row, and the other rows run.
TEST_F(BatchTest, TheQuantityIsAWholeNumberFromOneTo99999) {
    // 1 and 99999 are the ends of the range, 0 and 100000 their neighbours outside. 2147483647 is
    // the largest signed 32-bit number and 2147483648 the first beyond it, so neither may wrap
    // into the range. An empty cell is accepted as a quantity not given.
    const struct {
        const char* cell;
        bool accepted;
    } cells[] = {{"", true},        {"1", true},           {"99999", true},
                 {"0", false},      {"-1", false},         {"1.5", false},
                 {"100000", false}, {"2147483647", false}, {"2147483648", false},
                 {"ten", false}};
    QByteArray csv = "path,quantity\n";
    for (const auto& c : cells) csv += QByteArray("condenser,") + c.cell + "\n";
    const ToolRun batch = runTool(withDatabase({str("batch"), write("quantities.csv", csv)}));
    EXPECT_EQ(batch.exitCode, 2) << batch.err.constData();
    const QList<QJsonObject> objects = batch.jsonLines();
    // Every row gives an object, also a refused one, so the index pairs each object with its cell.
    ASSERT_EQ(objects.size(), static_cast<qsizetype>(std::size(cells)));
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const QString cell = str(cells[i].cell);
        if (cells[i].accepted) {
            EXPECT_FALSE(objects[i].contains(str("error"))) << cells[i].cell;
            EXPECT_EQ(objects[i][str("handover")].toString(), str("Form6")) << cells[i].cell;
        } else {
            // The message quotes the cell as it was typed, such as 1.5 or ten.
            EXPECT_EQ(objects[i][str("error")].toString(),
                      str("the quantity \"%1\" is not a whole number from 1 to 99,999").arg(cell));
        }
    }
}

// A batch in which no row prints a data sheet has no item for the project file: an existing file
// stays as it was and a missing one is not made, and the tool says so.
TEST_F(BatchTest, NoPrintedRowLeavesTheProjectFileAsItWas) {
    // A usage error gives status 2 here; rows that merely stay, or a file with a header only, give
    // 4. The words in said depend on whether a project file was there before.
    const struct {
        const char* name;
        const char* csv;
        bool fileExists;
        int exitCode;
        const char* said;
    } cases[] = {
        {"every row a usage error, file there", "path,refrigerant\nevaporator,R12\ncondenser,R12\n",
         true, 2, "is left as it was"},
        {"every row stays, file there", "path,condensing\nevaporator,60\n", true, 4,
         "is left as it was"},
        {"every row a usage error, no file", "path,refrigerant\nevaporator,R12\n", false, 2,
         "is not written"},
        {"no row at all, file there", "path\n", true, 4, "is left as it was"},
    };
    // Compared byte for byte after the run, so even rewriting the file with equal meaning would
    // fail.
    const QByteArray earlier = "{\"format\": \"an earlier project of the user\"}\n";
    for (const auto& c : cases) {
        const QString project = m_folder.filePath(str("rooms.tavproj"));
        // The cases share one folder and one file name, so what the case before left is removed
        // first.
        QFile::remove(project);
        if (c.fileExists)
            write("rooms.tavproj", earlier);
        const ToolRun batch =
            runTool(withDatabase({str("batch"), write("failing.csv", c.csv), str("--select"),
                                  str("--project-out"), project}));
        EXPECT_EQ(batch.exitCode, c.exitCode) << c.name << ": " << batch.err.constData();
        // Both values go into one arg call, which fills the places in a single pass; a percent
        // sign in the path is not taken for a place.
        const QString said = str("tav-cli: no row of the batch printed a data sheet: the project "
                                 "file %1 %2\n")
                                 .arg(project, str(c.said));
        EXPECT_TRUE(QString::fromUtf8(batch.err).contains(said))
            << c.name << ": " << batch.err.constData();
        QFile file(project);
        if (c.fileExists) {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
            EXPECT_EQ(file.readAll(), earlier) << c.name;
        } else {
            EXPECT_FALSE(file.exists()) << c.name;
        }
        // Hidden files are listed too, and filter looks for the text anywhere in the name, so a
        // temporary file such as rooms.tavproj.abc would show up.
        EXPECT_EQ(
            QDir(m_folder.path()).entryList(QDir::Hidden | QDir::Files).filter(str(".tavproj")),
            c.fileExists ? QStringList{str("rooms.tavproj")} : QStringList())
            << c.name;  // no temporary file left beside it
    }
}

TEST_F(BatchTest, DatabaseErrorStopsTheBatch) {
    const QByteArray csv = "path\nevaporator\nevaporator\n";
    // Calls runTool without withDatabase, since the missing database has to be the only one named.
    const ToolRun batch = runTool({str("batch"), write("two.csv", csv), str("--database"),
                                   m_folder.filePath(str("none.db"))});
    EXPECT_EQ(batch.exitCode, 3);
    // Neither of the two rows gives an object: a database error ends the whole batch and is not
    // reported row by row.
    EXPECT_TRUE(batch.out.isEmpty());
    EXPECT_TRUE(batch.err.contains("none.db")) << batch.err.constData();
}

TEST_F(BatchTest, SummaryHasOneLinePerDutyWithTheCurrentRow) {
    const QString summaryPath = m_folder.filePath(str("summary.csv"));
    const ToolRun batch = runTool(
        withDatabase({str("batch"), write("rooms.csv", rowsCsv()), str("--summary"), summaryPath}));
    EXPECT_EQ(batch.exitCode, 2);
    QFile file(summaryPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Records end in CRLF while the line break inside the third id is a bare LF, so this split
    // keeps that record in one piece.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(str("\r\n"));
    ASSERT_EQ(lines.size(), 7);  // header, five duties, the empty text after the last line end
    EXPECT_EQ(lines[0], str("id,line,path,capacity,factor,window_min,window_max,models,model,"
                            "model_capacity,reserve,price,error"));

    // A single run of the first row's duty supplies the values expected in its summary line.
    const QJsonObject single =
        runTool(withDatabase({str("evaporator"), str("--json"), str("--capacity"), str("12.5")}))
            .json();
    const QJsonObject list = single[str("list")].toObject();
    const QJsonObject published = single[str("published")].toObject();
    // Splitting at commas is enough for this row, as none of its cells is quoted. The 13 cells
    // match the 13 columns of the header.
    const QStringList cells = lines[1].split(u',');
    ASSERT_EQ(cells.size(), 13) << lines[1].toStdString();
    EXPECT_EQ(cells[0], str("room 1"));
    EXPECT_EQ(cells[1], str("2"));
    EXPECT_EQ(cells[2], str("evaporator"));
    EXPECT_EQ(cells[3], str("12.5"));
    EXPECT_EQ(cells[4], published[str("ChooseFactor")].toString());
    EXPECT_EQ(cells[5], published[str("ReMin")].toString());
    EXPECT_EQ(cells[6], published[str("ReMax")].toString());
    EXPECT_EQ(cells[7], QString::number(list[str("rows")].toArray().size()));
    EXPECT_EQ(cells[8], list[str("PDF")].toString());
    EXPECT_EQ(cells[9], list[str("Capacityget")].toString());
    // The reserve is the percentage by which the model exceeds the duty: 13.75 against 12.5 would
    // give 100 * 13.75 / 12.5 - 100 = 10. The tolerance of 0.005 is the most that rounding to two
    // decimals can change.
    const double reserve = 100 * list[str("Capacityget")].toString().toDouble() / 12.5 - 100;
    EXPECT_NEAR(cells[10].toDouble(), reserve, 0.005);
    // The price is the eleventh cell of the list's first row.
    EXPECT_EQ(cells[11], list[str("rows")].toArray()[0].toArray()[10].toString());
    EXPECT_TRUE(cells[12].isEmpty());

    // A failed row keeps id, line and path, leaves the nine cells from capacity to price empty and
    // ends with the message, its quotes doubled as CSV requires.
    EXPECT_TRUE(
        lines[3].startsWith(str("\"bad\nrow\",4,evaporator,,,,,,,,,,\"--refrigerant "
                                "\"\"R12\"\" is not offered")))
        << lines[3].toStdString();
}

TEST_F(BatchTest, PdfFolderGetsOneDataSheetPerDutyNamedFromIdAndModel) {
    // An id that names a path stays inside the folder; a row without id is named by its line.
    const QByteArray csv = "id,path,capacity\n../up,evaporator,12.5\n,condenser,85\n";
    const QString folder = m_folder.filePath(str("sheets"));
    const ToolRun batch = runTool(withDatabase(
        {str("batch"), write("rooms.csv", csv), str("--select"), str("--pdf-dir"), folder}));
    ASSERT_EQ(batch.exitCode, 0) << batch.err.constData();
    const QList<QJsonObject> objects = batch.jsonLines();
    ASSERT_EQ(objects.size(), 2);
    QStringList expected;
    for (const QJsonObject& object : objects) {
        const QString model = object[str("list")].toObject()[str("PDF")].toString();
        ASSERT_FALSE(model.isEmpty());
        const QJsonObject record = object[str("report")].toObject()[str("record")].toObject();
        EXPECT_EQ(record[str("Model")].toString(), model);
        expected << (object[str("id")].isNull() ? str("line-3_") : str("_._up_")) + model +
                        str(".pdf");
    }
    // The folder is listed by name, so the expected names are put in order as well.
    expected.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
    // The outer folder holds nothing but the input file, so the id with the parent path wrote
    // nothing outside sheets.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{str("rooms.csv")});
    for (const QString& name : expected) {
        QFile pdf(QDir(folder).filePath(name));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        // Every PDF file begins with these five bytes.
        EXPECT_TRUE(pdf.read(5) == "%PDF-") << name.toStdString();
    }

    // A PDF folder without --select is refused as a usage error, and the message names the option
    // that is needed.
    const ToolRun withoutSelect =
        runTool(withDatabase({str("batch"), write("rooms.csv", csv), str("--pdf-dir"), folder}));
    EXPECT_EQ(withoutSelect.exitCode, 2);
    EXPECT_TRUE(withoutSelect.err.contains("--select")) << withoutSelect.err.constData();
}

// ---- Data sheet PDFs painted on several threads ----

// The printed date and time, which two runs may print apart, taken out of a JSON line or a page;
// and the folder of the second run named as the first's.
QString comparable(const QString& text, const QString& folder, const QString& asFolder) {
    // Three patterns: a day with a month's short name, a date with slashes, and a time with or
    // without AM or PM. So 9:05:07 PM becomes <when> as a whole.
    static const QRegularExpression dateOrTime(
        str("\\d{1,2} [A-Z][a-z]{2} \\d{4}|\\d{1,2}/\\d{1,2}/\\d{2,4}|"
            "\\d{1,2}:\\d{2}:\\d{2}( [AP]M)?"));
    return QString(text).replace(folder, asFolder).replace(dateOrTime, str("<when>"));
}

// Adds the number of jobs as a parameter to BatchTest, so these tests share its folder and
// helpers.
class BatchJobs : public BatchTest, public ::testing::WithParamInterface<int> {
protected:
    // The batch into its own PDF folder, where a folder named as one row's PDF blocks its file.
    ToolRun printed(const QString& jobs, const QString& folderName) {
        const QString folder = m_folder.filePath(folderName);
        // mkpath makes the parents too, so this one call creates the PDF folder and the blocking
        // folder in it. It has to come before the run.
        EXPECT_TRUE(QDir().mkpath(QDir(folder).filePath(str("blocked_TAV1-040-3-36.pdf"))));
        // The summary goes beside the PDF folder and not into it, so the later listing of that
        // folder holds data sheets only.
        return runTool(withDatabase({str("batch"), m_csv, str("--select"), str("--jobs"), jobs,
                                     str("--pdf-dir"), folder, str("--summary"),
                                     m_folder.filePath(folderName + str(".csv"))}));
    }

    // Used on both sides of a comparison. Text of the one-job run does not name the folder many,
    // so only its dates and times change.
    QString text(const QByteArray& bytes) const {
        return comparable(QString::fromUtf8(bytes), m_folder.filePath(str("many")),
                          m_folder.filePath(str("one")));
    }

    // Set by the test before it calls printed(); both runs read this same file, so their messages
    // name the same input.
    QString m_csv;
};

// Both paths, a row with a usage error, a PDF that cannot be written, and two rows that write
// one file: every output as one job writes it, the later of the two rows' sheets in the file.
TEST_P(BatchJobs, WriteWhatOneJobWritesInTheRowsOrder) {
    QByteArray csv = "id,path,capacity,evaporating,air-inlet,ambient,model\n";
    // Even rows are evaporators, odd ones condensers: i = 1 gives c1,condenser,23,,,26, and i = 2
    // gives e2,evaporator,6,-28,-22,, with the air inlet always six degrees above the evaporating
    // temperature.
    for (int i = 0; i < 24; ++i) {
        csv += i % 2 ? QStringLiteral("c%1,condenser,%2,,,%3,\n")
                           .arg(i)
                           .arg(10 + i * 13)
                           .arg(25 + i)
                           .toUtf8()
                     : QStringLiteral("e%1,evaporator,%2,%3,%4,,\n")
                           .arg(i)
                           .arg(2 + i * 2)
                           .arg(-30 + i)
                           .arg(-24 + i)
                           .toUtf8();
        // An ambient temperature on an evaporator is the usage error. It and the blocked row stand
        // among good rows, so a message out of order would show.
        if (i == 7)
            csv += "wrong,evaporator,,,,40,\n";
        if (i == 11)
            csv += "blocked,evaporator,,,,,TAV1-040-3-36\n";
    }
    // The same id and model twice give one file name for two different duties, so the order of
    // writing decides what the file holds.
    csv += "twice,evaporator,,-8,-2,,TAV1-040-3-36\ntwice,evaporator,,-25,-18,,TAV1-040-3-36\n";
    m_csv = write("duties.csv", csv);

    const ToolRun one = printed(str("1"), str("one"));
    const ToolRun many = printed(QString::number(GetParam()), str("many"));
    EXPECT_EQ(one.exitCode, 2) << one.err.constData();
    EXPECT_EQ(many.exitCode, one.exitCode);
    EXPECT_TRUE(one.err.contains("blocked_TAV1-040-3-36.pdf could not be written"))
        << one.err.constData();
    // The messages must agree in their order too, not only in their number.
    EXPECT_EQ(text(many.err), text(one.err));
    // 24 rows from the loop, the wrong one, the blocked one and the two named twice.
    EXPECT_EQ(one.jsonLines().size(), 28);
    EXPECT_EQ(text(many.out), text(one.out));
    QFile oneSummary(m_folder.filePath(str("one.csv")));
    QFile manySummary(m_folder.filePath(str("many.csv")));
    ASSERT_TRUE(oneSummary.open(QIODevice::ReadOnly) && manySummary.open(QIODevice::ReadOnly));
    // Compared without comparable(), so the summary must be equal to the last byte.
    EXPECT_EQ(manySummary.readAll(), oneSummary.readAll());

    const QDir oneFolder(m_folder.filePath(str("one")));
    const QDir manyFolder(m_folder.filePath(str("many")));
    const QStringList files = oneFolder.entryList(QDir::Files);
    // Keeps the comparison of the two folders from passing on empty or nearly empty lists.
    EXPECT_GT(files.size(), 12);
    EXPECT_EQ(manyFolder.entryList(QDir::Files), files);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString page = tav::test::pdfText(oneFolder.filePath(file));
        // Shows that text was really read from the page; two empty texts would otherwise compare
        // as equal.
        EXPECT_TRUE(page.contains(str("Created on")));
        EXPECT_EQ(text(tav::test::pdfText(manyFolder.filePath(file)).toUtf8()),
                  text(page.toUtf8()));
    }
    // The later row's sheet, at -25 degrees, is the one in the file both rows named.
    EXPECT_TRUE(tav::test::pdfText(manyFolder.filePath(str("twice_TAV1-040-3-36.pdf")))
                    .contains(str("-21.6")));
}

// Two and eight jobs are each compared with a run of one job; the lambda names the tests 2Jobs and
// 8Jobs.
INSTANTIATE_TEST_SUITE_P(Jobs, BatchJobs, ::testing::Values(2, 8),
                         [](const auto& info) { return std::to_string(info.param) + "Jobs"; });

// A writer that waits for each row's line before it writes the next gets it, PDFs painted on
// several threads or not.
TEST_F(BatchTest, APipeIsAnsweredRowByRowWhilePdfsArePaintedOnThreads) {
    // Uses QProcess directly because the test has to write and read in turn while the tool is
    // still running.
    QProcess batch;
    batch.start(str(TAV_CLI_PATH),
                withDatabase({str("batch"), str("-"), str("--select"), str("--jobs"), str("4"),
                              str("--pdf-dir"), m_folder.filePath(str("sheets"))}));
    ASSERT_TRUE(batch.waitForStarted());
    batch.write("id,path,capacity\n");
    for (int row = 0; row < 4; ++row) {
        batch.write(QStringLiteral("r%1,evaporator,%2\n").arg(row).arg(5 + row).toUtf8());
        // One wait may bring only part of a line, so it repeats until a whole line is there. A
        // tool that held the line back until more input came would run into the ten seconds.
        while (!batch.canReadLine())
            ASSERT_TRUE(batch.waitForReadyRead(10000)) << "no line for row " << row;
        const QJsonObject line = QJsonDocument::fromJson(batch.readLine()).object();
        EXPECT_EQ(line[str("id")], QStringLiteral("r%1").arg(row));
        EXPECT_FALSE(line[str("report")].isNull());
    }
    // Closing the channel is the end of input for the tool; until then it would wait for another
    // row.
    batch.closeWriteChannel();
    ASSERT_TRUE(batch.waitForFinished(10000));
    EXPECT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().constData();
    // Four ids, r0 to r3, give four files.
    EXPECT_EQ(QDir(m_folder.filePath(str("sheets"))).entryList(QDir::Files).size(), 4);
}

TEST_F(BatchTest, JobsIsAWholeNumberFromOneTo32) {
    const QByteArray csv = "path\nevaporator\n";
    // 0 and 33 lie just outside the range; a word, a fraction and an empty text are no whole
    // numbers.
    for (const char* jobs : {"0", "33", "two", "1.5", ""}) {
        const ToolRun batch =
            runTool(withDatabase({str("batch"), write("one.csv", csv), str("--jobs"), str(jobs)}));
        EXPECT_EQ(batch.exitCode, 2) << jobs;
        EXPECT_TRUE(batch.err.contains("--jobs")) << batch.err.constData();
    }
    // The upper end is accepted, even with many more jobs than rows.
    const ToolRun batch =
        runTool(withDatabase({str("batch"), write("one.csv", csv), str("--jobs"), str("32")}));
    EXPECT_EQ(batch.exitCode, 0) << batch.err.constData();
}

// Files a user may hand over by mistake: each gets a message naming the file and the line, no
// crash, and exit status 2; a fault of one row gives that row's error object.
struct BadInputCase {
    const char* name;
    // The text "<folder>" is a second marker: the test then passes its own folder in place of a
    // file.
    QByteArray bytes;  // written to bad.csv; "<none>" names a file that does not exist
    // A part of the message on standard error. In a row-level case the text after its last colon
    // must also stand in the row's error object.
    const char* message;
    bool rowLevel;  // the row's own error object, the batch goes on
};

void PrintTo(const BadInputCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchBadInputTest : public BatchTest, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(BatchBadInputTest, NamesTheFileAndLineAndExitsWithTwo) {
    const BadInputCase& c = GetParam();
    QString file = m_folder.filePath(str("bad.csv"));
    // Neither marker is written to disk; only the last branch makes bad.csv, which may be empty.
    if (c.bytes == "<none>")
        file = m_folder.filePath(str("missing.csv"));
    else if (c.bytes == "<folder>")
        file = m_folder.path();
    else
        write("bad.csv", c.bytes);
    const ToolRun run = runTool(withDatabase({str("batch"), file}));
    EXPECT_EQ(run.exitCode, 2) << run.err.constData();
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.left(400).constData();
    // In the folder case this is the name of the temporary folder itself.
    EXPECT_TRUE(run.err.contains(QFileInfo(file).fileName().toUtf8())) << run.err.constData();
    // Matters for the cell of 100,000 digits: the message has to shorten it.
    EXPECT_LT(run.err.size(), 2000) << "a message quotes a long value in full";
    if (c.rowLevel) {
        const QList<QJsonObject> objects = run.jsonLines();
        // Each row-level case has a faulty first row and a good condenser row after it, hence two
        // objects.
        ASSERT_EQ(objects.size(), 2);
        EXPECT_EQ(objects[0][str("line")].toInt(), 2);
        EXPECT_TRUE(objects[0][str("error")].toString().contains(
            str(c.message).section(u':', -1).trimmed()))
            << objects[0][str("error")].toString().toStdString();
        EXPECT_EQ(objects[1][str("handover")].toString(), str("Form6"));  // the batch went on
    } else {
        // A fault of the file or its header is found before any row gives output.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// In TooManyCells a decimal comma splits 12,5 into two cells, which makes three under a header of
// two. In InvalidUtf8 the byte C3 calls for a continuation byte, which 28 is not, and FF never
// occurs in UTF-8.
const BadInputCase kBadInputCases[] = {
    {"MissingFile", "<none>", "does not exist", false},
    {"Folder", "<folder>", "is a folder, not a CSV file", false},
    {"EmptyFile", "", "is empty", false},
    {"HeaderWithoutPath", "capacity\n12\n", "line 1: the header has no column \"path\"", false},
    {"UnknownColumn", "path,colour\nevaporator,red\n", "line 1: unknown column \"colour\"", false},
    {"TooManyCells", "path,capacity\nevaporator,12,5\ncondenser,\n",
     "line 2: the row has 3 cells, the header 2", true},
    {"HugeCell", "path,capacity\nevaporator," + QByteArray(100000, '7') + "\ncondenser,\n",
     "line 2: --capacity \"7777", true},
    {"InvalidUtf8", "path,fin\nevaporator,\xC3\x28\xFF\ncondenser,\n",
     "line 2: cell 2 is not valid UTF-8 text", true},
};

INSTANTIATE_TEST_SUITE_P(Files, BatchBadInputTest, ::testing::ValuesIn(kBadInputCases),
                         tav::test::CaseName());

}  // namespace
