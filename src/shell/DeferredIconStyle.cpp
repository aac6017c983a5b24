/*
 * Gives the two tool bar extension buttons icons whose engine holds just a style and the icon
 * wanted, and leaves other icons to the proxied style. Painting, measuring and pixmap requests go
 * through icon(), which fetches the real icon on first use and keeps it.
 */
#include "DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace tav::ui {

namespace {

// An icon of the style that is read from the style when it is first drawn or measured.
class DeferredIconEngine final : public QIconEngine {
public:
    // The style is borrowed, not owned, and must still exist when the icon is first drawn.
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Known without reading it: the style has a picture for each of these icons.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("tav.deferred"); }
    // The copy starts without the fetched icon and asks the style for itself when first used.
    QIconEngine* clone() const override { return new DeferredIconEngine(m_style, m_which); }

private:
    const QIcon& icon() {
        // A null answer from the style is not remembered, so the next call asks again.
        if (m_icon.isNull())
            m_icon = m_style->standardIcon(m_which);
        return m_icon;
    }

    const QStyle* m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
};

}  // namespace

DeferredIconStyle::DeferredIconStyle() = default;

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const {
    // The engine is given the base style, not this one: asking this style would return another
    // deferred icon, and drawing it would recurse without end.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIconEngine(baseStyle(), standardIcon));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

}  // namespace tav::ui
