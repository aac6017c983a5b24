/*
 * Turns a window's widget tree into text that can be compared line by line. The controls are
 * collected and filtered, sorted by path, and written one per line with the window in front; the
 * menus and the tab order follow. Control lines and tab lines share the same path helper and the
 * same filter for inner widgets, so a control carries the same name in both parts. The window is
 * only read, and it need not be on screen.
 */
#include "ControlDump.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPicture>
#include <QTextStream>
#include <QWidget>

#include <algorithm>

namespace tav::test {

namespace {

// Climbs from the object to the window, putting each name in front: a button cmdOK inside Frame1
// gives "Frame1/cmdOK". An unnamed level becomes "-", so the depth still shows. For the window
// itself the loop collects nothing and its own name is returned.
QString pathOf(const QWidget& window, const QObject& object) {
    QStringList names;
    for (const QObject* o = &object; o && o != &window; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QStringLiteral("-") : o->objectName());
    return names.isEmpty() ? window.objectName() : names.join(u'/');
}

QString textOf(const QWidget& widget) {
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget))
        return box->text();
    // A combo box records its whole list as well as the current entry: entries A and B with B
    // selected give "B [A|B] editable=0".
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items.append(list->itemText(i));
        return list->currentText() + QStringLiteral(" [") + items.join(u'|') +
               QStringLiteral("] editable=") + QString::number(list->isEditable());
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // A label holds a pixmap, a drawing or a text, tried in that order. Pictures are recorded
        // by size alone, so swapping one for another of equal size leaves the dump unchanged.
        const QPixmap picture = label->pixmap();
        if (!picture.isNull())
            return QStringLiteral("<picture %1x%2>").arg(picture.width()).arg(picture.height());
        const QPicture drawing = label->picture();
        if (!drawing.isNull()) {
            return QStringLiteral("<picture %1x%2>")
                .arg(drawing.boundingRect().width())
                .arg(drawing.boundingRect().height());
        }
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text() + (button->isChecked() ? QStringLiteral(" (checked)") : QString());
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget))
        return frame->title();
    // Comes after the class checks, so the title is used only for a window that is none of the
    // controls above.
    if (widget.isWindow())
        return widget.windowTitle();
    return {};
}

QString alignmentOf(const QWidget& widget) {
    // -1 marks a widget without an alignment of its own, which adds nothing to the line. Left with
    // vertical centring is 0x1 | 0x80 and prints as " align=0x81".
    int alignment = -1;
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget))
        alignment = box->alignment();
    else if (const auto* label = qobject_cast<const QLabel*>(&widget))
        alignment = label->alignment();
    return alignment < 0 ? QString() : QStringLiteral(" align=0x") + QString::number(alignment, 16);
}

QString fontOf(const QWidget& widget) {
    const QFont font = widget.font();
    return QStringLiteral("%1 %2pt%3%4")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(font.bold() ? QStringLiteral(" bold") : QString())
        .arg(font.italic() ? QStringLiteral(" italic") : QString());
}

// The colour a widget fills its own background with, when it does.
QString backgroundOf(const QWidget& widget) {
    if (!widget.autoFillBackground())
        return {};
    return QStringLiteral(" background=") + widget.palette().color(widget.backgroundRole()).name();
}

// The menu bar's entries in their order, each menu's items indented below it.
void dumpMenus(const QWidget& window, QTextStream& out) {
    // The search covers all descendants; a window without a menu bar simply adds no menu lines.
    const auto* bar = window.findChild<QMenuBar*>();
    if (!bar)
        return;
    for (const QAction* entry : bar->actions()) {
        const QMenu* menu = entry->menu();
        // An entry that opens a menu is listed under the menu's object name, a plain entry under
        // its action's.
        out << "menu " << (menu ? menu->objectName() : entry->objectName()) << " \""
            << entry->text() << "\"\n";
        if (!menu)
            continue;
        // Goes one level deep: a submenu appears as an item, without its own entries.
        for (const QAction* item : menu->actions())
            out << "  item " << item->objectName() << " \"" << item->text() << "\"\n";
    }
}

// The inner widgets of a combo box, a grid or a menu bar (its line edit, scroll bars, headers)
// belong to their control.
bool isPartOfComposite(const QWidget& window, const QWidget& widget) {
    // Qt gives internal widgets of its composite controls names with this prefix.
    if (widget.objectName().startsWith(u"qt_"))
        return true;
    // Starts at the parent, so a combo box or grid is not counted as part of itself, and stops at
    // the window, whose own class must not exclude everything inside it.
    for (const QObject* o = widget.parent(); o && o != &window; o = o->parent()) {
        if (o->inherits("QComboBox") || o->inherits("QAbstractScrollArea") ||
            o->inherits("QMenuBar") || o->inherits("QMenu") || o->inherits("QLineEdit"))
            return true;
    }
    return false;
}

// The controls Tab reaches, in the order of the window's focus chain (disabled and hidden ones
// included, so that the designed order is recorded whatever the screen's state).
void dumpTabOrder(const QWidget& window, QTextStream& out) {
    // The focus chain is a ring, so coming back to the window ends the walk.
    for (const QWidget* w = window.nextInFocusChain(); w && w != &window;
         w = w->nextInFocusChain()) {
        // TabFocus is one bit of the policy; StrongFocus and WheelFocus contain it, so they pass
        // this test too.
        if (w->isWindow() || !(w->focusPolicy() & Qt::TabFocus) || isPartOfComposite(window, *w))
            continue;
        out << "tab " << pathOf(window, *w);
        // A grid that moves between its cells on Tab holds the keyboard until Ctrl+Tab.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w);
            view && view->tabKeyNavigation())
            out << " (Tab moves between cells)";
        out << '\n';
    }
}

}  // namespace

QString dumpControls(const QWidget& window) {
    QList<const QWidget*> widgets;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        // findChildren also returns dialogs and popup menus owned by the window; these are windows
        // themselves and do not belong to its layout.
        if (child->isWindow() || isPartOfComposite(window, *child))
            continue;
        widgets.append(child);
    }
    // Sorted by path, so that the order in which a screen creates its controls does not matter.
    std::sort(widgets.begin(), widgets.end(), [&](const QWidget* a, const QWidget* b) {
        return pathOf(window, *a) < pathOf(window, *b);
    });
    // Added after the sort, so the window stays first whatever its name.
    widgets.prepend(&window);
    QString dump;
    QTextStream out(&dump);
    for (const QWidget* widget : widgets) {
        // The window's own position depends on where it was placed on the desktop, so it is
        // written as 0,0; a child's position is relative to its parent.
        const QRect g = widget == &window ? QRect(QPoint(), widget->size()) : widget->geometry();
        // isVisibleTo asks whether the control would show if the window did, so a dump taken
        // before the window is shown still tells hidden controls apart. A control inside a hidden
        // frame counts as hidden.
        out << pathOf(window, *widget) << ' ' << widget->metaObject()->className() << ' ' << g.x()
            << ',' << g.y() << ' ' << g.width() << 'x' << g.height() << " \"" << textOf(*widget)
            << "\" " << (widget == &window || widget->isVisibleTo(&window) ? "shown" : "hidden")
            << ' ' << (widget->isEnabled() ? "enabled" : "disabled") << " font=" << fontOf(*widget)
            << alignmentOf(*widget) << backgroundOf(*widget) << '\n';
    }
    dumpMenus(window, out);
    dumpTabOrder(window, out);
    return dump;
}

}  // namespace tav::test
