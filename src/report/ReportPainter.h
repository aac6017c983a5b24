#pragma once

#include "ReportLayout.h"

#include <QByteArray>
#include <QFont>
#include <QLocale>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// The one painter of the printed data sheet: the preview, the printer and the PDF export all
// draw the page through it, so they cannot differ. Texts are drawn as text, so a PDF keeps them
// selectable.
namespace tav {

class ReportRecord;

// The font a control is drawn with, sized in twips (the painter's unit) and with the classic
// face names replaced by an installed metric-compatible face.
QFont reportFont(const ReportFont& font);

// The rectangle, in twips from the top-left corner inside the margins, where a control's text is
// drawn: its box, moved down by the sections above it.
QRectF controlRect(const ReportLayout& layout, const ReportSection& section,
                   const ReportControl& control);

// Qt text flags of a control: its alignment, top-aligned, word-wrapped.
int textFlags(const ReportControl& control);

// Sets the page the layout was designed for: A4 portrait with the layout's margins.
void setReportPage(QPagedPaintDevice& device, const ReportLayout& layout);

// Draws the page with a painter that is active on a paged device whose page is already set.
void paintReport(QPainter& painter, const ReportLayout& layout, const ReportRecord& record,
                 const QLocale& locale = QLocale());

// Sets the page and draws it on the device. Returns false when painting cannot begin.
bool paintReport(QPagedPaintDevice& device, const ReportLayout& layout, const ReportRecord& record,
                 const QLocale& locale = QLocale());

// The page as a one-page PDF with the title as the document title; empty when painting fails.
QByteArray reportPdf(const QString& title, const ReportLayout& layout, const ReportRecord& record,
                     const QLocale& locale = QLocale());

// Writes that PDF into the file, whole or not at all. Returns false when the file cannot be
// written, with the system's reason in error when given.
bool writeReportPdf(const QString& fileName, const QString& title, const ReportLayout& layout,
                    const ReportRecord& record, const QLocale& locale = QLocale(),
                    QString* error = nullptr);

}  // namespace tav
