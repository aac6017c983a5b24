/*
 * Supplies the SQL script from which the tests build their product database. It creates an
 * evaporator and a condenser table and fills them with a handful of rows, chosen so that price
 * order, drain tray, fin code and supply frequency differ between models. The query tests pass the
 * script to makeDatabase and open the result as a ProductDatabase.
 */
#include "SheetFixture.h"

namespace tav::test {

// The INSERT statements name no columns, so values are matched by position: a column added to a
// table needs a value at the same place in each of its rows. The figures are tied to texts
// expected elsewhere; the Chiller value 21, for instance, becomes the 20.85 on the sheet.
// TAV3-035-1-13 is stored twice, and the two rows differ only in supply and in fana, 0.72 against
// 0.86.
QString sheetFixtureSql() {
    return QStringLiteral(
        "CREATE TABLE Evaporator (MODEL TEXT, Freezer REAL, Chiller REAL, AirCon REAL, FanCurrent "
        "TEXT, fanmin REAL, FanMin60Hz REAL, athrow REAL, LISTPRICE REAL, LISTPRICEHEATER REAL, "
        "DTPRICE REAL, Surface REAL, PC INTEGER, FanBlade INTEGER, airflow REAL, finpit REAL, "
        "drain TEXT, heater REAL, conninlet TEXT, connoutlet TEXT, tubevolume REAL, row INTEGER, "
        "FinCode TEXT, fana REAL, fanW REAL, E1 INTEGER, E2 INTEGER, M INTEGER, W INTEGER, L "
        "INTEGER, H INTEGER, Sound REAL, weight REAL);\n"
        "INSERT INTO Evaporator VALUES ('TAV3-035-1-13', 13, 20, 30, '1Ph-230V-50Hz', 1350, 1600, "
        "10, 1000, 1200, 0, 40.5, 1, 350, 2600, 4.5, '3/4\"', 1.2, '12 mm', '16 mm', 2.3, 3, 'A', "
        "0.72, 140, 600, 0, 440, 520, 760, 500, 44, 30.5);\n"
        "INSERT INTO Evaporator VALUES ('TAV3-035-1-13', 13, 20, 30, '1Ph-220V-60Hz', 1350, 1600, "
        "10, 1000, 1200, 0, 40.5, 1, 350, 2600, 4.5, '3/4\"', 1.2, '12 mm', '16 mm', 2.3, 3, 'A', "
        "0.86, 140, 600, 0, 440, 520, 760, 500, 44, 30.5);\n"
        "INSERT INTO Evaporator VALUES ('TAV3-035-1-13L', 14, 21, 31, '1Ph-230V-50Hz', 1350, 1600, "
        "11, 1100, 1300, 110, 42, 1, 350, 2700, 4.5, '3/4\"', 1.3, '12 mm', '16 mm', 2.4, 3, 'L', "
        "0.72, 140, 600, 0, 440, 520, 760, 500, 44, 31);\n"
        "INSERT INTO Evaporator VALUES ('TAV2-040-2-36', 12, 18, 27, '3Ph-400V-50Hz', 1380, 0, "
        "14, 3100, 3600, 120, 150, 3, 400, 12000, 4.5, '1\"', 3, '16 mm', '35 mm', 20, 4, 'A', "
        "1.1, 250, 100, 200, 300, 700, 2400, 500, 48, 160);\n"
        "CREATE TABLE Condenser (Model TEXT, CAPACITY REAL, FanCurrent TEXT, fan_speed REAL, "
        "Fan_Speed60Hz REAL, PRICE REAL, PRICEBF REAL, Surface REAL, fan_qty INTEGER, FAN_DIA "
        "INTEGER, Airflow REAL, Finpit REAL, TUBE_VOLUME REAL, inlet TEXT, Outlet TEXT, Power_amp "
        "REAL, Power_Watt REAL, Weight REAL, Sound REAL, W INTEGER, L INTEGER, H INTEGER);\n"
        "INSERT INTO Condenser VALUES ('TRO-412-3', 65, '3Ph-400V-50Hz', 900, 1080, 4100, 4400, "
        "220, 2, 630, 30000, 2.1, 20, '35 mm', '28 mm', 1.8, 750, 220, 48, 1100, 2500, 1000);\n"
        "INSERT INTO Condenser VALUES ('TRI-8064-3', 80, '3Ph-400V-50Hz', 900, 1080, 4900, 5200, "
        "260, 4, 560, 36000, 2.1, 25, '42 mm', '35 mm', 1.6, 650, 260, 47, 1100, 3200, 1000)");
}

}  // namespace tav::test
