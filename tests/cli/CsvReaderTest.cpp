// The CSV reading of the batch command: what spreadsheets write, and what they sometimes get
// wrong.

#include "CsvReader.h"
#include "TestSupport.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

using tav::cli::CsvReader;
using tav::cli::CsvRecord;

using tav::test::str;

// Everything a reader gives for these bytes, read record by record as the batch reads them.
struct ReadCsv {
    char separator = 0;
    std::vector<CsvRecord> records;
};

ReadCsv readCsv(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    ReadCsv out;
    while (std::optional<CsvRecord> record = reader.next()) out.records.push_back(*record);
    out.separator = reader.separator();
    return out;
}

struct CsvCase {
    const char* name;
    QByteArray bytes;
    char separator;
    std::vector<std::pair<int, QStringList>> records;  // line, cells
};

void PrintTo(const CsvCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvReaderTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReaderTest, ReadsRecordsCellsAndLines) {
    const CsvCase& c = GetParam();
    const ReadCsv reader = readCsv(c.bytes);
    EXPECT_EQ(reader.separator, c.separator);
    ASSERT_EQ(reader.records.size(), c.records.size());
    for (size_t i = 0; i < c.records.size(); ++i) {
        const CsvRecord& record = reader.records[i];
        EXPECT_EQ(record.line, c.records[i].first) << i;
        EXPECT_EQ(record.cells, c.records[i].second) << i;
        EXPECT_TRUE(record.fault.isEmpty()) << record.fault.toStdString();
    }
}

const CsvCase kCsvCases[] = {
    {"CommaSeparated",
     "path,capacity\nevaporator,12.5\n",
     ',',
     {{1, {str("path"), str("capacity")}}, {2, {str("evaporator"), str("12.5")}}}},
    {"SemicolonSeparatedWithDecimalCommas",
     "path;capacity\r\nevaporator;12,5\r\n",
     ';',
     {{1, {str("path"), str("capacity")}}, {2, {str("evaporator"), str("12,5")}}}},
    {"QuotedSeparatorQuoteAndLineBreak",
     "id,path\n\"a, \"\"b\"\"\",evaporator\n\"two\nlines\",condenser\nlast,evaporator",
     ',',
     {{1, {str("id"), str("path")}},
      {2, {str("a, \"b\""), str("evaporator")}},
      {3, {str("two\nlines"), str("condenser")}},
      {5, {str("last"), str("evaporator")}}}},
    {"ByteOrderMarkSkipped",
     "\xEF\xBB\xBFpath\nevaporator\n",
     ',',
     {{1, {str("path")}}, {2, {str("evaporator")}}}},
    {"BlankLinesLeftOut",
     "path;id\n\n;\nevaporator;1\n",
     ';',
     {{1, {str("path"), str("id")}}, {4, {str("evaporator"), str("1")}}}},
    {"UnicodeCells", "id\n\xC3\x9C\x62\x65rsee\n", ',', {{1, {str("id")}}, {2, {str("Übersee")}}}},
    {"SemicolonInsideQuotesDoesNotDecide",
     "\"a;b;c\",path\n",
     ',',
     {{1, {str("a;b;c"), str("path")}}}},
};

INSTANTIATE_TEST_SUITE_P(Csv, CsvReaderTest, ::testing::ValuesIn(kCsvCases), tav::test::CaseName());

TEST(CsvReaderFaultTest, InvalidUtf8FaultsItsRecordOnly) {
    const ReadCsv reader = readCsv(QByteArray("path,id\nevaporator,\xFF\xFE\ncondenser,ok\n"));
    ASSERT_EQ(reader.records.size(), 3u);
    EXPECT_EQ(reader.records[1].fault, str("cell 2 is not valid UTF-8 text"));
    EXPECT_TRUE(reader.records[2].fault.isEmpty());
}

TEST(CsvReaderFaultTest, UnclosedQuoteFaultsTheLastRecord) {
    const ReadCsv reader = readCsv(QByteArray("path,id\nevaporator,\"open\ncondenser,1\n"));
    ASSERT_EQ(reader.records.size(), 2u);
    EXPECT_EQ(reader.records[1].line, 2);
    EXPECT_TRUE(reader.records[1].fault.contains(str("not closed")));
}

// A fault of one row: the record says why, and the reader goes on at the next row (unless the
// row does not end at all), counting its lines.
struct FaultCase {
    const char* name;
    QByteArray row;     // between the header "path,id" and the next row "condenser,ok"
    const char* fault;  // of the row; empty: the row reads without fault
    bool endsFile;      // nothing is read after the row
    int nextLine;       // where "condenser,ok" starts, when it is read
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvRowFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CsvRowFaultTest, FaultsTheRowAndGoesOnAtTheNextOne) {
    const FaultCase& c = GetParam();
    const ReadCsv reader = readCsv("path,id\n" + c.row + "\ncondenser,ok\n");
    ASSERT_EQ(reader.records.size(), c.endsFile ? 2u : 3u);
    const CsvRecord& row = reader.records[1];
    EXPECT_EQ(row.line, 2);
    EXPECT_EQ(row.fault, str(c.fault));
    EXPECT_EQ(row.endsFile, c.endsFile);
    EXPECT_FALSE(row.cells.constLast().endsWith(u'\r'));
    if (!c.endsFile) {
        EXPECT_EQ(reader.records[2].line, c.nextLine);
        EXPECT_EQ(reader.records[2].cells, (QStringList{str("condenser"), str("ok")}));
        EXPECT_TRUE(reader.records[2].fault.isEmpty());
    }
}

const QByteArray kOneMiB(tav::cli::kMaxRecordBytes, 'x');

const FaultCase kFaultCases[] = {
    {"NulInsideACell", QByteArray("evaporator,2") + '\0' + "0", "cell 2 holds a NUL character",
     false, 3},
    {"RowOfExactlyOneMiB", kOneMiB, "", false, 3},
    {"RowOverOneMiB", kOneMiB + "y", "the row is longer than 1 MiB", false, 3},
    {"RowOverOneMiBCountsItsQuotedLineBreaks", "\"" + QByteArray(1100000, '\n') + "\",evaporator",
     "the row is longer than 1 MiB", false, 1100003},
    {"RowWithoutEndWithinSixteenMiB", QByteArray(tav::cli::kMaxSkippedBytes + 1, '\0'),
     "the row is longer than 1 MiB and does not end within 16 MiB; the rest of the file is not "
     "read",
     true, 0},
    // The reader takes 64 KiB at a time: the "\r" is the last byte of the first.
    {"CrLfSplitBetweenTwoReads", QByteArray(65536 - 8 - 1, 'x') + "\r", "", false, 3},
};

INSTANTIATE_TEST_SUITE_P(Csv, CsvRowFaultTest, ::testing::ValuesIn(kFaultCases),
                         tav::test::CaseName());

TEST(CsvCellTest, QuotesOnlyWhereNeeded) {
    EXPECT_EQ(tav::cli::csvCell(str("12,5"), ';'), str("12,5"));
    EXPECT_EQ(tav::cli::csvCell(str("12,5"), ','), str("\"12,5\""));
    EXPECT_EQ(tav::cli::csvCell(str("say \"hi\""), ','), str("\"say \"\"hi\"\"\""));
    EXPECT_EQ(tav::cli::csvCell(str("a\nb"), ';'), str("\"a\nb\""));
}

}  // namespace
