// The CSV reader on an input that arrives in pieces (a pipe, a slow disk): a record, a quoted
// cell, a line end or a UTF-8 sequence split anywhere between two reads reads as if it had come
// at once.

#include "CsvReader.h"
#include "TestSupport.h"

#include <QIODevice>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using tav::cli::CsvReader;
using tav::cli::CsvRecord;
using tav::test::str;

// Gives its bytes at most `piece` at a time, as a pipe does.
class PieceDevice final : public QIODevice {
public:
    // The device opens itself here, because a QIODevice must be open before anything can be read
    // from it.
    PieceDevice(QByteArray bytes, qint64 piece) : m_bytes(std::move(bytes)), m_piece(piece) {
        open(QIODevice::ReadOnly);
    }
    // A sequential device has no size and cannot seek, so the reader has to manage with what the
    // reads hand over, as it must on a pipe.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 size) override {
        // The smallest of three limits: what the caller has room for, the piece size and what is
        // left. Seven bytes in pieces of 3 come as 3, 3 and 1; after that the count is 0 and m_at
        // stays at the end.
        const qint64 count = std::min({size, m_piece, m_bytes.size() - m_at});
        std::memcpy(data, m_bytes.constData() + m_at, static_cast<size_t>(count));
        m_at += count;
        return count;
    }
    // QIODevice declares this pure virtual, so it has to be defined; -1 reports an error for a
    // write.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_piece;
    qint64 m_at = 0;
};

// The line is the one a record starts on, counted from 1, and the fault is empty for a record that
// reads without one.
struct Expected {
    int line;
    QStringList cells;
    const char* fault;
};

struct PiecesCase {
    const char* name;
    // Raw bytes rather than text, so that a case can hold a byte order mark or a byte that is not
    // valid UTF-8.
    QByteArray bytes;
    std::vector<Expected> records;
};

void PrintTo(const PiecesCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvReaderPieces : public ::testing::TestWithParam<PiecesCase> {};

// A piece of 1 puts a split between any two neighbouring bytes, 2, 3 and 5 move the splits about,
// and 64 KiB hands over a whole case at once. A failure names the piece size it happened with.
TEST_P(CsvReaderPieces, EveryPieceSizeReadsTheSameRecords) {
    const PiecesCase& c = GetParam();
    for (const qint64 piece : {1, 2, 3, 5, 64 * 1024}) {
        // Reading uses up both the device and the reader, so each piece size starts with new ones.
        PieceDevice input(c.bytes, piece);
        CsvReader reader(input);
        std::vector<CsvRecord> records;
        while (std::optional<CsvRecord> record = reader.next()) records.push_back(*record);
        // The loop below indexes both lists with the same i, so a differing count has to end the
        // test here.
        ASSERT_EQ(records.size(), c.records.size()) << "pieces of " << piece;
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].line, c.records[i].line) << "pieces of " << piece << ", " << i;
            EXPECT_EQ(records[i].cells, c.records[i].cells) << "pieces of " << piece << ", " << i;
            EXPECT_EQ(records[i].fault, str(c.records[i].fault)) << "pieces of " << piece;
        }
    }
}

const PiecesCase kPiecesCases[] = {
    {"QuotesInTheMiddleOfACell",
     "a\"b,c\"d,e\n\"\"\"x\"\"\",\"\"\n",
     {{1, {str("ab,cd"), str("e")}, ""}, {2, {str("\"x\""), QString()}, ""}}},
    {"LineBreaksInQuotesCountAsLines",
     "model,drain\n\"TAV\n1\",\"3/4\"\"\r\n\"\r\nnext,row\n",
     {{1, {str("model"), str("drain")}, ""},
      {2, {str("TAV\n1"), str("3/4\"\r\n")}, ""},
      {5, {str("next"), str("row")}, ""}}},
    {"CrLfAndBlankLines",
     "a;b\r\n\r\n;\r\nc;d\r\n",
     {{1, {str("a"), str("b")}, ""}, {4, {str("c"), str("d")}, ""}}},
    {"MultiByteTextAndAFaultyCell",
     "\xEF\xBB\xBF\xC3\x9C\x62\x65rsee,\xE2\x82\xAC\n1,\xFF\n",
     {{1, {str("Übersee"), str("€")}, ""},
      {2, {str("1"), str("\uFFFD")}, "cell 2 is not valid UTF-8 text"}}},
    {"UnclosedQuoteAtTheEnd",
     "a,b\n\"c,d\n",
     {{1, {str("a"), str("b")}, ""},
      {2, {str("c,d\n")}, "a quoted cell is not closed before the end of the file"}}},
};

INSTANTIATE_TEST_SUITE_P(Csv, CsvReaderPieces, ::testing::ValuesIn(kPiecesCases),
                         tav::test::CaseName());

}  // namespace
