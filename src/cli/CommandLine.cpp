#include "CommandLine.h"

#include "Batch.h"
#include "CommandRun.h"
#include "DatabaseSettings.h"
#include "PowerSupplies.h"
#include "Quantity.h"

#include <QCommandLineOption>
#include <QLocale>

namespace tav::cli {

namespace {

const QString kEvaporator = QStringLiteral("evaporator");
const QString kCondenser = QStringLiteral("condenser");
const QString kBatch = QStringLiteral("batch");
const QString kProject = QStringLiteral("project");

QString listed(const QStringList& items) {
    return items.join(QStringLiteral(", "));
}

// "a number (decimal separator "," or ".")": numbers are read in the user's regional format and
// in the "." form.
QString aNumber() {
    const QString point = QLocale().decimalPoint();
    if (point == u".")
        return QStringLiteral("a number (decimal separator \".\")");
    return QStringLiteral("a number (decimal separator \"%1\" or \".\")").arg(point);
}

QString described(const QString& what, const QString& allowed, const QString& fallback) {
    return QStringLiteral("%1: %2. Default: %3.").arg(what, allowed, fallback);
}

struct OptionHelp {
    QString valueName;  // empty for a flag
    QString description;
};

OptionHelp evaporatorHelp(const QString& option) {
    const EvaporatorOptions d = EvaporatorOptions::defaults();
    const QString temperature = aNumber() + QStringLiteral(
                                                ", typed over the default as on the "
                                                "screen");
    if (option == QLatin1String("capacity"))
        return {QStringLiteral("KW"),
                described(QStringLiteral("Required capacity in kW"), aNumber(), d.capacity)};
    if (option == QLatin1String("refrigerant"))
        return {QStringLiteral("R"), described(QStringLiteral("Refrigerant"),
                                               listed(evaporator::refrigerants()), d.refrigerant)};
    if (option == QLatin1String("fin"))
        return {QStringLiteral("FIN"),
                described(QStringLiteral("Fin material"),
                          listed(evaporator::finMaterials()) + QStringLiteral(" or any other text"),
                          d.fin)};
    if (option == QLatin1String("evaporating"))
        return {QStringLiteral("T"), described(QStringLiteral("Evaporating temperature in degC"),
                                               temperature, d.evaporating)};
    if (option == QLatin1String("air-inlet"))
        return {QStringLiteral("T"), described(QStringLiteral("Air-inlet temperature in degC"),
                                               temperature, d.airInlet)};
    if (option == QLatin1String("condensing"))
        return {
            QStringLiteral("T"),
            described(QStringLiteral("Condensing temperature in degC"),
                      aNumber() + QStringLiteral("; Calculate accepts 30 to 55"), d.condensing)};
    if (option == QLatin1String("power"))
        return {QStringLiteral("P"), described(QStringLiteral("Power supply frequency"),
                                               listed(powerSupplies()), d.power)};
    if (option == QLatin1String("defrost"))
        return {QStringLiteral("D"),
                described(QStringLiteral("Defrost"), evaporator::defrostNames(),
                          evaporator::defrostName(d.defrost))};
    if (option == QLatin1String("drain-tray"))
        return {QString(), described(QStringLiteral("Double insulated drain tray"),
                                     QStringLiteral("on when given"), QStringLiteral("off"))};
    if (option == QLatin1String("klixon"))
        return {QString(), described(QStringLiteral("Heater Klixon"),
                                     QStringLiteral("on when given, with --defrost electric only"),
                                     QStringLiteral("off"))};
    return {};
}

OptionHelp condenserHelp(const QString& option) {
    const CondenserOptions d = CondenserOptions::defaults();
    if (option == QLatin1String("capacity"))
        return {QStringLiteral("KW"),
                described(QStringLiteral("Required capacity in kW"), aNumber(), d.capacity)};
    if (option == QLatin1String("refrigerant"))
        return {QStringLiteral("R"), described(QStringLiteral("Refrigerant"),
                                               listed(condenser::refrigerants()), d.refrigerant)};
    if (option == QLatin1String("fin"))
        return {QStringLiteral("FIN"), described(QStringLiteral("Fin material"),
                                                 listed(condenser::finMaterials()), d.fin)};
    if (option == QLatin1String("condensing"))
        return {QStringLiteral("T"), described(QStringLiteral("Condensing temperature in degC"),
                                               aNumber(), d.condensing)};
    if (option == QLatin1String("ambient"))
        return {QStringLiteral("T"),
                described(QStringLiteral("Ambient temperature in degC"),
                          condenser::ambientTemperatures().constFirst() + QStringLiteral(" to ") +
                              condenser::ambientTemperatures().constLast(),
                          d.ambient)};
    if (option == QLatin1String("altitude"))
        return {QStringLiteral("M"), described(QStringLiteral("Altitude in metres"),
                                               listed(condenser::altitudes()), d.altitude)};
    if (option == QLatin1String("power"))
        return {QStringLiteral("P"), described(QStringLiteral("Power supply frequency"),
                                               listed(powerSupplies()), d.power)};
    return {};
}

// The options both paths share: single-unit mode and the current row.
OptionHelp commonHelp(const QString& option) {
    if (option == QLatin1String("model"))
        return {QStringLiteral("M"), described(QStringLiteral("Single-unit mode with this model"),
                                               QStringLiteral("a model of the product database"),
                                               QStringLiteral("off, a capacity window is listed"))};
    if (option == QLatin1String("supply"))
        return {QStringLiteral("S"),
                described(QStringLiteral("Single-unit mode: the power supply, with --model only"),
                          QStringLiteral("any text, \"%\" matches any characters"),
                          QStringLiteral("the model's first supply at the frequency"))};
    if (option == QLatin1String("row"))
        return {QStringLiteral("N"), described(QStringLiteral("The current row of the list"),
                                               QStringLiteral("0 up to the number of rows less 1"),
                                               QStringLiteral("0"))};
    if (option == QLatin1String("select"))
        return {QString(), described(QStringLiteral("SELECT on the list: open the data sheet of "
                                                    "the current row"),
                                     QStringLiteral("on when given"), QStringLiteral("off"))};
    return {};
}

OptionHelp dutyOptionHelp(const QString& path, const QString& option) {
    OptionHelp help = path == kEvaporator ? evaporatorHelp(option) : condenserHelp(option);
    return help.description.isEmpty() ? commonHelp(option) : help;
}

void addOption(QCommandLineParser& parser, const QString& name, const OptionHelp& help) {
    parser.addOption(QCommandLineOption(name, help.description, help.valueName));
}

void addDatabaseOption(QCommandLineParser& parser) {
    addOption(parser, QStringLiteral("database"),
              {QStringLiteral("FILE"),
               described(QStringLiteral("The product database"), QStringLiteral("a file name"),
                         QStringLiteral("TAV1.db in the program folder"))});
}

// Printing the data sheet, with --select or --model.
void addPrintOptions(QCommandLineParser& parser) {
    const QString withSheet = QStringLiteral(", with --select or --model");
    const QString anyText = QStringLiteral("any text");
    addOption(parser, QStringLiteral("pdf"),
              {QStringLiteral("FILE"),
               described(QStringLiteral("Print the data sheet into a PDF file") + withSheet,
                         QStringLiteral("a file name"), QStringLiteral("no PDF"))});
    addOption(parser, QStringLiteral("project"),
              {QStringLiteral("TEXT"), described(QStringLiteral("Project on the printed sheet"),
                                                 anyText, QStringLiteral("empty"))});
    addOption(parser, QStringLiteral("customer"),
              {QStringLiteral("TEXT"), described(QStringLiteral("Customer on the printed sheet"),
                                                 anyText, QStringLiteral("empty"))});
    addOption(parser, QStringLiteral("extra"),
              {QStringLiteral("TEXT"), described(QStringLiteral("Extra text on the printed sheet"),
                                                 anyText, QStringLiteral("empty"))});
    addOption(parser, QStringLiteral("discount"),
              {QStringLiteral("PERCENT"),
               described(QStringLiteral("Discount on the list price in percent"),
                         aNumber() + QStringLiteral("; empty counts as 0"), QStringLiteral("0"))});
    addOption(
        parser, QStringLiteral("own-price"),
        {QStringLiteral("TEXT"),
         described(QStringLiteral("Key in Your Own Price: print this text as the price"),
                   QStringLiteral("any text, empty allowed"), QStringLiteral("the list price"))});
}

void addDutyOptions(QCommandLineParser& parser, const QString& path) {
    for (const QString& option : dutyOptionNames(path))
        addOption(parser, option, dutyOptionHelp(path, option));
    addPrintOptions(parser);
    addOption(parser, QStringLiteral("chart"),
              {QStringLiteral("FILE"),
               described(QStringLiteral("Draw the capacity chart of the list (each row's "
                                        "capacity against the required capacity and the "
                                        "window) into a picture: SVG for a name ending in "
                                        ".svg, PNG otherwise"),
                         QStringLiteral("a file name"), QStringLiteral("no chart"))});
    addDatabaseOption(parser);
    addOption(parser, QStringLiteral("json"),
              {QString(), described(QStringLiteral("Print one JSON object (see the README) in "
                                                   "place of the table"),
                                    QStringLiteral("on when given"), QStringLiteral("off"))});
}

void addProjectTextOptions(QCommandLineParser& parser, const QString& where) {
    const QString anyText = QStringLiteral("any text");
    addOption(
        parser, QStringLiteral("project"),
        {QStringLiteral("TEXT"), described(QStringLiteral("Project on the printed sheets") + where,
                                           anyText, QStringLiteral("empty"))});
    addOption(
        parser, QStringLiteral("customer"),
        {QStringLiteral("TEXT"), described(QStringLiteral("Customer on the printed sheets") + where,
                                           anyText, QStringLiteral("empty"))});
    addOption(parser, QStringLiteral("extra"),
              {QStringLiteral("TEXT"),
               described(QStringLiteral("Extra text on the printed sheets") + where, anyText,
                         QStringLiteral("empty"))});
}

void addBatchOptions(QCommandLineParser& parser) {
    addDatabaseOption(parser);
    addOption(parser, QStringLiteral("select"),
              {QString(), described(QStringLiteral("SELECT on every duty's list: open the data "
                                                   "sheet of the current row"),
                                    QStringLiteral("on when given"), QStringLiteral("off"))});
    addOption(parser, QStringLiteral("pdf-dir"),
              {QStringLiteral("DIR"),
               described(QStringLiteral("With --select, print each duty's data sheet into a PDF "
                                        "in this folder, named from its id (or line) and the "
                                        "model code"),
                         QStringLiteral("a folder, made when missing"), QStringLiteral("none"))});
    addOption(parser, QStringLiteral("jobs"),
              {QStringLiteral("N"),
               described(QStringLiteral("With --pdf-dir, paint up to N data sheet PDFs at a "
                                        "time, on as many cores; the output keeps the rows' "
                                        "order"),
                         QStringLiteral("a whole number from 1 to %1").arg(kMostJobs),
                         QStringLiteral("the number of cores"))});
    addOption(parser, QStringLiteral("chart-dir"),
              {QStringLiteral("DIR"),
               described(QStringLiteral("Draw each listed duty's capacity chart into an SVG "
                                        "file in this folder, named from its id (or line)"),
                         QStringLiteral("a folder, made when missing"), QStringLiteral("none"))});
    addOption(parser, QStringLiteral("summary"),
              {QStringLiteral("FILE.csv"),
               described(QStringLiteral("Also write a CSV with one line per duty"),
                         QStringLiteral("a file name"), QStringLiteral("none"))});
    addOption(parser, QStringLiteral("project-out"),
              {QStringLiteral("FILE.tavproj"),
               described(QStringLiteral("With --select, also write a project file with every "
                                        "duty whose data sheet opened as an item, named by its "
                                        "id (else \"Line N\"), of the quantity in the optional "
                                        "quantity column; none when no data sheet opened, "
                                        "leaving an existing file as it was"),
                         QStringLiteral("a file name"), QStringLiteral("none"))});
    addProjectTextOptions(parser, QStringLiteral(", with --project-out or --pdf-dir"));
    addOption(parser, QStringLiteral("discount"),
              {QStringLiteral("PERCENT"),
               described(QStringLiteral("Discount on the list price in percent for every row "
                                        "without a discount or own-price cell, with "
                                        "--project-out or --pdf-dir"),
                         aNumber() + QStringLiteral("; empty counts as 0"), QStringLiteral("0"))});
}

void addProjectOptions(QCommandLineParser& parser) {
    addDatabaseOption(parser);
    addOption(parser, QStringLiteral("json"),
              {QString(), described(QStringLiteral("Print one JSON object (see the README) in "
                                                   "place of one line per item"),
                                    QStringLiteral("on when given"), QStringLiteral("off"))});
    addOption(parser, QStringLiteral("pdf"),
              {QStringLiteral("FILE"),
               described(QStringLiteral("Print the quotation (a cover page, then each item's "
                                        "data sheet) into a PDF file"),
                         QStringLiteral("a file name"), QStringLiteral("no PDF"))});
    addOption(parser, QStringLiteral("xlsx"),
              {QStringLiteral("FILE"),
               described(QStringLiteral("Write the item list (name, quantity, path, model, "
                                        "supply, duty, capacity, reserve, unit and line price, "
                                        "note) and the total into a spreadsheet"),
                         QStringLiteral("a file name"), QStringLiteral("none"))});
    addOption(parser, QStringLiteral("csv"),
              {QStringLiteral("FILE"),
               described(QStringLiteral("Write the same item list as CSV, numbers in the \".\" "
                                        "form"),
                         QStringLiteral("a file name"), QStringLiteral("none"))});
}

// Qt prints the description as it stands: break it into lines of at most 79 characters.
QString wrapped(const QString& text) {
    constexpr qsizetype kWidth = 79;
    QString out;
    qsizetype lineLength = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (lineLength > 0 && lineLength + 1 + word.size() > kWidth) {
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

QString commandDescription(const QString& command) {
    if (command == kEvaporator)
        return QStringLiteral(
            "Selects unit coolers for one duty, as the evaporator input screen "
            "and the selection list do.");
    if (command == kCondenser)
        return QStringLiteral(
            "Selects air-cooled condensers for one duty, as the condenser input "
            "screen and the selection list do.");
    if (command == kProject)
        return QStringLiteral(
            "Reopens a project file: runs every item's duty again on the product database, "
            "finds its row again by model and supply, prints it with the item's discount or own "
            "price and compares the printed record with the stored one, column by column. Exit "
            "status: 0 when every item recomputed unchanged, 1 when some item changed or could "
            "not be recomputed, 2 for a usage error or a project file that cannot be read, 3 for "
            "a database error, 4 when the PDF was asked for and not written.");
    return QStringLiteral(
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

QString overviewText() {
    return QStringLiteral(
        "Usage: tav-cli COMMAND [options]\n"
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
        "\n"
        "The JSON output (--json and batch) is described in README.md, section\n"
        "\"The command-line tool\".\n"
        "Exit status: 0 handed over to the list or the data sheet, 1 stayed on the input\n"
        "screen, 2 usage error, 3 product database error, 4 the data sheet was to be\n"
        "printed (--pdf and the other printing options) but nothing was printed.\n");
}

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
    parser.setApplicationDescription(wrapped(commandDescription(command)));
    return true;
}

QString commandHelp(const QString& command) {
    QCommandLineParser parser;
    parser.addHelpOption();
    addCommandOptions(parser, command);
    // Qt's usage line names the program by the path it was started with.
    QString text = parser.helpText();
    text.replace(0, text.indexOf(u'\n'), usageLine(command));
    return text;
}

QString usageLine(const QString& command) {
    if (command == kBatch)
        return QStringLiteral("Usage: tav-cli batch FILE [options]");
    if (command == kProject)
        return QStringLiteral("Usage: tav-cli project FILE [options]");
    if (command == kEvaporator || command == kCondenser)
        return QStringLiteral("Usage: tav-cli %1 [options]").arg(command);
    return QStringLiteral("Usage: tav-cli COMMAND [options]");
}

Duty dutyFromCommandLine(const QCommandLineParser& parser, const QString& path) {
    // The texts of the printed sheet's boxes; the duty's own are checked as it runs.
    for (const QString& option : {QStringLiteral("project"), QStringLiteral("customer"),
                                  QStringLiteral("extra"), QStringLiteral("own-price")})
        requireBoxCapacity(QStringLiteral("--") + option, parser.value(option));
    Duty duty;
    duty.path = path;
    for (const QString& option : dutyOptionNames(path)) {
        if (parser.isSet(option))
            duty.values.insert(option, isFlag(option) ? QStringLiteral("1") : parser.value(option));
    }
    return duty;
}

QString databaseOption(const QCommandLineParser& parser) {
    if (!parser.isSet(QStringLiteral("database")))
        return databaseSettings::location();
    const QString file = parser.value(QStringLiteral("database"));
    if (file.isEmpty())
        throw UsageError(
            QStringLiteral("--database needs a file name: no product database was named"));
    return file;
}

}  // namespace tav::cli
