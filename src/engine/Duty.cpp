/*
 * Turns the option texts of one duty into the options of an evaporator or condenser run and starts
 * that run. Both public run functions go through runDutyOf, which picks the path; the path's own
 * function starts from the defaults and replaces what the duty gives. Number options pass through
 * numberOf on the way, so a text it refuses throws UsageError before the run begins. The option
 * names looked up here have to match those dutyOptionNames lists.
 */
#include "Duty.h"

#include "NumberText.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <optional>

namespace tav::cli {

namespace {

// The messages of the command-line runs, in the program's language when they are made.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandRun)
};

const QString kEvaporator = QStringLiteral("evaporator");
const QString kCondenser = QStringLiteral("condenser");

// The text is passed on unchecked. An option given with an empty text still replaces the fallback,
// which stands in only for a missing key.
QString valueOr(const Duty& duty, const QString& option, const QString& fallback) {
    return duty.values.value(option, fallback);
}

// Keeps an option that was not given apart from one given with an empty text.
std::optional<QString> optionalValue(const Duty& duty, const QString& option) {
    return duty.has(option) ? std::optional<QString>(duty.values.value(option)) : std::nullopt;
}

// The number of a number option or cell, read as commandLineNumber reads it; a usage error
// naming the option and the text otherwise.
double numberOf(const QString& option, const QString& text) {
    const QString name = QStringLiteral("--") + option;
    requireBoxCapacity(name, text);
    if (const std::optional<double> value = commandLineNumber(text))
        return *value;
    // The "." form alone reads it, so the regional format reads another number: "." groups
    // digits there.
    const std::optional<double> dotted =
        text.contains(u',') ? std::nullopt : commandLineNumber(text, QLocale::c());
    // A text with a comma does not get this far, since the C locale takes a comma for a group
    // separator and not for the decimal point.
    if (dotted) {
        const QString asDecimal = numberToText(*dotted);
        const QString asGrouped = numberToText(strictNumber(text));
        // One arg call fills all places in a single pass, so a "%3" typed by the user stays as
        // typed; chained calls would replace it.
        throw UsageError(Texts::tr("%1: %2 is ambiguous: %3 with \".\" as the decimal point, "
                                   "%4 with \".\" grouping digits; write %3 or %4")
                             .arg(name, quotedValue(text), asDecimal, asGrouped));
    }
    throw UsageError(Texts::tr("%1: %2 is not a number").arg(name, quotedValue(text)));
}

// Both readings have to give exactly this value, with no tolerance. If either differs,
// numberValueOr replaces the typed text.
bool screensRead(const QString& text, double value) {
    return lenientNumber(text) == value && tryStrictNumber(text) == value;
}

// A number typed into a box of the input screen: the text given when the screens' own readings
// (lenient in some places, strict in others) take it as the same number, else that number's
// regional text, so that "1.000,5" or, under a comma-decimal locale, "12.5" mean the same on both
// paths.
QString numberValueOr(const Duty& duty, const QString& option, const QString& fallback) {
    // The fallback skips the number check and is returned as it stands.
    if (!duty.has(option))
        return fallback;
    const QString text = duty.values.value(option);
    const double value = numberOf(option, text);
    return screensRead(text, value) ? text : numberToText(value);
}

// A number picked from a drop-down list: the item that is the same number ("35.0" picks "35").
// Any other text is handed on for the list's own refusal, which names the items.
QString listedNumberOr(const Duty& duty, const QString& option, const QString& fallback,
                       const QStringList& items) {
    if (!duty.has(option))
        return fallback;
    const QString text = duty.values.value(option);
    // A text that is no number throws here, so only a number missing from the items is handed on
    // as typed.
    const QString item = numberToText(numberOf(option, text));
    // The items are compared as texts: "35.0" becomes 35, then "35", and is found only if the list
    // spells it the way numberToText does.
    return items.contains(item) ? item : text;
}

// No row given is an empty optional, which differs from row 0, a valid choice.
std::optional<int> rowOption(const Duty& duty) {
    if (!duty.has(QStringLiteral("row")))
        return std::nullopt;
    const QString text = duty.values.value(QStringLiteral("row"));
    const double row = numberOf(QStringLiteral("row"), text);
    // The range is checked while the value is still a double, because converting one outside int's
    // range is undefined. "3.0" passes as 3; 2.5, -1 and 2147483648 are refused, and so is NaN,
    // which is unequal to its own floor.
    if (row < 0 || row != std::floor(row) || row > std::numeric_limits<int>::max())
        throw UsageError(Texts::tr("--row %1 is not a row number from 0").arg(quotedValue(text)));
    return static_cast<int>(row);
}

Defrost defrostOption(const Duty& duty, Defrost fallback) {
    if (!duty.has(QStringLiteral("defrost")))
        return fallback;
    const QString value = duty.values.value(QStringLiteral("defrost"));
    // An unknown name is refused with the names on offer instead of falling back to the default.
    if (const std::optional<Defrost> defrost = evaporator::defrostNamed(value))
        return *defrost;
    throw UsageError(Texts::tr("--defrost %1 is not offered; choose one of: %2")
                         .arg(quotedValue(value), evaporator::defrostNames()));
}

// The fields are read in turn, so of several bad values the first in this order is the one
// reported. Options that belong to the condenser alone, such as ambient, are not looked at.
SelectionReport runEvaporatorDuty(const Duty& duty, DatabaseSession& database,
                                  const std::optional<ListedUnit>& unit) {
    EvaporatorOptions o = EvaporatorOptions::defaults();
    o.capacity = numberValueOr(duty, QStringLiteral("capacity"), o.capacity);
    o.refrigerant = valueOr(duty, QStringLiteral("refrigerant"), o.refrigerant);
    o.fin = valueOr(duty, QStringLiteral("fin"), o.fin);
    o.evaporating = numberValueOr(duty, QStringLiteral("evaporating"), o.evaporating);
    o.airInlet = numberValueOr(duty, QStringLiteral("air-inlet"), o.airInlet);
    o.condensing = numberValueOr(duty, QStringLiteral("condensing"), o.condensing);
    o.power = valueOr(duty, QStringLiteral("power"), o.power);
    o.defrost = defrostOption(duty, o.defrost);
    // A flag counts by its presence and its text is not read, so even "0" would switch it on.
    // Whoever fills the duty must leave out the key of an unset flag.
    o.drainTray = duty.has(QStringLiteral("drain-tray"));
    o.klixon = duty.has(QStringLiteral("klixon"));
    o.model = optionalValue(duty, QStringLiteral("model"));
    o.supply = optionalValue(duty, QStringLiteral("supply"));
    o.row = rowOption(duty);
    o.select = duty.has(QStringLiteral("select"));
    // Empty when the run comes from runDuty, set when it comes from runDutyOnUnit.
    o.unit = unit;
    return runEvaporator(o, database);
}

SelectionReport runCondenserDuty(const Duty& duty, DatabaseSession& database,
                                 const std::optional<ListedUnit>& unit) {
    CondenserOptions o = CondenserOptions::defaults();
    o.capacity = numberValueOr(duty, QStringLiteral("capacity"), o.capacity);
    o.condensing = numberValueOr(duty, QStringLiteral("condensing"), o.condensing);
    // Ambient and altitude are picked from lists, so they are matched to an item, while capacity
    // and condensing are free numbers.
    o.ambient = listedNumberOr(duty, QStringLiteral("ambient"), o.ambient,
                               condenser::ambientTemperatures());
    o.altitude =
        listedNumberOr(duty, QStringLiteral("altitude"), o.altitude, condenser::altitudes());
    o.refrigerant = valueOr(duty, QStringLiteral("refrigerant"), o.refrigerant);
    o.fin = valueOr(duty, QStringLiteral("fin"), o.fin);
    o.power = valueOr(duty, QStringLiteral("power"), o.power);
    o.model = optionalValue(duty, QStringLiteral("model"));
    o.supply = optionalValue(duty, QStringLiteral("supply"));
    o.row = rowOption(duty);
    o.select = duty.has(QStringLiteral("select"));
    o.unit = unit;
    return runCondenser(o, database);
}

}  // namespace

// Any path other than evaporator gets the condenser's names without an error, so an unknown path
// has to be caught with isPath.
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

// The evaporator's names come first and keep their order; of the condenser's, only ambient and
// altitude are added, as the others are in the list already.
QStringList allDutyOptionNames() {
    QStringList names = dutyOptionNames(kEvaporator);
    for (const QString& name : dutyOptionNames(kCondenser)) {
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

// A new option without a value has to be named here as well as in dutyOptionNames.
bool isFlag(const QString& option) {
    return option == QLatin1String("drain-tray") || option == QLatin1String("klixon") ||
           option == QLatin1String("select");
}

// The comparison is case-sensitive: "Evaporator" is not a path.
bool isPath(const QString& text) {
    return text == kEvaporator || text == kCondenser;
}

namespace {

SelectionReport runDutyOf(const Duty& duty, DatabaseSession& database,
                          const std::optional<ListedUnit>& unit) {
    if (duty.path == kEvaporator)
        return runEvaporatorDuty(duty, database, unit);
    if (duty.path == kCondenser)
        return runCondenserDuty(duty, database, unit);
    // An empty path ends here too.
    throw UsageError(
        Texts::tr("the path %1 is neither evaporator nor condenser").arg(quotedValue(duty.path)));
}

}  // namespace

SelectionReport runDuty(const Duty& duty, DatabaseSession& database) {
    return runDutyOf(duty, database, std::nullopt);
}

SelectionReport runDutyOnUnit(const Duty& duty, DatabaseSession& database, const ListedUnit& unit) {
    return runDutyOf(duty, database, unit);
}

}  // namespace tav::cli
