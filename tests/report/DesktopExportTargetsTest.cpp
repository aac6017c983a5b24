// The desktop's Export PDF (the data sheet's preview and the project's quotation) and Print to
// File (of both) refuse the same targets as the tools, judged by the file the system
// reaches: a link to a folder followed by "..", the database's journal before it exists, a new
// name in the program folder. A refused target and everything beside it stay as they were; an
// ordinary target is written.

#include "DataReport1.h"
#include "DatabaseSettings.h"
#include "ProgramFolder.h"
#include "QuotationReport.h"
#include "ReportFixtures.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace tav {
namespace {

using test::snapshotOf;
using test::str;

struct ExportTarget {
    const char* name;
    // In the test's folder: program/TAV1.db (the database in use), program/tav, program/PDF/,
    // away/L (a link to program/PDF); "<folder>" stands for the folder itself.
    const char* target;
    const char* role;  // empty: written
};

void PrintTo(const ExportTarget& c, std::ostream* os) {
    *os << c.name;
}

PreparedReport sheet() {
    return prepareReport(test::evaporatorReport(), QDateTime(QDate(2026, 12, 14), QTime(9, 0)),
                         QStringLiteral("/nowhere"), test::english());
}

Quotation quotation() {
    Quotation quotation;
    quotation.project = QStringLiteral("Cold store");
    quotation.date = QDate(2026, 12, 14);
    const PreparedReport prepared = sheet();
    quotation.lines = {quotationLine(QStringLiteral("Freezer room"), 1,
                                     QStringLiteral("7 kW, -8 / 0 °C"), prepared, false,
                                     test::english())};
    quotation.sheets = {prepared};
    return quotation;
}

// The reason in the message "The PDF file ... could not be written: <reason>."; empty when no
// message was shown.
QString reasonShown(const test::CollectedMessages& messages) {
    const QString said = messages.texts().value(0);
    const QString because = str(" could not be written: ");
    const qsizetype at = said.indexOf(because);
    return at < 0 ? QString() : said.mid(at + because.size()).chopped(1);
}

using Exporter = std::function<bool(const QString& file, QString* error)>;

const std::pair<const char*, Exporter> kExporters[] = {
    {"data sheet",
     [](const QString& file, QString* error) {
         return DataReport1(sheet(), test::english()).exportPdf(file, error);
     }},
    {"quotation",
     [](const QString& file, QString* error) {
         return QuotationReport(quotation(), test::english()).exportPdf(file, error);
     }},
    {"data sheet printed to a file",
     [](const QString& file, QString* error) {
         test::CollectedMessages messages;
         QPrinter printer(QPrinter::HighResolution);
         printer.setOutputFormat(QPrinter::PdfFormat);
         printer.setOutputFileName(file);
         DataReport1(sheet(), test::english()).printPage(printer);
         *error = reasonShown(messages);
         return messages.texts().isEmpty();
     }},
    {"quotation printed to a file",
     [](const QString& file, QString* error) {
         test::CollectedMessages messages;
         QuotationReport::setPrintDialogRunner([&file](QPrinter& printer, QWidget*) {
             printer.setOutputFormat(QPrinter::PdfFormat);
             printer.setOutputFileName(file);
             return true;
         });
         const bool printed = QuotationReport(quotation(), test::english()).print(nullptr);
         QuotationReport::setPrintDialogRunner({});
         *error = reasonShown(messages);
         return printed;
     }},
};

class DesktopExportTargets : public ::testing::TestWithParam<ExportTarget> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir(m_folder.path()).mkpath(str("program/PDF")));
        ASSERT_TRUE(QDir(m_folder.path()).mkpath(str("away")));
        for (const char* name : {"program/TAV1.db", "program/tav"}) {
            QFile file(m_folder.filePath(str(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
        ASSERT_TRUE(
            QFile::link(m_folder.filePath(str("program/PDF")), m_folder.filePath(str("away/L"))));
        m_database = databaseSettings::location();
        programFolder::setPath(m_folder.filePath(str("program")));
        databaseSettings::setLocation(m_folder.filePath(str("program/TAV1.db")));
    }

    void TearDown() override {
        databaseSettings::setLocation(m_database);
        programFolder::setPath({});
    }

    QString target(const char* text) const {
        QString target = str(text);
        target.replace(str("<folder>"), m_folder.path());
        return target.startsWith(u'/') ? target : m_folder.filePath(target);
    }

    QTemporaryDir m_folder;
    QString m_database;
};

TEST_P(DesktopExportTargets, AreRefusedByWhatTheSystemReaches) {
    const ExportTarget& c = GetParam();
    for (const auto& [what, exportPdf] : kExporters) {
        const auto before = snapshotOf(m_folder.path());
        QString error;
        const bool written = exportPdf(target(c.target), &error);
        if (*c.role == 0) {
            EXPECT_TRUE(written) << what << ": " << error.toStdString();
            EXPECT_TRUE(QFileInfo(target(c.target)).size() > 0) << what;
            continue;
        }
        EXPECT_FALSE(written) << what;
        EXPECT_EQ(error, u"it is " + str(c.role) + u", which is never overwritten") << what;
        EXPECT_EQ(snapshotOf(m_folder.path()), before) << what;
    }
}

const ExportTarget kTargets[] = {
    {"DatabaseThroughALinkAndDotDot", "away/L/../TAV1.db", "the product database in use"},
    {"ProgramThroughProcSelfRoot", "/proc/self/root<folder>/program/tav",
     "a file of the program folder"},
    {"JournalNotThereYet", "away/L/../TAV1.db-journal",
     "a file the database engine keeps beside the product database in use"},
    {"NewNameInTheProgramFolder", "away/L/../offer.pdf", "a new name in the program folder"},
    {"NewNameElsewhere", "away/offer.pdf", ""},
};

INSTANTIATE_TEST_SUITE_P(Targets, DesktopExportTargets, ::testing::ValuesIn(kTargets),
                         test::CaseName());

}  // namespace
}  // namespace tav
