/*
 * Supplies the SQL script from which the selection tests create their product database. One string
 * creates and fills the Evaporator and Condenser tables, and the expected lists, prices and
 * capacities in the tests rest on its rows.
 */
#include "FixtureCatalogue.h"

namespace tav::test {

QString fixtureCatalogueSql() {
    // The INSERT statements name no columns, so each row must give its values in the order of its
    // CREATE TABLE. Rows stand out of the expected order on purpose of the sort check: TAV-2030-2
    // at 900 comes before TAV-1050-3 at 800. A DTPRICE of 0, as on TAV-1050-3, is what the drain
    // tray tests build on, and an added row inside a tested window changes the expected lists.
    return QStringLiteral(
        "CREATE TABLE Evaporator (MODEL TEXT NOT NULL, Freezer REAL, Chiller REAL, AirCon REAL, "
        "FanCurrent TEXT,"
        " fanmin REAL, FanMin60Hz REAL, athrow REAL, LISTPRICE REAL, LISTPRICEHEATER REAL, DTPRICE "
        "REAL,"
        " Surface REAL, PC INTEGER, FanBlade INTEGER, airflow REAL, finpit REAL);\n"
        "INSERT INTO Evaporator VALUES"
        " ('TAV-2030-2', 14, 20, 30, '3Ph-400V-50Hz', 1350, 1600, 12, 900, 850, 150, 45.26, 2, "
        "450, 4500, 4.5),"
        " ('TAV-1050-3', NULL, 23.99, 33, '1Ph-230V-50Hz', 1350, 0, 10, 800, 880, 0, 40, 1, 400, "
        "3000, 4),"
        " ('GAF-100', NULL, 17.01, 25, '3Ph-400V-50Hz', 1350, 1600, 8, 1000, 1100, NULL, 30, 1, "
        "350, 2500, 6),"
        " ('TAV-2040-2', NULL, 24, 35, '3Ph-400V-50Hz', 1350, 1600, 12, 950, 1050, 150, 50, 2, "
        "450, 4600, 4.5),"
        " ('TAV-2020-2', NULL, 17, 25, '3Ph-400V-50Hz', 1350, 1600, 10, 700, 800, 150, 35, 2, 400, "
        "4000, 4.5),"
        " ('TEM-030-2', NULL, 20, 28, '1Ph-220V-60Hz', 0, 1600, 6, 650, 750, 100, 20, 2, 300, "
        "1800, 4),"
        " ('TIN-200', NULL, 20, 28, '3Ph-400V-50Hz', 0, 1600, 20, 600, 700, 200, 90, 3, 500, 9000, "
        "7),"
        " ('', NULL, 20, 28, '3Ph-400V-50Hz', 1350, 1600, 10, 500, 600, 100, 30, 1, 350, 2500, 4),"
        " ('TEMC-025', NULL, 12.346, 16, '1Ph-230V-50Hz', 1350, 1600, 12, 1234.56, 1300, 0, 45.26, "
        "2, 450,"
        " 4500, 4.5);\n"
        "CREATE TABLE Condenser (Model TEXT NOT NULL, CAPACITY REAL, FanCurrent TEXT, fan_speed "
        "REAL,"
        " Fan_Speed60Hz REAL, PRICE REAL, PRICEBF REAL, Surface REAL, fan_qty INTEGER, FAN_DIA "
        "INTEGER,"
        " Airflow REAL, Finpit REAL);\n"
        "INSERT INTO Condenser VALUES"
        " ('TRO-602-2', 70, '3Ph-400V-50Hz', 900, 1080, 5000, 5300, 120.55, 2, 630, 20000, 2.1),"
        " ('TRA-633x2', 65, '3Ph-400V-50Hz', 680, 820, 6000, 6400, 110, 4, 560, 18000, 2.1),"
        " ('TRI-806-2', 90, '3Ph-400V-50Hz', 900, 1080, 8000, 8500, 160, 6, 630, 30000, 2.5),"
        " ('TRK-808-2', 91, '3Ph-400V-50Hz', 900, 1080, 8100, 8600, 161, 8, 630, 31000, 2.5),"
        " ('TRE-803-2', 63, '3Ph-400V-50Hz', 900, 1080, 4000, 4200, 100, 3, 500, 15000, 2),"
        " ('TRA-633-1', 80, '3Ph-460V-60Hz', 0, 820, 7000, 7400, 130, 3, 560, 21000, 2.1),"
        " ('', 70, '3Ph-400V-50Hz', 900, 1080, 5000, 5300, 120, 2, 630, 20000, 2.1)");
}

}  // namespace tav::test
