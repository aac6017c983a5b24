#pragma once

#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The choices and default texts of the unit-cooler input: the screen fills its lists and sets
// its defaults from them, the command-line tool checks and defaults its options against them.
namespace tav::evaporator {

QStringList refrigerants();
QStringList finMaterials();

enum class Defrost { Air, Electric, HotGas };

// A defrost method with its option button on the screen and its name on the command line.
struct DefrostOption {
    Defrost defrost;
    const char* control;
    const char* caption;
    const char* commandLineName;
};

inline constexpr std::array<DefrostOption, 3> kDefrostOptions{{
    {Defrost::Air, "AIRDEFROST", "AIR DEFROST", "air"},
    {Defrost::Electric, "ELECTRICDEFROST", "ELECTRIC DEFROST", "electric"},
    {Defrost::HotGas, "HOTGASDEFROST", "HOT GAS DEFROST", "hotgas"},
}};

// The defrost of a command-line name, compared exactly; none for another text.
std::optional<Defrost> defrostNamed(const QString& commandLineName);

// The command-line name of a defrost method.
QString defrostName(Defrost defrost);

// The command-line names of the defrost methods, in screen order: "air, electric, hotgas".
QString defrostNames();

// The texts the screen starts with; numbers in the regional format of the locale.
struct InputDefaults {
    QString capacity;
    QString refrigerant;
    QString fin;
    QString evaporating;
    QString airInlet;
    QString condensing;
    QString power;
    Defrost defrost = Defrost::Air;
};

InputDefaults inputDefaults(const QLocale& locale = QLocale());

// What the input screen holds when Calculate runs: the texts as the user typed or chose them (the
// later screens show them as typed), the defrost method and the switches. The screen publishes
// it as one value, which the list and the data sheet read through the registry.
struct EvaporatorEntry {
    QString capacity;
    QString refrigerant;
    QString fin;
    QString evaporating;
    QString airInlet;
    QString condensing;
    QString td;  // the TD display beside the two temperatures
    QString power;
    Defrost defrost = Defrost::Air;
    bool heaterKlixon = false;
    bool drainTray = false;
    bool singleUnitCalc = false;  // the "Single Unit Calc" box
    QString model;                // single-unit mode: the chosen model
    QString fanCurrent;           // single-unit mode: its fan supply

    friend bool operator==(const EvaporatorEntry&, const EvaporatorEntry&) = default;
};

}  // namespace tav::evaporator

Q_DECLARE_METATYPE(tav::evaporator::EvaporatorEntry)
