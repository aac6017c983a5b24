#include "Currency.h"

#include "Errors.h"

#include <cmath>
#include <limits>

namespace tav {

namespace {

// 128-bit arithmetic keeps products and scaled mantissas exact before rounding.
__extension__ using Int128 = __int128;

qint64 checkedRaw(Int128 raw) {
    if (raw > std::numeric_limits<qint64>::max() || raw < std::numeric_limits<qint64>::min())
        throw OverflowError("Overflow");
    return static_cast<qint64>(raw);
}

// numerator / divisor (divisor > 0) rounded to the nearest whole number, ties to even.
Int128 divideRoundingToEven(Int128 numerator, Int128 divisor) {
    Int128 quotient = numerator / divisor;
    const Int128 remainder = numerator % divisor;
    const Int128 twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0))
        quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

}  // namespace

Currency Currency::fromDouble(double value) {
    if (!std::isfinite(value))
        throw OverflowError("Overflow");
    // The exact value of the double is mantissa * 2^shift with a 53-bit whole mantissa; scaling
    // it in whole numbers rounds the true value, not a product already rounded to a double.
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    const auto mantissa = static_cast<qint64>(std::ldexp(fraction, 53));
    const int shift = exponent - 53;
    const Int128 scaled = static_cast<Int128>(mantissa) * kScale;  // below 2^67
    if (shift >= 0)  // |value| >= 2^52, far beyond the Currency range
        throw OverflowError("Overflow");
    if (shift < -100)
        return {};  // far below half of 0.0001
    return fromRaw(checkedRaw(divideRoundingToEven(scaled, static_cast<Int128>(1) << -shift)));
}

double Currency::toDouble() const {
    return static_cast<double>(m_raw) / kScale;
}

Currency Currency::operator*(Currency other) const {
    const Int128 product = static_cast<Int128>(m_raw) * other.m_raw;
    return fromRaw(checkedRaw(divideRoundingToEven(product, kScale)));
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
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        throw OverflowError("Overflow");
    return static_cast<qint16>(rounded);
}

}  // namespace tav
