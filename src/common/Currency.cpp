#include "Currency.h"

#include "Errors.h"

#include <cmath>
#include <limits>

namespace tav {

namespace {

// 128-bit arithmetic keeps products of two Currency values exact before rounding.
__extension__ using Int128 = __int128;

// The largest magnitude a Currency holds, in whole units (about 9.22e14).
constexpr double kMaxUnits = static_cast<double>(std::numeric_limits<qint64>::max()) / Currency::kScale;

qint64 checkedRaw(Int128 raw) {
    if (raw > std::numeric_limits<qint64>::max() || raw < std::numeric_limits<qint64>::min())
        throw OverflowError("Overflow");
    return static_cast<qint64>(raw);
}

}  // namespace

Currency Currency::fromDouble(double value) {
    if (std::isnan(value) || std::fabs(value) >= kMaxUnits)
        throw OverflowError("Overflow");
    // nearbyint rounds ties to even in the default rounding mode.
    return fromRaw(static_cast<qint64>(std::nearbyint(value * kScale)));
}

double Currency::toDouble() const {
    return static_cast<double>(m_raw) / kScale;
}

Currency Currency::operator*(Currency other) const {
    const Int128 product = static_cast<Int128>(m_raw) * other.m_raw;
    Int128 quotient = product / kScale;
    const Int128 remainder = product % kScale;
    const Int128 twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    const int sign = product < 0 ? -1 : 1;
    if (twice > kScale || (twice == kScale && (quotient % 2 != 0)))
        quotient += sign;
    return fromRaw(checkedRaw(quotient));
}

Currency Currency::operator+(Currency other) const {
    return fromRaw(checkedRaw(static_cast<Int128>(m_raw) + other.m_raw));
}

Currency Currency::operator-(Currency other) const {
    return fromRaw(checkedRaw(static_cast<Int128>(m_raw) - other.m_raw));
}

qint16 toInt16(double value) {
    if (std::isnan(value))
        throw OverflowError("Overflow");
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        throw OverflowError("Overflow");
    return static_cast<qint16>(rounded);
}

}  // namespace tav
