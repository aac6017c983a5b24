// tav-cli: the selection of the desktop program from the command line.
//
//   tav-cli evaporator [options]
//   tav-cli condenser  [options]
//
// It runs the same Calculate, selection query and picture rules as the screens, so both always
// agree. Exit status: 0 when Calculate handed over (also to an empty list), 1 when it stayed on
// the input screen, 2 for a usage error, 3 when the product database cannot be opened or read.

#include "ProductDatabase.h"
#include "ReportRun.h"
#include "SelectionReport.h"
#include "SelectionRun.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>

#include <clocale>
#include <cstdio>
#include <memory>

namespace {

enum ExitStatus { kHandedOver = 0, kStayed = 1, kUsage = 2, kDatabase = 3, kNotPrinted = 4 };

using tav::cli::UsageError;

void print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

void addCommonOptions(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(QStringLiteral("row"),
                                        QStringLiteral("Make row N (from 0) of the list current."),
                                        QStringLiteral("N")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("select"),
        QStringLiteral("SELECT on the list: open the data sheet of the current row.")));
    parser.addOption(QCommandLineOption(QStringLiteral("database"),
                                        QStringLiteral("Use another product database file."),
                                        QStringLiteral("FILE")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("json"), QStringLiteral("Print one JSON object.")));
    parser.addOption(QCommandLineOption(QStringLiteral("model"),
                                        QStringLiteral("Single-unit mode: the model."),
                                        QStringLiteral("M")));
    parser.addOption(QCommandLineOption(QStringLiteral("supply"),
                                        QStringLiteral("Single-unit mode: the power supply."),
                                        QStringLiteral("S")));
    parser.addOption(QCommandLineOption(QStringLiteral("capacity"),
                                        QStringLiteral("Required capacity in kW."),
                                        QStringLiteral("KW")));
    parser.addOption(QCommandLineOption(QStringLiteral("refrigerant"),
                                        QStringLiteral("Refrigerant."), QStringLiteral("R")));
    parser.addOption(QCommandLineOption(QStringLiteral("fin"), QStringLiteral("Fin material."),
                                        QStringLiteral("FIN")));
    parser.addOption(QCommandLineOption(QStringLiteral("condensing"),
                                        QStringLiteral("Condensing temperature in degC."),
                                        QStringLiteral("T")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("power"), QStringLiteral("\"50 Hz\" or \"60 Hz\"."), QStringLiteral("P")));
}

void addEvaporatorOptions(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(QStringLiteral("evaporating"),
                                        QStringLiteral("Evaporating temperature in degC."),
                                        QStringLiteral("T")));
    parser.addOption(QCommandLineOption(QStringLiteral("air-inlet"),
                                        QStringLiteral("Air-inlet temperature in degC."),
                                        QStringLiteral("T")));
    parser.addOption(QCommandLineOption(QStringLiteral("defrost"),
                                        QStringLiteral("air, electric or hotgas."),
                                        QStringLiteral("D")));
    parser.addOption(QCommandLineOption(QStringLiteral("drain-tray"),
                                        QStringLiteral("Double insulated drain tray.")));
    parser.addOption(QCommandLineOption(QStringLiteral("klixon"),
                                        QStringLiteral("Heater Klixon (with electric defrost).")));
}

void addCondenserOptions(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(QStringLiteral("ambient"),
                                        QStringLiteral("Ambient temperature, 25 to 50 degC."),
                                        QStringLiteral("T")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("altitude"), QStringLiteral("Altitude in metres."), QStringLiteral("M")));
}

QString valueOr(const QCommandLineParser& parser, const QString& name, const QString& fallback) {
    return parser.isSet(name) ? parser.value(name) : fallback;
}

std::optional<QString> optionalValue(const QCommandLineParser& parser, const QString& name) {
    return parser.isSet(name) ? std::optional<QString>(parser.value(name)) : std::nullopt;
}

std::optional<int> rowOption(const QCommandLineParser& parser) {
    if (!parser.isSet(QStringLiteral("row")))
        return std::nullopt;
    bool ok = false;
    const int row = parser.value(QStringLiteral("row")).toInt(&ok);
    if (!ok || row < 0)
        throw UsageError(QStringLiteral("--row takes a row number from 0"));
    return row;
}

tav::cli::Defrost defrostOption(const QCommandLineParser& parser) {
    const QString value = valueOr(parser, QStringLiteral("defrost"), QStringLiteral("air"));
    if (value == QLatin1String("air"))
        return tav::cli::Defrost::Air;
    if (value == QLatin1String("electric"))
        return tav::cli::Defrost::Electric;
    if (value == QLatin1String("hotgas"))
        return tav::cli::Defrost::HotGas;
    throw UsageError(
        QStringLiteral("--defrost \"%1\" is not offered; choose one of: air, electric, hotgas")
            .arg(value));
}

tav::cli::SelectionReport runEvaporator(const QCommandLineParser& parser, const QString& database) {
    tav::cli::EvaporatorOptions o = tav::cli::EvaporatorOptions::defaults();
    o.capacity = valueOr(parser, QStringLiteral("capacity"), o.capacity);
    o.refrigerant = valueOr(parser, QStringLiteral("refrigerant"), o.refrigerant);
    o.fin = valueOr(parser, QStringLiteral("fin"), o.fin);
    o.evaporating = valueOr(parser, QStringLiteral("evaporating"), o.evaporating);
    o.airInlet = valueOr(parser, QStringLiteral("air-inlet"), o.airInlet);
    o.condensing = valueOr(parser, QStringLiteral("condensing"), o.condensing);
    o.power = valueOr(parser, QStringLiteral("power"), o.power);
    o.defrost = defrostOption(parser);
    o.drainTray = parser.isSet(QStringLiteral("drain-tray"));
    o.klixon = parser.isSet(QStringLiteral("klixon"));
    o.model = optionalValue(parser, QStringLiteral("model"));
    o.supply = optionalValue(parser, QStringLiteral("supply"));
    o.row = rowOption(parser);
    o.select = parser.isSet(QStringLiteral("select"));
    return tav::cli::runEvaporator(o, database);
}

tav::cli::SelectionReport runCondenser(const QCommandLineParser& parser, const QString& database) {
    tav::cli::CondenserOptions o = tav::cli::CondenserOptions::defaults();
    o.capacity = valueOr(parser, QStringLiteral("capacity"), o.capacity);
    o.condensing = valueOr(parser, QStringLiteral("condensing"), o.condensing);
    o.ambient = valueOr(parser, QStringLiteral("ambient"), o.ambient);
    o.altitude = valueOr(parser, QStringLiteral("altitude"), o.altitude);
    o.refrigerant = valueOr(parser, QStringLiteral("refrigerant"), o.refrigerant);
    o.fin = valueOr(parser, QStringLiteral("fin"), o.fin);
    o.power = valueOr(parser, QStringLiteral("power"), o.power);
    o.model = optionalValue(parser, QStringLiteral("model"));
    o.supply = optionalValue(parser, QStringLiteral("supply"));
    o.row = rowOption(parser);
    o.select = parser.isSet(QStringLiteral("select"));
    return tav::cli::runCondenser(o, database);
}

int run(const QStringList& arguments) {
    const QString path = arguments.value(1);
    const bool evaporator = path == QLatin1String("evaporator");
    if (!evaporator && path != QLatin1String("condenser"))
        throw UsageError(QStringLiteral("the first argument is evaporator or condenser"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Coil selection: tav-cli evaporator|condenser [options]"));
    parser.addHelpOption();
    addCommonOptions(parser);
    tav::cli::addPrintOptions(parser);
    evaporator ? addEvaporatorOptions(parser) : addCondenserOptions(parser);
    QStringList rest = arguments;
    rest.removeAt(1);
    if (!parser.parse(rest))
        throw UsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        print(stdout, parser.helpText());
        return kHandedOver;
    }
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(
            QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));

    const tav::cli::PrintOptions printing = tav::cli::printOptions(parser);
    if (printing.requested && !parser.isSet(QStringLiteral("select")) &&
        !parser.isSet(QStringLiteral("model")))
        throw UsageError(
            QStringLiteral("--pdf and the project and price options print the data sheet: add "
                           "--select or --model"));

    const QString database =
        valueOr(parser, QStringLiteral("database"), tav::ProductDatabase::defaultPath());
    tav::cli::SelectionReport report =
        evaporator ? runEvaporator(parser, database) : runCondenser(parser, database);
    const bool printed = printing.requested && report.datasheet &&
                         tav::cli::printDataSheet(report, printing, QDateTime::currentDateTime());

    if (parser.isSet(QStringLiteral("json"))) {
        print(stdout, tav::cli::toJson(report));
    } else {
        for (const QString& message : report.messages) print(stderr, message + u'\n');
        print(stdout, tav::cli::toText(report));
    }
    if (report.handover == QLatin1String("none"))
        return kStayed;
    return printing.requested && !printed ? kNotPrinted : kHandedOver;
}

// A PDF needs fonts, which need the (offscreen) window system; everything else runs without it.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!tav::cli::asksForPdf(arguments))
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("TAV"));
    QCoreApplication::setApplicationName(QStringLiteral("TAV"));
    try {
        return run(QCoreApplication::arguments());
    } catch (const UsageError& error) {
        print(
            stderr,
            QStringLiteral(
                "tav-cli: %1\nUsage: tav-cli evaporator|condenser [options]; --help lists them.\n")
                .arg(error.text()));
        return kUsage;
    } catch (const tav::ProductDbError& error) {
        print(stderr, QStringLiteral("tav-cli: %1\n").arg(error.text()));
        return kDatabase;
    }
}
