/*
 * Converts twips to pixels by the primary screen's DPI, places widgets with the result, and sets
 * their fonts and background. sansSerifFont() asks for "MS Sans Serif" by name, and
 * installFontSubstitutes() tells Qt what to use where that family is missing.
 */
#include "FormLayout.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tav::ui {

namespace {

double pixelsPerTwip() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi / 1440.0;
}

}  // namespace

int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(twips * pixelsPerTwip()));
}

QRect twipsRect(int left, int top, int width, int height) {
    // Each value is rounded by itself, so edges can differ by a pixel: at 96 dpi, left 8 and width
    // 8 give 1 + 1, while 16 twips give 1.
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

void setClientSizeTwips(QWidget* screen, int width, int height) {
    screen->resize(twipsToPixels(width), twipsToPixels(height));
    // Centring comes after the resize because it uses the new size.
    centreOnScreen(screen);
}

void centreOnScreen(QWidget* screen) {
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        QRect frame = screen->frameGeometry();
        frame.moveCenter(display->availableGeometry().center());
        // move() places a window by its frame, so the frame's corner is passed.
        screen->move(frame.topLeft());
    }
}

QFont sansSerifFont(double pointSize, bool bold, bool italic) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void applyClassicSmallFont(QWidget* screen) {
    QList<QWidget*> widgets = screen->findChildren<QWidget*>();
    // findChildren() returns descendants at every depth but not the screen itself.
    widgets.prepend(screen);
    for (QWidget* widget : std::as_const(widgets)) {
        // Widgets that merely inherit their font are left to follow their parent. A font sized in
        // pixels reports -1 and is skipped as well.
        if (!widget->testAttribute(Qt::WA_SetFont) || widget->font().pointSizeF() != 8.0)
            continue;
        QFont font = widget->font();
        font.setPointSizeF(8.25);
        widget->setFont(font);
    }
}

void installFontSubstitutes() {
    const QStringList substitutes = {QStringLiteral("Microsoft Sans Serif"),
                                     QStringLiteral("Liberation Sans"),
                                     QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), substitutes);
    // mid(1) leaves out the first entry, which is this family itself.
    QFont::insertSubstitutions(QStringLiteral("Microsoft Sans Serif"), substitutes.mid(1));
}

void setBackground(QWidget* widget, int red, int green, int blue) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(red, green, blue));
    palette.setColor(QPalette::Button, QColor(red, green, blue));
    widget->setPalette(palette);
    // Without this, a child widget would not paint its Window colour and its parent would show
    // through.
    widget->setAutoFillBackground(true);
}

}  // namespace tav::ui
