#pragma once

#include "Currency.h"

// Exact decimal literals for the correction tables: 0.612_cy is the Currency 0.612, read digit
// by digit at compile time, so no binary floating-point value ever stands between the table
// and its Currency.
namespace tav::evaporator {

namespace detail {

consteval qint64 decimalToRaw(const char* text) {
    qint64 raw = 0;
    int decimals = -1;  // -1 until the decimal point is seen
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (*c < '0' || *c > '9')
            throw "not a plain decimal literal";
        if (decimals >= 0 && ++decimals > 4)
            throw "more than four decimals";
        raw = raw * 10 + (*c - '0');
    }
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) raw *= 10;
    return raw;
}

}  // namespace detail

consteval Currency operator""_cy(const char* text) {
    return Currency::fromRaw(detail::decimalToRaw(text));
}

}  // namespace tav::evaporator
