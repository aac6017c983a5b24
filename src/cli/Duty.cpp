/*
 * Defines which options each duty path has and runs a Duty on the product database. A Duty holds
 * only the options that were stated, as text; runDuty() picks the path, lays those texts over the
 * path's defaults and hands the result to runEvaporator() or runCondenser(). Command line and help
 * take their option names from the same lists, so a new option needs its name here, a line that
 * reads it and a help entry.
 */
#include "Duty.h"

#include <optional>

namespace tav::cli {

namespace {

const QString kEvaporator = QStringLiteral("evaporator");
const QString kCondenser = QStringLiteral("condenser");

// The fallback applies only when the option is absent. An empty text that was stored stays empty,
// so a caller who wants the default must leave the option out.
QString valueOr(const Duty& duty, const QString& option, const QString& fallback) {
    return duty.values.value(option, fallback);
}

// Keeps "not given" apart from "given but empty", which valueOr() cannot do.
std::optional<QString> optionalValue(const Duty& duty, const QString& option) {
    return duty.has(option) ? std::optional<QString>(duty.values.value(option)) : std::nullopt;
}

// "3" gives 3, while "-1", "x", an empty text and a number too large for int are usage errors. The
// upper limit depends on the list and is not checked here.
std::optional<int> rowOption(const Duty& duty) {
    if (!duty.has(QStringLiteral("row")))
        return std::nullopt;
    bool ok = false;
    const QString text = duty.values.value(QStringLiteral("row"));
    const int row = text.toInt(&ok);
    if (!ok || row < 0)
        throw UsageError(
            QStringLiteral("--row %1 is not a row number from 0").arg(quotedValue(text)));
    return row;
}

// The match is exact, so "Air" is refused. The default is the word "air" and not the field of
// EvaporatorOptions::defaults() that the help prints, so the two must be kept equal.
Defrost defrostOption(const Duty& duty) {
    const QString value = valueOr(duty, QStringLiteral("defrost"), QStringLiteral("air"));
    if (value == QLatin1String("air"))
        return Defrost::Air;
    if (value == QLatin1String("electric"))
        return Defrost::Electric;
    if (value == QLatin1String("hotgas"))
        return Defrost::HotGas;
    throw UsageError(QStringLiteral("--defrost %1 is not offered; choose one of: air, electric, "
                                    "hotgas")
                         .arg(quotedValue(value)));
}

// Defrost and row are checked while the options are filled, before the database is used; the other
// texts are passed on as they stand. Switches are asked with has(), so their stored text is not
// read.
SelectionReport runEvaporatorDuty(const Duty& duty, DatabaseSession& database) {
    EvaporatorOptions o = EvaporatorOptions::defaults();
    o.capacity = valueOr(duty, QStringLiteral("capacity"), o.capacity);
    o.refrigerant = valueOr(duty, QStringLiteral("refrigerant"), o.refrigerant);
    o.fin = valueOr(duty, QStringLiteral("fin"), o.fin);
    o.evaporating = valueOr(duty, QStringLiteral("evaporating"), o.evaporating);
    o.airInlet = valueOr(duty, QStringLiteral("air-inlet"), o.airInlet);
    o.condensing = valueOr(duty, QStringLiteral("condensing"), o.condensing);
    o.power = valueOr(duty, QStringLiteral("power"), o.power);
    o.defrost = defrostOption(duty);
    o.drainTray = duty.has(QStringLiteral("drain-tray"));
    o.klixon = duty.has(QStringLiteral("klixon"));
    o.model = optionalValue(duty, QStringLiteral("model"));
    o.supply = optionalValue(duty, QStringLiteral("supply"));
    o.row = rowOption(duty);
    o.select = duty.has(QStringLiteral("select"));
    return runEvaporator(o, database);
}

// Reads only the condenser's options; one such as defrost in the duty's values has no effect here.
SelectionReport runCondenserDuty(const Duty& duty, DatabaseSession& database) {
    CondenserOptions o = CondenserOptions::defaults();
    o.capacity = valueOr(duty, QStringLiteral("capacity"), o.capacity);
    o.condensing = valueOr(duty, QStringLiteral("condensing"), o.condensing);
    o.ambient = valueOr(duty, QStringLiteral("ambient"), o.ambient);
    o.altitude = valueOr(duty, QStringLiteral("altitude"), o.altitude);
    o.refrigerant = valueOr(duty, QStringLiteral("refrigerant"), o.refrigerant);
    o.fin = valueOr(duty, QStringLiteral("fin"), o.fin);
    o.power = valueOr(duty, QStringLiteral("power"), o.power);
    o.model = optionalValue(duty, QStringLiteral("model"));
    o.supply = optionalValue(duty, QStringLiteral("supply"));
    o.row = rowOption(duty);
    o.select = duty.has(QStringLiteral("select"));
    return runCondenser(o, database);
}

}  // namespace

// The order is the order of the help. A path other than evaporator gets the condenser's names.
QStringList dutyOptionNames(const QString& path) {
    QStringList names{QStringLiteral("capacity"), QStringLiteral("refrigerant"),
                      QStringLiteral("fin")};
    if (path == kEvaporator) {
        names << QStringLiteral("evaporating") << QStringLiteral("air-inlet")
              << QStringLiteral("condensing") << QStringLiteral("power")
              << QStringLiteral("defrost") << QStringLiteral("drain-tray")
              << QStringLiteral("klixon");
    } else {
        names << QStringLiteral("condensing") << QStringLiteral("ambient")
              << QStringLiteral("altitude") << QStringLiteral("power");
    }
    names << QStringLiteral("model") << QStringLiteral("supply") << QStringLiteral("row")
          << QStringLiteral("select");
    return names;
}

// The evaporator's 14 names, then ambient and altitude, which only the condenser has: 16 without
// repeats.
QStringList allDutyOptionNames() {
    QStringList names = dutyOptionNames(kEvaporator);
    for (const QString& name : dutyOptionNames(kCondenser)) {
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

// Must name the same options that the help functions give no value name.
bool isFlag(const QString& option) {
    return option == QLatin1String("drain-tray") || option == QLatin1String("klixon") ||
           option == QLatin1String("select");
}

bool isPath(const QString& text) {
    return text == kEvaporator || text == kCondenser;
}

// The path is checked here too, because a Duty can carry any text as its path.
SelectionReport runDuty(const Duty& duty, DatabaseSession& database) {
    if (duty.path == kEvaporator)
        return runEvaporatorDuty(duty, database);
    if (duty.path == kCondenser)
        return runCondenserDuty(duty, database);
    throw UsageError(QStringLiteral("the path %1 is neither evaporator nor condenser")
                         .arg(quotedValue(duty.path)));
}

}  // namespace tav::cli
