// The help and usage of tav-cli as a new user meets them: where each way of asking for help
// prints, its exit status, the program's name (not its path) in the usage lines, and the
// allowed values and defaults in the user's regional number format.

#include "TestSupport.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

namespace {

using tav::test::runTool;

using tav::test::str;

// Starts the tool as a separate run for each check and compares its exit status and printed text
// with what is expected. A table of command lines feeds one parameterised test, which picks the
// stream to read from the table row. A second one compares two spellings of the same request with
// each other, so it holds no help text of its own. The plain tests look for fragments inside
// longer help texts. No state passes from one test to another, so they can run in any order.
struct HelpCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    bool onStandardOutput;  // else on standard error, with nothing on standard output
    // Compared as a prefix, so it may stop short of the line's end: "tav-cli 2." accepts whatever
    // follows the major version.
    const char* firstLine;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failure would show the raw bytes of the struct.
void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpTest, PrintsWhereAndWhatAUserExpects) {
    const HelpCase& c = GetParam();
    const tav::test::ToolRun run = runTool(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.constData();
    const QByteArray& shown = c.onStandardOutput ? run.out : run.err;
    EXPECT_TRUE(shown.startsWith(c.firstLine)) << shown.left(300).constData();
    if (!c.onStandardOutput) {
        EXPECT_TRUE(run.out.isEmpty());
    }
    // The prefix check above covers only the start of the output; this one searches all of it, for
    // instance usage lines further down.
    EXPECT_FALSE(shown.contains(TAV_CLI_PATH)) << "the usage names the program by its path";
}

// Help that was asked for is a success: status 0, on standard output. A command line that cannot
// be run gives status 2 and standard error. NoArguments belongs to the second group although it
// shows the same usage text as --help.
const HelpCase kHelpCases[] = {
    {"LongHelp", {str("--help")}, 0, true, "Usage: tav-cli COMMAND [options]\n"},
    {"ShortHelp", {str("-h")}, 0, true, "Usage: tav-cli COMMAND [options]\n"},
    {"HelpCommand", {str("help")}, 0, true, "Usage: tav-cli COMMAND [options]\n"},
    {"NoArguments", {}, 2, false, "Usage: tav-cli COMMAND [options]\n"},
    {"EvaporatorHelp",
     {str("evaporator"), str("--help")},
     0,
     true,
     "Usage: tav-cli evaporator [options]\n"},
    {"CondenserShortHelp",
     {str("condenser"), str("-h")},
     0,
     true,
     "Usage: tav-cli condenser [options]\n"},
    {"EvaporatorHelpAll",
     {str("evaporator"), str("--help-all")},
     0,
     true,
     "Usage: tav-cli evaporator [options]\n"},
    {"BatchHelp", {str("batch"), str("--help")}, 0, true, "Usage: tav-cli batch FILE [options]\n"},
    {"HelpOfBatch", {str("help"), str("batch")}, 0, true, "Usage: tav-cli batch FILE [options]\n"},
    {"Version", {str("--version")}, 0, true, "tav-cli 2."},
    {"UnknownCommand", {str("pump")}, 2, false, "tav-cli: there is no command \"pump\""},
    {"HelpOfUnknownCommand",
     {str("help"), str("pump")},
     2,
     false,
     "tav-cli: there is no command \"pump\""},
    {"UnknownOption",
     {str("condenser"), str("--bogus")},
     2,
     false,
     "tav-cli: Unknown option 'bogus'."},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, HelpTest, ::testing::ValuesIn(kHelpCases),
                         tav::test::CaseName());

class HelpOfACommand : public ::testing::TestWithParam<const char*> {};

// Neither text is spelled out here, so the wording of the help can change without touching this
// test, as long as both ways change together.
TEST_P(HelpOfACommand, EqualsItsHelpOption) {
    const tav::test::ToolRun asked = runTool({str("help"), str(GetParam())});
    const tav::test::ToolRun option = runTool({str(GetParam()), str("--help")});
    EXPECT_EQ(asked.out, option.out);
    EXPECT_EQ(asked.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, HelpOfACommand,
                         ::testing::Values("evaporator", "condenser", "batch", "project"),
                         tav::test::PrintedName());

TEST(HelpCommandTest, OverviewListsTheCommandsAndWhereTheJsonIsDocumented) {
    const QString overview = QString::fromUtf8(runTool({str("--help")}).out);
    // The two leading blanks tie a match to an indented entry of the command list; the bare word
    // could also turn up in running text.
    for (const char* line : {"  evaporator [options]", "  condenser [options]", "  batch FILE",
                             "  project FILE", "  help [COMMAND]", "README.md, section"})
        EXPECT_TRUE(overview.contains(str(line))) << line;
}

TEST(HelpCommandTest, OptionsShowAllowedValuesAndDefaultsInTheRegionalFormat) {
    // Qt wraps long descriptions: compare with single blanks.
    const QString english =
        QString::fromUtf8(runTool({str("help"), str("evaporator")}).out).simplified();
    EXPECT_TRUE(english.contains(str("Refrigerant: R134a, R507, R22, R404a. Default: R404a.")))
        << english.toStdString();
    EXPECT_TRUE(english.contains(str("Default: 20.0.")));
    EXPECT_TRUE(english.contains(str("Default: -5.0.")));
    EXPECT_TRUE(english.contains(str("decimal separator \".\"")));

    // The same command under a German locale: the defaults change from 20.0 to 20,0 and from -5.0
    // to -5,0.
    const QString german =
        QString::fromUtf8(runTool({str("help"), str("evaporator")}, str("de_DE.UTF-8")).out)
            .simplified();
    EXPECT_TRUE(german.contains(str("Default: 20,0."))) << german.toStdString();
    EXPECT_TRUE(german.contains(str("Default: -5,0.")));
    EXPECT_TRUE(german.contains(str("decimal separator \",\"")));

    const QString condenser =
        QString::fromUtf8(runTool({str("help"), str("condenser")}).out).simplified();
    EXPECT_TRUE(
        condenser.contains(str("Altitude in metres: 0, 50, 100, 200, 300, 500. Default: 0.")))
        << condenser.toStdString();
    // The ambient values are shown as a range, while the altitudes above, whose steps are uneven,
    // are named one by one.
    EXPECT_TRUE(condenser.contains(str("Ambient temperature in degC: 25 to 50. Default: 35.")));
}

}  // namespace
