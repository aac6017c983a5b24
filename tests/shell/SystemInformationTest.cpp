/*
 * Checks how a system information program is found and started: the cut of raw registry data to
 * its text, the lookup of one value, and the choice between a registered path, MSINFO32.EXE in a
 * registered folder and a configured program. The StartSysInfo tests pass in an in-memory registry
 * and a starter that only records, so they start no real program. They fill the registry first,
 * then call StartSysInfo, then compare the recorded programs and the message texts. The last two
 * tests leave the fakes behind and use a real process start and QSettings.
 */
#include "ShellFixtures.h"
#include "SystemInformation.h"
#include "SystemRegistry.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace tav {
namespace {

// Marks a value as something other than kRegistryText in the tests where the type alone must rule
// it out.
constexpr quint32 kDword = 4;
// A second root, used to show that a value stored under one root does not answer a query for
// another.
constexpr quint32 kHkeyCurrentUser = 0x80000001;

const QString kMsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// The data at the front of a 1024-byte buffer of NULs, as the registry fills it.
QByteArray registryBuffer(const QByteArray& data) {
    // The replaced stretch is as long as the data, so the buffer keeps its 1024 bytes for data up
    // to that length; longer data would make it grow.
    QByteArray buffer(1024, '\0');
    buffer.replace(0, data.size(), data);
    return buffer;
}

// ---- the text of a registry value -------------------------------------------------------------

struct TrimRow {
    const char* name;
    QByteArray data;
    // Given apart from the data so that the two can disagree: 3 for the six bytes of "abcdef", or
    // 5000 for a buffer of 1024.
    quint32 size;
    QByteArray kept;
};

// GoogleTest finds this overload through the row's namespace and prints the name in place of a
// dump of the row's bytes.
void PrintTo(const TrimRow& row, std::ostream* out) {
    *out << row.name;
}

class RegistryTextDataTest : public ::testing::TestWithParam<TrimRow> {};

TEST_P(RegistryTextDataTest, KeepsTheTextWithoutItsClosingNul) {
    EXPECT_EQ(registryTextData(registryBuffer(GetParam().data), GetParam().size), GetParam().kept);
}

// "C:\msinfo32.exe" has 15 characters, so size 16 counts its closing NUL and 15 bytes are kept.
// Rows with a NUL inside give QByteArray an explicit length, because its constructor would
// otherwise stop at the first NUL. Size 5000 is held to the 1024 bytes of the buffer; the last of
// them is a NUL and goes, which leaves 'x' and 1022 NULs.
INSTANTIATE_TEST_SUITE_P(
    Values, RegistryTextDataTest,
    ::testing::Values(
        TrimRow{"EndsWithNul", QByteArray("C:\\msinfo32.exe\0", 16), 16, "C:\\msinfo32.exe"},
        TrimRow{"EndsWithoutNul", "C:\\Tools", 8, "C:\\Tools"},
        TrimRow{"OnlyTheLastNulGoes", QByteArray("ab\0\0", 4), 4, QByteArray("ab\0", 3)},
        TrimRow{"SizeShorterThanText", "abcdef", 3, "abc"},
        TrimRow{"OnlyANul", QByteArray("\0", 1), 1, ""}, TrimRow{"Empty", "", 0, ""},
        TrimRow{"SizeBeyondTheBuffer", "x", 5000, QByteArray(1023, '\0').prepend('x').left(1023)}),
    tav::test::CaseName());

// ---- GetKeyValue ------------------------------------------------------------------------------

// A registry holding the values given to it.
class FakeRegistry final : public SystemRegistry {
public:
    // The stored size is the length of the data, not the 1024 of the padded buffer. Adding the
    // same root, key and name again replaces the earlier value.
    void add(quint32 root, const QString& key, const QString& name, quint32 type,
             const QByteArray& data) {
        m_values.insert(id(root, key, name),
                        {type, registryBuffer(data), static_cast<quint32>(data.size())});
    }
    void addText(quint32 root, const QString& key, const QString& name, const QString& text) {
        // The closing NUL is part of the data and so of its size: "x" is stored with size 2.
        add(root, key, name, kRegistryText, text.toLocal8Bit() + '\0');
    }

    // A missing key and a missing name give the same empty answer.
    std::optional<RegistryValue> read(quint32 root, const QString& key,
                                      const QString& name) const override {
        const auto found = m_values.constFind(id(root, key, name));
        if (found == m_values.constEnd())
            return std::nullopt;
        return *found;
    }

private:
    // Joins the three parts into one hash key, such as "2147483649|SOFTWARE\...|PATH" for
    // kHkeyCurrentUser. The comparison is case-sensitive, unlike that of the Windows registry, so
    // tests must spell keys and names exactly as the code under test does.
    static QString id(quint32 root, const QString& key, const QString& name) {
        return QString::number(root) + u'|' + key + u'|' + name;
    }
    QHash<QString, RegistryValue> m_values;
};

TEST(GetKeyValue, ReadsATextValue) {
    FakeRegistry registry;
    registry.addText(kHkeyLocalMachine, kMsinfoKey, QStringLiteral("PATH"),
                     QStringLiteral("C:\\Program Files\\msinfo32.exe"));
    // Starts non-empty to prove that the call overwrites what the caller had in it.
    QString value = QStringLiteral("stale");
    EXPECT_TRUE(
        GetKeyValue(registry, kHkeyLocalMachine, kMsinfoKey, QStringLiteral("PATH"), value));
    EXPECT_EQ(value, QStringLiteral("C:\\Program Files\\msinfo32.exe"));
}

TEST(GetKeyValue, AnyOtherValueGivesAnEmptyTextAndFalse) {
    FakeRegistry registry;
    // Sits exactly where the first query looks, so only its type can make that query fail.
    registry.add(kHkeyLocalMachine, kMsinfoKey, QStringLiteral("PATH"), kDword,
                 QByteArray("\x01\x00\x00\x00", 4));
    // The right key and name under the wrong root: a lookup that ignored the root would find this
    // text.
    registry.addText(kHkeyCurrentUser, kMsinfoKey, QStringLiteral("PATH"), QStringLiteral("x"));
    struct Query {
        quint32 root;
        QString key;
        QString name;
    };
    const Query queries[] = {
        {kHkeyLocalMachine, kMsinfoKey, QStringLiteral("PATH")},    // a number, not a text
        {kHkeyLocalMachine, kMsinfoKey, QStringLiteral("Path2")},   // no such value
        {kHkeyLocalMachine, kLocationKey, QStringLiteral("PATH")},  // no such key
    };
    for (const Query& query : queries) {
        SCOPED_TRACE(QString(query.key + u' ' + query.name).toStdString());
        QString value = QStringLiteral("stale");
        EXPECT_FALSE(GetKeyValue(registry, query.root, query.key, query.name, value));
        EXPECT_TRUE(value.isEmpty());
    }
}

TEST(GetKeyValue, FindsNothingWhereTheSystemHasNoRegistry) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has a registry";
#else
    QString value = QStringLiteral("stale");
    EXPECT_FALSE(GetKeyValue(systemRegistry(), kHkeyLocalMachine, kMsinfoKey,
                             QStringLiteral("PATH"), value));
    EXPECT_TRUE(value.isEmpty());
#endif
}

// ---- StartSysInfo -----------------------------------------------------------------------------

// Records the programs it is asked to start; starts them or fails as told.
class RecordingStarter final : public ProgramStarter {
public:
    // Records the program before answering, so a start that fails still shows up in the list.
    bool start(const QString& program) override {
        started << program;
        return succeeds;
    }
    QStringList started;
    bool succeeds = true;
};

// GoogleTest builds a new fixture for each test, so the registry and the list of started programs
// begin empty.
class StartSysInfoTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a usable folder.
    void SetUp() override { ASSERT_TRUE(toolsFolder.isValid()); }

    void registerPath(const QString& path) {
        registry.addText(kHkeyLocalMachine, kMsinfoKey, QStringLiteral("PATH"), path);
    }
    void registerLocation(const QString& folder) {
        registry.addText(kHkeyLocalMachine, kLocationKey, QStringLiteral("MSINFO"), folder);
    }
    // An empty file is enough, since the tests only need it to exist. The path is built with the
    // native separator because the tests compare it as a string with the one that was started.
    QString installMsinfo32() {
        const QString program =
            toolsFolder.path() + QDir::separator() + QStringLiteral("MSINFO32.EXE");
        QFile file(program);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return program;
    }

    FakeRegistry registry;
    RecordingStarter starter;
    QTemporaryDir toolsFolder;
    test::CollectedMessages messages;
};

// With all three sources present, this fixes their order: the PATH value wins over the shared
// tools folder and the configured program.
TEST_F(StartSysInfoTest, StartsTheProgramOfThePathValue) {
    registerPath(QStringLiteral("C:\\Tools\\msinfo.exe"));
    registerLocation(toolsFolder.path());
    installMsinfo32();
    StartSysInfo(registry, starter, QStringLiteral("configured"));
    EXPECT_EQ(starter.started, QStringList{QStringLiteral("C:\\Tools\\msinfo.exe")});
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(StartSysInfoTest, ElseStartsMsinfo32InTheSharedToolsLocation) {
    registerLocation(toolsFolder.path());
    const QString program = installMsinfo32();
    StartSysInfo(registry, starter, {});
    EXPECT_EQ(starter.started, QStringList{program});
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A number under PATH counts as no value at all, so the search goes on to the shared tools folder.
TEST_F(StartSysInfoTest, APathValueThatIsNotATextDoesNotCount) {
    registry.add(kHkeyLocalMachine, kMsinfoKey, QStringLiteral("PATH"), kDword,
                 QByteArray("\x01\x00\x00\x00", 4));
    registerLocation(toolsFolder.path());
    const QString program = installMsinfo32();
    StartSysInfo(registry, starter, {});
    EXPECT_EQ(starter.started, QStringList{program});
}

// A registered folder is not enough: without the file in it the starter is not even asked.
TEST_F(StartSysInfoTest, AMissingMsinfo32IsUnavailable) {
    registerLocation(toolsFolder.path());
    StartSysInfo(registry, starter, {});
    EXPECT_TRUE(starter.started.isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{kUnavailable});
}

TEST_F(StartSysInfoTest, NothingRegisteredAndNothingConfiguredIsUnavailable) {
    StartSysInfo(registry, starter, {});
    EXPECT_TRUE(starter.started.isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{kUnavailable});
}

TEST_F(StartSysInfoTest, WithNothingRegisteredStartsTheConfiguredProgram) {
    registerLocation(toolsFolder.path());  // no MSINFO32.EXE there
    StartSysInfo(registry, starter, QStringLiteral("/usr/bin/hardinfo"));
    EXPECT_EQ(starter.started, QStringList{QStringLiteral("/usr/bin/hardinfo")});
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The first call fails on the PATH value, the second on the configured program, with an empty
// registry. Both results add up in the same lists: one attempt and one message per call.
TEST_F(StartSysInfoTest, AProgramThatCannotStartIsUnavailable) {
    starter.succeeds = false;
    registerPath(QStringLiteral("C:\\Tools\\msinfo.exe"));
    StartSysInfo(registry, starter, {});
    StartSysInfo(FakeRegistry(), starter, QStringLiteral("/nowhere/sysinfo"));
    EXPECT_EQ(starter.started, QStringList({QStringLiteral("C:\\Tools\\msinfo.exe"),
                                            QStringLiteral("/nowhere/sysinfo")}));
    EXPECT_EQ(messages.texts(), QStringList({kUnavailable, kUnavailable}));
}

TEST_F(StartSysInfoTest, IsUnavailableInTheProgramLanguage) {
    // Must be set before the call, and stay alive through it, for the message to come out in
    // German.
    const test::ScopedProgramLanguage german(Language::German);
    StartSysInfo(registry, starter, {});
    EXPECT_EQ(messages.texts(), QStringList{test::str("Systeminformationen sind zurzeit nicht "
                                                      "verfügbar")});
}

TEST(DetachedProgramStarter, ReportsWhetherTheProgramStarted) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DetachedProgramStarter starter;
    // The path lies in a fresh temporary folder, so nothing can exist there.
    EXPECT_FALSE(starter.start(folder.filePath(QStringLiteral("no-such-program"))));
    EXPECT_FALSE(starter.start({}));
#ifndef Q_OS_WIN
    EXPECT_TRUE(starter.start(QStringLiteral("/bin/true")));
#endif
}

TEST(SystemInfoProgramSetting, IsReadFromTheProgramsSettings) {
    // Has to come before the first read, so that neither the read nor the write below reaches the
    // user's own settings.
    test::ScopedSettingsFolder settingsFolder;
    EXPECT_TRUE(systemInfoProgramSetting().isEmpty());
    QSettings().setValue(QStringLiteral("about/systemInfoProgram"), QStringLiteral("/opt/sysinfo"));
    EXPECT_EQ(systemInfoProgramSetting(), QStringLiteral("/opt/sysinfo"));
}

}  // namespace
}  // namespace tav
