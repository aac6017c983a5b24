/*
 * Sorts a temperature into its band and turns a band into a column name.
 */
#include "Band.h"

namespace tav {

Band bandOf(double t) {
    // -13 is still Freezer and -12.9 is Chiller; NaN fails each comparison and ends as None.
    if (t >= -40 && t <= -13)
        return Band::Freezer;
    if (t > -13 && t <= 0)
        return Band::Chiller;
    if (t > 0 && t <= 11)
        return Band::AirCon;
    return Band::None;
}

QString bandColumn(Band band) {
    switch (band) {
        case Band::Freezer:
            return QStringLiteral("Freezer");
        case Band::Chiller:
            return QStringLiteral("Chiller");
        case Band::AirCon:
            return QStringLiteral("AirCon");
        case Band::None:
            break;
    }
    return {};
}

}  // namespace tav
