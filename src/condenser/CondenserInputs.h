#pragma once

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

}  // namespace tav::condenser
