/*
 * Describes the condenser input screen as data: one table gives controls with their own
 * coordinates, the other gives unit labels that take their place from a partner control. The
 * control names are the ones through which Form3 reaches its widgets, so a renamed row must be
 * renamed there too. The tables are constexpr and hold only views of literals, so they need no
 * set-up at run time.
 */
#pragma once

#include <QStringView>

#include <array>

// The controls of the condenser input screen: name, kind, caption or initial text, and place
// in twips (left, top, width, height), transcribed from the screen drawing.
namespace tav::form3_layout {

// EditableComboBox differs from DropDownList in accepting text that is not in its list. ComCurrent
// is the only row that uses it.
enum class ControlKind { Label, TextBox, DropDownList, EditableComboBox, CheckBox, Button };
enum class TextAlign { Left, Centre, Right };

struct ControlLayout {
    QStringView name;
    ControlKind kind;
    TextAlign align;
    QStringView caption;
    // A twip is 1/1440 inch, so 15 twips make one pixel at 96 dpi. TxtCapCon at 4080, 1920 with
    // size 855 by 420 comes to 272, 128 and 57 by 28 pixels.
    int left;
    int top;
    int width;
    int height;
};

// A unit label beside a box or a list; placed to the right of its partner.
struct BesideLabel {
    QStringView name;
    QStringView caption;
    // This must equal the name of a row in kControls, since the label has no coordinates of its
    // own.
    QStringView partner;
};

// The lists have empty captions because their items are added at run time, and TxtTD is empty
// because refreshTd fills it. The initial texts "70" and "45" repeat the capacity and condensing
// values of inputDefaults, so a change to one place needs the same change in the other.
inline constexpr std::array<ControlLayout, 21> kControls{{
    {u"Label1", ControlKind::Label, TextAlign::Centre, u"CONDENSER CAPACITY", 600, 1920, 3375, 615},
    {u"TxtCapCon", ControlKind::TextBox, TextAlign::Centre, u"70", 4080, 1920, 855, 420},
    {u"Label8", ControlKind::Label, TextAlign::Centre, u"CONDENSING TEMPERATURE", 120, 2880, 3855,
     615},
    {u"TxtConTemp", ControlKind::TextBox, TextAlign::Centre, u"45", 4080, 3000, 855, 420},
    {u"Label13", ControlKind::Label, TextAlign::Centre, u"TD", 3120, 3840, 735, 375},
    {u"TxtTD", ControlKind::TextBox, TextAlign::Centre, u"", 4080, 3840, 855, 420},
    {u"lblpower", ControlKind::Label, TextAlign::Centre, u"Power", 6600, 600, 1815, 375},
    {u"ComPow", ControlKind::DropDownList, TextAlign::Left, u"", 9120, 600, 1335, 420},
    {u"Label4", ControlKind::Label, TextAlign::Left, u"FIN MATERIAL", 6600, 1320, 1935, 375},
    {u"ComFin", ControlKind::DropDownList, TextAlign::Left, u"", 9120, 1320, 2295, 420},
    {u"Label2", ControlKind::Label, TextAlign::Right, u"REFRIGERANT", 6480, 2160, 1935, 375},
    {u"ComRefCon", ControlKind::DropDownList, TextAlign::Left, u"", 9120, 2160, 1335, 420},
    {u"Label3", ControlKind::Label, TextAlign::Centre, u"AMBIENT TEMPERATURE", 5760, 3000, 3255,
     735},
    {u"ComAmbT", ControlKind::DropDownList, TextAlign::Left, u"", 9120, 3000, 1335, 420},
    {u"lblatitude", ControlKind::Label, TextAlign::Centre, u"ALTITUDE", 6840, 3960, 1335, 375},
    {u"ComAti", ControlKind::DropDownList, TextAlign::Left, u"", 9120, 3960, 1335, 420},
    {u"Model", ControlKind::CheckBox, TextAlign::Left, u"", 3000, 4560, 255, 330},
    {u"Label5", ControlKind::Label, TextAlign::Left, u"Single Unit Calc", 3480, 4560, 2055, 375},
    {u"ComModel", ControlKind::DropDownList, TextAlign::Left, u"", 3000, 4920, 3375, 420},
    {u"ComCurrent", ControlKind::EditableComboBox, TextAlign::Left, u"", 3000, 5280, 3375, 420},
    {u"Command3", ControlKind::Button, TextAlign::Left, u"CALCULATE", 7200, 5040, 3975, 615},
}};

// TxtCapCon, for example, ends at 4080 + 855 = 4935 twips, so its "kW" label belongs beyond that
// edge.
inline constexpr std::array<BesideLabel, 5> kBesideLabels{{
    {u"Label6", u"kW", u"TxtCapCon"},
    {u"Label9", u"C", u"TxtConTemp"},
    {u"Label11", u"K", u"TxtTD"},
    {u"Label10", u"C", u"ComAmbT"},
    {u"Label12", u"Meter", u"ComAti"},
}};

}  // namespace tav::form3_layout
