#pragma once

#include "CapacityChart.h"
#include "Language.h"

#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

// The designed page of the printed data sheet, DataReport1, as data: bands with their heights
// and, in each, the controls with their positions and sizes in twips (1/1440 inch), fonts,
// alignment, number formats, bound record columns or designed captions, and visibility. The
// print step adapts a copy of it; the painter draws whatever it holds.
namespace tav {

class ReportRecord;

enum class ControlKind {
    Label,    // a designed or print-time caption
    TextBox,  // shows one column of the report record
    Line,     // a horizontal (height 0) or vertical (width 0) rule
    Image,    // a picture loaded from a file at print time
    Logo,     // the picture stored with the report
    Chart,    // a capacity chart, drawn by the chart's painter into the control's box
};

enum class Alignment { Left, Right, Centre };

struct ReportFont {
    QString family;
    double pointSize = 8.25;
    bool bold = false;
};

struct ReportControl {
    QString name;
    ControlKind kind = ControlKind::Label;
    int left = 0;  // twips inside the section
    int top = 0;
    int width = 0;
    int height = 0;
    ReportFont font;
    Alignment alignment = Alignment::Left;
    QString caption;       // Label: the text; "\n" separates lines
    QString column;        // TextBox: the record column, found without regard to case
    QString numberFormat;  // TextBox: display pattern such as "0.0"; empty shows the value as is
    bool visible = true;
    bool elide = false;   // Label: a text wider than the box ends with "…" instead of being cut
    QString picturePath;  // Image: the file to load; empty or unreadable prints no picture
    std::shared_ptr<const CapacityChart> chart;  // Chart: what it shows, in the control's font
};

struct ReportSection {
    QString name;
    int height = 0;  // twips
    std::vector<ReportControl> controls;
};

struct ReportLayout {
    int pageWidth = 0;       // twips
    int margin = 0;          // twips, all four sides
    ReportFont font;         // the report's own font
    QString previewCaption;  // English: the preview's window title, in the program's language
    std::vector<ReportSection> sections;  // top to bottom
    // The language the page is printed in: its captions are in it, and so are the words the
    // program writes into the record (not the database's values) where the page prints them.
    Language language = Language::English;

    // DataReport1 as designed, before any print step touches it: in English, or with every
    // caption translated by its English text in context "DataReport1".
    static ReportLayout designed();
    static ReportLayout designed(Language language);

    // The section by name or by position (from 0); nullptr when there is none.
    ReportSection* section(const QString& name);
    ReportSection* sectionAt(int index);
    const ReportSection* section(const QString& name) const;

    // A control of any section by name; nullptr when there is none.
    ReportControl* control(const QString& name);
    const ReportControl* control(const QString& name) const;

    // The top of a section on the page, in twips below the top margin.
    int sectionTop(const ReportSection& section) const;
    int height() const;
};

// The text a control prints: a label's caption, or a text box's record column shown as is or in
// its number format with the regional separators (a text holding a number is formatted as that
// number), a word the program wrote into the record ("N/A", the casing) in the page's language.
// Empty for lines, images and null columns.
QString printedText(const ReportControl& control, const ReportRecord& record,
                    const QLocale& locale = QLocale(), Language language = Language::English);

// The caption of the printed data sheet in a language: its English text translated in context
// "DataReport1" (a text without a translation, such as a unit, stays as it is).
QString reportCaption(const QString& english, Language language);

}  // namespace tav
