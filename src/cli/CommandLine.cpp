/*
 * Builds the option sets of the evaporator, condenser, batch and project commands, makes their
 * help texts, and turns a parsed command line into a Duty, a language and a database file name.
 * The same functions add the options for a run and for the help text: each option carries a
 * function for its description, and addOption() calls it only while commandHelp() has
 * describingOptions set. The reading functions at the end expect a parser that already has the
 * command's options and has parsed its arguments. They report bad input by throwing UsageError.
 * Texts are translated at the moment they are made, so the translator and the default QLocale must
 * be in place before they are asked for.
 */
#include "CommandLine.h"

#include "Batch.h"
#include "CommandRun.h"
#include "DatabaseSettings.h"
#include "PowerSupplies.h"
#include "Quantity.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>

#include <functional>

namespace tav::cli {

namespace {

// The texts of the tool's command line, in the program's language when they are made.
struct Texts {
    // Gives tr() the translation context "CommandLine". The translations are looked up under that
    // name, so renaming it would leave these texts untranslated.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The command words, compared exactly and with case. The first two also serve as the path of a
// Duty. The --project option of the printed sheet has the same spelling as kProject but is a
// different thing, so it is written out where it is added and read.
const QString kEvaporator = QStringLiteral("evaporator");
const QString kCondenser = QStringLiteral("condenser");
const QString kBatch = QStringLiteral("batch");
const QString kProject = QStringLiteral("project");

// Without dashes, as QCommandLineOption and the parser's isSet() and value() take it.
// languageOption() and chosenLanguage() have to agree on it.
const QString kLanguage = QStringLiteral("language");

QString listed(const QStringList& items) {
    return items.join(QStringLiteral(", "));
}

// "a number (decimal separator "," or ".")": numbers are read in the user's regional format and
// in the "." form.
QString aNumber() {
    const QString point = QLocale().decimalPoint();
    // Where the region's own separator is the point already, the general text would offer "." or
    // ".".
    if (point == u".")
        return Texts::tr("a number (decimal separator \".\")");
    return Texts::tr("a number (decimal separator \"%1\" or \".\")").arg(point);
}

// One arg() call fills all three places in a single pass, so a "%1" inside an inserted value is
// left as it is; chained calls would replace it. For --row the result is "The current row of the
// list: 0 up to the number of rows less 1. Default: 0."
QString described(const QString& what, const QString& allowed, const QString& fallback) {
    return Texts::tr("%1: %2. Default: %3.").arg(what, allowed, fallback);
}

QString anyText() {
    return Texts::tr("any text");
}

// An option's value name and how its description is made: only the help text needs it (it lists
// the allowed values), so a run parses its command line without making any.
struct OptionHelp {
    // Needed in a run as well: QCommandLineOption takes a value only when it has a value name.
    // Without "KW", the 12 in "--capacity 12" would be read as a separate argument.
    QString valueName;  // empty for a flag
    // Empty when the function asked does not know the option. dutyOptionHelp() tests this field
    // and not valueName, because a flag has no value name either.
    std::function<QString()> description;
};

// Set while the options are added for the help text.
thread_local bool describingOptions = false;

// The help of an evaporator option, or an empty OptionHelp for a name that is not the evaporator's
// own. The descriptions run after this function has returned, so they capture the defaults by
// value; a capture by reference would dangle. The defaults come from
// EvaporatorOptions::defaults(), so the help follows a change made there.
OptionHelp evaporatorHelp(const QString& option) {
    const EvaporatorOptions d = EvaporatorOptions::defaults();
    // A function and not a finished text, so that nothing is translated until a description is
    // really made. The lambdas that use it hold their own copy.
    const auto temperature = [] {
        return Texts::tr("%1, typed over the default as on the screen").arg(aNumber());
    };
    if (option == QLatin1String("capacity"))
        return {QStringLiteral("KW"), [=] {
                    return described(Texts::tr("Required capacity in kW"), aNumber(), d.capacity);
                }};
    if (option == QLatin1String("refrigerant"))
        return {QStringLiteral("R"), [=] {
                    return described(Texts::tr("Refrigerant"), listed(evaporator::refrigerants()),
                                     d.refrigerant);
                }};
    if (option == QLatin1String("fin"))
        return {QStringLiteral("FIN"), [=] {
                    return described(
                        Texts::tr("Fin material"),
                        Texts::tr("%1 or any other text").arg(listed(evaporator::finMaterials())),
                        d.fin);
                }};
    if (option == QLatin1String("evaporating"))
        return {QStringLiteral("T"), [=] {
                    return described(Texts::tr("Evaporating temperature in degC"), temperature(),
                                     d.evaporating);
                }};
    if (option == QLatin1String("air-inlet"))
        return {QStringLiteral("T"), [=] {
                    return described(Texts::tr("Air-inlet temperature in degC"), temperature(),
                                     d.airInlet);
                }};
    // The range 30 to 55 is only words here: this function checks nothing, and a change of the
    // limits has to be carried into this text and its translations by hand.
    if (option == QLatin1String("condensing"))
        return {QStringLiteral("T"), [=] {
                    return described(Texts::tr("Condensing temperature in degC"),
                                     Texts::tr("%1; Calculate accepts 30 to 55").arg(aNumber()),
                                     d.condensing);
                }};
    if (option == QLatin1String("power"))
        return {QStringLiteral("P"), [=] {
                    return described(Texts::tr("Power supply frequency"), listed(powerSupplies()),
                                     d.power);
                }};
    // defrostNames() is passed on as one finished text, unlike the lists that go through listed().
    // The default is a value of its own type and has to be turned into its name first.
    if (option == QLatin1String("defrost"))
        return {QStringLiteral("D"), [=] {
                    return described(Texts::tr("Defrost"), evaporator::defrostNames(),
                                     evaporator::defrostName(d.defrost));
                }};
    // The empty value name makes this a switch for the parser. isFlag() has to say the same of it,
    // because dutyFromCommandLine() relies on isFlag() to store "1" where the parser has no value
    // to give.
    if (option == QLatin1String("drain-tray"))
        return {QString(), [=] {
                    return described(Texts::tr("Double insulated drain tray"),
                                     Texts::tr("on when given"), Texts::tr("off"));
                }};
    if (option == QLatin1String("klixon"))
        return {QString(), [=] {
                    return described(Texts::tr("Heater Klixon"),
                                     Texts::tr("on when given, with --defrost electric only"),
                                     Texts::tr("off"));
                }};
    return {};
}

// Works as evaporatorHelp() does, with the condenser's defaults and lists: values are captured by
// copy, and an empty result sends dutyOptionHelp() on to commonHelp().
OptionHelp condenserHelp(const QString& option) {
    const CondenserOptions d = CondenserOptions::defaults();
    if (option == QLatin1String("capacity"))
        return {QStringLiteral("KW"), [=] {
                    return described(Texts::tr("Required capacity in kW"), aNumber(), d.capacity);
                }};
    if (option == QLatin1String("refrigerant"))
        return {QStringLiteral("R"), [=] {
                    return described(Texts::tr("Refrigerant"), listed(condenser::refrigerants()),
                                     d.refrigerant);
                }};
    // Here the listed materials are given as the whole choice, while the evaporator's text also
    // admits any other text.
    if (option == QLatin1String("fin"))
        return {QStringLiteral("FIN"), [=] {
                    return described(Texts::tr("Fin material"), listed(condenser::finMaterials()),
                                     d.fin);
                }};
    if (option == QLatin1String("condensing"))
        return {QStringLiteral("T"), [=] {
                    return described(Texts::tr("Condensing temperature in degC"), aNumber(),
                                     d.condensing);
                }};
    // Only the two ends of the list are shown. The text is right as long as the list runs from the
    // lowest to the highest temperature, and constFirst() and constLast() need at least one entry.
    if (option == QLatin1String("ambient"))
        return {QStringLiteral("T"), [=] {
                    return described(Texts::tr("Ambient temperature in degC"),
                                     Texts::tr("%1 to %2")
                                         .arg(condenser::ambientTemperatures().constFirst(),
                                              condenser::ambientTemperatures().constLast()),
                                     d.ambient);
                }};
    if (option == QLatin1String("altitude"))
        return {QStringLiteral("M"), [=] {
                    return described(Texts::tr("Altitude in metres"),
                                     listed(condenser::altitudes()), d.altitude);
                }};
    if (option == QLatin1String("power"))
        return {QStringLiteral("P"), [=] {
                    return described(Texts::tr("Power supply frequency"), listed(powerSupplies()),
                                     d.power);
                }};
    return {};
}

// The options both paths share: single-unit mode and the current row.
OptionHelp commonHelp(const QString& option) {
    if (option == QLatin1String("model"))
        return {QStringLiteral("M"), [=] {
                    return described(Texts::tr("Single-unit mode with this model"),
                                     Texts::tr("a model of the product database"),
                                     Texts::tr("off, a capacity window is listed"));
                }};
    if (option == QLatin1String("supply"))
        return {QStringLiteral("S"), [=] {
                    return described(
                        Texts::tr("Single-unit mode: the power supply, with --model only"),
                        Texts::tr("any text, \"%\" matches any characters"),
                        Texts::tr("the model's first supply at the frequency"));
                }};
    // Rows count from 0: with five rows in the list, the values are 0 to 4.
    if (option == QLatin1String("row"))
        return {QStringLiteral("N"), [=] {
                    return described(Texts::tr("The current row of the list"),
                                     Texts::tr("0 up to the number of rows less 1"),
                                     QStringLiteral("0"));
                }};
    if (option == QLatin1String("select"))
        return {QString(), [=] {
                    return described(Texts::tr("SELECT on the list: open the data sheet of "
                                               "the current row"),
                                     Texts::tr("on when given"), Texts::tr("off"));
                }};
    return {};
}

// Asks the path's own function first and commonHelp() second, so an entry of the path wins over a
// shared one of the same name. A path other than "evaporator" is taken as the condenser.
OptionHelp dutyOptionHelp(const QString& path, const QString& option) {
    OptionHelp help = path == kEvaporator ? evaporatorHelp(option) : condenserHelp(option);
    // Each name that dutyOptionNames() returns needs an entry in one of these functions. A name
    // without one would have no value name, which makes it a switch in a run, and in the help
    // addOption() would call an empty std::function, which throws std::bad_function_call.
    return help.description ? help : commonHelp(option);
}

// The one place that decides whether a description is made. In a run the parser gets an empty
// description but the same name and value name, so parsing does not differ from what the help
// shows. The parser refuses a name it already has, so names must be unique within one command,
// including those from dutyOptionNames().
void addOption(QCommandLineParser& parser, const QString& name, const OptionHelp& help) {
    const QString description = describingOptions ? help.description() : QString();
    parser.addOption(QCommandLineOption(name, description, help.valueName));
}

// Every command takes this option, and databaseOption() reads it back under the same name.
void addDatabaseOption(QCommandLineParser& parser) {
    addOption(parser, QStringLiteral("database"),
              {QStringLiteral("FILE"), [=] {
                   return described(Texts::tr("The product database"), Texts::tr("a file name"),
                                    Texts::tr("TAV1.db in the program folder"));
               }});
}

// Printing the data sheet, with --select or --model.
void addPrintOptions(QCommandLineParser& parser) {
    addOption(parser, QStringLiteral("pdf"),
              {QStringLiteral("FILE"), [=] {
                   return described(
                       Texts::tr("Print the data sheet into a PDF file, with --select or --model"),
                       Texts::tr("a file name"), Texts::tr("no PDF"));
               }});
    addOption(parser, QStringLiteral("project"), {QStringLiteral("TEXT"), [=] {
                                                      return described(
                                                          Texts::tr("Project on the printed sheet"),
                                                          anyText(), Texts::tr("empty"));
                                                  }});
    addOption(parser, QStringLiteral("customer"),
              {QStringLiteral("TEXT"), [=] {
                   return described(Texts::tr("Customer on the printed sheet"), anyText(),
                                    Texts::tr("empty"));
               }});
    addOption(parser, QStringLiteral("extra"),
              {QStringLiteral("TEXT"), [=] {
                   return described(Texts::tr("Extra text on the printed sheet"), anyText(),
                                    Texts::tr("empty"));
               }});
    addOption(parser, QStringLiteral("discount"),
              {QStringLiteral("PERCENT"), [=] {
                   return described(Texts::tr("Discount on the list price in percent"),
                                    Texts::tr("%1; empty counts as 0").arg(aNumber()),
                                    QStringLiteral("0"));
               }});
    // An empty text is a value of its own here. parser.value() is empty as well when the option
    // was not given, so only isSet() tells the two cases apart.
    addOption(parser, QStringLiteral("own-price"),
              {QStringLiteral("TEXT"), [=] {
                   return described(
                       Texts::tr("Key in Your Own Price: print this text as the price"),
                       Texts::tr("any text, empty allowed"), Texts::tr("the list price"));
               }});
}

// The options of one duty. The help lists options in the order they were added, so the order of
// these calls is the order the user reads: the duty itself, printing, the chart, then the database
// and the output form.
void addDutyOptions(QCommandLineParser& parser, const QString& path) {
    for (const QString& option : dutyOptionNames(path))
        addOption(parser, option, dutyOptionHelp(path, option));
    addPrintOptions(parser);
    addOption(parser, QStringLiteral("chart"),
              {QStringLiteral("FILE"), [=] {
                   return described(Texts::tr("Draw the capacity chart of the list (each row's "
                                              "capacity against the required capacity and the "
                                              "window) into a picture: SVG for a name ending in "
                                              ".svg, PNG otherwise"),
                                    Texts::tr("a file name"), Texts::tr("no chart"));
               }});
    addDatabaseOption(parser);
    addOption(parser, QStringLiteral("json"),
              {QString(), [=] {
                   return described(Texts::tr("Print one JSON object (see the README) in "
                                              "place of the table"),
                                    Texts::tr("on when given"), Texts::tr("off"));
               }});
}

// The texts printed on every sheet, with --project-out or --pdf-dir.
void addProjectTextOptions(QCommandLineParser& parser) {
    // The same names as in addPrintOptions(), worded for many sheets. A command gets one set or
    // the other: in a parser that had both, the second would be refused and its wording lost.
    addOption(parser, QStringLiteral("project"),
              {QStringLiteral("TEXT"), [=] {
                   return described(
                       Texts::tr("Project on the printed sheets, with --project-out or --pdf-dir"),
                       anyText(), Texts::tr("empty"));
               }});
    addOption(parser, QStringLiteral("customer"),
              {QStringLiteral("TEXT"), [=] {
                   return described(
                       Texts::tr("Customer on the printed sheets, with --project-out or --pdf-dir"),
                       anyText(), Texts::tr("empty"));
               }});
    addOption(
        parser, QStringLiteral("extra"),
        {QStringLiteral("TEXT"), [=] {
             return described(
                 Texts::tr("Extra text on the printed sheets, with --project-out or --pdf-dir"),
                 anyText(), Texts::tr("empty"));
         }});
}

// The duties' own options are missing on purpose of the format: a batch takes them from the
// columns of the CSV file, so what stands here holds for the whole run.
void addBatchOptions(QCommandLineParser& parser) {
    addDatabaseOption(parser);
    addOption(parser, QStringLiteral("select"),
              {QString(), [=] {
                   return described(Texts::tr("SELECT on every duty's list: open the data "
                                              "sheet of the current row"),
                                    Texts::tr("on when given"), Texts::tr("off"));
               }});
    addOption(parser, QStringLiteral("pdf-dir"),
              {QStringLiteral("DIR"), [=] {
                   return described(
                       Texts::tr("With --select, print each duty's data sheet into a PDF "
                                 "in this folder, named from its id (or line) and the "
                                 "model code"),
                       Texts::tr("a folder, made when missing"), Texts::tr("none"));
               }});
    // The upper limit comes from kMostJobs, so the help follows a change of it. Nothing here
    // checks the number.
    addOption(parser, QStringLiteral("jobs"),
              {QStringLiteral("N"), [=] {
                   return described(Texts::tr("With --pdf-dir, paint up to N data sheet PDFs at a "
                                              "time, on as many cores; the output keeps the rows' "
                                              "order"),
                                    Texts::tr("a whole number from 1 to %1").arg(kMostJobs),
                                    Texts::tr("the number of cores"));
               }});
    addOption(parser, QStringLiteral("chart-dir"),
              {QStringLiteral("DIR"), [=] {
                   return described(Texts::tr("Draw each listed duty's capacity chart into an SVG "
                                              "file in this folder, named from its id (or line)"),
                                    Texts::tr("a folder, made when missing"), Texts::tr("none"));
               }});
    addOption(parser, QStringLiteral("summary"),
              {QStringLiteral("FILE.csv"), [=] {
                   return described(Texts::tr("Also write a CSV with one line per duty"),
                                    Texts::tr("a file name"), Texts::tr("none"));
               }});
    addOption(parser, QStringLiteral("project-out"),
              {QStringLiteral("FILE.tavproj"), [=] {
                   return described(
                       Texts::tr("With --select, also write a project file with every "
                                 "duty whose data sheet opened as an item, named by its "
                                 "id (else \"Line N\"), of the quantity in the optional "
                                 "quantity column; none when no data sheet opened, "
                                 "leaving an existing file as it was"),
                       Texts::tr("a file name"), Texts::tr("none"));
               }});
    addProjectTextOptions(parser);
    addOption(parser, QStringLiteral("discount"),
              {QStringLiteral("PERCENT"), [=] {
                   return described(Texts::tr("Discount on the list price in percent for every row "
                                              "without a discount or own-price cell, with "
                                              "--project-out or --pdf-dir"),
                                    Texts::tr("%1; empty counts as 0").arg(aNumber()),
                                    QStringLiteral("0"));
               }});
}

// No discount, price or sheet texts among these options: an item is printed with the discount or
// own price that the project file holds for it.
void addProjectOptions(QCommandLineParser& parser) {
    addDatabaseOption(parser);
    addOption(parser, QStringLiteral("json"),
              {QString(), [=] {
                   return described(Texts::tr("Print one JSON object (see the README) in "
                                              "place of one line per item"),
                                    Texts::tr("on when given"), Texts::tr("off"));
               }});
    addOption(parser, QStringLiteral("pdf"),
              {QStringLiteral("FILE"), [=] {
                   return described(Texts::tr("Print the quotation (a cover page, then each item's "
                                              "data sheet) into a PDF file"),
                                    Texts::tr("a file name"), Texts::tr("no PDF"));
               }});
    addOption(parser, QStringLiteral("xlsx"),
              {QStringLiteral("FILE"), [=] {
                   return described(
                       Texts::tr("Write the item list (name, quantity, path, model, "
                                 "supply, duty, capacity, reserve, unit and line price, "
                                 "note) and the total into a spreadsheet"),
                       Texts::tr("a file name"), Texts::tr("none"));
               }});
    addOption(parser, QStringLiteral("csv"),
              {QStringLiteral("FILE"), [=] {
                   return described(
                       Texts::tr("Write the same item list as CSV, numbers in the \".\" "
                                 "form"),
                       Texts::tr("a file name"), Texts::tr("none"));
               }});
}

// Qt prints the description as it stands: break it into lines of at most 79 characters.
QString wrapped(const QString& text) {
    // Counted in QChars and without the line break. The text is wrapped after translation, so the
    // strings in commandDescription() need no breaks of their own, whatever their length in
    // another language.
    constexpr qsizetype kWidth = 79;
    QString out;
    qsizetype lineLength = 0;
    // Splits at spaces only and drops empty parts, so a run of spaces becomes one. A line break
    // inside the text would stay within a word and be counted as part of its length.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. After 70 characters a word of 8 still fits, as 70 +
        // 1 + 8 = 79, while one of 9 makes 80 and starts a new line. The test for a line already
        // begun keeps an overlong word from putting an empty line before itself at the start; such
        // a word stands alone and is not split.
        if (lineLength > 0 && lineLength + 1 + word.size() > kWidth) {
            // The break takes the place of the space, so no line ends in one.
            out += u'\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            out += u' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
    }
    return out;
}

// What the help prints between the usage line and the options. Whatever is not one of the three
// commands tested gets batch's text, so a new command needs its own branch before the last return.
// addCommandOptions() calls this only for commands it knows.
QString commandDescription(const QString& command) {
    if (command == kEvaporator)
        return Texts::tr(
            "Selects unit coolers for one duty, as the evaporator input screen "
            "and the selection list do.");
    if (command == kCondenser)
        return Texts::tr(
            "Selects air-cooled condensers for one duty, as the condenser input "
            "screen and the selection list do.");
    if (command == kProject)
        return Texts::tr(
            "Reopens a project file: runs every item's duty again on the product database, "
            "finds its row again by model and supply, prints it with the item's discount or own "
            "price and compares the printed record with the stored one, column by column. Exit "
            "status: 0 when every item recomputed unchanged, 1 when some item changed or could "
            "not be recomputed, 2 for a usage error or a project file that cannot be read, 3 for "
            "a database error, 4 when the PDF was asked for and not written.");
    // The numbers, not the order in the text, pick the arguments: %2, which comes first, is
    // quantityRule(), and %1 is the list of column names. A translation may move them but must
    // keep both.
    return Texts::tr(
               "Runs one duty per row of a CSV file (\"-\" reads standard input) and prints one "
               "JSON object per row. The header row names the columns: path (evaporator or "
               "condenser), an optional id, an optional quantity (%2, for --project-out), "
               "optional discount (in percent, as the data sheet reads it), own-price (\"Key in "
               "Your Own Price\" with that text) and note (the project item's note) columns for "
               "the printed sheet and --project-out, and any of the options of the two paths "
               "without dashes: %1. An empty cell keeps the default; a switch takes 1 or 0 (yes "
               "or no). "
               "Cells are separated by \",\" or \";\". Exit status: 0 when every duty was handed "
               "over, 1 when some stayed on the input screen, 2 when some rows had usage errors, "
               "3 for a database error, 4 (before 1) when some duty's data sheet PDF or the "
               "project file was not written.")
        .arg(listed(allDutyOptionNames()), quantityRule());
}

}  // namespace

// The breaks and the column alignment are part of this string and it does not go through
// wrapped(), so a translation has to keep its own lines short. The commands are listed by hand: a
// new one has to be added here as well as in addCommandOptions(), commandDescription() and
// usageLine().
QString overviewText() {
    return Texts::
        tr("Usage: tav-cli COMMAND [options]\n"
           "Coil selection from the command line, with the desktop program's own Calculate,\n"
           "selection list and picture rules.\n"
           "\n"
           "Commands:\n"
           "  evaporator [options]  Select unit coolers for one duty.\n"
           "  condenser [options]   Select air-cooled condensers for one duty.\n"
           "  batch FILE [options]  Select for every duty of a CSV file, one JSON object a row.\n"
           "  project FILE [options]\n"
           "                        Recompute the items of a project file on the product\n"
           "                        database and compare them with the stored ones.\n"
           "  help [COMMAND]        Show this overview, or a command's options with their\n"
           "                        allowed values and defaults.\n"
           "\n"
           "Options:\n"
           "  -h, --help            Show this overview.\n"
           "  -v, --version         Show the version.\n"
           "      --language CODE   The language of the texts: %1. Default: the\n"
           "                        environment's; English for JSON output.\n"
           "\n"
           "The JSON output (--json and batch) is described in README.md, section\n"
           "\"The command-line tool\".\n"
           "Exit status: 0 handed over to the list or the data sheet, 1 stayed on the input\n"
           "screen, 2 usage error, 3 product database error, 4 the data sheet was to be\n"
           "printed (--pdf and the other printing options) but nothing was printed.\n")
            .arg(listed(languageCodes()));
}

// Returns false for a command there is not and leaves the parser untouched. It adds neither --help
// nor --language; commandHelp() adds those itself, and another caller that wants them has to do
// the same.
bool addCommandOptions(QCommandLineParser& parser, const QString& command) {
    if (command == kEvaporator || command == kCondenser) {
        addDutyOptions(parser, command);
    } else if (command == kBatch) {
        addBatchOptions(parser);
    } else if (command == kProject) {
        addProjectOptions(parser);
    } else {
        return false;
    }
    // Made in a run too: describingOptions holds back only the descriptions of the options.
    parser.setApplicationDescription(wrapped(commandDescription(command)));
    return true;
}

// Builds a parser only to have Qt lay out its help; no arguments are parsed. For a command there
// is not, addCommandOptions() adds nothing, and the result is the general usage line with just the
// help and language options.
QString commandHelp(const QString& command) {
    // Must be set before the first option is added, because addOption() and languageOption() look
    // at it at that moment and the parser keeps what it got. Being thread_local, it does not touch
    // options added on another thread.
    describingOptions = true;
    // Clears the flag on every way out, also when making a description throws; left set, later
    // runs on this thread would make all the descriptions. The guard needs a name to live until
    // the end of the function. It sets false and does not restore an earlier value, so calls must
    // not be nested.
    const auto describedUntilHere = qScopeGuard([] { describingOptions = false; });
    QCommandLineParser parser;
    parser.addHelpOption();
    addCommandOptions(parser, command);
    parser.addOption(languageOption());
    // Qt's usage line names the program by the path it was started with.
    QString text = parser.helpText();
    // Replaces all before the first line break and keeps the break, so the rest of Qt's text
    // follows unchanged. The parser has no positional arguments declared, so Qt's own line would
    // not mention the command or its FILE either.
    text.replace(0, text.indexOf(u'\n'), usageLine(command));
    return text;
}

// Batch and project need a file name before their options, the two paths do not. Any other word,
// the empty one included, gets the general form.
QString usageLine(const QString& command) {
    if (command == kBatch)
        return Texts::tr("Usage: tav-cli batch FILE [options]");
    if (command == kProject)
        return Texts::tr("Usage: tav-cli project FILE [options]");
    if (command == kEvaporator || command == kCondenser)
        return Texts::tr("Usage: tav-cli %1 [options]").arg(command);
    return Texts::tr("Usage: tav-cli COMMAND [options]");
}

// Returns the option and leaves the adding to the caller, so it fits a parser with or without a
// command's own options.
QCommandLineOption languageOption() {
    // In a run the description is left out, but "CODE" has to stay: without a value name the
    // parser would take "--language" as a switch and its code as a separate argument.
    if (!describingOptions)
        return QCommandLineOption(kLanguage, QString(), QStringLiteral("CODE"));
    return QCommandLineOption(
        kLanguage,
        described(Texts::tr("The language of the texts and of the printed sheets"),
                  listed(languageCodes()),
                  Texts::tr("the environment's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English "
                            "for JSON output")),
        QStringLiteral("CODE"));
}

// Three outcomes: nullopt when the option was not given, which leaves the choice to the caller,
// the language for a known code, and UsageError for the rest. If the option is given more than
// once, the last value counts, as parser.value() returns that one.
std::optional<Language> chosenLanguage(const QCommandLineParser& parser) {
    if (!parser.isSet(kLanguage))
        return std::nullopt;
    const QString value = parser.value(kLanguage);
    if (const std::optional<Language> language = languageOfExactCode(value))
        return language;
    // The option's name is an argument, so a translation cannot alter it. All three places are
    // filled in one pass, so a typed value such as "%3" shows up as typed and is not replaced by
    // the list of codes.
    throw UsageError(
        Texts::tr("%1 %2 is not offered; choose one of: %3")
            .arg(QStringLiteral("--language"), quotedValue(value), listed(languageCodes())));
}

// Collects what was typed and converts nothing: numbers stay text. The path has to be the one the
// parser's options were added for, since its names are asked for again here.
Duty dutyFromCommandLine(const QCommandLineParser& parser, const QString& path) {
    // The texts of the printed sheet's boxes; the duty's own are checked as it runs.
    for (const QString& option : {QStringLiteral("project"), QStringLiteral("customer"),
                                  QStringLiteral("extra"), QStringLiteral("own-price")})
        requireBoxCapacity(QStringLiteral("--") + option, parser.value(option));
    Duty duty;
    duty.path = path;
    // Only options that were given go into the values, so a missing key means "not given" and
    // differs from an option given with an empty value. With "--capacity 12,5 --select" the values
    // are capacity "12,5" and select "1".
    for (const QString& option : dutyOptionNames(path)) {
        // A switch has no value in the parser, so its presence is stored as "1", the spelling that
        // a cell of a batch file uses for a switch turned on.
        if (parser.isSet(option))
            duty.values.insert(option, isFlag(option) ? QStringLiteral("1") : parser.value(option));
    }
    return duty;
}

// The file named by --database, or the location from the settings when the option was not given.
// Whether the file exists is not looked at here.
QString databaseOption(const QCommandLineParser& parser) {
    if (!parser.isSet(QStringLiteral("database")))
        return databaseSettings::location();
    const QString file = parser.value(QStringLiteral("database"));
    // An option given with an empty value, as in --database "$DB" with the variable unset, is an
    // error and does not fall back to the settings: the run would otherwise use another database
    // than the one the user meant to name.
    if (file.isEmpty())
        throw UsageError(Texts::tr("--database needs a file name: no product database was named"));
    return file;
}

}  // namespace tav::cli
