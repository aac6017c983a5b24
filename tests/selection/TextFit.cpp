/*
 * Measures whether a widget's text fits the room it has and returns either nothing or a message
 * that quotes the text. textOverflow picks the measurement by the widget's class, while
 * headingOverflow measures one column of a header view. Both read the current font, text and size,
 * so the widget must be laid out before they are called. Text that may wrap is checked in two
 * steps, first its widest unbreakable piece against the width, then its wrapped height.
 */
#include "TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextBoundaryFinder>

namespace tav::test {

namespace {

// The widest piece of a text that a wrap cannot break: the text between two of its line break
// opportunities (after a blank, after a hyphen, ...), without its trailing blanks.
QString widest(const QFontMetrics& metrics, const QString& text) {
    // Starts as a null string of width 0, which is also the answer for an empty text.
    QString widestPiece;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    // The end of the text is itself a boundary, so the last piece is measured too; after it
    // toNextBoundary gives -1 and the loop ends. "60 Hz version" yields "60", "Hz" and "version".
    while (breaks.toNextBoundary() > 0) {
        const qsizetype end = breaks.position();
        const QString piece = text.mid(start, end - start).trimmed();
        if (metrics.horizontalAdvance(piece) > metrics.horizontalAdvance(widestPiece))
            widestPiece = piece;
        start = end;
    }
    return widestPiece;
}

QString tooWide(const QString& text, int needed, int room) {
    return QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room);
}

std::optional<QString> labelOverflow(const QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    const QRect room = label.contentsRect();
    const QString text = label.text();
    if (!label.wordWrap()) {
        const int needed = metrics.horizontalAdvance(text);
        // A text exactly as wide as the room still fits.
        return needed <= room.width() ? std::nullopt
                                      : std::optional<QString>(tooWide(text, needed, room.width()));
    }
    // This must come before the height check: Qt::TextWordWrap never splits inside a word, so an
    // overlong word would stick out sideways without adding to the height.
    const QString word = widest(metrics, text);
    if (metrics.horizontalAdvance(word) > room.width())
        return tooWide(word, metrics.horizontalAdvance(word), room.width());
    // The rectangle sets the width at which the text wraps, but the result may be taller than it,
    // which is what the next comparison looks for.
    const int height =
        metrics.boundingRect(room, Qt::TextWordWrap | static_cast<int>(label.alignment()), text)
            .height();
    if (height > room.height())
        return QStringLiteral("\"%1\" needs %2 px of height, has %3")
            .arg(text)
            .arg(height)
            .arg(room.height());
    return std::nullopt;
}

std::optional<QString> buttonOverflow(const QAbstractButton& button) {
    const QFontMetrics metrics = button.fontMetrics();
    QString text = button.text();
    // The shortcut marker is not drawn as a character, so "T&RO" is measured as "TRO".
    text.remove(u'&');
    const int needed = metrics.horizontalAdvance(text);
    const QStyle* style = button.style();
    int room = button.width();
    // Each kind of button loses different space to its decoration; a button of another kind keeps
    // its full width as room. With a margin of 4, a push button 137 wide has 137 - 2 * 4 = 129 px.
    if (qobject_cast<const QPushButton*>(&button)) {
        room -= 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
    } else if (qobject_cast<const QCheckBox*>(&button)) {
        room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
    }
    return needed <= room ? std::nullopt : std::optional<QString>(tooWide(text, needed, room));
}

}  // namespace

std::optional<QString> textOverflow(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return labelOverflow(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return buttonOverflow(*button);
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        // The title stands between the frame's left and right edges, a few pixels in.
        constexpr int kTitleInset = 8;
        const int needed = frame->fontMetrics().horizontalAdvance(frame->title());
        const int room = frame->width() - 2 * kTitleInset;
        return needed <= room ? std::nullopt
                              : std::optional<QString>(tooWide(frame->title(), needed, room));
    }
    // A widget of any other class is not measured, so it gives the same answer as one that fits.
    return std::nullopt;
}

std::optional<QString> headingOverflow(const QHeaderView& header, int column, int lines) {
    const QFontMetrics metrics = header.fontMetrics();
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    // The margin is taken off both sides: a section of 80 with a margin of 4 leaves 72 px.
    const int width = header.sectionSize(column) - 2 * margin;
    // The header must already have a model, since the heading is read from it.
    const QString heading =
        header.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const QString word = widest(metrics, heading);
    if (metrics.horizontalAdvance(word) > width)
        return tooWide(word, metrics.horizontalAdvance(word), width);
    // The height of 10000 is only ample space; the width alone decides where the heading wraps.
    const int height =
        metrics
            .boundingRect(QRect(0, 0, width, 10000), Qt::AlignHCenter | Qt::TextWordWrap, heading)
            .height();
    // With a font height of 13 and two lines allowed, a heading up to 26 px high passes.
    if (height > lines * metrics.height())
        return QStringLiteral("\"%1\" takes more than %2 lines in %3 px")
            .arg(heading)
            .arg(lines)
            .arg(width);
    return std::nullopt;
}

}  // namespace tav::test
