#pragma once

#include "Currency.h"
#include "Messages.h"

#include <QLocale>
#include <QString>

// The six lookups of the unit-cooler capacity factor. Each compares its key with the fixed
// entries of its table (EvaporatorTables.h) and returns the entry's factor; a missing key shows
// the lookup's own message, or none, and gives 0. Texts are read with the given regional
// settings; a text that the strict reading rejects throws ConversionError, since Calculate ends
// on it.
namespace tav::evaporator {

// Refrigerant factor: te is the evaporating temperature in its one-decimal form; the factor is
// that of the whole degree n with n - 1 < t <= n. No message; 0 for an unknown refrigerant or a
// temperature outside the refrigerant's range ("R134a" stops at -12).
Currency Choosecap(const QString& te, const QString& refrigerant,
                   const QLocale& locale = QLocale());

// TD factor: the band is chosen by the strict reading of te; Dt must equal one of the band's
// keys. Outside every band: 0 without a message; a missing key: the band's message and 0.
Currency TdNumber(Currency Dt, const QString& te, MessageSink& sink,
                  const QLocale& locale = QLocale());

// Evaporating-temperature factor. Rewrites te into its one-decimal form (pattern "0.0", regional
// separator) and looks that text, in its "." form, up among the keys "11.0" ... "-40.0";
// a missing key shows the limit message and gives 0.
Currency EvapNumber(QString& te, MessageSink& sink, const QLocale& locale = QLocale());

// Fin factor: exact, case-sensitive comparison of the whole text; else the fin message and 0.
float FinType(const QString& fin, MessageSink& sink);

// Condensing factor: CF must equal one of the whole-degree keys; else the condensing message
// and 0.
Currency ConNumber(Currency CF, MessageSink& sink);

// Air-throw correction: the strict reading of the air-inlet text within inclusive ranges, tried
// from the top. No message; 0 above 30, below -40 and in the gaps between ranges.
Currency airthrow(const QString& airInlet, const QLocale& locale = QLocale());

}  // namespace tav::evaporator
