#pragma once

#include <QString>

namespace tav::test {

// A small product database for the selection tests. With factor 1:
//  - unit coolers, Chiller window 17 .. 24 at 50 Hz: TAV-1050-3 (23.99, price 800),
//    TAV-2030-2 (20, 900), GAF-100 (17.01, 1000) in this order of LISTPRICE; TAV-2040-2 (24) and
//    TAV-2020-2 (17) sit on the bounds; TEM-030-2 is offered at 60 Hz only; TIN-200 has no motor
//    speed at 50 Hz (and no 60 Hz supply); one row has an empty model;
//  - TEMC-025 rates 12.346 in the Chiller band, alone in the window 10 .. 15;
//  - condensers, window 63 .. 91 at 50 Hz: TRA-633x2 (65), TRO-602-2 (70), TRI-806-2 (90) in this
//    order of CAPACITY (not of price); TRK-808-2 (91) and TRE-803-2 (63) sit on the bounds;
//    TRA-633-1 (80) is offered at 60 Hz only; one row has an empty model.
QString fixtureCatalogueSql();

}  // namespace tav::test
