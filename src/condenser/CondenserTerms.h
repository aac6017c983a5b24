#pragma once

#include "PowerSupplies.h"

#include <QString>
#include <QStringView>

#include <array>

// The words of the condenser product table, each defined here once: the fin materials with all that
// depends on them (the price column among them) and the fan-speed column of a frequency. The
// input, the selection query, the data sheet and the printed page read them from here.
namespace tav::condenser {

// A fin material of the condensers: its name as the input list shows it, the capacity correction
// factor (single precision), the price column of the table, whether the fin is priced at 0
// whatever the column holds, and the letters it adds to the model name.
struct FinMaterial {
    QStringView name;
    float capacityFactor;
    QStringView priceColumn;
    bool pricedAtZero;
    QStringView suffix;
};

inline constexpr std::array<FinMaterial, 3> kFinMaterials{{
    {u"Aluminum Fin", 1.00f, u"PRICE", false, u""},
    {u"Blue Coated Fin", 0.99f, u"PRICEBF", false, u"-BF"},
    {u"Copper Fin", 1.02f, u"PRICE", true, u"-CF"},
}};

// The standard fin, the first of the list.
inline constexpr const FinMaterial& kStandardFin = kFinMaterials.front();

// The fin material of a name, compared exactly; none for another text.
const FinMaterial* finMaterial(const QString& name);

// The price term of the selection query: the fin's price column, or for a fin priced at 0 that
// column times 0 under the column's own name, so the heading stays the same.
QString priceTerm(const FinMaterial& fin);

// The fin's name in the program's language, as the input list shows it; a text that names no fin
// stays as it is. Calculate, the query and the command line keep comparing the name itself.
QString finCaption(const QString& name);

// The letters a fin adds to the model name ("-BF", "-CF"); none for aluminium or another text.
QString finSuffix(const QString& fin);

// The fan-speed column of the condenser table: fan_speed at 50 Hz, Fan_Speed60Hz at 60 Hz.
QString fanSpeedColumn(Frequency frequency);

}  // namespace tav::condenser
