/*
 * Builds complete inputs for the print step, one set for a unit cooler and one for a condenser,
 * without a database or a screen behind them. Each builder fills the data sheet, whose catalogue
 * record is a query result of one row, then the list selection, then the values of its own
 * selection screen. These parts describe the same unit, so model, airflow and fan speed appear
 * both in the sheet row and in the grid row and have to be changed together. Every call returns a
 * new object, so a test may alter single fields without disturbing another test.
 */
#include "ReportFixtures.h"
#include "TestSupport.h"

namespace tav::test {

namespace {

QueryResult evaporatorSheet() {
    // Names and values pair up by position only, 24 of each, so a column added here needs its
    // value at the same place in the row below. A slip would shift each later value under the
    // wrong name.
    const QStringList columns =
        texts({"MODEL",      "fanmin",     "FanMin60Hz", "athrow", "Surface", "PC",
               "FanBlade",   "airflow",    "finpit",     "drain",  "heater",  "conninlet",
               "connoutlet", "tubevolume", "fana",       "fanW",   "E1",      "E2",
               "M",          "W",          "L",          "H",      "Sound",   "weight"});
    const QVariantList row = {QStringLiteral("TAV1-040-2-34"),
                              1350.0,
                              1600.0,
                              12.0,
                              45.6,
                              2,
                              400,
                              12345.6,
                              4.0,
                              QStringLiteral("1\""),
                              2.4,
                              QStringLiteral("12"),
                              QStringLiteral("28"),
                              6.5,
                              0.85,
                              180.0,
                              400,
                              800,
                              200,
                              550,
                              1600,
                              480,
                              48.0,
                              62.0};
    return QueryResult(columns, {row});
}

QueryResult condenserSheet() {
    // Again paired by position, 21 of each. CAPACITY is 42 here while the list selection carries
    // 44.1, so a test can tell which of the two a result came from.
    const QStringList columns = texts(
        {"Model",     "CAPACITY",   "FanCurrent", "fan_speed", "PRICE",       "PRICEBF", "Surface",
         "fan_qty",   "FAN_DIA",    "Airflow",    "Finpit",    "TUBE_VOLUME", "inlet",   "Outlet",
         "Power_amp", "Power_Watt", "Weight",     "Sound",     "W",           "L",       "H"});
    const QVariantList row = {QStringLiteral("TRO-714-3"),
                              42.0,
                              QStringLiteral("3Ph-400V-50Hz"),
                              900.0,
                              2000.0,
                              2100.0,
                              160.5,
                              4,
                              710,
                              36000.0,
                              2.1,
                              18.5,
                              QStringLiteral("35"),
                              QStringLiteral("28"),
                              1.6,
                              780.0,
                              310.0,
                              52.0,
                              1100,
                              4200,
                              950};
    return QueryResult(columns, {row});
}

}  // namespace

ReportInputs evaporatorReport() {
    ReportInputs inputs;
    DataSheetValues& sheet = inputs.sheet;
    sheet.model = QStringLiteral("TAV1-040-2-34");
    sheet.optionSuffix = QStringLiteral("E-Kx-DT");
    // Text as typed, with a decimal point. Tests under a comma locale have to replace it with
    // "0,98", as they do with the grid price.
    sheet.airOutlet = QStringLiteral("0.98");
    sheet.refrigerant = QStringLiteral("R404a");
    sheet.fin = QStringLiteral("Aluminium Fin");
    // Evaporating at -8 with air entering at 0 gives the difference of 8 that tdDisplay holds
    // further down; change the three together.
    sheet.evaporatingOrAmbient = QStringLiteral("-8");
    sheet.airInletOrCondensing = QStringLiteral("0");
    sheet.heaterKw = QStringLiteral("2.4");
    sheet.rsSheet = evaporatorSheet();
    sheet.txtcus = QStringLiteral("Cold Store Ltd");
    sheet.txtpro = QStringLiteral("Fruit store 2");
    sheet.txtExtra = QStringLiteral("Offer 1187");
    sheet.txtDiscount = QStringLiteral("0");

    inputs.list.Capacityget = Currency::fromDouble(7.65);
    inputs.list.pic = QStringLiteral("TAV_2FAN");
    inputs.list.Doubletray = QStringLiteral("150");
    inputs.list.currentRow = texts({"TAV1-040-2-34", "7.65", "6.8", "2", "400", "12345.6", "1350",
                                    "1Ph-230V-50Hz", "45.6", "62", "1234.5"});

    EvaporatorScreenValues& form2 = inputs.evaporator;
    form2.F2 = 1;
    form2.powerSupply = QStringLiteral("1Ph-230V-50Hz");
    form2.power = QStringLiteral("50 Hz");
    form2.tdDisplay = QStringLiteral("8");
    // The sheet's athrow of 12.0 times this factor gives the 13.2 that the tests expect as air
    // throw.
    form2.AirthrowFactor = Currency::fromDouble(1.1);
    form2.defrost = evaporator::Defrost::Electric;
    form2.drainTray = true;
    form2.heaterKlixon = true;
    return inputs;
}

ReportInputs condenserReport() {
    ReportInputs inputs;
    DataSheetValues& sheet = inputs.sheet;
    sheet.model = QStringLiteral("TRO-714-3");
    sheet.refrigerant = QStringLiteral("R404A");
    sheet.fin = QStringLiteral("Aluminum Fin");
    sheet.evaporatingOrAmbient = QStringLiteral("35");
    sheet.airInletOrCondensing = QStringLiteral("45");
    sheet.rsSheet = condenserSheet();
    sheet.txtcus = QStringLiteral("Cold Store Ltd");
    sheet.txtpro = QStringLiteral("Fruit store 2");
    sheet.txtDiscount = QStringLiteral("0");

    inputs.list.Capacityget = Currency::fromDouble(44.1);
    inputs.list.pic = QStringLiteral("TRO_4FAN");
    inputs.list.Doubletray = QStringLiteral("0");
    inputs.list.currentRow =
        texts({"TRO-714-3", "44.1", "4", "710", "36000", "2000", "900", "3Ph-400V-50Hz"});

    inputs.condenser.F2 = 2;
    // Ambient 35 plus a difference of 10 gives condensing 45. The same two temperatures stand in
    // the sheet fields above, so the screen and the sheet must be kept in step.
    inputs.condenser.ambient = QStringLiteral("35");
    inputs.condenser.td = QStringLiteral("10");
    inputs.condenser.condensing = QStringLiteral("45");
    inputs.condenser.fin = QStringLiteral("Aluminum Fin");
    return inputs;
}

// The row must already reach index 10. The unit cooler's row has 11 cells and does; the
// condenser's has 8, so this is for unit cooler inputs only. The text has to be in the notation of
// the locale the report is built with.
void setGridPrice(ReportInputs& inputs, const QString& text) {
    inputs.list.currentRow[10] = text;
}

}  // namespace tav::test
