#pragma once

#include "Errors.h"

#include <QMetaType>
#include <QtGlobal>

#include <compare>
#include <limits>

namespace tav {

// Fixed-point number of all factors, windows, prices and TD values: a signed 64-bit count of
// 1/10,000. Conversions from double and products round to the nearest 0.0001, ties to even.
class Currency final {
public:
    static constexpr qint64 kScale = 10000;

    constexpr Currency() = default;

    static constexpr Currency fromRaw(qint64 raw) {
        Currency c;
        c.m_raw = raw;
        return c;
    }
    static constexpr Currency fromInt(qint64 whole) { return fromRaw(whole * kScale); }

    // The double's exact value rounded to the nearest 0.0001, ties to even (0.12345 is stored a
    // little above the tie and gives 0.1235). Throws OverflowError beyond the Currency range and
    // for NaN and infinities.
    static Currency fromDouble(double value);

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const;

    // Exact product rounded to four decimals, ties to even. Each operator, the negation of the
    // lowest value included, throws OverflowError when the result leaves the Currency range.
    Currency operator*(Currency other) const;
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    constexpr Currency operator-() const {
        if (m_raw == std::numeric_limits<qint64>::min())
            throw OverflowError("Overflow");
        return fromRaw(-m_raw);
    }

    constexpr bool operator==(const Currency&) const = default;
    constexpr auto operator<=>(const Currency&) const = default;

private:
    qint64 m_raw = 0;
};

// Conversion to a 16-bit integer: nearest whole number, halves to even. Throws OverflowError.
qint16 toInt16(double value);

}  // namespace tav

Q_DECLARE_METATYPE(tav::Currency)
