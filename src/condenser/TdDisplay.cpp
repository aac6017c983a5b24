/*
 * Refreshes a previous display in one pass, building the result on a copy of it, so every value
 * that cannot be renewed is simply left as copied.
 */
#include "TdDisplay.h"

#include "Currency.h"
#include "Errors.h"
#include "NumberText.h"

#include <limits>

namespace tav::condenser {

namespace {

template <class Reading>
qint16 readOrKeep(qint16 previous, Reading reading) {
    try {
        return toInt16(reading());
    } catch (const RuntimeFailure&) {
        return previous;
    }
}

bool fitsInt16(int value) {
    return value >= std::numeric_limits<qint16>::min() &&
           value <= std::numeric_limits<qint16>::max();
}

}  // namespace

TdDisplay refreshTd(const TdDisplay& previous, const QString& ambientText,
                    const QString& condensingText, const QLocale& locale) {
    TdDisplay next = previous;
    next.Amb = readOrKeep(previous.Amb, [&] { return lenientNumber(ambientText, locale); });
    next.C = readOrKeep(previous.C, [&] { return strictNumber(condensingText, locale); });
    // Both operands are promoted to int before the subtraction, so the widest case, 32767 -
    // (-32768) = 65535, is still exact when the range check sees it.
    const int difference = next.C - next.Amb;
    if (fitsInt16(difference))
        next.TxtTD = numberToText(static_cast<double>(difference), locale);
    return next;
}

}  // namespace tav::condenser
