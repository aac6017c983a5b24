#pragma once

#include "Messages.h"

#include <QLocale>
#include <QString>

// The five correction factors of a condenser's rated capacity. Each lookup reads its key from
// the text of its control, compares it with the fixed entries of its table and returns the
// entry's single-precision factor. A key that is not in the table (including a text that cannot
// be read as a key) shows the lookup's message and gives 0.
namespace tav::condenser {

// Altitude in metres: strict reading of the text as a 16-bit integer.
float chooseC1(const QString& altitudeText, MessageSink& sink, const QLocale& locale = QLocale());

// TD in K: strict reading of the text as Currency, compared exactly with 6.0, 6.1, ... 16.0.
float chooseC2(const QString& tdText, MessageSink& sink, const QLocale& locale = QLocale());

// Ambient temperature in degrees Celsius: strict reading of the text as a 16-bit integer.
float chooseC3(const QString& ambientText, MessageSink& sink, const QLocale& locale = QLocale());

// Refrigerant name, compared exactly (case-sensitive).
float chooseC4(const QString& refrigerant, MessageSink& sink);

// Fin material, compared exactly (case-sensitive).
float FinType(const QString& finMaterial, MessageSink& sink);

}  // namespace tav::condenser
