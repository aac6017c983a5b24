/*
 * Checks which document a model leads to, which names the program can open, and that the built
 * program folder has a PDF for each of them. The last test walks over openableDocumentNames()
 * itself, so a new name needs a PDF in the build as well as a line in the expected list. The PDFs
 * are searched as raw bytes, without a PDF library.
 */
#include "DocumentNames.h"
#include "TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace tav {
namespace {

struct ModelRow {
    const char* name;
    const char* model;
    const char* document;
};

// The quotes keep the empty model visible in a failure report: "" -> "".
void PrintTo(const ModelRow& row, std::ostream* out) {
    *out << '"' << row.model << "\" -> \"" << row.document << '"';
}

class ModelDocumentNameTest : public ::testing::TestWithParam<ModelRow> {};

TEST_P(ModelDocumentNameTest, ChoosesTheDocumentOfTheModel) {
    // The size group is tried before the series: TUD-025-12 has 025 and gives the 025-030
    // catalogue, while TUD-063-12 falls through to TAV. In TAV1-040-2-34 the group is "-04", so
    // the model comes back unchanged.
    EXPECT_EQ(modelDocumentName(QString::fromLatin1(GetParam().model)),
              QString::fromLatin1(GetParam().document));
}

// Positions are counted from 1: the size group is the three characters from position 5.
INSTANTIATE_TEST_SUITE_P(
    Models, ModelDocumentNameTest,
    ::testing::Values(ModelRow{"Size025", "TEM-025-12", "TAV Catalogue 025-030"},
                      ModelRow{"Size030", "GOS-030-24", "TAV Catalogue 025-030"},
                      ModelRow{"Size040", "GAF-040-36", "TAV Catalogue 040-050"},
                      ModelRow{"Size050", "TEP-050-12", "TAV Catalogue 040-050"},
                      ModelRow{"SizeAtPosition5OfAnyText", "abcd0309", "TAV Catalogue 025-030"},
                      ModelRow{"OtherSizeGroup", "TEM-035-12", "TEM-035-12"},
                      ModelRow{"SizeGroupOneOff", "TAV1-040-2-34", "TAV1-040-2-34"},
                      ModelRow{"SeriesTud", "TUD-063-12", "TAV"},
                      ModelRow{"SeriesTin", "TIN-063-48", "TIN"},
                      ModelRow{"SizeGroupBeforeSeriesTud", "TUD-025-12", "TAV Catalogue 025-030"},
                      ModelRow{"SizeGroupBeforeSeriesTin", "TIN-050-48", "TAV Catalogue 040-050"},
                      ModelRow{"SeriesAlone", "TIN", "TIN"},
                      ModelRow{"SeriesIsCaseSensitive", "tin-063-48", "tin-063-48"},
                      ModelRow{"ShortSizeGroup", "TEM-02", "TEM-02"},
                      ModelRow{"Condenser", "TRO-714-3", "TRO-714-3"}, ModelRow{"Empty", "", ""}),
    tav::test::CaseName());

TEST(OpenableDocumentNames, CoverTheBoardTheDisclaimerAndTheModelRuleEachOnce) {
    // The lists are compared whole, so order and repeats count: TIN is both on the board and a
    // result of the model rule, yet is listed once.
    const QStringList expected = {
        QStringLiteral("OVERVIEW"),
        QStringLiteral("Disclaimer"),
        QStringLiteral("TAV1"),
        QStringLiteral("TRO"),
        QStringLiteral("TIN"),
        QStringLiteral("TOB1"),
        QStringLiteral("TAV1 60Hz"),
        QStringLiteral("TRO 60Hz"),
        QStringLiteral("TOB1 60Hz"),
        QStringLiteral("TAV Catalogue 025-030"),
        QStringLiteral("TAV Catalogue 040-050"),
        QStringLiteral("TAV"),
    };
    EXPECT_EQ(openableDocumentNames(), expected);
}

// The document title as the PDF writer stores it: UTF-16 with a byte order mark.
QByteArray titleInPdf(const QString& title) {
    // The high byte goes first, as the mark FE FF announces: "T" becomes 00 54.
    QByteArray text("\xFE\xFF");
    for (const QChar c : title)
        text.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    // The listed names have no parentheses or backslashes, which a PDF string would have to
    // escape.
    return "/Title (" + text + ")";
}

// "/Type /Page" is also found inside "/Type /Pages", the page tree's nodes, so these are taken
// off: one page under one node counts 2 - 1 = 1.
qsizetype pageCount(const QByteArray& pdf) {
    return pdf.count("/Type /Page") - pdf.count("/Type /Pages");
}

// The build draws a one-page leaflet for every name the program can open, titled with the name.
TEST(BuiltDocuments, EveryOpenableNameHasAOnePageDocumentTitledWithItsName) {
    for (const QString& name : openableDocumentNames()) {
        SCOPED_TRACE(name.toStdString());
        QFile file(test::programFolder() + QStringLiteral("/PDF/") + name + QStringLiteral(".pdf"));
        // Ends the whole test, so names after the first missing file are not looked at.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_EQ(pageCount(pdf), 1);
        EXPECT_TRUE(pdf.contains(titleInPdf(name)));
    }
}

}  // namespace
}  // namespace tav
