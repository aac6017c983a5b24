/*
 * Finds texts that are larger than the space their controls leave for them. Both forms of
 * textsThatDoNotFit create a Measure, and measureControl hands it a widget by kind. The matching
 * method works out the room and the extent of the text, mostly by asking the widget's style with
 * an option filled in here, and check() keeps the pair as a Misfit when the text is too large. The
 * results therefore depend on the style, fonts and sizes in force at the time of the call. The
 * describe functions turn the findings into readable lines.
 */
#include "TextFit.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QWidget>

#include <cmath>

namespace tav::test {

namespace {

// Far more room than any control has: the text's own extent.
constexpr int kUnbounded = 100000;

// The frame the screens draw themselves (ClassicFrame) puts its title this far in from the left
// edge with this much background on either side; the same indent is kept free on the right.
constexpr int kClassicTitleIndent = 6;
constexpr int kClassicTitlePadding = 2;

// Climbs from the control to the window and puts each name in front, so the path reads from the
// top down. Objects without a name appear by class name, which means that two unnamed siblings of
// one class share a path.
QString pathOf(const QWidget& window, const QObject& control) {
    QStringList names;
    for (const QObject* o = &control; o && o != &window; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return window.objectName() + u'/' + names.join(u'/');
}

// Gathers the misfits of one run in the order of measuring. It keeps a reference to the window,
// which must outlive it.
class Measure {
public:
    explicit Measure(QWidget& window) : m_window(window) {}

    void check(const QObject& control, const QString& text, QSize needed, QSize room) {
        // Too large in one direction is enough. An exact fit passes: 97 px needed in 97 px is
        // fine, 98 px is a misfit.
        if (needed.width() > room.width() || needed.height() > room.height())
            m_misfits.append({pathOf(m_window, control), text, needed, room});
    }

    // Plain text as QPainter::drawText lays it out in a room of that width (unbounded when not
    // wrapped).
    static QSize plainExtent(const QFontMetrics& metrics, const QString& text, int flags,
                             int width) {
        // Only wrapped text is held to the width. The height stays unbounded in both cases, so
        // lines beyond the room still count, and a single word wider than the room still shows as
        // too wide.
        const bool wraps = (flags & Qt::TextWordWrap) != 0;
        return metrics
            .boundingRect(QRect(0, 0, wraps ? width : kUnbounded, kUnbounded), flags, text)
            .size();
    }

    void label(const QLabel& label) {
        if (label.text().isEmpty())
            return;
        // The margin lies inside the contents rectangle and is taken off on all four sides.
        QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                                   -label.margin());
        const QFontMetrics metrics(label.font());
        // A negative indent means that QLabel chooses: half the width of an "x" when the label has
        // a frame, none otherwise. With an "x" of 7 px that gives 3 px; without a frame the value
        // stays negative and the block below is skipped.
        int indent = label.indent();
        if (indent < 0 && label.frameWidth() > 0)
            indent = metrics.horizontalAdvance(u'x') / 2;
        if (indent > 0) {
            // The indent applies only at the edges the text is aligned to, so a label centred both
            // ways loses no room to it.
            const Qt::Alignment align = label.alignment();
            if (align & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (align & Qt::AlignRight)
                room.setRight(room.right() - indent);
            if (align & Qt::AlignTop)
                room.setTop(room.top() + indent);
            if (align & Qt::AlignBottom)
                room.setBottom(room.bottom() - indent);
        }
        // Under AutoText, QLabel itself decides by the look of the text, so the same test is used
        // here. Measured as plain text, tags would count as visible characters.
        const bool rich = label.textFormat() == Qt::RichText ||
                          (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
        QSize needed;
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label.font());
            // A QTextDocument has a margin of its own by default, which would be added to the
            // needed size.
            document.setDocumentMargin(0);
            document.setHtml(label.text());
            // A width of -1 turns wrapping off, so idealWidth() is then that of the longest line.
            // The width must be set before the sizes are read.
            document.setTextWidth(label.wordWrap() ? room.width() : -1);
            // Rounded up, so that 97.2 px counts as 98 and a fraction of a pixel is not lost.
            needed = QSize(static_cast<int>(std::ceil(document.idealWidth())),
                           static_cast<int>(std::ceil(document.size().height())));
        } else {
            // A label shows the "&" of a mnemonic only when it names a buddy.
            const int flags = Qt::TextExpandTabs | (label.wordWrap() ? Qt::TextWordWrap : 0) |
                              (label.buddy() != nullptr ? Qt::TextShowMnemonic : 0);
            needed = plainExtent(metrics, label.text(), flags, room.width());
        }
        check(label, label.text(), needed, room.size());
    }

    // Rebuilds the option that the button would fill in for painting, because initStyleOption() is
    // protected in Qt's button classes. The style works out the contents rectangle from it.
    static QStyleOptionButton buttonOption(const QAbstractButton& button) {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
            if (push->isFlat())
                option.features |= QStyleOptionButton::Flat;
            // Styles may keep space free around such a button for the mark of the default button,
            // which makes the room for the caption smaller.
            if (push->autoDefault() || push->isDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            if (push->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
        }
        return option;
    }

    void button(const QAbstractButton& button) {
        if (button.text().isEmpty())
            return;
        const QStyleOptionButton option = buttonOption(button);
        const QFontMetrics metrics(button.font());
        // Compared by class name, namespace included, so the class itself need not be known here.
        // If it is renamed, this string must follow, or the button is measured by the general
        // rules below, without wrapping.
        if (button.inherits("tav::evaporator::WrappingCheckBox")) {
            // Drawn wrapped beside its indicator, "&" as it is.
            const QRect room =
                button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
            // Without TextShowMnemonic an "&" takes up width like other characters.
            check(button, button.text(),
                  plainExtent(metrics, button.text(), Qt::TextWordWrap, room.width()), room.size());
            return;
        }
        // Push buttons keep this start value; the last branch sends away whatever is none of the
        // three kinds.
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(&button) != nullptr)
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(&button) != nullptr)
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QPushButton*>(&button) == nullptr)
            return;  // tool buttons show pictures
        QRect room = button.style()->subElementRect(contents, &option, &button);
        // The icon and a gap of 4 px come off the left: with a 16 px icon, a room of 100 px leaves
        // 80 px for the caption.
        if (!button.icon().isNull())
            room.setLeft(room.left() + button.iconSize().width() + 4);
        // The "&" of a mnemonic is not drawn and takes no width here. The flags ask for no
        // wrapping, so the caption has to fit in its lines as written.
        check(button, button.text(),
              plainExtent(metrics, button.text(), Qt::TextShowMnemonic, room.width()), room.size());
    }

    void frame(const QGroupBox& box) {
        if (box.title().isEmpty())
            return;
        const QFontMetrics metrics(box.font());
        if (box.inherits("tav::ClassicFrame")) {
            // The padding counts as part of the title, the indent as lost room. In a frame 120 px
            // wide, a title of 100 px needs 104 px and has 108 px.
            const QSize needed(
                metrics.size(Qt::TextShowMnemonic, box.title()).width() + 2 * kClassicTitlePadding,
                metrics.height());
            check(box, box.title(), needed,
                  QSize(box.width() - 2 * kClassicTitleIndent, box.height()));
            return;
        }
        // Filled by hand for the same reason as the button's option. The text, alignment and check
        // box must be set before the style is asked, since they decide where the title goes.
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = box.title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = box.alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box.isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box.isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, &box);
        // The style starts the title (or its check box) in from the left; as far in from the
        // right edge it must end.
        const QRect start = box.isCheckable()
                                ? box.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                              QStyle::SC_GroupBoxCheckBox, &box)
                                : label;
        // The room leaves the same margin on both sides: a title starting at 8 px in a box of 120
        // px has 104 px. The needed width runs from that start to the end of the title, so it
        // includes a check box in front. QRect::right() is the last pixel inside the rectangle,
        // hence the + 1. A negative start counts as no margin.
        const int margin = std::max(0, start.left());
        check(box, box.title(), QSize(label.right() + 1 - start.left(), label.height()),
              QSize(box.width() - 2 * margin, box.height()));
    }

    // Looks at all entries, not just the current one, because another may be selected later. One
    // combo box can therefore add several misfits.
    void list(const QComboBox& combo) {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.frame = combo.hasFrame();
        option.subControls = QStyle::SC_All;
        // The part of the control that shows the chosen text, without the frame and the arrow
        // button.
        const QRect room = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, &combo);
        const QFontMetrics metrics(combo.font());
        for (int i = 0; i < combo.count(); ++i) {
            const QString text = combo.itemText(i);
            if (text.isEmpty())
                continue;
            // An entry is measured as one line, with an "&" at its full width.
            int width = metrics.horizontalAdvance(text);
            if (!combo.itemIcon(i).isNull())
                width += combo.iconSize().width() + 4;
            check(combo, text, QSize(width, metrics.height()), room.size());
        }
    }

    void headings(const QHeaderView& header) {
        const QAbstractItemModel* model = header.model();
        // A header without a model has no headings to ask for.
        if (model == nullptr)
            return;
        const Qt::Orientation orientation = header.orientation();
        for (int section = 0; section < header.count(); ++section) {
            // Hidden or zero-sized sections show no heading, and would otherwise be reported as
            // having no room.
            if (header.isSectionHidden(section) || header.sectionSize(section) == 0)
                continue;
            const QString text = model->headerData(section, orientation).toString();
            if (text.isEmpty())
                continue;
            // A font given by the model for this heading takes precedence over the header's own.
            const QVariant font = model->headerData(section, orientation, Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : header.font());
            QStyleOptionHeader option;
            option.initFrom(&header);
            option.section = section;
            option.orientation = orientation;
            option.text = text;
            option.textAlignment = header.defaultAlignment();
            // initFrom() has set the rectangle of the whole header; this narrows it to one
            // section. Its place is left at 0,0 because only the size matters.
            option.rect = orientation == Qt::Horizontal
                              ? QRect(0, 0, header.sectionSize(section), header.height())
                              : QRect(0, 0, header.width(), header.sectionSize(section));
            // The arrow takes room from the heading, so only the section that carries it is
            // measured with one.
            if (header.isSortIndicatorShown() && header.sortIndicatorSection() == section)
                option.sortIndicator = QStyleOptionHeader::SortDown;
            const QRect room =
                header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
            // A heading wraps when its alignment says so, else it is elided.
            const int flags = static_cast<int>(header.defaultAlignment() & Qt::TextWordWrap);
            check(header, text, plainExtent(metrics, text, flags, room.width()), room.size());
        }
    }

    QList<Misfit> misfits() const { return m_misfits; }

private:
    QWidget& m_window;
    QList<Misfit> m_misfits;
};

// Measures one control by its kind; other controls hold no text to measure.
void measureControl(Measure& measure, const QWidget& widget) {
    // These Qt classes do not derive from one another, so the order of the tests does not matter.
    // QAbstractButton covers push buttons, check boxes, radio buttons and tool buttons; button()
    // sorts them out.
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        measure.label(*label);
    else if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        measure.button(*button);
    else if (auto* box = qobject_cast<const QGroupBox*>(&widget))
        measure.frame(*box);
    else if (auto* combo = qobject_cast<const QComboBox*>(&widget))
        measure.list(*combo);
    else if (auto* header = qobject_cast<const QHeaderView*>(&widget))
        measure.headings(*header);
}

}  // namespace

QList<Misfit> textsThatDoNotFit(QWidget& window) {
    Measure measure(window);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the control would show if the window did, so controls on a
        // hidden page are left out, whose layout may not be up to date. Child widgets that are
        // windows themselves, such as dialogs, are not part of this window's layout.
        if (widget->isVisibleTo(&window) && !widget->isWindow())
            measureControl(measure, *widget);
    }
    return measure.misfits();
}

QList<Misfit> textsThatDoNotFit(QWidget& window, const QWidget& control) {
    Measure measure(window);
    // Measures just this widget, not its children.
    measureControl(measure, control);
    return measure.misfits();
}

QString describe(const Misfit& misfit) {
    return QStringLiteral("%1: \"%2\" needs %3x%4 px, has %5x%6 px")
        .arg(misfit.control, misfit.text)
        .arg(misfit.needed.width())
        .arg(misfit.needed.height())
        .arg(misfit.room.width())
        .arg(misfit.room.height());
}

// One line per misfit and no line break after the last; an empty list gives an empty string.
std::string described(const QList<Misfit>& misfits) {
    QStringList lines;
    for (const Misfit& misfit : misfits) lines << describe(misfit);
    return lines.join(u'\n').toStdString();
}

}  // namespace tav::test
