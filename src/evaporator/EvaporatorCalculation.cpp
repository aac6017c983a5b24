#include "EvaporatorCalculation.h"

#include "Errors.h"
#include "EvaporatorLookups.h"
#include "EvaporatorMessages.h"
#include "NumberText.h"

#include <QCoreApplication>

namespace tav::evaporator {

namespace {

struct EvaporatorCalculationTexts {
    Q_DECLARE_TR_FUNCTIONS(EvaporatorCalculation)
};

// Shows the frost warning when needed; false when the R134a check ends the calculation.
bool passesWarnings(const CalculationInput& input, MessageSink& sink, const QLocale& locale) {
    if (input.airDefrost && strictNumber(input.airInlet, locale) <= 1.0)
        sink.show(text::frostWarning());
    if (input.refrigerant == QStringLiteral("R134a") && strictNumber(input.td, locale) < 7) {
        sink.show(text::r134aWarning());
        return false;
    }
    return true;
}

// Evaporating minus air-inlet temperature, made non-negative the way the screen always did.
Currency temperatureDifference(const CalculationInput& input, const QLocale& locale) {
    const Currency dt = Currency::fromDouble(strictNumber(input.evaporating, locale) -
                                             strictNumber(input.airInlet, locale));
    return dt < Currency() ? dt - dt - dt : dt;
}

// Runs the six lookups in their order (each runs even when an earlier one failed) and fills
// the factors and AirthrowFactor as they come.
void runLookups(const CalculationInput& input, Currency CF, CalculationResult& r, MessageSink& sink,
                const QLocale& locale) {
    r.factors.TdNumber = TdNumber(*r.Dt, *r.te, sink, locale);
    r.factors.FinType = Currency::fromDouble(static_cast<double>(FinType(input.fin, sink)));
    r.factors.ConNumber = ConNumber(CF, sink);
    r.factors.EvapNumber = EvapNumber(*r.te, sink, locale);
    r.AirthrowFactor = airthrow(input.airInlet, locale);
    r.factors.Choosecap = Choosecap(*r.te, input.refrigerant, locale);
}

// Currency products in a fixed order, the evaporating factor last as a double product.
Currency chooseFactorOf(const CorrectionFactors& f) {
    const Currency a = *f.Choosecap * *f.TdNumber;
    const Currency b = a * *f.FinType;
    const Currency c = b * *f.ConNumber;
    return Currency::fromDouble(c.toDouble() * f.EvapNumber->toDouble());
}

// In single-unit mode an evaporating temperature outside the limits has had its message; no
// data sheet can describe the model at that temperature, so the user stays on the input screen.
HandOver handOverOf(const CalculationInput& input, const CalculationResult& r) {
    if (input.modeltest != 0)
        return *r.factors.EvapNumber != Currency() ? HandOver::DataSheet : HandOver::None;
    if (*r.Dt > Currency() && *r.ChooseFactor != Currency())
        return HandOver::SelectionList;
    return HandOver::None;
}

void run(const CalculationInput& input, CalculationResult& r, MessageSink& sink,
         const QLocale& locale) {
    if (!passesWarnings(input, sink, locale)) {
        r.end = CalculationEnd::EndedByR134aCheck;
        return;
    }
    const Currency CF = Currency::fromDouble(lenientNumber(input.condensing, locale));
    const Currency capacity = Currency::fromDouble(lenientNumber(input.capacity, locale));
    r.te = numberToText(lenientNumber(input.evaporating, locale), locale);
    r.Dt = temperatureDifference(input, locale);
    runLookups(input, CF, r, sink, locale);
    r.ChooseFactor = chooseFactorOf(r.factors);
    r.Result = capacity;
    r.ReMax = Currency::fromDouble(capacity.toDouble() * kCapacityWindow.top);
    r.ReMin = Currency::fromDouble(r.Result->toDouble() * kCapacityWindow.bottom);
    r.end = CalculationEnd::Completed;
    r.handOver = handOverOf(input, r);
}

bool readable(const QString& text, const QLocale& locale) {
    return tryStrictNumber(text, locale).has_value();
}

}  // namespace

std::optional<UnreadableTemperature> unreadableTemperature(const CalculationInput& input,
                                                           const QLocale& locale) {
    if (!readable(input.evaporating, locale))
        return UnreadableTemperature{
            TemperatureBox::Evaporating,
            notANumberMessage(EvaporatorCalculationTexts::tr("evaporating temperature"),
                              input.evaporating)};
    if (!readable(input.airInlet, locale))
        return UnreadableTemperature{
            TemperatureBox::AirInlet,
            notANumberMessage(EvaporatorCalculationTexts::tr("air-inlet temperature"),
                              input.airInlet)};
    return std::nullopt;
}

CalculationResult calculate(const CalculationInput& input, MessageSink& sink,
                            const QLocale& locale) {
    CalculationResult result;
    try {
        run(input, result, sink, locale);
    } catch (const RuntimeFailure&) {
        // Calculate ends quietly; the values set so far stay set and the screen stays.
        result.end = CalculationEnd::EndedByRuntimeFailure;
    }
    return result;
}

}  // namespace tav::evaporator
