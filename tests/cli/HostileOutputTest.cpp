// The hostile-output table of tav-cli: each case an output file or stream a careless script might
// give (the product database, a file of the program folder, the batch's own input, a full disk,
// /dev/full, a signal in the middle of the writes), with the exit status it must end with and a
// message that names the problem. Afterwards every file that was there is unchanged, no
// temporary file is left and any new data sheet PDF is whole. The tool runs from a copy of the
// program folder, so that a fault cannot damage the build's.

#include "FullFileSystem.h"
#include "TestSupport.h"
#include "ToolRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

using tav::test::runTool;
using tav::test::Snapshot;
using tav::test::snapshotOf;
using tav::test::str;
using tav::test::ToolRun;
using tav::test::ToolStart;

// WithoutPdfModule: the program folder's PDF module is moved aside for the case.
// PdfOnStandardOutput: standard output is a pipe and must carry a whole PDF.
// AppendToStandardOutput: standard output is a log opened for appending (">>"), which must keep
// its old content and get a whole PDF after it.
// FileSizeLimit: "ulimit -f" of 1 KiB.
enum class Setting {
    Plain,
    // The case gets a small file system of its own, filled by SetUp after its old files are in
    // place, so a write there ends in "No space left on device".
    FullDisk,
    // Standard output itself is /dev/full: opening it succeeds and each write fails, so the tool
    // must notice the failure of a write or flush.
    OutputToDevFull,
    // The signal goes out once the first finished data sheet is visible in the pdfs folder, while
    // later rows of many.csv are still to come.
    SignalAtFirstPdf,
    WithoutPdfModule,
    PdfOnStandardOutput,
    AppendToStandardOutput,
    FileSizeLimit,
};

struct OutputCase {
    const char* name;
    // "<program>" stands for the copied program folder, "<work>" for the case's own folder (with
    // old.pdf, old.csv, rows.csv, many.csv, job.tavproj, other.db, db-link.pdf, db-hard.pdf and
    // L, a link to the program's PDF folder, so that L/.. is the program folder), "<full>" for a
    // full file system (with old.pdf, old.csv and the folder pdfs), "<program-from-cwd>" for the
    // program folder reached through /proc/self/cwd and "..".
    QStringList arguments;
    Setting setting;
    int exitCode;         // -1: ended by the signal
    const char* message;  // on standard error, with the same stand-ins
    // Read only under SignalAtFirstPdf, where it must be set together with an exitCode of -1;
    // other rows leave it at 0.
    int signal = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OutputCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.name;
}

// Creates the file or replaces its content. A failed ASSERT leaves only this function, not the
// caller, and it needs the void return type.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// GoogleTest builds a new fixture object for each case, so the work folder and the side folder are
// fresh every time. The program folder is copied once and shared, which is why a case that alters
// it has to put it back.
class HostileOutputTest : public ::testing::TestWithParam<OutputCase> {
protected:
    // Copies the program folder file by file, since Qt has no recursive copy. Folders come into
    // being only through the files in them, so an empty folder is not carried over; the link L
    // needs the PDF folder to be there.
    static void SetUpTestSuite() {
        s_program = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_program->isValid());
        QDirIterator it(tav::test::programFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString relative = QDir(tav::test::programFolder()).relativeFilePath(from);
            // The relative path is compared, so only a file of this name at the top of the folder
            // is left out.
            if (relative == u"tav")  // the desktop program is not needed
                continue;
            const QString to = s_program->filePath(relative);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(to).path()));
            // QFile::copy takes the permissions along, which keeps the copied tav-cli executable.
            ASSERT_TRUE(QFile::copy(from, to)) << relative.toStdString();
        }
    }

    // Removes the copy when the last case is done, rather than leaving it to the destruction of
    // static objects at program exit.
    static void TearDownTestSuite() { s_program.reset(); }

    // Lays out the targets a case may name. All of it has to be finished before the test body
    // takes its first snapshot, or the set-up itself would count as a change made by the tool.
    void SetUp() override {
        ASSERT_TRUE(m_work.isValid());
        put(work("old.pdf"), "old content");
        put(work("old.csv"), "old summary");
        put(work("rows.csv"), "id,path\nroom,evaporator\nroof,condenser\n");
        // 400 rows, "room 0,evaporator" to "room 399,evaporator", give the signal cases a batch
        // long enough to be interrupted after its first sheet.
        QByteArray many = "id,path\n";
        for (int i = 0; i < 400; ++i) many += "room " + QByteArray::number(i) + ",evaporator\n";
        put(work("many.csv"), many);
        put(work("job.tavproj"), "{}");
        // On Linux this is a symbolic link. The system resolves L/../TAV1.db to the database in
        // the program folder, whereas shortening the text alone would give TAV1.db in the work
        // folder, a file that does not exist. A check that works on the text would miss the
        // database.
        ASSERT_TRUE(QFile::link(program("PDF"), work("L")));
        // A real copy with its own inode, so it is the database in use only when a case names it
        // with --database.
        ASSERT_TRUE(QFile::copy(program("TAV1.db"), work("other.db")));
        ASSERT_TRUE(QFile::link(program("TAV1.db"), work("db-link.pdf")));
        // A hard link shares the inode of TAV1.db and has no link target to follow, so only a
        // comparison of file identity can recognise it. Both temporary folders must lie on the
        // same file system, or link() fails.
        ASSERT_EQ(::link(QFile::encodeName(program("TAV1.db")).constData(),
                         QFile::encodeName(work("db-hard.pdf")).constData()),
                  0);
        if (GetParam().setting == Setting::FullDisk) {
            m_full.emplace();
            TAV_SKIP_UNLESS_MOUNTED(*m_full);
            // The old files and the pdfs folder must go in before fill(), as afterwards there is
            // no room for them. Their content also shows whether the tool empties an existing file
            // before it knows that the new one fits.
            put(m_full->filePath(str("old.pdf")), "old content");
            put(m_full->filePath(str("old.csv")), "old summary");
            ASSERT_TRUE(QDir(m_full->path()).mkdir(str("pdfs")));
            m_full->fill();
        }
        if (GetParam().setting == Setting::WithoutPdfModule) {
            ASSERT_TRUE(m_aside.isValid());
            // Moved, not deleted, because the cases that follow use the same program folder.
            ASSERT_TRUE(QFile::rename(program(kPdfModule), m_aside.filePath(str(kPdfModule))));
        }
    }

    // Brings the module back from m_aside, whose folder is deleted with the fixture object right
    // after this. Without the step every later case would run without the module.
    void TearDown() override {
        if (GetParam().setting == Setting::WithoutPdfModule) {
            ASSERT_TRUE(QFile::rename(m_aside.filePath(str(kPdfModule)), program(kPdfModule)));
        }
    }

    // Valid only between SetUpTestSuite and TearDownTestSuite, while s_program holds a folder.
    static QString program(const char* name) { return s_program->filePath(str(name)); }
    QString work(const char* name) const { return m_work.filePath(str(name)); }

    QStringList resolved(const QStringList& arguments) const {
        QStringList out;
        for (QString argument : arguments) {
            // From /home/a/build to /tmp/x this gives /proc/self/cwd/../../../tmp/x. "self" is the
            // process that opens the path, so it leads to the program folder only while the tool
            // runs in the working directory of the test.
            argument.replace(
                str("<program-from-cwd>"),
                str("/proc/self/cwd/") + QDir::current().relativeFilePath(s_program->path()));
            argument.replace(str("<program>"), s_program->path());
            argument.replace(str("<work>"), m_work.path());
            if (m_full)
                argument.replace(str("<full>"), m_full->path());
            out << argument;
        }
        return out;
    }

    // Digests by folder and then by path relative to that folder. m_aside is left out on purpose:
    // it holds the log, which a case is meant to change. The set of folders does not change during
    // a case, so the test may look up each one with at().
    std::map<QString, Snapshot> snapshots() const {
        std::map<QString, Snapshot> all{{str("program"), snapshotOf(s_program->path())},
                                        {str("work"), snapshotOf(m_work.path())}};
        if (m_full)
            all[str("full")] = snapshotOf(m_full->path());
        return all;
    }

    // The same file name serves in the program folder and in m_aside, so moving the module away
    // and back are mirror images.
    static constexpr const char* kPdfModule = "tav-cli-pdf.so";
    inline static std::unique_ptr<QTemporaryDir> s_program;
    QTemporaryDir m_work;
    // Holds what must stay out of the snapshots: the module while it is moved aside, and the log
    // for appending.
    QTemporaryDir m_aside;
    std::optional<tav::test::FullFileSystem> m_full;  // only for the cases that need it
};

// Looks at both ends only: the header shows that the start is there, the end marker that the
// writing was not cut short. The end is trimmed because a line break may follow the marker. A file
// that cannot be opened counts as not whole.
bool wholePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pdf = file.readAll();
    return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF");
}

// Takes a snapshot, runs the tool once under the conditions of the setting, checks status and
// message, then compares the folders with the snapshot. Most checks are EXPECT, so a wrong exit
// status does not hide damage to the files.
TEST_P(HostileOutputTest, EndsWithItsStatusNamesTheProblemAndLeavesEveryFileWholeOrAsItWas) {
    const OutputCase& c = GetParam();
    // Taken after SetUp, so a module that was moved aside is absent both before and after and does
    // not count as lost.
    const std::map<QString, Snapshot> before = snapshots();
    ToolStart start;
    start.program = program("tav-cli");
    if (c.setting == Setting::OutputToDevFull)
        start.standardOutputFile = str("/dev/full");
    const QString log = m_aside.filePath(str("log"));
    if (c.setting == Setting::AppendToStandardOutput) {
        put(log, "old log\n");
        start.standardOutputFile = log;
        start.appendToStandardOutputFile = true;
    }
    // In bytes. A write past this limit also raises SIGXFSZ, which ends a process by default; the
    // case expects status 4 and "File too large", so the tool has to outlive that signal and
    // report the error.
    if (c.setting == Setting::FileSizeLimit)
        start.fileSizeLimit = 1024;
    if (c.setting == Setting::SignalAtFirstPdf) {
        const QString pdfs = work("pdfs");
        // The folder is not there at first, and a missing folder simply lists as empty. QDir
        // leaves out hidden files unless asked for them, so a temporary file with a leading dot
        // does not set off the signal; only a sheet under its final name does.
        start.signalWhen = [pdfs] {
            return !QDir(pdfs).entryList({str("*.pdf")}, QDir::Files).isEmpty();
        };
        start.signal = c.signal;
        // An ignored signal stays ignored across exec, as under nohup, and the batch could then
        // run to its end instead of being stopped. The setting stays in force for the test process
        // after this case.
        std::signal(c.signal, SIG_DFL);  // not ignored by the tool, whatever the test runner had
    }
    const ToolRun run = runTool(start, resolved(c.arguments));
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.left(600).constData();
    const QString message = resolved({str(c.message)}).first();
    EXPECT_TRUE(run.err.contains(message.toUtf8())) << run.err.left(600).constData();
    if (c.setting == Setting::PdfOnStandardOutput) {
        // Only the start is fixed; bytes after the end marker are accepted here, unlike in
        // wholePdf.
        EXPECT_TRUE(run.out.startsWith("%PDF-") && run.out.contains("%%EOF"));
    }
    if (c.setting == Setting::AppendToStandardOutput) {
        QFile appended(log);
        ASSERT_TRUE(appended.open(QIODevice::ReadOnly));
        const QByteArray bytes = appended.readAll();
        // The PDF has to begin right after the eight old bytes. A tool that reopened the log and
        // wrote from position 0 would destroy "old log", and the check of the start would fail.
        EXPECT_TRUE(bytes.startsWith("old log\n%PDF-") && bytes.contains("%%EOF"))
            << bytes.left(40).constData();
    }

    const std::map<QString, Snapshot> after = snapshots();
    for (const auto& [folder, files] : before) {
        // Everything that was there must still exist with the same digest. In the signal cases
        // this includes old.csv, so an interrupted batch may not have touched the summary yet.
        for (const auto& [name, digest] : files) {
            const auto now = after.at(folder).find(name);
            EXPECT_TRUE(now != after.at(folder).end() && now->second == digest)
                << folder.toStdString() << "/" << name.toStdString() << " changed or went";
        }
        for (const auto& [name, digest] : after.at(folder)) {
            if (files.count(name))
                continue;
            // New are only data sheets, each whole; a temporary file is hidden.
            EXPECT_TRUE(name.startsWith(u"pdfs/") && !QFileInfo(name).fileName().startsWith(u'.'))
                << folder.toStdString() << "/" << name.toStdString() << " was left";
            const QString path =
                QDir(folder == u"work" ? m_work.path() : m_full->path()).filePath(name);
            EXPECT_TRUE(wholePdf(path)) << name.toStdString() << " is not a whole PDF";
        }
    }
}

// Puts the subcommand and --select in front: evaporator({"--pdf", "-"}) becomes "evaporator
// --select --pdf -".
QStringList evaporator(std::initializer_list<const char*> more) {
    QStringList arguments{str("evaporator"), str("--select")};
    for (const char* argument : more) arguments << str(argument);
    return arguments;
}

// Unlike evaporator(), this does not add --select; rows that need a selection for each line give
// it themselves.
QStringList batch(std::initializer_list<const char*> more) {
    QStringList arguments{str("batch")};
    for (const char* argument : more) arguments << str(argument);
    return arguments;
}

const OutputCase kOutputCases[] = {
    {"PdfOntoTheDatabase", evaporator({"--pdf", "<program>/TAV1.db"}), Setting::Plain, 2,
     "--pdf: <program>/TAV1.db is the product database in use; it is never written"},
    {"PdfOntoASymbolicLinkToTheDatabase", evaporator({"--pdf", "<work>/db-link.pdf"}),
     Setting::Plain, 2,
     "--pdf: <work>/db-link.pdf is the product database in use; it is never written"},
    {"PdfOntoAHardLinkToTheDatabase", evaporator({"--pdf", "<work>/db-hard.pdf"}), Setting::Plain,
     2, "--pdf: <work>/db-hard.pdf is the product database in use; it is never written"},
    {"PdfOntoTheDatabaseOption",
     evaporator({"--database", "<work>/other.db", "--pdf", "<work>/other.db"}), Setting::Plain, 2,
     "--pdf: <work>/other.db is the product database in use; it is never written"},
    {"SummaryOntoTheDatabase", batch({"<work>/rows.csv", "--summary", "<program>/TAV1.db"}),
     Setting::Plain, 2,
     "--summary: <program>/TAV1.db is the product database in use; it is never written"},
    {"PdfOntoThePdfModule", evaporator({"--pdf", "<program>/tav-cli-pdf.so"}), Setting::Plain, 2,
     "--pdf: <program>/tav-cli-pdf.so is a file of the program folder; it is never written"},
    {"PdfOntoTheTool", evaporator({"--pdf", "<program>/tav-cli"}), Setting::Plain, 2,
     "--pdf: <program>/tav-cli is a file of the program folder; it is never written"},
    {"PdfOntoAPicture", evaporator({"--pdf", "<program>/PICTURE/no_pic.jpg"}), Setting::Plain, 2,
     "--pdf: <program>/PICTURE/no_pic.jpg is a file of the program folder; it is never written"},
    {"SummaryOntoTheBatchInput", batch({"<work>/rows.csv", "--summary", "<work>/rows.csv"}),
     Setting::Plain, 2,
     "--summary: <work>/rows.csv is the batch's input file; it is never written"},
    {"PdfIntoAMissingFolder", evaporator({"--pdf", "<work>/no/such/sheet.pdf"}), Setting::Plain, 4,
     "The PDF file <work>/no/such/sheet.pdf could not be written: No such file or directory."},
    {"PdfOntoAFolder", evaporator({"--pdf", "<work>"}), Setting::Plain, 4,
     "The PDF file <work> could not be written: "},
    {"PdfUnderAFile", evaporator({"--pdf", "<work>/old.pdf/sheet.pdf"}), Setting::Plain, 4,
     "The PDF file <work>/old.pdf/sheet.pdf could not be written: "},
    {"PdfWithoutThePdfModule", evaporator({"--json", "--pdf", "<work>/sheet.pdf"}),
     Setting::WithoutPdfModule, 4,
     "The PDF file <work>/sheet.pdf could not be written: the PDF writer cannot be loaded."},
    {"ListAndSheetWithoutThePdfModule", evaporator({"--json"}), Setting::WithoutPdfModule, 0, ""},
    {"PdfOntoAFullDisk", evaporator({"--json", "--pdf", "<full>/old.pdf"}), Setting::FullDisk, 4,
     "The PDF file <full>/old.pdf could not be written: No space left on device."},
    {"PdfDirOntoAFullDisk", batch({"<work>/rows.csv", "--select", "--pdf-dir", "<full>/pdfs"}),
     Setting::FullDisk, 4, "<work>/rows.csv line 2: The PDF file <full>/pdfs/"},
    {"SummaryOntoAFullDisk", batch({"<work>/rows.csv", "--summary", "<full>/old.csv"}),
     Setting::FullDisk, 4,
     "the summary <full>/old.csv could not be written: No space left on device"},
    {"SummaryIntoDevFull", batch({"<work>/rows.csv", "--summary", "/dev/full"}), Setting::Plain, 4,
     "the summary /dev/full could not be written: No space left on device"},
    {"StandardOutputIntoDevFull", evaporator({"--json"}), Setting::OutputToDevFull, 4,
     "standard output could not be written: No space left on device"},
    {"BatchStandardOutputIntoDevFull", batch({"<work>/rows.csv"}), Setting::OutputToDevFull, 4,
     "standard output could not be written: No space left on device"},
    // Judged by what the system reaches: a link to a folder followed by "..", /proc/self/cwd.
    {"PdfThroughALinkAndDotDotOntoTheDatabase", evaporator({"--pdf", "<work>/L/../TAV1.db"}),
     Setting::Plain, 2,
     "--pdf: <work>/L/../TAV1.db is the product database in use; it is never written"},
    {"PdfThroughProcSelfCwdOntoTheDatabase", evaporator({"--pdf", "<program-from-cwd>/TAV1.db"}),
     Setting::Plain, 2,
     "--pdf: <program-from-cwd>/TAV1.db is the product database in use; it is never written"},
    {"SummaryThroughALinkAndDotDotOntoTheTool",
     batch({"<work>/rows.csv", "--summary", "<work>/L/../tav-cli"}), Setting::Plain, 2,
     "--summary: <work>/L/../tav-cli is a file of the program folder; it is never written"},
    {"ProjectOutThroughALinkAndDotDotOntoTheDatabase",
     batch({"<work>/rows.csv", "--select", "--project-out", "<work>/L/../TAV1.db"}), Setting::Plain,
     2, "--project-out: <work>/L/../TAV1.db is the product database in use; it is never written"},
    {"ProjectOutOntoTheBatchInput",
     batch({"<work>/rows.csv", "--select", "--project-out", "<work>/rows.csv"}), Setting::Plain, 2,
     "--project-out: <work>/rows.csv is the batch's input file; it is never written"},
    {"ProjectPdfOntoTheProjectFile",
     {str("project"), str("<work>/job.tavproj"), str("--pdf"), str("<work>/job.tavproj")},
     Setting::Plain,
     2,
     "--pdf: <work>/job.tavproj is the project file being read; it is never written"},
    {"ProjectPdfThroughALinkAndDotDotOntoTheDatabase",
     {str("project"), str("<work>/job.tavproj"), str("--pdf"), str("<work>/L/../TAV1.db")},
     Setting::Plain,
     2,
     "--pdf: <work>/L/../TAV1.db is the product database in use; it is never written"},
    {"PdfOntoTheJournalNotThereYet", evaporator({"--pdf", "<program>/TAV1.db-journal"}),
     Setting::Plain, 2,
     "--pdf: <program>/TAV1.db-journal is a file the database engine keeps beside the product "
     "database in use; it is never written"},
    // The capacity chart is an output like every other.
    {"ChartOntoTheDatabase", evaporator({"--chart", "<program>/TAV1.db"}), Setting::Plain, 2,
     "--chart: <program>/TAV1.db is the product database in use; it is never written"},
    {"ChartOntoTheTool", evaporator({"--chart", "<program>/tav-cli"}), Setting::Plain, 2,
     "--chart: <program>/tav-cli is a file of the program folder; it is never written"},
    {"ChartThroughALinkAndDotDotOntoTheDatabase", evaporator({"--chart", "<work>/L/../TAV1.db"}),
     Setting::Plain, 2,
     "--chart: <work>/L/../TAV1.db is the product database in use; it is never written"},
    {"ChartDirIsTheProgramFolder", batch({"<work>/rows.csv", "--chart-dir", "<program>"}),
     Setting::Plain, 2, "is a new name in the program folder; it is never written"},
    {"ChartOntoAFullDisk", evaporator({"--json", "--chart", "<full>/old.pdf"}), Setting::FullDisk,
     4, "The chart file <full>/old.pdf could not be written: No space left on device."},
    {"ChartWithoutThePdfModule", evaporator({"--json", "--chart", "<work>/chart.svg"}),
     Setting::WithoutPdfModule, 4,
     "The chart file <work>/chart.svg could not be written: the chart writer cannot be loaded."},
    {"PdfAsANewNameInTheProgramFolder", evaporator({"--pdf", "<program>/sheet.pdf"}),
     Setting::Plain, 2,
     "--pdf: <program>/sheet.pdf is a new name in the program folder; it is never written"},
    {"PdfIntoAPipeNamedDevStdout", evaporator({"--pdf", "/dev/stdout"}),
     Setting::PdfOnStandardOutput, 0, ""},
    {"PdfIntoAPipeNamedDash", evaporator({"--pdf", "-"}), Setting::PdfOnStandardOutput, 0, ""},
    {"PdfAppendedToStandardOutput", evaporator({"--pdf", "/dev/stdout"}),
     Setting::AppendToStandardOutput, 0, ""},
    {"PdfBeyondTheFileSizeLimit", evaporator({"--pdf", "<work>/old.pdf"}), Setting::FileSizeLimit,
     4, "The PDF file <work>/old.pdf could not be written: File too large."},
    {"SigtermWhileABatchWrites",
     batch({"<work>/many.csv", "--select", "--pdf-dir", "<work>/pdfs", "--summary",
            "<work>/old.csv"}),
     Setting::SignalAtFirstPdf, -1, "", SIGTERM},
    {"SigintWhileABatchWrites",
     batch({"<work>/many.csv", "--select", "--pdf-dir", "<work>/pdfs", "--summary",
            "<work>/old.csv"}),
     Setting::SignalAtFirstPdf, -1, "", SIGINT},
    {"SigquitWhileABatchWrites",
     batch({"<work>/many.csv", "--select", "--pdf-dir", "<work>/pdfs", "--summary",
            "<work>/old.csv"}),
     Setting::SignalAtFirstPdf, -1, "", SIGQUIT},
    {"Sigusr1WhileABatchWrites",
     batch({"<work>/many.csv", "--select", "--pdf-dir", "<work>/pdfs", "--summary",
            "<work>/old.csv"}),
     Setting::SignalAtFirstPdf, -1, "", SIGUSR1},
    {"SigalrmWhileABatchWrites",
     batch({"<work>/many.csv", "--select", "--pdf-dir", "<work>/pdfs", "--summary",
            "<work>/old.csv"}),
     Setting::SignalAtFirstPdf, -1, "", SIGALRM},
};

// Makes a separate test of each row, so a new case needs only a new row. SetUp and TearDown run
// around each one.
INSTANTIATE_TEST_SUITE_P(Outputs, HostileOutputTest, ::testing::ValuesIn(kOutputCases),
                         tav::test::CaseName());

// A PDF that could not be written: the JSON says so with a null report, in a single run and in a
// batch row, and the file stays as it was.
TEST(FailedPdfTest, TheJsonHasANullReportAndTheMessage) {
    tav::test::FullFileSystem disk;
    TAV_SKIP_UNLESS_MOUNTED(disk);
    // Nothing is put on the disk first, so here the target is a new file, where the table's
    // full-disk rows for a single PDF aim at an existing one.
    disk.fill();
    const QString database = tav::test::sampleDatabase();
    const ToolRun single = runTool({str("evaporator"), str("--select"), str("--json"), str("--pdf"),
                                    disk.filePath(str("sheet.pdf")), str("--database"), database});
    EXPECT_EQ(single.exitCode, 4);
    EXPECT_TRUE(single.json()[str("report")].isNull());
    // The end of the message, from the path onwards. The same text must close the last JSON
    // message and appear on standard error, so the two reports cannot drift apart.
    const QString failure = QDir::toNativeSeparators(disk.filePath(str("sheet.pdf"))) +
                            str(" could not be written: No space left on device.");
    EXPECT_TRUE(single.json()[str("messages")].toArray().last().toString().endsWith(failure));
    EXPECT_TRUE(single.err.contains(failure.toUtf8()));
    // Not even an empty or partial file may remain under the target's name.
    EXPECT_FALSE(QFileInfo::exists(disk.filePath(str("sheet.pdf"))));

    QTemporaryDir folder;
    // The input lies in an ordinary temporary folder, as the full disk has no room for it. One
    // data row means one line of JSON.
    put(folder.filePath(str("rows.csv")), "id,path\nroom,evaporator\n");
    const ToolRun rows = runTool({str("batch"), folder.filePath(str("rows.csv")), str("--select"),
                                  str("--pdf-dir"), disk.path(), str("--database"), database});
    EXPECT_EQ(rows.exitCode, 4);
    // ASSERT, because first() below must not be called on an empty list.
    ASSERT_EQ(rows.jsonLines().size(), 1);
    const QJsonObject row = rows.jsonLines().first();
    // The row is const, so a missing key would read as undefined, which isNull() does not accept;
    // the key must be present and hold null.
    EXPECT_TRUE(row[str("report")].isNull());
    // Only the reason is compared, because the tool picks the file name within --pdf-dir.
    EXPECT_TRUE(row[str("messages")].toArray().last().toString().contains(
        str("could not be written: No space left on device.")));
}

}  // namespace
