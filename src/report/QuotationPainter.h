#pragma once

#include "Quotation.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// The quotation drawn by the one report painter: the cover pages, then each item's sheet exactly
// as paintReport draws it alone, with "Page n of m" at the foot of every page.
namespace tav {

// Draws the footer "Page n of m" in the language at the foot of the page the painter is on,
// below the layout.
void paintPageFooter(QPainter& painter, int page, int pageCount,
                     Language language = Language::English);

// Draws every page of the quotation with a painter that is active on the device, whose page is
// already set (the printer's as the user chose it). False when a new page cannot begin.
bool paintQuotation(QPainter& painter, QPagedPaintDevice& device, const Quotation& quotation,
                    const QLocale& locale = QLocale());

// Sets the page the sheets were designed for and draws every page of the quotation on the
// device. Returns false when painting cannot begin.
bool paintQuotation(QPagedPaintDevice& device, const Quotation& quotation,
                    const QLocale& locale = QLocale());

// The quotation as a PDF with the title as the document title; empty when painting fails. The
// caller writes the bytes through the safe writer.
QByteArray quotationPdf(const QString& title, const Quotation& quotation,
                        const QLocale& locale = QLocale());

}  // namespace tav
