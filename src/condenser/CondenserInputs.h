#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// The choices and default texts of the condenser input: the screen fills its lists and sets its
// defaults from them, the command-line tool checks and defaults its options against them.
namespace tav::condenser {

QStringList refrigerants();
QStringList finMaterials();
QStringList ambientTemperatures();  // 25 to 50 degrees Celsius
QStringList altitudes();            // metres

// The texts the screen starts with.
struct InputDefaults {
    QString capacity;
    QString condensing;
    QString ambient;
    QString altitude;
    QString refrigerant;
    QString fin;
    QString power;
};

InputDefaults inputDefaults();

// What the input screen holds when Calculate runs: the texts as the user typed or chose them (the
// later screens show them as typed). The screen publishes it as one value, which the list and
// the data sheet read through the registry.
struct CondenserEntry {
    QString capacity;
    QString refrigerant;
    QString fin;
    QString ambient;
    QString condensing;
    QString td;  // the TD display beside the two temperatures
    QString altitude;
    QString power;
    bool singleUnitCalc = false;  // the "Single Unit Calc" box
    QString model;                // single-unit mode: the chosen model
    QString fanCurrent;           // single-unit mode: its fan supply

    friend bool operator==(const CondenserEntry&, const CondenserEntry&) = default;
};

}  // namespace tav::condenser

Q_DECLARE_METATYPE(tav::condenser::CondenserEntry)
