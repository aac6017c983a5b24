/*
 * Holds the printed data sheet as constant tables of positioned controls and builds from them
 * layouts that callers may change. The tables become sections stacked from top to bottom, and for
 * a language other than English the label captions are translated during the build. Callers then
 * find sections and controls by name or index to adjust them. When a page is drawn, printedText
 * gives each control's text: a label's caption as it stands, or a text box's value from the
 * record, formatted and, for certain words, translated. Positions are in twips, 1440 to the inch,
 * and count from the top of the control's own section.
 */
#include "ReportLayout.h"

#include "DataSheet.h"
#include "NumberText.h"
#include "ReportRecord.h"

namespace tav {

namespace {

using K = ControlKind;
using A = Alignment;

// One control as designed; texts as plain literals so the table reads like the design.
struct DesignedFont {
    // Points to a literal, so the tables can be constexpr; makeSection turns it into a QString.
    const char* family;
    double pointSize;
    bool bold;
};

// The tables fill this by position, so the field order here is the order of the values in every
// row. Four neighbouring fields are plain ints, and swapping two of them would still compile and
// merely move or resize the control.
struct DesignedControl {
    // The key for ReportLayout::control(), so code that adjusts a control depends on this exact
    // spelling.
    const char* name;
    // Decides which of the other fields matter: a label prints its caption, a text box its column,
    // and lines and pictures have no text.
    ControlKind kind;
    int left;
    // Counted from the top of the section, not of the page. The label "MODEL" has 100 here but
    // stands at 2425 on the page, because the two sections above it take 1740 + 585 = 2325.
    int top;
    // Zero for a vertical line: Line5 has width 0 and height 1100, so it runs from 576 down to
    // 1676 at left 5328.
    int width;
    // Zero for a horizontal line: Line2 has width 9060 and height 0, so it runs from left 864 to
    // 9924.
    int height;
    DesignedFont font;
    Alignment alignment;
    // The English text of a label, which is also its key for translation. It is empty for text
    // boxes and for labels such as lbldate and lblpro, which have no text in the design.
    const char* caption;
    // The record column a text box prints, by name; empty for the other kinds. A name the record
    // does not know makes the box print nothing.
    const char* column;
    // The pattern for a numeric value, such as "0.0" or "#,##0"; empty prints the record's text
    // unchanged.
    const char* numberFormat;
    // The state the control starts in. lblklixon and lbldoubletray, for example, start hidden and
    // stay so until code holding the layout shows them.
    bool visible;
};

// Used by the two header tables; the detail table spells out its families because it mixes two of
// them.
constexpr const char* kSansSerif = "MS Sans Serif";

// clang-format off
// Report header: logo, creation date and time, project, customer and extra text.
constexpr DesignedControl kReportHeader[] = {
    {"Image1", K::Logo, 330, 0, 2835, 1500, {kSansSerif, 8.25, false}, A::Left, "", "", "", true},
    {"Label16", K::Label, 6336, 144, 978, 255, {kSansSerif, 9.75, false}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Created on"), "", "", true},
    {"lbldate", K::Label, 7344, 144, 1440, 255, {kSansSerif, 9.75, false}, A::Left, "", "", "", true},
    {"lbltime", K::Label, 8784, 144, 1455, 255, {kSansSerif, 9.75, false}, A::Left, "", "", "", true},
    {"Label2", K::Label, 4800, 567, 1470, 315, {kSansSerif, 12.0, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Project"), "", "", true},
    {"lblpro", K::Label, 6300, 576, 4276, 315, {kSansSerif, 12.0, false}, A::Left, "", "", "", true},
    {"Label20", K::Label, 4800, 1008, 1470, 315, {kSansSerif, 12.0, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Customer"), "", "", true},
    {"lblcus", K::Label, 6300, 1008, 4320, 315, {kSansSerif, 12.0, false}, A::Left, "", "", "", true},
    {"lbldetail", K::Label, 6300, 1440, 4320, 300, {kSansSerif, 12.0, false}, A::Left, "", "", "", true},
};

// Page header: the page title.
constexpr DesignedControl kPageHeader[] = {
    {"lbleva", K::Label, 432, 0, 2835, 567, {kSansSerif, 18.0, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Evaporator"), "", "", true},
};

// Detail: the model's technical data, bound to the report record.
constexpr DesignedControl kDetail[] = {
        {"Label3", K::Label, 432, 100, 2370, 315, {"Microsoft Sans Serif", 12.0, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "MODEL"), "", "", true},
        {"txtID", K::TextBox, 2832, 100, 4800, 315, {"Microsoft Sans Serif", 12.0, true}, A::Left, "", "model", "", true},
        {"Label4", K::Label, 432, 576, 2706, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Capacity"), "", "", true},
        {"Text1", K::TextBox, 3168, 576, 630, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "capacity1", "", true},
        {"Label14", K::Label, 3888, 576, 1380, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "kW", "", "", true},
        {"Line5", K::Line, 5328, 576, 0, 1100, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "", "", true},
        {"Label37", K::Label, 5669, 576, 2509, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Evaporator Temp"), "", "", true},
        {"Text6", K::TextBox, 8208, 576, 918, 255, {"Microsoft Sans Serif", 9.75, true}, A::Centre, "", "Etemp", "", true},
        {"Label27", K::Label, 9216, 576, 1419, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "C", "", "", true},
        {"Label35", K::Label, 432, 864, 2706, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Refrigerant"), "", "", true},
        {"Text4", K::TextBox, 3168, 864, 630, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "Ref", "", true},
        {"Label38", K::Label, 5669, 864, 2509, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Air Inlet"), "", "", false},
        {"Text7", K::TextBox, 8208, 864, 918, 255, {"Microsoft Sans Serif", 9.75, true}, A::Centre, "", "Airin", "", true},
        {"Label39", K::Label, 9216, 864, 1419, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "C", "", "", true},
        {"Label36", K::Label, 432, 1140, 1806, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Fin Material"), "", "", true},
        {"Text5", K::TextBox, 2268, 1140, 1542, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "fin", "", true},
        {"lblAirOutTemp", K::Label, 5669, 1140, 2509, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Air Out Temp"), "", "", true},
        {"TxtAirOutTemp", K::TextBox, 8208, 1140, 918, 255, {"Microsoft Sans Serif", 9.75, true}, A::Centre, "", "AirOutTemp", "0.0", true},
        {"Label5", K::Label, 9216, 1140, 1419, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "C", "", "", true},
        {"Label7", K::Label, 432, 1440, 1806, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Fin Spacing"), "", "", true},
        {"lblatair", K::Label, 1700, 1440, 538, 225, {"MS Sans Serif", 8.25, false}, A::Left, "", "", "", true},
        {"Text27", K::TextBox, 2268, 1440, 1542, 255, {"MS Sans Serif", 9.75, true}, A::Right, "", "finpit", "", true},
        {"Label44", K::Label, 3900, 1440, 1368, 255, {"MS Sans Serif", 9.75, true}, A::Left, "mm", "", "", true},
        {"Label6", K::Label, 5669, 1440, 2509, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "TD", "", "", true},
        {"Text3", K::TextBox, 8208, 1440, 918, 255, {"Microsoft Sans Serif", 9.75, true}, A::Centre, "", "TD", "", true},
        {"Label15", K::Label, 9216, 1440, 1419, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "C", "", "", true},
        {"Label58", K::Label, 432, 1740, 2373, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Casing Material"), "", "", true},
        {"Text30", K::TextBox, 2835, 1740, 3968, 255, {"MS Sans Serif", 9.75, true}, A::Left, "", "casing", "", true},
        {"Line2", K::Line, 864, 2120, 9060, 0, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "", "", true},
        {"Label34", K::Label, 4032, 2120, 2730, 315, {"Microsoft Sans Serif", 12.0, true}, A::Centre, QT_TRANSLATE_NOOP("DataReport1", "Specification"), "", "", true},
        {"Label8", K::Label, 432, 2448, 1806, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Surface"), "", "", true},
        {"Text8", K::TextBox, 2268, 2448, 1098, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "surface", "0.0", true},
        {"Label11", K::Label, 3456, 2448, 1812, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "m", "", "", true},
        {"Label40", K::Label, 3650, 2400, 200, 180, {"Microsoft Sans Serif", 6.75, true}, A::Left, "2", "", "", true},
        {"Label9", K::Label, 432, 2736, 1806, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "AirFlow"), "", "", true},
        {"Text9", K::TextBox, 2268, 2736, 1098, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "airflow", "#,##0", true},
        {"Label12", K::Label, 3456, 2736, 1812, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "m  / Hr", "", "", true},
        {"Label41", K::Label, 3650, 2680, 200, 180, {"Microsoft Sans Serif", 6.75, true}, A::Left, "3", "", "", true},
        {"Label10", K::Label, 432, 3024, 2418, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Tube Volume"), "", "", true},
        {"Text10", K::TextBox, 2880, 3024, 486, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "tube", "", true},
        {"Label13", K::Label, 3456, 3024, 1812, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "L", "", "", true},
        {"Line4", K::Line, 5328, 2448, 0, 870, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "", "", true},
        {"Label17", K::Label, 5669, 2400, 1501, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Connection"), "", "", true},
        {"Label18", K::Label, 5669, 2650, 1501, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Inlet"), "", "", true},
        {"Text12", K::TextBox, 7200, 2650, 2169, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "inlet", "", true},
        {"Label19", K::Label, 5669, 2920, 1501, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Outlet"), "", "", true},
        {"Text13", K::TextBox, 7200, 2920, 2169, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "outlet", "", true},
        {"Label48", K::Label, 5669, 3200, 1501, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Drain fitting"), "", "", true},
        {"Text29", K::TextBox, 7200, 3200, 2169, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "drain", "", true},
        {"Line1", K::Line, 864, 3600, 9072, 0, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "", "", true},
        {"Label22", K::Label, 4320, 3650, 2010, 315, {"Microsoft Sans Serif", 12.0, true}, A::Centre, QT_TRANSLATE_NOOP("DataReport1", "FAN"), "", "", true},
        {"Label23", K::Label, 432, 4100, 1842, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "No of Fan"), "", "", true},
        {"Text14", K::TextBox, 2304, 4100, 1206, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "fan", "", true},
        {"Line3", K::Line, 5328, 4176, 0, 1296, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "", "", true},
        {"Label28", K::Label, 5669, 4100, 2401, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Motor Speed"), "", "", true},
        {"Text17", K::TextBox, 8100, 4100, 1010, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "Fspeed", "", true},
        {"Label31", K::Label, 9200, 4100, 1435, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "Rpm", "", "", true},
        {"Label24", K::Label, 432, 4464, 1842, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Fan Blade Diameter"), "", "", true},
        {"Text15", K::TextBox, 2304, 4464, 1206, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "fanb", "", true},
        {"Label26", K::Label, 3600, 4464, 1668, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "mm", "", "", true},
        {"Label29", K::Label, 5669, 4464, 2401, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Power Consumption"), "", "", true},
        {"Text18", K::TextBox, 8100, 4464, 1010, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "power", "", true},
        {"Label32", K::Label, 9200, 4464, 1435, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "Watt", "", "", true},
        {"Label25", K::Label, 432, 4790, 2418, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Power Supply"), "", "", true},
        {"Text16", K::TextBox, 2880, 4820, 2436, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "current", "", true},
        {"Label45", K::Label, 5669, 4750, 4966, 225, {"Microsoft Sans Serif", 8.25, false}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "(Per Fan)"), "", "", true},
        {"Label30", K::Label, 5669, 5040, 2238, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Motor Current"), "", "", true},
        {"Text19", K::TextBox, 7937, 5040, 1173, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "fcurrent", "0.00", true},
        {"Label33", K::Label, 9200, 5040, 1435, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "Amp", "", "", true},
        {"Label42", K::Label, 432, 5102, 1725, 567, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Sound Pressure Level 3M"), "", "", true},
        {"Text25", K::TextBox, 2304, 5200, 1206, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "Sound", "", true},
        {"Label43", K::Label, 3600, 5200, 1668, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "dB(A)", "", "", true},
        {"Label47", K::Label, 5669, 5400, 2238, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Air Throw"), "", "", false},
        {"Text28", K::TextBox, 7937, 5400, 1173, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "", "airthrow", "0.0", true},
        {"Label56", K::Label, 9200, 5400, 1435, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Meters"), "", "", false},
        {"Line8", K::Line, 864, 5750, 9075, 0, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "", "", true},
        {"lblAcc", K::Label, 432, 5800, 4836, 315, {"Microsoft Sans Serif", 12.0, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Accessories"), "", "", true},
        {"lbldef", K::Label, 432, 6236, 2373, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Defrost Heater"), "", "", true},
        {"lblHeater", K::Label, 2835, 6236, 1104, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "", "", true},
        {"lblkW", K::Label, 3969, 6236, 300, 255, {"Microsoft Sans Serif", 9.75, true}, A::Right, "kW", "", "", true},
        {"Line7", K::Line, 5328, 6100, 0, 1260, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "", "", true},
        {"lblklixon", K::Label, 432, 6603, 3540, 480, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Heater Safety Klixon Fitted\nDefrost Heater"), "", "", false},
        {"Label1", K::Label, 5600, 6900, 606, 255, {"MS Sans Serif", 9.75, true}, A::Right, QT_TRANSLATE_NOOP("DataReport1", "Price"), "", "", true},
        {"Text2", K::TextBox, 6236, 6900, 3600, 255, {"MS Sans Serif", 9.75, true}, A::Centre, "", "lblPrice", "", true},
        {"lblUSD", K::Label, 9171, 6900, 1464, 255, {"MS Sans Serif", 9.75, true}, A::Left, "USD", "", "", true},
        {"lbldoubletray", K::Label, 432, 7110, 4836, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Double Insulated Drain Tray"), "", "", false},
        {"Line6", K::Line, 864, 7550, 9060, 0, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "", "", true},
        {"picture", K::Image, 1701, 7800, 7500, 3000, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "", "", true},
        {"Label46", K::Label, 4464, 11214, 1860, 315, {"Microsoft Sans Serif", 12.0, true}, A::Centre, QT_TRANSLATE_NOOP("DataReport1", "Dimension"), "", "", true},
        {"Label50", K::Label, 2016, 11502, 1266, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Length (L)"), "", "", true},
        {"Text21", K::TextBox, 3312, 11502, 690, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "label57", "", true},
        {"Label52", K::Label, 4032, 11502, 402, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "mm.", "", "", true},
        {"Line9", K::Line, 5328, 11633, 0, 1005, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "", "", true},
        {"Label53", K::Label, 6480, 11502, 978, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "E", "", "", true},
        {"Text23", K::TextBox, 7488, 11502, 690, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "label60", "", true},
        {"Label59", K::Label, 8208, 11502, 2427, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "mm.", "", "", true},
        {"Label49", K::Label, 2016, 11790, 1266, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Width   (W)"), "", "", true},
        {"Text11", K::TextBox, 3312, 11790, 690, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "label56", "", true},
        {"Label55", K::Label, 4032, 11790, 1236, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "mm.", "", "", true},
        {"Label54", K::Label, 6480, 11790, 978, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "E1", "", "", true},
        {"Text24", K::TextBox, 7488, 11790, 690, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "label61", "", true},
        {"Label60", K::Label, 8208, 11790, 2427, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "mm.", "", "", true},
        {"Label51", K::Label, 2016, 12078, 1266, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Height (H)"), "", "", true},
        {"Text20", K::TextBox, 3312, 12078, 690, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "label58", "", true},
        {"Label57", K::Label, 4032, 12078, 1236, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "mm.", "", "", true},
        {"M", K::Label, 6480, 12078, 978, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "M", "", "", true},
        {"Text26", K::TextBox, 7488, 12078, 690, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "label64", "", true},
        {"Label21", K::Label, 8208, 12078, 2427, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "mm.", "", "", true},
        {"Weight", K::Label, 6480, 12366, 978, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, QT_TRANSLATE_NOOP("DataReport1", "Weight"), "", "", true},
        {"Text22", K::TextBox, 7488, 12366, 690, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "", "label63", "", true},
        {"Label61", K::Label, 8208, 12366, 2427, 255, {"Microsoft Sans Serif", 9.75, true}, A::Left, "Kg", "", "", true},
};
// clang-format on

QString latin1(const char* text) {
    // Decodes UTF-8. The tables' literals are plain ASCII, for which the two encodings agree, and
    // "" becomes an empty string, so the later isEmpty() tests work.
    return QString::fromUtf8(text);
}

// Builds a section that owns copies of the designed values, so changing a control in one layout
// affects neither the constant tables nor another layout. The controls keep the order of the
// table. An empty span gives a section without controls.
ReportSection makeSection(const char* name, int height, std::span<const DesignedControl> designed) {
    // The height is given, not worked out from the controls, so a row added at the bottom may need
    // a larger one. The lowest detail row now ends at 12366 + 255 = 12621, within the section's
    // 12795.
    ReportSection section{latin1(name), height, {}};
    for (const DesignedControl& d : designed) {
        // Fields that the design does not have, such as the picture path, keep their defaults
        // here.
        ReportControl control;
        control.name = latin1(d.name);
        control.kind = d.kind;
        control.left = d.left;
        control.top = d.top;
        control.width = d.width;
        control.height = d.height;
        control.font = {latin1(d.font.family), d.font.pointSize, d.font.bold};
        control.alignment = d.alignment;
        control.caption = latin1(d.caption);
        control.column = latin1(d.column);
        control.numberFormat = latin1(d.numberFormat);
        control.visible = d.visible;
        section.controls.push_back(control);
    }
    return section;
}

// Takes the record's text for the column and, if the control has a number format and the text is a
// number, writes it again in that format. With "#,##0" and an English locale, "12345" becomes
// "12,345"; with "0.0", "12.34" becomes "12.3".
QString formattedValue(const QString& numberFormat, int column, const ReportRecord& record,
                       const QLocale& locale) {
    // The text is made and read back in the same locale. With different ones, a decimal comma
    // could be taken for a group separator and change the value.
    const QString text = record.text(column, locale);
    // An empty value stays empty and is not turned into a formatted zero.
    if (numberFormat.isEmpty() || text.isEmpty())
        return text;
    if (const std::optional<double> number = tryStrictNumber(text, locale))
        return formatNumber(*number, numberFormat, locale);
    return text;  // a text that is no number prints as it stands
}

}  // namespace

ReportLayout ReportLayout::designed() {
    return designed(Language::English);
}

// Builds a new layout on each call, so the caller may change the result freely. The positions are
// the same in every language; only label captions differ, so a longer translation has to fit the
// box designed for the English text.
ReportLayout ReportLayout::designed(Language language) {
    ReportLayout layout;
    // Stored with the layout so that code given just the layout can still tell which language its
    // captions are in.
    layout.language = language;
    // In twips, about 7.4 inches. The rightmost labels end exactly here, such as Label27 at 9216 +
    // 1419 = 10635. The quotation painter divides the paper's width by this to find how far a page
    // must shrink.
    layout.pageWidth = 10635;
    layout.margin = 500;
    // The layout's own font; each control made from the tables carries its font separately.
    layout.font = {QStringLiteral("Arial"), 8.25, false};
    layout.previewCaption =
        QString::fromUtf8(QT_TRANSLATE_NOOP("DataReport1", "TAV PRINT PREVIEW"));
    // The order here is the order down the page, since sectionTop() adds up the heights before a
    // section. It is also the order for sectionAt(): index 0 is Section4 and index 2 is Section1,
    // so the numbers in the names say nothing about position. The last two sections have no height
    // and take no room, but they can still be found by name and index.
    layout.sections = {
        makeSection("Section4", 1740, kReportHeader),
        makeSection("Section2", 585, kPageHeader),
        makeSection("Section1", 12795, kDetail),
        makeSection("Section3", 0, {}),
        makeSection("Section5", 0, {}),
    };
    // Captions are replaced in place and the English text is the lookup key, so this has to run
    // once, on a freshly built layout. Text boxes are left out because their values come from the
    // record later; printedText() translates those that need it.
    if (language != Language::English)
        for (ReportSection& section : layout.sections)
            for (ReportControl& control : section.controls)
                if (control.kind == ControlKind::Label)
                    control.caption = reportCaption(control.caption, language);
    return layout;
}

// Returns the first section with exactly this name, case included, or null. The pointer leads into
// the sections vector, so changes through it alter this layout, and adding or removing sections
// can leave it dangling.
ReportSection* ReportLayout::section(const QString& name) {
    for (ReportSection& s : sections)
        if (s.name == name)
            return &s;
    return nullptr;
}

const ReportSection* ReportLayout::section(const QString& name) const {
    // The cast lets both versions share one search. The other version does not modify the layout,
    // and its result is returned as a pointer to const.
    return const_cast<ReportLayout*>(this)->section(name);
}

// Accepts 0 up to the number of sections less one and returns null for anything else. In the
// designed layout 4 is the last valid index, and both -1 and 5 give null.
ReportSection* ReportLayout::sectionAt(int index) {
    if (index < 0 || index >= static_cast<int>(sections.size()))
        return nullptr;
    // The check above has ruled out negative values, which this cast would turn into huge indexes.
    return &sections[static_cast<size_t>(index)];
}

// Searches the sections in page order and returns the first control with this name, or null, so a
// name used twice would hide the later control. The pointer gives access to the layout's own
// control, through which a caption or the visibility can be changed; it is valid as long as the
// vectors holding it are not resized.
ReportControl* ReportLayout::control(const QString& name) {
    for (ReportSection& s : sections)
        for (ReportControl& c : s.controls)
            if (c.name == name)
                return &c;
    return nullptr;
}

const ReportControl* ReportLayout::control(const QString& name) const {
    return const_cast<ReportLayout*>(this)->control(name);
}

// Adds up the heights of the sections above the wanted one. For Section1 of the designed layout
// that is 1740 + 585 = 2325. The sum is taken anew on each call, so a changed section height moves
// everything below it.
int ReportLayout::sectionTop(const ReportSection& wanted) const {
    int top = 0;
    for (const ReportSection& s : sections) {
        // Compares addresses, not names: the argument must be an element of this layout's own
        // vector. A copy of a section would not be recognised.
        if (&s == &wanted)
            return top;
        top += s.height;
    }
    // Reached for a section that is not in this layout; the result is then the full height, just
    // below the last section.
    return top;
}

// The height of the whole page, 1740 + 585 + 12795 = 15120 twips as designed. The quotation
// painter shrinks a page when this is more than the paper offers: at 14400 twips the factor is
// 14400 / 15120, about 0.95.
int ReportLayout::height() const {
    int total = 0;
    for (const ReportSection& s : sections) total += s.height;
    return total;
}

// Looks up a caption by its English text in the "DataReport1" context, the same context the tables
// mark their captions with. Rewording a caption in a table therefore changes its key, and the
// catalogs have to follow.
QString reportCaption(const QString& english, Language language) {
    // English is the source language and needs no lookup. An empty caption, as lbldate has in the
    // design, stays empty in every language.
    if (english.isEmpty() || language == Language::English)
        return english;
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // during the call.
    return TextCatalog::of(language).translate("DataReport1", english.toUtf8().constData());
}

// The text a control prints, empty for kinds that carry none. The language matters just for text
// boxes, as a label's caption was already translated when the layout was built. Visibility is not
// looked at here, so a hidden control still gives its text and the caller has to check the flag.
QString printedText(const ReportControl& control, const ReportRecord& record, const QLocale& locale,
                    Language language) {
    switch (control.kind) {
        case ControlKind::Label:
            return control.caption;
        case ControlKind::TextBox: {
            // The design names columns while the record is read by index; a negative index means
            // there is no such column, and the box stays blank.
            const int column = ReportRecord::indexOf(control.column);
            if (column < 0)
                return {};
            // Formatting comes before translation, so the word checks below see the text in its
            // final form.
            const QString text = formattedValue(control.numberFormat, column, record, locale);
            // Looked up on the first call and kept, since this runs for every text box on a page;
            // it relies on the column order being fixed while the program runs.
            static const int fin = ReportRecord::indexOf(QStringLiteral("fin"));
            // The fin material has its own naming function, so it returns before the general word
            // check.
            if (column == fin)
                return sheet::finNameIn(text, language);
            // Only values the record counts as the program's own words go through the catalog.
            // Other values, such as a model code that is no such word, print exactly as formatted.
            return ReportRecord::isProgramWord(column, text) ? reportCaption(text, language) : text;
        }
        // Lines, the logo and pictures end up here, as they have no text.
        default:
            return {};
    }
}

}  // namespace tav
