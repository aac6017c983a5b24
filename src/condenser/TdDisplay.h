#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace tav::condenser {

// The temperature difference shown beside the condensing temperature: condensing minus ambient
// temperature, both as last read into 16-bit integers.
struct TdDisplay {
    qint16 Amb = 0;  // ambient temperature
    qint16 C = 0;    // condensing temperature
    QString TxtTD;   // the text shown, a whole number
};

// Reads both temperatures again and recomputes the text. The ambient temperature is read
// leniently, the condensing temperature strictly; either is rounded to a whole number, halves
// to even. A step that fails keeps its previous value: an unreadable or out-of-range condensing
// text keeps C, an ambient text beyond the 16-bit range keeps Amb, a difference beyond it keeps
// the text.
TdDisplay refreshTd(const TdDisplay& previous, const QString& ambientText,
                    const QString& condensingText, const QLocale& locale = QLocale());

}  // namespace tav::condenser
