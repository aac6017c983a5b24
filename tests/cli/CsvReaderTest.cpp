// The CSV reading of the batch command: what spreadsheets write, and what they sometimes get
// wrong.

#include "CsvReader.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using tav::cli::CsvReader;
using tav::cli::CsvRecord;

using tav::test::str;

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
    const CsvReader reader(c.bytes);
    EXPECT_EQ(reader.separator(), c.separator);
    ASSERT_EQ(reader.records().size(), c.records.size());
    for (size_t i = 0; i < c.records.size(); ++i) {
        const CsvRecord& record = reader.records()[i];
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
    const CsvReader reader(QByteArray("path,id\nevaporator,\xFF\xFE\ncondenser,ok\n"));
    ASSERT_EQ(reader.records().size(), 3u);
    EXPECT_EQ(reader.records()[1].fault, str("cell 2 is not valid UTF-8 text"));
    EXPECT_TRUE(reader.records()[2].fault.isEmpty());
}

TEST(CsvReaderFaultTest, UnclosedQuoteFaultsTheLastRecord) {
    const CsvReader reader(QByteArray("path,id\nevaporator,\"open\ncondenser,1\n"));
    ASSERT_EQ(reader.records().size(), 2u);
    EXPECT_EQ(reader.records()[1].line, 2);
    EXPECT_TRUE(reader.records()[1].fault.contains(str("not closed")));
}

TEST(CsvCellTest, QuotesOnlyWhereNeeded) {
    EXPECT_EQ(tav::cli::csvCell(str("12,5"), ';'), str("12,5"));
    EXPECT_EQ(tav::cli::csvCell(str("12,5"), ','), str("\"12,5\""));
    EXPECT_EQ(tav::cli::csvCell(str("say \"hi\""), ','), str("\"say \"\"hi\"\"\""));
    EXPECT_EQ(tav::cli::csvCell(str("a\nb"), ';'), str("\"a\nb\""));
}

}  // namespace
