#include "Form6.h"

#include "ActivePath.h"
#include "CapacityChartView.h"
#include "CondenserTerms.h"
#include "DatabaseSettings.h"
#include "EvaporatorTerms.h"
#include "FormLayout.h"
#include "Messages.h"
#include "NeutralPictures.h"
#include "NumberText.h"
#include "PictureRules.h"
#include "ProductDatabase.h"
#include "RunChart.h"
#include "ScreenNames.h"
#include "ScreenRegistry.h"
#include "SelectionTableModel.h"

#include "ui_Form6.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace tav {

namespace {

// Lines a grid heading has room for at least: "Price(USD) with Heater" takes three in its column.
constexpr int kHeadingLines = 3;

// The published values outlive the screen: a later load finds those of the one before.
struct PublishedValues {
    // The SQL text of the last load, empty when that load built no query.
    QString sqlcom;
    QString pdf;
    QString pic;
    // Holds the drain tray term of the SQL text (DTPRICE or 0) at first, and the value of the
    // current row once there is one.
    QString doubletray;
    Currency capacityget;
    // Judged on the first row during load; moving to another row leaves it as it is.
    bool drainTrayMissing = false;
};

// Built on the first call and kept until the program ends, so destroying a Form6 does not lose the
// values.
PublishedValues& published() {
    static PublishedValues values;
    return values;
}

ScreenRegistry& registry() {
    return ScreenRegistry::instance();
}

// The keys that move the grid's current row.
bool movesTheRow(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

Form6::Form6(QWidget* parent)
    : Screen(screens::Form6, parent), m_ui(std::make_unique<Ui::Form6>()) {
    m_ui->setupUi(this);
    ui::applyClassicSmallFont(this);
    // The logo is element 1 of the control array LOGO; a generated member name cannot hold the
    // parentheses, so the form's compiler names it LOGO_1_.
    m_ui->LOGO_1_->setObjectName(QStringLiteral("LOGO(1)"));
    m_ui->LOGO_1_->setPixmap(ui::neutralPicture(ui::NeutralPicture::Logo, m_ui->LOGO_1_->size()));
    connect(m_ui->CmdSELECT, &QPushButton::clicked, this, &Form6::openDataSheet);
    connect(m_ui->CmdChart, &QPushButton::clicked, this, &Form6::showChart);
    connect(m_ui->Command1, &QPushButton::clicked, this, [] { registry().unload(screens::Form6); });
    // Enter opens the sheet of the current row, Esc goes back; the arrow keys move the row also
    // while a button has the focus.
    setDefaultButton(m_ui->CmdSELECT);
    setCancelButton(m_ui->Command1);
    m_ui->CmdSELECT->installEventFilter(this);
    m_ui->Command1->installEventFilter(this);
    setUpGrid();
    ui::centreOnScreen(this);
}

// Defined here because the unique_ptr members need the complete Ui::Form6 and ProductDatabase
// types to delete them; the header only declares both.
Form6::~Form6() = default;

void Form6::setUpGrid() {
    // The screen is the model's QObject parent and deletes it, so the plain pointer must not be
    // deleted elsewhere.
    m_model = new SelectionTableModel(this);
    m_ui->DataGrid1->setModel(m_model);
    // The grid, its headings and scroll bars keep the system's colours rather than taking on
    // the screen's background, on which the scroll bars could hardly be seen.
    QPalette system = QApplication::palette(m_ui->DataGrid1);
    // Sets every bit of the mask, which marks each colour as chosen explicitly; colours left
    // unmarked would be inherited from the screen.
    system.setResolveMask(~QPalette::ResolveMask(0));
    m_ui->DataGrid1->setPalette(system);
    // A heading wider than its column wraps onto further lines instead of being cut off.
    QHeaderView* headings = m_ui->DataGrid1->horizontalHeader();
    // The wrap flag travels inside the alignment value, since the header has no separate setting
    // for it here.
    headings->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    // Gives the empty grid its three-line heading; layOutColumns() fits it again once the column
    // widths are known.
    fitHeadingHeight();
    // A double-click anywhere in the grid opens the sheet of the current row, as SELECT does.
    m_ui->DataGrid1->viewport()->installEventFilter(this);
}

bool Form6::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->DataGrid1->viewport() && event->type() == QEvent::MouseButtonDblClick)
        openDataSheet();
    if ((watched == m_ui->CmdSELECT || watched == m_ui->Command1) &&
        event->type() == QEvent::KeyPress && movesTheRow(*static_cast<QKeyEvent*>(event)))
        return QCoreApplication::sendEvent(m_ui->DataGrid1, event);
    return Screen::eventFilter(watched, event);
}

void Form6::load() {
    published().drainTrayMissing = false;
    m_run = activeRun();
    m_path = m_run ? m_run->path() : SelectionPath::None;
    const std::optional<SelectionQuery> query = m_run ? m_run->listQuery() : std::nullopt;
    if (m_path == SelectionPath::Condenser)
        fillCondenserSummary(m_run->condenserEntry());
    if (m_path == SelectionPath::Evaporator) {
        if (query)
            published().doubletray = query->drainTrayTerm;
        fillEvaporatorSummary(m_run->evaporatorEntry(), m_run->evaporatorResult());
    }
    // A load that builds no query leaves no query text behind to be run or read.
    published().sqlcom = query ? query->sql : QString();

    const bool failed = query && !loadList();
    m_model->setList(m_run && !failed ? m_run->sharedList() : nullptr);
    layOutColumns();
    if (m_model->list().isEmpty()) {
        if (!failed)
            showMessage(noUnitInRangeMessage());
        revealInputScreen();
    } else {
        showFirstRow();
    }
    connect(m_ui->DataGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Form6::onCurrentRowChanged);
    refreshChart();
}

void Form6::unload() {
    if (m_chart)
        m_chart->close();
    m_chartShown = false;
    backToInputScreen(activePath());
}

void Form6::showChart() {
    if (!m_chart) {
        m_chart = new CapacityChartView(this);
        // The chart only shows: the keyboard stays on the list, whose rows it follows.
        m_chart->setAttribute(Qt::WA_ShowWithoutActivating);
        connect(m_chart, &CapacityChartView::rowClicked, this,
                [this](int row) { m_ui->DataGrid1->setCurrentIndex(m_model->index(row, 0)); });
    }
    m_chart->setChart(m_run ? capacityChartOf(*m_run) : CapacityChart());
    m_chart->resize(m_chart->width(), m_chart->sizeHint().height());
    placeChart();
    m_chart->show();
    m_chart->raise();
    activateWindow();
}

// Beside the list on the right where the screen has room, else on the left, else over its right
// edge; level with its top.
void Form6::placeChart() {
    const QRect list = frameGeometry();
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : list;
    constexpr int kGap = 8;
    int left = list.right() + kGap;
    if (left + m_chart->width() > screen.right())
        left = list.left() - kGap - m_chart->width();
    if (left < screen.left())
        left = std::max(screen.left(), screen.right() - m_chart->width());
    m_chart->move(left, list.top());
}

void Form6::refreshChart() {
    if (m_chart && m_chart->isVisible())
        m_chart->setChart(m_run ? capacityChartOf(*m_run) : CapacityChart());
}

// The chart goes with the list: hidden while the data sheet is shown, back when the list is.
void Form6::hideEvent(QHideEvent* event) {
    m_chartShown = m_chart && m_chart->isVisible();
    if (m_chartShown)
        m_chart->hide();
    Screen::hideEvent(event);
}

void Form6::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (m_chartShown && m_chart) {
        refreshChart();
        m_chart->show();
    }
}

// The input summary's captions are translated in the form's own context, beside the same captions
// of its design.
void Form6::fillCondenserSummary(const condenser::CondenserEntry& entry) {
    setCaption(QStringLiteral("lblcap"), entry.capacity);
    setCaption(QStringLiteral("lblnamya"), entry.refrigerant);
    setCaption(QStringLiteral("Label7"), QCoreApplication::translate("Form6", "Fin Material"));
    setCaption(QStringLiteral("Label12"), condenser::finCaption(entry.fin));
    setShown(QStringLiteral("Label12"), true);
    setShown(QStringLiteral("Label13"), false);
    setShown(QStringLiteral("Label3"), false);
    setCaption(QStringLiteral("Label9"), QCoreApplication::translate("Form6", "Altitute"));
    setCaption(QStringLiteral("Label5"), entry.altitude);
    setCaption(QStringLiteral("Label17"), QCoreApplication::translate("Form6", "Meters"));
    setCaption(QStringLiteral("Label10"),
               QCoreApplication::translate("Form6", "Condenser Temperature"));
    setCaption(QStringLiteral("Label4"), entry.condensing);
    setCaption(QStringLiteral("Label18"), QStringLiteral("C"));
    setShown(QStringLiteral("Label14"), false);
    setCaption(QStringLiteral("Label8"), QCoreApplication::translate("Form6", "Amblient"));
    setShown(QStringLiteral("Label8"), true);
    setCaption(QStringLiteral("Label21"), entry.ambient);
    setCaption(QStringLiteral("Label16"), QStringLiteral("C"));
    setShown(QStringLiteral("Label16"), true);
    setCaption(QStringLiteral("Label6"), entry.td);
    setCaption(QStringLiteral("Label19"), QStringLiteral("K"));
    setShown(QStringLiteral("Label19"), true);
}

void Form6::fillEvaporatorSummary(const evaporator::EvaporatorEntry& entry,
                                  const evaporator::CalculationResult& calculated) {
    setCaption(QStringLiteral("lblcap"), entry.capacity);
    setCaption(QStringLiteral("lblnamya"), entry.refrigerant);
    setCaption(QStringLiteral("Label13"), QCoreApplication::translate("Form6", "Fin Material"));
    setShown(QStringLiteral("Label13"), true);
    setCaption(QStringLiteral("Label21"), evaporator::finCaption(entry.fin));
    // Label3 keeps the fin text but stays hidden: it lies between the capacity and refrigerant
    // rows and would be drawn across their values, and the fin row above already shows it.
    setCaption(QStringLiteral("Label3"), entry.fin);
    setShown(QStringLiteral("Label3"), false);
    setShown(QStringLiteral("Label7"), false);
    setShown(QStringLiteral("Label12"), false);
    setCaption(QStringLiteral("Label9"),
               QCoreApplication::translate("Form6", "Evaporating Temperature"));
    setCaption(QStringLiteral("Label5"), entry.evaporating);
    setCaption(QStringLiteral("Label17"), QStringLiteral("C"));
    setCaption(QStringLiteral("Label14"), QCoreApplication::translate("Form6", "Air Inlet"));
    setShown(QStringLiteral("Label14"), true);
    setCaption(QStringLiteral("Label4"), entry.airInlet);
    setCaption(QStringLiteral("Label18"), QStringLiteral("C"));
    setShown(QStringLiteral("Label10"), false);
    setShown(QStringLiteral("Label8"), false);
    setShown(QStringLiteral("Label16"), false);
    setCaption(QStringLiteral("Label6"), numberToText(calculated.Dt.value_or(Currency())));
    setShown(QStringLiteral("Label19"), false);
}

// Runs the run's list on a fresh connection; false, with the reason shown, when the database
// cannot be opened or read.
bool Form6::loadList() {
    try {
        m_connection = openProductDatabase(databaseSettings::location());
        m_run->loadList(*m_connection);
    } catch (const ProductDbError& error) {
        showMessage(error.text());
        return false;
    }
    return true;
}

// Takes widths and hidden columns from the layout that belongs to the list. A fraction of 0.13 in
// a grid 1000 pixels wide gives a column of 130.
void Form6::layOutColumns() {
    const SelectionList& list = m_model->list();
    const int gridWidth = m_ui->DataGrid1->width();
    for (int column = 0; column < list.columnCount(); ++column) {
        const GridColumn layout = list.column(column);
        m_ui->DataGrid1->setColumnHidden(column, layout.isHidden());
        if (!layout.isHidden())
            m_ui->DataGrid1->setColumnWidth(column, layout.widthFor(gridWidth));
    }
    // Has to follow the width changes, because the width decides how many lines a heading wraps
    // onto.
    fitHeadingHeight();
}

// The heading row is as high as the heading that wraps onto the most lines in its column needs,
// and never lower than three lines.
void Form6::fitHeadingHeight() {
    QHeaderView* headings = m_ui->DataGrid1->horizontalHeader();
    const QFontMetrics metrics = headings->fontMetrics();
    const int margin = headings->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, headings);
    // Starting value and lower limit: a font height of 16 and a margin of 4 give at least 3 * 16 +
    // 2 * 4 = 56 pixels in total.
    int textHeight = kHeadingLines * metrics.height();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (m_ui->DataGrid1->isColumnHidden(column))
            continue;
        // The width is what the section leaves between its two margins. The height is practically
        // unlimited, so the measured text can take as many lines as it needs.
        const QRect room(0, 0, headings->sectionSize(column) - 2 * margin, QWIDGETSIZE_MAX);
        const QString heading = m_model->headerData(column, Qt::Horizontal).toString();
        textHeight = std::max(
            textHeight,
            metrics.boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap, heading).height());
    }
    headings->setFixedHeight(textHeight + 2 * margin);
}

// No unit: the input screen of the path comes forward; the caller's own show and hide steps
// decide what stays on screen.
void Form6::revealInputScreen() {
    const SelectionPath path = activePath();
    if (path == SelectionPath::Evaporator)
        registry().show(screens::Form2);
    if (path == SelectionPath::Condenser)
        registry().show(screens::Form3);
}

// Moves the current index without touching the selection, then selects the whole row in a second
// step, so that exactly one row is marked whichever cell was clicked.
void Form6::selectRow(int row) {
    const QModelIndex index = m_model->index(row, 0);
    m_ui->DataGrid1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_ui->DataGrid1->selectionModel()->select(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Load, first row: the published values of the row, and the check for a missing drain tray. Its
// outcome stays with the list, so that the data sheet is not loaded before a row is chosen.
void Form6::showFirstRow() {
    selectRow(0);
    const SelectionList& list = m_model->list();
    const RowValues values = list.currentValues();
    published().pdf = values.model;
    selectpic(values.model);
    if (m_path == SelectionPath::Evaporator) {
        const std::optional<QString> message = list.drainTrayMessage();
        // Set from the same result that decides on the message, so that the flag and what the user
        // was told agree.
        published().drainTrayMissing = message.has_value();
        if (message)
            showMessage(*message);
        published().doubletray = values.doubletray;
    }
    published().capacityget = values.capacity;
}

// The grid reports the previous row as well; only the new one matters.
void Form6::onCurrentRowChanged(const QModelIndex& current) {
    if (!current.isValid())
        return;
    m_run->setCurrentRow(current.row());
    selectRow(current.row());
    const RowValues values = m_model->list().currentValues();
    published().pdf = values.model;
    selectpic(values.model);
    if (activePath() == SelectionPath::Evaporator)
        published().doubletray = values.doubletray;
    published().capacityget = values.capacity;
    refreshChart();
}

void Form6::openDataSheet() {
    if (m_model->list().isEmpty())
        return;
    // The sheet reads the input screen and this list's values itself when it loads.
    if (activePath() != SelectionPath::None) {
        registry().show(screens::Form5);
        registry().hide(screens::Form6);
    }
}

void Form6::selectpic(const QString& modelCode) {
    m_ui->Image1->clear();
    published().pic =
        choosePicture(modelCode, activePath(), currentRowText(SelectionList::kFanQuantityColumn));
    const QPixmap picture(picturePath(published().pic));
    if (!picture.isNull())
        m_ui->Image1->setPixmap(picture);
    // A screen reader names the picture by the model it shows.
    m_ui->Image1->setAccessibleName(modelCode);
    m_ui->Image1->setAccessibleDescription(modelCode);
}

QString Form6::currentRowText(int column) const {
    const SelectionList& list = m_model->list();
    // A current row below 0 means there is none; the check keeps such an index away from the list.
    return list.currentRow() < 0 ? QString() : list.displayText(list.currentRow(), column);
}

QString Form6::currentModel() const {
    const SelectionList& list = m_model->list();
    return list.currentRow() < 0 ? QString() : list.modelOf(list.currentRow());
}

QString Form6::currentSupply() const {
    const SelectionList& list = m_model->list();
    return list.currentRow() < 0 ? QString() : list.supplyOf(list.currentRow());
}

bool Form6::selectUnit(const QString& model, const QString& supply) {
    const int row = m_model->list().rowOf(model, supply);
    if (row < 0)
        return false;
    // Changing the current index runs onCurrentRowChanged(), so the published values describe this
    // unit before the sheet opens. If the row was already current there is no signal, and its
    // values are already in place.
    m_ui->DataGrid1->setCurrentIndex(m_model->index(row, 0));
    openDataSheet();
    return true;
}

void Form6::setCaption(const QString& label, const QString& text) {
    // A name without a matching label is skipped silently, so a misspelt name shows up only as a
    // caption that does not change.
    if (auto* control = this->control<QLabel>(label))
        control->setText(text);
}

void Form6::setShown(const QString& label, bool shown) {
    if (auto* control = this->control<QLabel>(label))
        control->setVisible(shown);
}

// The accessors from here on work on the shared structure, so a value written through one instance
// is read by all others.
QString Form6::SQLCOM() const {
    return published().sqlcom;
}

void Form6::setSQLCOM(const QString& value) {
    published().sqlcom = value;
}

QString Form6::PDF() const {
    return published().pdf;
}

void Form6::setPDF(const QString& value) {
    published().pdf = value;
}

QString Form6::pic() const {
    return published().pic;
}

void Form6::setPic(const QString& value) {
    published().pic = value;
}

QString Form6::Doubletray() const {
    return published().doubletray;
}

void Form6::setDoubletray(const QString& value) {
    published().doubletray = value;
}

Currency Form6::Capacityget() const {
    return published().capacityget;
}

void Form6::setCapacityget(Currency value) {
    published().capacityget = value;
}

bool Form6::DrainTrayMissing() const {
    return published().drainTrayMissing;
}

void Form6::setDrainTrayMissing(bool value) {
    published().drainTrayMissing = value;
}

}  // namespace tav
