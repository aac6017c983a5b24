#pragma once

#include <QString>

namespace tav::test {

// A small product database for the data sheet. Around the default unit-cooler duty (Chiller *
// 0.993 between 17 and 24, TD 8, air inlet 3.0), cheapest first at 50 Hz:
//  - TAV3-035-1-13 (Chiller 20): 3 tube rows, fin code A, no drain tray; also offered at 60 Hz;
//  - TAV3-035-1-13L (Chiller 21): 3 tube rows, fin code L, drain tray 110;
//  - TAV2-040-2-36 (Chiller 18): 4 tube rows, fin code A, drain tray 120, no 60 Hz motor.
// Condensers around the default duty (CAPACITY * 1.013 between 63 and 91): TRO-412-3 (65),
// TRI-8064-3 (80).
QString sheetFixtureSql();

}  // namespace tav::test
