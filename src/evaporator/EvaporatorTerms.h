#pragma once

#include "CurrencyLiteral.h"
#include "PowerSupplies.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The words of the unit-cooler product table, each defined here once: the fin materials with all
// that depends on them, the fan-speed column of a frequency and the air throw. The input, the
// selection query, the data sheet and the printed page read them from here.
namespace tav::evaporator {

// A fin material of the unit coolers: its name as the input list shows it, the capacity correction
// factor (single precision), the factor the list price is multiplied by, and the letters it adds
// to the model name.
struct FinMaterial {
    QStringView name;
    float capacityFactor;
    Currency priceFactor;
    QStringView suffix;
};

inline constexpr std::array<FinMaterial, 3> kFinMaterials{{
    {u"Aluminium Fin", 1.0f, 1_cy, u""},
    {u"Blue Coated Fin", 0.99f, 1.03_cy, u"-BF"},
    {u"Copper Fin", 1.02f, 2_cy, u"-CF"},
}};

// The fin material of a name, compared exactly; none for another text.
const FinMaterial* finMaterial(const QString& name);

// The list price factor of a fin; 0 for a text that names no fin material, which leaves only the
// surcharges in the price.
Currency finPriceFactor(const QString& fin);

// The fin's name in the program's language, as the input list shows it; a text that names no fin
// stays as it is. Calculate, the query and the command line keep comparing the name itself.
QString finCaption(const QString& name);

// The letters a fin adds to the model name ("-BF", "-CF"); none for aluminium or another text.
QString finSuffix(const QString& fin);

// The fan-speed column of the unit-cooler table: fanmin at 50 Hz, FanMin60Hz at 60 Hz.
QString fanSpeedColumn(Frequency frequency);

// The air throw of a model: its table value athrow times the air throw factor of the duty.
inline const QString kAirThrowColumn = QStringLiteral("athrow");
double airThrow(double athrow, Currency airthrowFactor);
std::optional<double> airThrow(std::optional<double> athrow, Currency airthrowFactor);

}  // namespace tav::evaporator
