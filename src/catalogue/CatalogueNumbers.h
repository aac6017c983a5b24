#pragma once

#include "QueryResult.h"

#include <QString>

#include <optional>

// How the catalogue files write numbers, whatever the user's regional settings: files made on
// one machine build the same database on any other.
namespace tav::catalogue {

// The shortest decimal form that reads back to the same value: "." as the decimal separator, no
// digit grouping, no exponent ("1350", "0.49", "-2.5").
QString fileNumber(double value);

// Reads a number cell: blanks around, an optional sign, digits with at most one "." or "," as the
// decimal separator (a spreadsheet under a comma-decimal locale writes ","). Digit grouping,
// exponents and any other text read as nothing.
std::optional<double> fileNumberReading(const QString& text);

// A database value as a number: a whole or a floating-point number; nothing for a text, bytes or
// NULL (a number stored as text is a fault of the file, not a number).
std::optional<double> numberOf(const DbValue& value);

}  // namespace tav::catalogue
