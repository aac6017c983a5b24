/*
 * Turns the inputs of a calculation into a report ready to print: the record, a layout adapted to
 * the case, and the title, price and capacity values beside it. It starts from a fresh copy of the
 * designed page and changes captions and visibility by control name, first for each report and
 * then for the evaporator or condenser path. The order matters, because later steps build on or
 * override what earlier ones showed or hid. Two readers work on the result: one finds the caption
 * that belongs to a record column, the other exports the record and the printed texts as JSON.
 */
#include "ReportPrintStep.h"

#include "NumberText.h"

#include <QJsonValue>

namespace tav {

namespace {

// The adaptations look their controls up by name; a control that is missing is skipped, so
// each step that cannot run leaves the page as it was and the next step still runs.
void setVisible(ReportLayout& layout, const char* name, bool visible) {
    if (ReportControl* control = layout.control(QString::fromLatin1(name)))
        control->visible = visible;
}

void setCaption(ReportLayout& layout, const char* name, const QString& caption) {
    if (ReportControl* control = layout.control(QString::fromLatin1(name)))
        control->caption = caption;
}

// A caption of the program's own, in the page's language.
void setProgramCaption(ReportLayout& layout, const char* name, const char* english) {
    // The English text is also the key of the translation, so rewording it here alone leaves the
    // caption untranslated. QT_TRANSLATE_NOOP at the callers only marks the text for collection;
    // the lookup happens here, in the language of the layout.
    setCaption(layout, name, reportCaption(QString::fromUtf8(english), layout.language));
}

void writeProjectDetails(ReportLayout& layout, const DataSheetValues& sheet, const QDateTime& now,
                         const QLocale& locale) {
    // These texts are the user's own, so they go in as typed, without a translation lookup.
    setCaption(layout, "lblcus", sheet.txtcus);
    setCaption(layout, "lblpro", sheet.txtpro);
    setCaption(layout, "lbldetail", sheet.txtExtra);
    // The user's texts may be longer than their labels: they end with an ellipsis there.
    for (const char* name : {"lblcus", "lblpro", "lbldetail"})
        if (ReportControl* label = layout.control(QLatin1String(name)))
            label->elide = true;
    // Date and time come from the same moment, so a print around midnight cannot pair the old date
    // with the new time.
    setCaption(layout, "lbldate", reportDate(now.date(), locale));
    setCaption(layout, "lbltime", reportTime(now.time(), locale));
}

// Must run before adaptDefrost: it hides the three defrost labels, and that step shows again those
// its defrost type needs.
void adaptToEvaporator(ReportLayout& layout) {
    setProgramCaption(layout, "lbleva", QT_TRANSLATE_NOOP("DataReport1", "Evaporator"));
    for (const char* name : {"Label38", "Label47", "Label56"}) setVisible(layout, name, true);
    for (const char* name : {"lbldef", "lblHeater", "lblkW"}) setVisible(layout, name, false);
}

// The flag passed in is OptNotShowPrice, the same one that keeps prepareReport from working out a
// list price, so the currency label and the price go together.
void adaptPriceUnit(ReportLayout& layout, bool ownPrice) {
    setVisible(layout, "lblUSD", !ownPrice);
}

void adaptDefrost(ReportLayout& layout, const ReportInputs& inputs) {
    switch (inputs.evaporator.defrost) {
        case evaporator::Defrost::Electric:
            // All three labels are shown. The caption of lbldef stays as designed, and only the
            // heater's value is filled in.
            for (const char* name : {"lbldef", "lblHeater", "lblkW"})
                setVisible(layout, name, true);
            setCaption(layout, "lblHeater", inputs.sheet.heaterKw);
            break;
        case evaporator::Defrost::HotGas:
            setVisible(layout, "lbldef", true);
            setVisible(layout, "lblHeater", true);
            // The hot gas wording replaces the designed caption of lbldef. Because columnCaption
            // reads captions from the layout, it returns this wording too.
            setProgramCaption(layout, "lbldef",
                              QT_TRANSLATE_NOOP("DataReport1", "Hot Gas Defrost"));
            setVisible(layout, "lblkW", false);
            break;
        // Nothing to do for air defrost: the labels stay hidden as adaptToEvaporator left them.
        case evaporator::Defrost::Air:
            break;
    }
}

// Reuses the page for a condenser by renaming some captions and hiding the controls that do not
// apply. It runs last, so what it hides stays hidden.
void adaptToCondenser(ReportLayout& layout) {
    setVisible(layout, "lblatair", false);
    setProgramCaption(layout, "Label38", QT_TRANSLATE_NOOP("DataReport1", "Ambient"));
    setVisible(layout, "Label38", true);
    setProgramCaption(layout, "Label42",
                      QT_TRANSLATE_NOOP("DataReport1", "Sound Presure Level 10M"));
    const QString condenser = reportCaption(
        QStringLiteral(QT_TRANSLATE_NOOP("DataReport1", "Condenser")), layout.language);
    // The search is limited to the second section and renames each control of that name in it,
    // whereas control() would return a single one from any section. With fewer than two sections
    // the step is skipped.
    if (ReportSection* pageHeader = layout.sectionAt(1))
        for (ReportControl& control : pageHeader->controls)
            if (control.name == u"lbleva")
                control.caption = condenser;
    setProgramCaption(layout, "Label37", QT_TRANSLATE_NOOP("DataReport1", "Condensing Temp"));
    setVisible(layout, "Label15", false);
    setVisible(layout, "Label6", false);
    // Here the air outlet label carries the temperature difference, while Label6, the label listed
    // for the TD column, is hidden above.
    setProgramCaption(layout, "lblAirOutTemp", "TD");
    for (const char* name : {"Label59", "Label60", "Label21", "M", "Label53", "Label54", "lbldef",
                             "lblHeater", "lblkW", "Text28", "Label48"})
        setVisible(layout, name, false);
}

// The klixon line follows "Heater Klixon" alone, so the printed accessories agree with the
// model code's "-Kx"; the drain tray line needs the option and a drain tray for the model.
void adaptAccessories(ReportLayout& layout, const ReportInputs& inputs, const QLocale& locale) {
    setVisible(layout, "lblklixon", inputs.evaporator.heaterKlixon);
    // The option alone is not enough: a Doubletray value that reads as 0 keeps the line hidden
    // even when the drain tray is chosen.
    const bool drainTray =
        inputs.evaporator.drainTray && lenientNumber(inputs.list.Doubletray, locale) != 0;
    setVisible(layout, "lbldoubletray", drainTray);
}

}  // namespace

QString reportPicturePath(const QString& programFolder, const QString& pictureName) {
    // Folder "C:/App" and name "ab12" give "C:/App/PICTURE/ab12.jpg". Whether the file exists is
    // not checked here; the painter leaves the box empty when it cannot be read.
    return programFolder + u"/PICTURE/" + pictureName + u".jpg";
}

QString reportDate(const QDate& date, const QLocale& locale) {
    return locale.toString(date, QLocale::ShortFormat);
}

QString reportTime(const QTime& time, const QLocale& locale) {
    // The long format names the time zone ("t"); the printed sheet shows the clock time only.
    QString format = locale.timeFormat(QLocale::LongFormat);
    // A format such as "h:mm:ss AP t" becomes "h:mm:ss AP " and loses the space left at its end in
    // the next step.
    format.remove(QLatin1Char('t'));
    return locale.toString(time, format.trimmed());
}

namespace {

// Links a record column to the names of controls, not to their texts. The text is read from the
// layout when asked for, so it is in the page's language and includes the changes of the print
// step. Several columns may share one label, as label56 and label59 do with Label49.
struct CaptionOf {
    const char* column;
    const char* caption;  // the label of the caption; the unit's label after it where it adds to it
    const char* unit;
};

// The label beside each record column's box on the page (the last two repeat width and length).
constexpr CaptionOf kCaptions[] = {
    {"Model", "Label3", nullptr},
    {"Capacity1", "Label4", nullptr},
    {"Ref", "Label35", nullptr},
    {"Fin", "Label36", nullptr},
    {"Finpit", "Label7", nullptr},
    {"casing", "Label58", nullptr},
    {"Etemp", "Label37", nullptr},
    {"Airin", "Label38", nullptr},
    {"surface", "Label8", nullptr},
    {"airflow", "Label9", nullptr},
    {"tube", "Label10", nullptr},
    {"inlet", "Label18", nullptr},
    {"outlet", "Label19", nullptr},
    {"fan", "Label23", nullptr},
    {"fanb", "Label24", nullptr},
    {"current", "Label25", nullptr},
    {"Fspeed", "Label28", nullptr},
    {"power", "Label29", nullptr},
    {"fcurrent", "Label30", nullptr},
    {"airthrow", "Label47", nullptr},
    {"drain", "Label48", nullptr},
    {"label56", "Label49", nullptr},
    {"label57", "Label50", nullptr},
    {"label58", "Label51", nullptr},
    {"label59", "Label49", nullptr},
    {"label60", "Label53", nullptr},
    {"label61", "Label54", nullptr},
    {"label62", "Label50", nullptr},
    {"label63", "Weight", nullptr},
    {"label64", "M", nullptr},
    {"Sound", "Label42", nullptr},
    {"lblPrice", "Label1", nullptr},
    {"AirOutTemp", "lblAirOutTemp", nullptr},
    {"TD", "Label6", nullptr},
    {"lbldef", "lbldef", nullptr},
    {"lblHeater", "lbldef", "lblkW"},
};

QString captionText(const ReportLayout& layout, const char* name) {
    const ReportControl* label = layout.control(QLatin1String(name));
    // Line breaks inside a designed caption become single spaces, so that it can serve as a
    // one-line name. A missing label gives an empty text, which lets columnCaption fall back to
    // the column's name.
    return label ? label->caption.simplified() : QString();
}

}  // namespace

// Finds the caption in the table without regard to case, and returns the column's own name when it
// is not listed or its label has no text. Hidden labels count too, since visibility is not looked
// at.
QString columnCaption(const QString& column, const ReportLayout& layout) {
    for (const CaptionOf& entry : kCaptions) {
        if (column.compare(QLatin1String(entry.column), Qt::CaseInsensitive) != 0)
            continue;
        QString caption = captionText(layout, entry.caption);
        // Captions "A" and "B" give "A B". If either is empty, the space left over is trimmed
        // below, and if both are, the column's name is used.
        if (entry.unit)
            caption += u' ' + captionText(layout, entry.unit);
        return caption.trimmed().isEmpty() ? column : caption.trimmed();
    }
    return column;
}

// Builds everything from the inputs and a fresh layout, so nothing carries over from one report to
// the next. Inputs on neither the evaporator nor the condenser path still get project details,
// picture and price unit on the designed page.
PreparedReport prepareReport(const ReportInputs& inputs, const QDateTime& now,
                             const QString& programFolder, const QLocale& locale) {
    PreparedReport report{
        BuildReportRecord(inputs, locale), ReportLayout::designed(inputs.language), {}, {}, {}, {}};
    // The model text serves as the title, formatted in the same locale as the record.
    report.title = report.record.text(ReportRecord::indexOf(QStringLiteral("Model")), locale);
    // The price keeps its empty initial value when the user hides it or when neither path applies.
    if (!inputs.sheet.OptNotShowPrice && (inputs.isEvaporatorPath() || inputs.isCondenserPath()))
        report.price = listPrice(inputs, locale);
    report.capacity = inputs.sheet.capacityValue;
    report.reserve = inputs.sheet.reserve;
    ReportLayout& layout = report.layout;
    writeProjectDetails(layout, inputs.sheet, now, locale);
    if (ReportControl* picture = layout.control(QStringLiteral("picture")))
        picture->picturePath = reportPicturePath(programFolder, inputs.list.pic);

    if (inputs.isEvaporatorPath())
        adaptToEvaporator(layout);
    adaptPriceUnit(layout, inputs.sheet.OptNotShowPrice);
    // The defrost and accessory steps need the evaporator captions and visibility already in
    // place, so they follow adaptToEvaporator.
    if (inputs.isEvaporatorPath()) {
        adaptDefrost(layout, inputs);
        adaptAccessories(layout, inputs, locale);
    }
    if (inputs.isCondenserPath())
        adaptToCondenser(layout);
    return report;
}

QJsonObject reportJson(const PreparedReport& report, const QLocale& locale) {
    QJsonObject record;
    for (int column = 0; column < ReportRecord::kColumnCount; ++column) {
        const QString name = QString::fromLatin1(ReportRecord::columns()[column].name);
        // An unset column is exported as null, which keeps it apart from a column that holds an
        // empty text.
        record.insert(name, report.record.isSet(column)
                                ? QJsonValue(report.record.text(column, locale))
                                : QJsonValue(QJsonValue::Null));
    }
    QJsonObject controls;
    for (const ReportSection& section : report.layout.sections)
        for (const ReportControl& control : section.controls) {
            // Only labels and text boxes print a text of their own; rules, pictures and charts are
            // left out.
            if (control.kind != ControlKind::Label && control.kind != ControlKind::TextBox)
                continue;
            // Hidden controls are exported as well, with visible set to false. The text is the
            // full one, before the painter shortens it to its box. Keys are control names across
            // all sections, so of two controls with the same name the later one remains.
            controls.insert(
                control.name,
                QJsonObject{{QStringLiteral("text"),
                             printedText(control, report.record, locale, report.layout.language)},
                            {QStringLiteral("visible"), control.visible}});
        }
    return QJsonObject{{QStringLiteral("record"), record}, {QStringLiteral("controls"), controls}};
}

}  // namespace tav
