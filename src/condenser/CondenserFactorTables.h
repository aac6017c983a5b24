/*
 * Supplies the fixed rows that chooseC1 to chooseC4 search for a correction factor. Each row type
 * pairs a float with a key in the form that its lookup compares: a 16-bit integer, a count of
 * tenths or a text. The searches accept exact matches only, so a value between two rows has no
 * factor and nothing is interpolated. Keys do not repeat within a table, which makes the row order
 * irrelevant to the result.
 */
#pragma once

#include <QStringView>
#include <QtGlobal>

#include <array>

// The condenser correction factors. Each factor is the single-precision value nearest to the
// catalogue decimal, transcribed from the rating tables.
namespace tav::condenser::tables {

// The key has the type that wholeKey produces, so no conversion takes place in the comparison. An
// altitude of 150 matches neither the 100 row nor the 200 row.
struct WholeKeyFactor {
    qint16 key;
    float factor;
};

// TD keys in tenths of a kelvin.
struct TenthsKeyFactor {
    // An integer count keeps the key exact, which a binary fraction such as 6.1 would not be. The
    // row 61 means 6.1 K, and chooseC2 scales it to raw Currency units before comparing.
    qint32 tenths;
    float factor;
};

// The key is a view and owns no characters. The rows point at string literals, which live as long
// as the program; a row made from a temporary QString would be left dangling.
struct TextKeyFactor {
    QStringView key;
    float factor;
};

// Altitude in metres.
inline constexpr std::array<WholeKeyFactor, 6> kAltitude{{
    {0, 1.000f},
    {50, 0.993f},
    {100, 0.990f},
    {200, 0.980f},
    {300, 0.971f},
    {500, 0.955f},
}};

// TD in K, 6.0 to 16.0 in steps of 0.1.
inline constexpr std::array<TenthsKeyFactor, 101> kTemperatureDifference{{
    {60, 0.591f},  {61, 0.601f},  {62, 0.611f},  {63, 0.621f},  {64, 0.632f},  {65, 0.642f},
    {66, 0.652f},  {67, 0.662f},  {68, 0.673f},  {69, 0.682f},  {70, 0.693f},  {71, 0.703f},
    {72, 0.714f},  {73, 0.723f},  {74, 0.734f},  {75, 0.744f},  {76, 0.755f},  {77, 0.765f},
    {78, 0.775f},  {79, 0.785f},  {80, 0.796f},  {81, 0.806f},  {82, 0.817f},  {83, 0.827f},
    {84, 0.837f},  {85, 0.847f},  {86, 0.857f},  {87, 0.867f},  {88, 0.877f},  {89, 0.887f},
    {90, 0.897f},  {91, 0.907f},  {92, 0.918f},  {93, 0.928f},  {94, 0.938f},  {95, 0.948f},
    {96, 0.958f},  {97, 0.969f},  {98, 0.979f},  {99, 0.990f},  {100, 1.000f}, {101, 1.010f},
    {102, 1.020f}, {103, 1.030f}, {104, 1.040f}, {105, 1.050f}, {106, 1.060f}, {107, 1.070f},
    {108, 1.080f}, {109, 1.090f}, {110, 1.100f}, {111, 1.110f}, {112, 1.120f}, {113, 1.140f},
    {114, 1.150f}, {115, 1.160f}, {116, 1.170f}, {117, 1.180f}, {118, 1.190f}, {119, 1.200f},
    {120, 1.210f}, {121, 1.220f}, {122, 1.230f}, {123, 1.240f}, {124, 1.250f}, {125, 1.260f},
    {126, 1.270f}, {127, 1.280f}, {128, 1.290f}, {129, 1.300f}, {130, 1.320f}, {131, 1.330f},
    {132, 1.340f}, {133, 1.350f}, {134, 1.360f}, {135, 1.370f}, {136, 1.380f}, {137, 1.390f},
    {138, 1.400f}, {139, 1.410f}, {140, 1.420f}, {141, 1.430f}, {142, 1.440f}, {143, 1.460f},
    {144, 1.470f}, {145, 1.480f}, {146, 1.490f}, {147, 1.500f}, {148, 1.510f}, {149, 1.520f},
    {150, 1.530f}, {151, 1.540f}, {152, 1.550f}, {153, 1.560f}, {154, 1.570f}, {155, 1.590f},
    {156, 1.600f}, {157, 1.610f}, {158, 1.620f}, {159, 1.630f}, {160, 1.640f},
}};

// Ambient temperature in degrees Celsius.
inline constexpr std::array<WholeKeyFactor, 26> kAmbient{{
    {25, 0.988f}, {26, 0.987f}, {27, 0.989f}, {28, 0.992f}, {29, 0.995f}, {30, 1.000f},
    {31, 1.005f}, {32, 1.007f}, {33, 1.009f}, {34, 1.011f}, {35, 1.013f}, {36, 1.015f},
    {37, 1.017f}, {38, 1.019f}, {39, 1.021f}, {40, 1.023f}, {41, 1.025f}, {42, 1.027f},
    {43, 1.029f}, {44, 1.031f}, {45, 1.033f}, {46, 1.035f}, {47, 1.037f}, {48, 1.039f},
    {49, 1.041f}, {50, 1.043f},
}};

// Refrigerant.
inline constexpr std::array<TextKeyFactor, 5> kRefrigerant{{
    {u"R134a", 0.920f},
    {u"R404A", 1.000f},
    {u"R507", 1.008f},
    {u"R22", 1.028f},
    {u"R407C", 0.780f},
}};

}  // namespace tav::condenser::tables
