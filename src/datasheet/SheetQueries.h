#pragma once

#include "Currency.h"
#include "ProductDatabase.h"

#include <QLocale>
#include <QString>

#include <optional>

// The queries that read the chosen model's row for the data sheet. Every value taken from a
// screen or from the selection grid is a bound parameter; the column and table names come only
// from fixed choices (the band column, the fan-speed column, the price column).
namespace tav::sheet {

// The unit-cooler model named on the input screen in single-unit mode.
struct SingleUnitSheetInput {
    QString evaporatingTemperature;  // text of the box; its band chooses the capacity column
    Currency chooseFactor;
    QString fin;         // chooses the fin price factor
    bool airDefrost;     // chooses the price column
    QString power;       // its frequency chooses the fan-speed column
    QString model;       // text of the model list
    QString fanCurrent;  // text of the fan supply list
};

// Selected columns named as the sheet reads them, the capacity column times the correction
// factor as Capacity and the price column times the fin price factor as price, cheapest first.
// No query when the evaporating temperature is not a number or lies outside -40 .. 11.
std::optional<BoundQuery> singleUnitEvaporatorQuery(const SingleUnitSheetInput& input,
                                                    const QLocale& locale = QLocale());

// Every column of the unit-cooler row of the chosen grid row: its model and power supply.
BoundQuery gridRowEvaporatorQuery(const QString& power, const QString& model,
                                  const QString& gridSupply);

// Every column of the condenser row of the model and fan current.
BoundQuery condenserQuery(const QString& model, const QString& fanCurrent);

}  // namespace tav::sheet
