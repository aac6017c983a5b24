#include "DocumentOpener.h"
#include "RecordingDocumentOpener.h"
#include "ShellFixtures.h"
#include "TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

#include <ostream>

namespace tav {
namespace {

class OpenDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { setDocumentOpener(&opener); }
    void TearDown() override { setDocumentOpener(nullptr); }

    test::TemporaryProgramFolder folder{{QStringLiteral("TRO 60Hz"), QStringLiteral("TAV1")}};
    test::RecordingDocumentOpener opener;
    test::CollectedMessages messages;
};

TEST_F(OpenDocumentTest, HandsTheDocumentsFileInThePdfFolderToTheDesktop) {
    EXPECT_TRUE(OpenDocument(QStringLiteral("TRO 60Hz")));
    EXPECT_TRUE(OpenDocument(QStringLiteral("TAV1")));
    EXPECT_EQ(
        opener.paths(),
        QStringList({QDir::toNativeSeparators(folder.path() + QStringLiteral("/PDF/TRO 60Hz.pdf")),
                     QDir::toNativeSeparators(folder.path() + QStringLiteral("/PDF/TAV1.pdf"))}));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(OpenDocumentTest, AMissingDocumentIsReportedAndNotHandedOn) {
    EXPECT_FALSE(OpenDocument(QStringLiteral("TOB1 60Hz")));
    EXPECT_TRUE(opener.paths().isEmpty());
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("The document TOB1 60Hz.pdf is not installed.")});
}

TEST_F(OpenDocumentTest, MatchesTheNameExactly) {
    // "TAV1 60Hz" is not "TAV1", and "tav1" is another name where file names are case-sensitive.
    EXPECT_FALSE(OpenDocument(QStringLiteral("TAV1 60Hz")));
    folder.addFile(QStringLiteral("PDF/TRO60Hz.pdf.pdf"));
    EXPECT_FALSE(OpenDocument(QStringLiteral("TRO60Hz")));
    EXPECT_TRUE(opener.paths().isEmpty());
    EXPECT_EQ(messages.texts().size(), 2);
}

TEST_F(OpenDocumentTest, AFolderInPlaceOfTheDocumentIsNotADocument) {
    folder.addFile(QStringLiteral("PDF/OVERVIEW.pdf/inside.txt"));
    EXPECT_FALSE(OpenDocument(QStringLiteral("OVERVIEW")));
    EXPECT_TRUE(opener.paths().isEmpty());
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("The document OVERVIEW.pdf is not installed.")});
}

struct RefusedName {
    const char* name;
    const char* document;
    const char* fileItWouldReach;  // relative to the program folder; the fixture creates it
};

void PrintTo(const RefusedName& row, std::ostream* out) {
    *out << row.document;
}

class RefusedDocumentNameTest : public OpenDocumentTest,
                                public ::testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedDocumentNameTest, NeverLeavesThePdfFolder) {
    const QString name = QString::fromUtf8(GetParam().document);
    folder.addFile(QString::fromUtf8(GetParam().fileItWouldReach));
    EXPECT_FALSE(OpenDocument(name));
    EXPECT_TRUE(opener.paths().isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The document ") + name +
                                            QStringLiteral(".pdf is not installed.")});
}

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedDocumentNameTest,
    ::testing::Values(RefusedName{"ParentFolder", "../TAV1", "TAV1.pdf"},
                      RefusedName{"ParentOfParent", "../../secret", "../secret.pdf"},
                      RefusedName{"DownAndBack", "TAV1/../../TAV1", "TAV1.pdf"},
                      RefusedName{"SubFolder", "old/TAV1", "PDF/old/TAV1.pdf"},
                      RefusedName{"Backslash", "old\\TAV1", "PDF/old/TAV1.pdf"},
                      RefusedName{"BackslashUp", "..\\TAV1", "TAV1.pdf"},
                      RefusedName{"DotsOnly", "..", "PDF/...pdf"},
                      RefusedName{"Absolute", "/tmp/TAV1", "PDF/tmp/TAV1.pdf"}),
    tav::test::CaseName());

}  // namespace
}  // namespace tav
