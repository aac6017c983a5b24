/*
 * Looks up an air temperature drop in a two-level table and adds a fin correction. Two exact
 * matches, one for the tube rows and one for the TD, each give an optional index; only when both
 * exist does the table value replace the TD.
 */
#include "Aironoff.h"

#include "AironoffTables.h"
#include "Errors.h"

#include <array>
#include <optional>

namespace tav {

namespace {

constexpr int kFewestTubeRows = 3;
constexpr int kMostTubeRows = 8;
// Raw Currency units in one tenth of a degree; a value is a whole tenth exactly when its raw form
// divides by this.
constexpr qint64 kRawPerTenth = Currency::kScale / 10;

// The table index of a tube-row count read as Currency: only 3, 4, 5, 6, 7 and 8 exactly.
std::optional<size_t> tableOf(const QVariant& tubeRows) {
    if (tubeRows.isNull())
        return std::nullopt;
    bool ok = false;
    const double value = tubeRows.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    Currency rows;
    try {
        // A number too large for Currency cannot be a tube-row count, so the overflow means no
        // table.
        rows = Currency::fromDouble(value);
    } catch (const OverflowError&) {
        return std::nullopt;
    }
    for (int count = kFewestTubeRows; count <= kMostTubeRows; ++count) {
        if (rows == Currency::fromInt(count))
            return static_cast<size_t>(count - kFewestTubeRows);
    }
    return std::nullopt;
}

// The key index of a TD: a whole tenth from 4.5 to 20.0, compared exactly as Currency.
std::optional<size_t> keyOf(Currency td) {
    // 12.3 has raw 123000 and gives 123 tenths; 12.35 leaves a remainder of 500 and has no key,
    // since nothing is rounded or interpolated.
    if (td.raw() % kRawPerTenth != 0)
        return std::nullopt;
    const qint64 tenths = td.raw() / kRawPerTenth;
    const qint64 index = tenths - aironoff_tables::kFirstKeyTenths;
    if (index < 0 || index >= aironoff_tables::kKeyCount)
        return std::nullopt;
    return static_cast<size_t>(index);
}

}  // namespace

Currency finCorrection(const QVariant& finCode) {
    struct Correction {
        const char* code;
        qint64 raw;
    };
    static constexpr std::array<Correction, 4> corrections{{
        {"A", 0},
        {"C", 2000},
        {"L", -4800},
        {"X", -6000},
    }};
    if (finCode.isNull())
        return {};
    const QString code = finCode.toString();
    for (const Correction& entry : corrections) {
        if (code == QLatin1String(entry.code))
            return Currency::fromRaw(entry.raw);
    }
    return {};
}

Currency aironoff(Currency AOF, const QVariant& tubeRows, const QVariant& finCode) {
    Currency drop = AOF;
    const std::optional<size_t> table = tableOf(tubeRows);
    const std::optional<size_t> key = keyOf(AOF);
    if (table && key)
        drop = Currency::fromRaw(aironoff_tables::kDrops.at(*table).at(*key));
    // The correction also applies when the TD itself is kept: a TD of 25 with fin code "L" gives
    // 24.52.
    return drop + finCorrection(finCode);
}

}  // namespace tav
