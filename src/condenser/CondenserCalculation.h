#pragma once

#include "HandOver.h"
#include "Messages.h"

#include <QLocale>
#include <QString>

#include <optional>

// The Calculate step of the condenser input: five correction factors, their product, the
// capacity window, and where the selection goes next. Works on the texts of the input controls,
// so the desktop screen and the command-line tool share it.
namespace tav::condenser {

struct CondenserInput {
    QString altitude;     // ComAti, metres
    QString td;           // TxtTD, K
    QString ambient;      // ComAmbT, degrees Celsius
    QString refrigerant;  // ComRefCon
    QString finMaterial;  // ComFin
    QString capacity;     // TxtCapCon, kW
};

using ::tav::HandOver;

// Models from 90 % to 130 % of the condenser capacity are listed.
inline constexpr CapacityWindow kCapacityWindow{1.3, 0.9};

struct CondenserResult {
    // The single-precision factors, in the order they are looked up. A failed lookup gives 0.
    float c1 = 0.0f;   // altitude (chooseC1)
    float c2 = 0.0f;   // TD (chooseC2)
    float c3 = 0.0f;   // ambient temperature (chooseC3)
    float c4 = 0.0f;   // refrigerant (chooseC4)
    double fin = 0.0;  // fin material (FinType), rounded to four decimals: exactly 1, 0.99 or 1.02

    double heatResult = 0.0;  // fin * (((c2 * c1) * c3) * c4)

    // The capacity window; only set when the capacity text could be read.
    bool capacityRead = false;
    double heatMax = 0.0;  // capacity * 1.3
    double heatMin = 0.0;  // capacity * 0.9

    HandOver handOver = HandOver::None;
};

// Message shown when the capacity text is not a number in the regional format.
QString capacityNotANumberMessage();

// The message naming the condensing temperature box when its text is empty or not a number
// (the TD beside it would be stale); none when it reads. The screen checks it before Calculate.
std::optional<QString> condensingNotANumber(const QString& condensingText,
                                            const QLocale& locale = QLocale());

// Runs the lookups and their messages in order, then the product and the window. In single-unit
// mode (modeltest != 0) the data sheet opens even with a zero factor; otherwise a zero factor
// keeps the user on the input screen. An unreadable capacity shows its message and hands over
// nowhere.
CondenserResult calculate(const CondenserInput& input, int modeltest, MessageSink& sink,
                          const QLocale& locale = QLocale());

}  // namespace tav::condenser
