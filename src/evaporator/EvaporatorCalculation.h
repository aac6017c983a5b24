#pragma once

#include "Currency.h"
#include "EvaporatorTdDisplay.h"
#include "HandOver.h"
#include "Messages.h"

#include <QLocale>
#include <QString>

#include <optional>

// Calculate of the unit-cooler screen without the screen: from the texts and flags the screen
// holds to the capacity correction factor, the air-throw correction and the capacity window,
// with its messages shown in order through a MessageSink. The screen and the command-line tool
// both call it.
//
//   frost warning -> R134a check -> readings -> Dt -> TdNumber, FinType, ConNumber, EvapNumber,
//   airthrow, Choosecap -> ChooseFactor -> Result, ReMax, ReMin -> hand-over decision
namespace tav::evaporator {

struct CalculationInput {
    QString capacity;        // TxtCapacity: required capacity, kW
    QString refrigerant;     // ComRef
    QString fin;             // Comfin: fin material
    QString evaporating;     // TxtEvpTemp: evaporating temperature
    QString airInlet;        // TxtRTemp: air-inlet temperature
    QString condensing;      // TxtConTemp: condensing temperature
    QString td;              // TxtTDE: the TD display
    bool airDefrost = true;  // AIRDEFROST
    int modeltest = 0;       // 1 in single-unit mode
};

enum class CalculationEnd {
    EndedByR134aCheck,      // the R134a warning was shown; nothing was computed
    EndedByRuntimeFailure,  // an unreadable text or an overflow ended it without a message
    Completed,
};

using ::tav::HandOver;

// Models from 85 % to 120 % of the required capacity are listed.
inline constexpr CapacityWindow kCapacityWindow{1.2, 0.85};

// The five correction factors that make up ChooseFactor, as far as they were computed.
struct CorrectionFactors {
    std::optional<Currency> TdNumber;
    std::optional<Currency> FinType;  // the single-precision fin factor converted to Currency
    std::optional<Currency> ConNumber;
    std::optional<Currency> EvapNumber;
    std::optional<Currency> Choosecap;
};

// Every value Calculate sets, each present only when the run got that far, so that the screen
// can overwrite exactly the published values the run reached.
struct CalculationResult {
    CalculationEnd end = CalculationEnd::EndedByRuntimeFailure;
    std::optional<QString> te;  // after EvapNumber in its one-decimal form
    std::optional<Currency> Dt;
    CorrectionFactors factors;
    std::optional<Currency> AirthrowFactor;
    std::optional<Currency> ChooseFactor;
    std::optional<Currency> Result;
    std::optional<Currency> ReMax;
    std::optional<Currency> ReMin;
    HandOver handOver = HandOver::None;
};

CalculationResult calculate(const CalculationInput& input, MessageSink& sink,
                            const QLocale& locale = QLocale());

// A temperature box whose text is empty or not a number, and the message that names it.
struct UnreadableTemperature {
    TemperatureBox box;
    QString message;  // The evaporating temperature "abc" is not a number.
};

// The first of the two temperature boxes, evaporating before air-inlet, that the strict reading
// rejects. The screen checks them before Calculate, so that it never ends without a word.
std::optional<UnreadableTemperature> unreadableTemperature(const CalculationInput& input,
                                                           const QLocale& locale = QLocale());

}  // namespace tav::evaporator
