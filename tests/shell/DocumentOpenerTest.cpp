/*
 * Checks what OpenDocument does with a document name: it looks for the PDF of that name in the
 * program folder's PDF subfolder, then hands its path to the current opener or reports a message.
 * The first fixture installs a recording opener, so the tests can compare the paths handed on with
 * the messages collected. The return value tells only that the file was found, so it is true even
 * when the opener refuses. On Unix other than macOS a second fixture leaves the desktop's opener
 * in place and puts a script in front of the real launcher; its answer comes later, so that test
 * has to wait.
 */
#include "DesktopDocumentOpener.h"
#include "DocumentOpener.h"
#include "RecordingDocumentOpener.h"
#include "ShellFixtures.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace tav {
namespace {

class OpenDocumentTest : public ::testing::Test {
protected:
    // The opener is a member of the fixture, so TearDown takes the pointer back before the member
    // is destroyed. DesktopDocumentOpenerTest sets no opener and needs this one gone.
    void SetUp() override { setDocumentOpener(&opener); }
    void TearDown() override { setDocumentOpener(nullptr); }

    test::TemporaryProgramFolder folder{{QStringLiteral("TRO 60Hz"), QStringLiteral("TAV1")}};
    test::RecordingDocumentOpener opener;
    test::CollectedMessages messages;
};

TEST_F(OpenDocumentTest, HandsTheDocumentsFileInThePdfFolderToTheDesktop) {
    EXPECT_TRUE(OpenDocument(QStringLiteral("TRO 60Hz")));
    EXPECT_TRUE(OpenDocument(QStringLiteral("TAV1")));
    // Paths are recorded in the order of the calls and with the platform's own separators, so the
    // expected ones are converted too.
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
    // The suffix is added once: asking for "TRO60Hz" looks for TRO60Hz.pdf, which this file with
    // its doubled suffix must not satisfy.
    folder.addFile(QStringLiteral("PDF/TRO60Hz.pdf.pdf"));
    EXPECT_FALSE(OpenDocument(QStringLiteral("TRO60Hz")));
    EXPECT_TRUE(opener.paths().isEmpty());
    EXPECT_EQ(messages.texts().size(), 2);
}

TEST_F(OpenDocumentTest, AFolderInPlaceOfTheDocumentIsNotADocument) {
    // Creating inside.txt makes OVERVIEW.pdf a folder. The path then exists, so a check for mere
    // existence would hand it on.
    folder.addFile(QStringLiteral("PDF/OVERVIEW.pdf/inside.txt"));
    EXPECT_FALSE(OpenDocument(QStringLiteral("OVERVIEW")));
    EXPECT_TRUE(opener.paths().isEmpty());
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("The document OVERVIEW.pdf is not installed.")});
}

TEST_F(OpenDocumentTest, ADocumentNoProgramCanOpenIsReported) {
    opener.refuseEverything();
    // True, because the file is there and was handed on; the refusal shows only in the message.
    // The recorder notes the path even when it refuses.
    EXPECT_TRUE(OpenDocument(QStringLiteral("TRO 60Hz")));
    EXPECT_EQ(opener.paths().size(), 1);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("The document TRO 60Hz.pdf could not be opened: no "
                                         "program is set up to open PDF files.")});
}

TEST_F(OpenDocumentTest, TellsWhatWentWrongInTheProgramLanguage) {
    const test::ScopedProgramLanguage german(Language::German);
    EXPECT_FALSE(OpenDocument(QStringLiteral("TOB1 60Hz")));
    opener.refuseEverything();
    EXPECT_TRUE(OpenDocument(QStringLiteral("TRO 60Hz")));
    EXPECT_EQ(messages.texts(),
              test::texts({"Das Dokument TOB1 60Hz.pdf ist nicht installiert.",
                           "Das Dokument TRO 60Hz.pdf konnte nicht geöffnet werden: Es ist kein "
                           "Programm zum Öffnen von PDF-Dateien eingerichtet."}));
}

// One name that has to be refused, with a file created at the place it would lead to, so that the
// refusal cannot come from the file merely being absent.
struct RefusedName {
    const char* name;
    const char* document;
    const char* fileItWouldReach;  // relative to the program folder; the fixture creates it
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of the struct.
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

// Each path follows from PDF/ + name + .pdf: "TAV1/../../TAV1" steps into TAV1, up twice and ends
// at TAV1.pdf beside the PDF folder. The name ".." gives "...pdf", an ordinary file name inside
// PDF, so that row is refused for the name itself.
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

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The desktop's own opener, with a stand-in for xdg-open first on PATH that records the file it
// is given and ends with the status of the row, as xdg-open does: 0 when a program took the file,
// 3 when it found no way to open it, 4 when the program it chose failed.
struct LauncherAnswer {
    const char* name;
    int exitStatus;
    bool reported;
};

void PrintTo(const LauncherAnswer& row, std::ostream* out) {
    *out << row.name;
}

class DesktopDocumentOpenerTest : public ::testing::TestWithParam<LauncherAnswer> {
protected:
    void SetUp() override {
        ASSERT_TRUE(launcherFolder.isValid());
        QFile launcher(launcherFolder.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
        // The script writes its first argument without a line end, so the file holds exactly the
        // path it was given, then exits with the row's status.
        launcher.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                           .arg(handedOverFile())
                           .arg(GetParam().exitStatus)
                           .toUtf8());
        // Closing writes the buffered text out and must come before the launch: Linux refuses to
        // execute a file that is still open for writing.
        launcher.close();
        ASSERT_TRUE(launcher.setPermissions(launcher.permissions() | QFile::ExeOwner));
        // The folder goes in front, so this xdg-open is found before an installed one, while the
        // rest of PATH stays usable.
        qputenv("PATH", launcherFolder.path().toLocal8Bit() + ':' + previousPath);
    }

    void TearDown() override { qputenv("PATH", previousPath); }

    QString handedOverFile() const {
        return launcherFolder.filePath(QStringLiteral("handed-over"));
    }

    // The launcher runs on its own; it is cleaned up once its answer has been taken.
    static bool launcherHasAnswered() {
        // Counts on the opener making its QProcess a child of the application object and deleting
        // it after the answer.
        return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty();
    }

    // Read when the fixture is constructed, hence before SetUp changes PATH.
    const QByteArray previousPath = qgetenv("PATH");
    QTemporaryDir launcherFolder;
    test::TemporaryProgramFolder folder{{QStringLiteral("TAV1 60Hz")}};
    test::CollectedMessages messages;
};

TEST_P(DesktopDocumentOpenerTest, ReportsADocumentNoProgramCouldOpen) {
    ASSERT_TRUE(OpenDocument(QStringLiteral("TAV1 60Hz")));
    // Waiting runs the event loop, without which the end of the process would not be noticed. It
    // returns as soon as the answer is in; 30 seconds is the upper limit.
    ASSERT_TRUE(QTest::qWaitFor(launcherHasAnswered, 30000));
    QFile handedOver(handedOverFile());
    ASSERT_TRUE(handedOver.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(handedOver.readAll()),
              QDir::toNativeSeparators(folder.documentFile(QStringLiteral("TAV1 60Hz"))));
    const QStringList expected{
        QStringLiteral("The document TAV1 60Hz.pdf could not be opened: no "
                       "program is set up to open PDF files.")};
    EXPECT_EQ(messages.texts(), GetParam().reported ? expected : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Answers, DesktopDocumentOpenerTest,
                         ::testing::Values(LauncherAnswer{"ProgramTookTheFile", 0, false},
                                           LauncherAnswer{"NoProgramForTheType", 3, true},
                                           LauncherAnswer{"ProgramFailed", 4, true}),
                         tav::test::CaseName());
#endif

}  // namespace
}  // namespace tav
