#pragma once

#include "ReportLayout.h"
#include "ReportRecord.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLocale>
#include <QString>

#include <optional>

// The print step of the data sheet ("Print Details"), without the preview: the report record,
// the project details, date, time and model picture written into the page, and the adaptations
// of titles and lines to the path and the accessories. The preview, the printer, the PDF export
// and the command-line tool all print what it prepares.
namespace tav {

struct PreparedReport {
    ReportRecord record;
    ReportLayout layout;
    QString title;  // the model code, the document's title and default file name
    // The price of one unit the sheet prints (the list price less the discount), to the cent;
    // nothing for an own price or a price that cannot be read.
    std::optional<Currency> price;
    // The sheet's capacity and its reserve in percent against the required capacity, as the
    // data sheet shows them; none where it shows "N/A".
    std::optional<Currency> capacity;
    std::optional<double> reserve;
};

// The caption the printed page gives a record column, from the page's own labels (so that the
// condenser's page names its columns as it prints them): "lblPrice" is "Price", "Capacity1"
// "Capacity"; the column's name for a column the page shows without a caption.
QString columnCaption(const QString& column, const ReportLayout& layout);

// The picture file of a picture name: program folder + "/PICTURE/" + name + ".jpg".
QString reportPicturePath(const QString& programFolder, const QString& pictureName);

// Date in the short and time in the long regional format (the time without its zone name).
QString reportDate(const QDate& date, const QLocale& locale = QLocale());
QString reportTime(const QTime& time, const QLocale& locale = QLocale());

// Builds the record and adapts the designed page, in the language of the inputs. Throws
// DiscountError when the discount box holds a text that is not a number: nothing is printed then.
PreparedReport prepareReport(const ReportInputs& inputs, const QDateTime& now,
                             const QString& programFolder, const QLocale& locale = QLocale());

// {"record": {column: text or null, ...}, "controls": {name: {"text", "visible"}, ...}}: every
// record column as the record holds it, and every control that prints text as printed (in the
// page's language).
QJsonObject reportJson(const PreparedReport& report, const QLocale& locale = QLocale());

}  // namespace tav
