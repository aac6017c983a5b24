/*
 * Drives the list screen Form6 through the screen registry, from an input screen's hand-over to
 * the data sheet Form5, against a fixture database in a temporary folder. A fake Form2 or Form3
 * holds the inputs; with its F2 flag set, showing Form6 makes the list read them, run its query
 * and publish the first row. The tests then compare the grid, labels, messages and published
 * values. Registry, program folder, locale and language are shared state, so a test sets locale
 * and language before the list loads, and the registry is reset afterwards.
 */
#include "Form6.h"

#include "CapacityChartView.h"

#include "CondenserQuery.h"
#include "DatasheetScreens.h"
#include "EvaporatorQuery.h"
#include "FakeInputScreen.h"
#include "FixtureCatalogue.h"
#include "NumberText.h"
#include "ProductDatabase.h"
#include "ProgramFolder.h"
#include "ScreenRegistry.h"
#include "SelectionScreens.h"
#include "TestSupport.h"
#include "TextFit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

namespace tav {
namespace {

using State = ScreenRegistry::State;
using test::FakeInputScreen;

// Compared as the whole list of collected messages, so a second message next to this one fails a
// test as well.
const QString kNoUnit = QStringLiteral("No unit in the range.");

using tav::test::texts;

}  // namespace

// GoogleTest finds PrintTo by argument-dependent lookup, which does not look into an unnamed
// namespace nested in the type's own. That is why the unnamed namespace is closed before this
// function and opened again after it.
void PrintTo(SelectionPath path, std::ostream* out) {
    *out << (path == SelectionPath::Evaporator ? "Evaporator" : "Condenser");
}

namespace {

// The registry name of the input screen that feeds a path. handOver, input and the state checks go
// through it, so a test written for one path runs for the other unchanged.
QString inputScreenOf(SelectionPath path) {
    return path == SelectionPath::Evaporator ? QStringLiteral("Form2") : QStringLiteral("Form3");
}

// Gives each test its own database, pictures and screens. The screens are registered as factories
// here and created when a test first asks for them, so a test can still set its locale and
// language beforehand.
class Form6Test : public ::testing::Test {
protected:
    // A fatal failure in here makes GoogleTest skip the test body, so the tests can take the
    // folder and the pictures for granted.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        test::makeDatabase(m_folder, test::fixtureCatalogueSql());
        ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("PICTURE")));
        // Two pictures are enough to tell the two preview results apart: TAV3F1 belongs to the
        // first evaporator row and gives a preview, while names without a file, such as E3 or
        // TAV1F1, leave it empty.
        for (const char* name : {"TAV3F1", "Con23A"}) {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            ASSERT_TRUE(picture.save(
                m_folder.filePath(QStringLiteral("PICTURE/%1.jpg").arg(QLatin1String(name))),
                "JPEG"));
        }
        // The path is set before a screen is created, so that the list finds the fixture database
        // and the PICTURE folder when its load step runs.
        tav::programFolder::setPath(m_folder.path());
        ScreenRegistry& r = registry();
        r.add(QStringLiteral("Form2"), [] { return test::makeEvaporatorScreen(); });
        r.add(QStringLiteral("Form3"), [] { return test::makeCondenserScreen(); });
        registerSelectionScreens(r);
        registerDatasheetScreens(r);
    }

    // The registry is one instance for the whole process, so screens left over from one test would
    // be found by the next. They are dropped while the program folder is still set; the path is
    // cleared after them.
    void TearDown() override {
        registry().reset();
        tav::programFolder::setPath(QString());
    }

    static ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    // Tests call this before handOver to change inputs, so it has to yield a screen that has not
    // been shown yet. The cast gives null when the registered screen is of another type.
    static FakeInputScreen* input(SelectionPath path) {
        return qobject_cast<FakeInputScreen*>(registry().screen(inputScreenOf(path)));
    }
    static Form6* form6() { return registry().get<Form6>(QStringLiteral("Form6")); }
    static QTableView* grid() { return form6()->control<QTableView>(QStringLiteral("DataGrid1")); }

    // The input screen's Calculate in normal mode: its flag set, the other cleared, the list shown
    // (its load step runs), the input screen hidden.
    static void handOver(SelectionPath path) {
        registry().show(inputScreenOf(path));
        // The flags go in before the list is shown, because its load step takes the path from
        // them; with neither set it runs no query, as Form6NoQuery checks.
        setFlags(path);
        registry().show(QStringLiteral("Form6"));
        registry().hide(inputScreenOf(path));
    }

    // Evaporator sets Form2.F2 to 1 and Form3.F2 to 0; Condenser sets Form2.F2 to 0 and Form3.F2
    // to 2. Both are written on each call, so a flag left from an earlier path cannot compete with
    // the new one.
    static void setFlags(SelectionPath path) {
        registry().setValue(QStringLiteral("Form2"), QStringLiteral("F2"),
                            path == SelectionPath::Evaporator ? 1 : 0);
        registry().setValue(QStringLiteral("Form3"), QStringLiteral("F2"),
                            path == SelectionPath::Condenser ? 2 : 0);
    }

    // Reads the display texts, which carry the regional decimal separator: the same capacity is
    // "23.82" in English and "23,82" in German. Use capacityget for a comparison by value.
    static QStringList gridColumn(int column) {
        QStringList texts;
        const QAbstractItemModel* model = grid()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }

    // The selection model reports a row here when all its columns are selected, so a selection of
    // single cells would give an empty list. That makes it a check of whole-row selection too.
    static QList<int> selectedRows() {
        QList<int> rows;
        for (const QModelIndex& index : grid()->selectionModel()->selectedRows())
            rows << index.row();
        return rows;
    }

    // Goes through the registry by screen and property name, the way another screen reads the
    // list, and turns the value into text. An empty text stands for a value that is not set.
    static QString value(const char* name) {
        return registry().value(QStringLiteral("Form6"), QLatin1String(name)).toString();
    }

    // Keeps the Currency type instead of going through text, so the comparison does not depend on
    // the locale.
    static Currency capacityget() {
        return registry()
            .value(QStringLiteral("Form6"), QStringLiteral("Capacityget"))
            .value<Currency>();
    }

    // Tests the picture, not the label's visibility: Image1 may be on the screen and still have a
    // null pixmap when no file matches the published name.
    static bool previewShown() {
        return !form6()->control<QLabel>(QStringLiteral("Image1"))->pixmap().isNull();
    }

    // The directory is deleted with the fixture object, which happens after TearDown, so the files
    // outlive the screens that use them.
    QTemporaryDir m_folder;
    test::CollectedMessages m_messages;
};

// One load and what its first row must publish. The capacity is given twice: capacityText is what
// the grid shows in the case's locale, capacity the published number, which is the same in both
// locales.
struct FirstRowCase {
    const char* name;
    SelectionPath path;
    QLocale locale;
    std::vector<const char*> models;
    const char* pdf;
    const char* pic;
    bool previewShown;
    const char* capacityText;
    double capacity;
};

void PrintTo(const FirstRowCase& c, std::ostream* os) {
    *os << c.name;
}

class Form6FirstRow : public Form6Test, public ::testing::WithParamInterface<FirstRowCase> {};

// The query the list must have run, built from the fake input screens' values.
QString expectedQuery(SelectionPath path) {
    // The query is made with the program's own builder, so the comparison checks that the list
    // passes the right inputs on, not how the SQL is worded. The values must match those that
    // makeEvaporatorScreen and makeCondenserScreen publish.
    if (path == SelectionPath::Evaporator) {
        EvaporatorQuery q;
        // The temperature goes in as regional text, "-5.0" or "-5,0", so this function must be
        // called while the test's locale is in force.
        q.evaporatingTemperature = formatNumber(-5, QStringLiteral("0.0"));
        q.chooseFactor = Currency::fromDouble(0.993);
        q.airthrowFactor = Currency::fromInt(1);
        q.reMax = Currency::fromInt(24);
        q.reMin = Currency::fromInt(17);
        q.power = QStringLiteral("50 Hz");
        q.fin = QStringLiteral("Aluminium Fin");
        // The result is dereferenced without a check, so the values above must be ones for which a
        // query can be built.
        return q.build()->sql;
    }
    CondenserQuery q;
    // The factor is a single-precision number widened to double, which is not the same double as
    // 1.013. The SQL is compared as exact text, so the digits have to come from the same rounding.
    q.heatResult = static_cast<double>(1.013f);
    q.heatMax = 91;
    q.heatMin = 63;
    q.power = QStringLiteral("50 Hz");
    // The two paths spell the material differently, "Aluminium Fin" for unit coolers and "Aluminum
    // Fin" for condensers. The text becomes part of the query, so the two cannot be interchanged.
    q.fin = QStringLiteral("Aluminum Fin");
    return q.build()->sql;
}

// Covers the whole result of a load in one pass: no message, the right screens on and off, the
// query text, the rows in order, the current row and what is published for it.
TEST_P(Form6FirstRow, LoadListsTheWindowAndPublishesTheFirstRow) {
    const FirstRowCase& c = GetParam();
    // The locale is set before handOver because the input screen is created there and writes its
    // number texts in the regional format at that moment.
    test::ScopedLocale locale(c.locale);
    handOver(c.path);

    EXPECT_TRUE(m_messages.texts().isEmpty());
    EXPECT_EQ(registry().state(QStringLiteral("Form6")), State::Visible);
    EXPECT_EQ(registry().state(inputScreenOf(c.path)), State::Hidden);
    EXPECT_EQ(registry().state(QStringLiteral("Form5")), State::NotLoaded);
    EXPECT_EQ(value("SQLCOM"), expectedQuery(c.path));
    EXPECT_EQ(gridColumn(0), texts(c.models));
    // Current index and selection are separate in Qt: one can move without the other. Both must be
    // on row 0, so that the highlighted row is the one whose values are published.
    EXPECT_EQ(grid()->currentIndex().row(), 0);
    EXPECT_EQ(selectedRows(), QList<int>{0});
    EXPECT_EQ(value("PDF"), QLatin1String(c.pdf));
    EXPECT_EQ(value("pic"), QLatin1String(c.pic));
    EXPECT_EQ(previewShown(), c.previewShown);
    // value(0) yields an empty string when the list has no rows, so an empty grid fails this
    // comparison instead of reading out of bounds.
    EXPECT_EQ(gridColumn(1).value(0), QLatin1String(c.capacityText));
    // The capacity is read as a published value and by a direct call, and both ways must give the
    // same rounded amount.
    EXPECT_EQ(capacityget(), Currency::fromDouble(c.capacity));
    EXPECT_EQ(form6()->Capacityget(), Currency::fromDouble(c.capacity));
}

// The factor decides who is inside the window. Evaporator, 17 to 24: 24 x 0.993 = 23.832 stays in,
// while 17.01 x 0.993 = 16.891 and 17 x 0.993 = 16.881 drop out. Condenser, 63 to 91: 63 x 1.013 =
// 63.819 stays in, while 90 x 1.013 = 91.17 and 91 x 1.013 = 92.183 drop out.
INSTANTIATE_TEST_SUITE_P(
    Paths, Form6FirstRow,
    ::testing::Values(
        // 23.99 x 0.993 = 23.82207 shows and publishes 23.82.
        FirstRowCase{"Evaporator",
                     SelectionPath::Evaporator,
                     test::english(),
                     {"TAV-1050-3", "TAV-2030-2", "TAV-2040-2"},
                     "TAV-1050-3",
                     "TAV3F1",
                     true,
                     "23.82",
                     23.82},
        FirstRowCase{"EvaporatorRegionalComma",
                     SelectionPath::Evaporator,
                     test::german(),
                     {"TAV-1050-3", "TAV-2030-2", "TAV-2040-2"},
                     "TAV-1050-3",
                     "TAV3F1",
                     true,
                     "23,82",
                     23.82},
        // 63 x 1.013... = 63.819; no picture file E3 in the fixture folder: an empty preview.
        FirstRowCase{"Condenser",
                     SelectionPath::Condenser,
                     test::english(),
                     {"TRE-803-2", "TRA-633x2", "TRO-602-2"},
                     "TRE-803-2",
                     "E3",
                     false,
                     "63.82",
                     63.82},
        FirstRowCase{"CondenserRegionalComma",
                     SelectionPath::Condenser,
                     test::german(),
                     {"TRE-803-2", "TRA-633x2", "TRO-602-2"},
                     "TRE-803-2",
                     "E3",
                     false,
                     "63,82",
                     63.82}),
    tav::test::CaseName());

// A label by control name with its expected text. A null text asks for the label to be hidden, and
// an empty string would ask for a visible label without text. The data sheet cases use the same
// type for the labels of Form5.
struct SummaryRow {
    const char* label;
    const char* text;  // nullptr: hidden
};

struct SummaryCase {
    const char* name;
    SelectionPath path;
    QLocale locale;
    std::vector<SummaryRow> rows;
};

void PrintTo(const SummaryCase& c, std::ostream* os) {
    *os << c.name;
}

class Form6Summary : public Form6Test, public ::testing::WithParamInterface<SummaryCase> {};

// The input summary uses one set of labels for both paths, showing, hiding and filling them by
// path. The test therefore checks hidden labels as well as visible ones.
TEST_P(Form6Summary, RepeatsTheDutyOfThePath) {
    const SummaryCase& c = GetParam();
    test::ScopedLocale locale(c.locale);
    // Gives the evaporator's temperature difference a decimal place, so that Label6 shows the
    // regional separator. It is set in the condenser case too, where Label6 must still show the
    // condenser's own 10.
    input(SelectionPath::Evaporator)
        ->setPublishedValue(QStringLiteral("Dt"), QVariant::fromValue(Currency::fromDouble(8.4)));
    handOver(c.path);
    for (const SummaryRow& row : c.rows) {
        const QLabel* label = form6()->control<QLabel>(QLatin1String(row.label));
        ASSERT_TRUE(label) << row.label;
        // isHidden tells whether the label itself was hidden, regardless of its parents. The text
        // of a hidden label is not compared, so it may keep what it held.
        EXPECT_EQ(label->isHidden(), row.text == nullptr) << row.label;
        if (row.text) {
            EXPECT_EQ(label->text(), QString::fromUtf8(row.text)) << row.label;
        }
    }
}

// Label names do not tell their meaning across paths: Label21 holds the fin material here but the
// ambient temperature on the condenser path, where the fin material is in Label12. Look up both
// tables before changing what a label shows.
const std::vector<SummaryRow> kEvaporatorSummary = {
    {"Label1", "Required Capacity"},
    {"lblcap", "20.0"},
    {"Label15", "kW"},
    {"Label2", "Refrigerant"},
    {"lblnamya", "R404a"},
    {"Label13", "Fin Material"},
    {"Label21", "Aluminium Fin"},
    {"Label3", nullptr},  // it would cover the capacity and refrigerant values
    {"Label7", nullptr},
    {"Label12", nullptr},
    {"Label9", "Evaporating Temperature"},
    {"Label5", "-5.0"},
    {"Label17", "C"},
    {"Label14", "Air Inlet"},
    {"Label4", "3.0"},
    {"Label18", "C"},
    {"Label10", nullptr},
    {"Label8", nullptr},
    {"Label16", nullptr},
    {"Label11", "TD"},
    {"Label6", "8.4"},
    {"Label19", nullptr},
};

// The same rows with some texts replaced.
std::vector<SummaryRow> withTexts(std::vector<SummaryRow> rows,
                                  const std::vector<SummaryRow>& replacements) {
    // The rows come in by value, so the shared table stays as it is. A replacement whose label is
    // not in the table has no effect, and with two for the same label the later one wins.
    for (SummaryRow& row : rows) {
        for (const SummaryRow& replacement : replacements) {
            // The labels are C strings, where == would compare addresses; qstrcmp compares the
            // characters.
            if (qstrcmp(row.label, replacement.label) == 0)
                row.text = replacement.text;
        }
    }
    return rows;
}

// The German evaporator case replaces just the four texts with a decimal place, such as "20.0" by
// "20,0"; language and captions stay English. The condenser's figures are whole numbers, so a
// change of separator would not show in them.
INSTANTIATE_TEST_SUITE_P(Paths, Form6Summary,
                         ::testing::Values(SummaryCase{"Evaporator", SelectionPath::Evaporator,
                                                       test::english(), kEvaporatorSummary},
                                           SummaryCase{
                                               "EvaporatorRegionalComma", SelectionPath::Evaporator,
                                               test::german(),
                                               withTexts(kEvaporatorSummary, {{"lblcap", "20,0"},
                                                                              {"Label5", "-5,0"},
                                                                              {"Label4", "3,0"},
                                                                              {"Label6", "8,4"}})},
                                           SummaryCase{"Condenser",
                                                       SelectionPath::Condenser,
                                                       test::english(),
                                                       {{"Label1", "Required Capacity"},
                                                        {"lblcap", "70"},
                                                        {"Label15", "kW"},
                                                        {"Label2", "Refrigerant"},
                                                        {"lblnamya", "R404A"},
                                                        {"Label7", "Fin Material"},
                                                        {"Label12", "Aluminum Fin"},
                                                        {"Label13", nullptr},
                                                        {"Label3", nullptr},
                                                        {"Label9", "Altitute"},
                                                        {"Label5", "0"},
                                                        {"Label17", "Meters"},
                                                        {"Label10", "Condenser Temperature"},
                                                        {"Label4", "45"},
                                                        {"Label18", "C"},
                                                        {"Label14", nullptr},
                                                        {"Label8", "Amblient"},
                                                        {"Label21", "35"},
                                                        {"Label16", "C"},
                                                        {"Label11", "TD"},
                                                        {"Label6", "10"},
                                                        {"Label19", "K"}}}),
                         tav::test::CaseName());

// widthFractions and headings run in parallel, one entry for each column in query order, hidden
// columns included. Both need the same length, since the test indexes them with the same column
// number.
struct LayoutCase {
    const char* name;
    SelectionPath path;
    std::vector<float> widthFractions;  // 0: hidden
    std::vector<const char*> headings;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class Form6Layout : public Form6Test, public ::testing::WithParamInterface<LayoutCase> {};

// Checks the layout against a table instead of fixed pixels, so it holds for whatever width the
// grid has on the screen.
TEST_P(Form6Layout, ColumnsTakeTheirShareOfTheGridWidth) {
    const LayoutCase& c = GetParam();
    handOver(c.path);
    QTableView* view = grid();
    const QAbstractItemModel* model = view->model();
    // Fatal on purpose: the loop uses the column number as an index into the vectors of the case,
    // so a column too many would read past their end.
    ASSERT_EQ(model->columnCount(), static_cast<int>(c.widthFractions.size()));
    for (int column = 0; column < model->columnCount(); ++column) {
        const float fraction = c.widthFractions[static_cast<size_t>(column)];
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(),
                  QLatin1String(c.headings[static_cast<size_t>(column)]))
            << column;
        EXPECT_EQ(view->isColumnHidden(column), fraction == 0.0f) << column;
        if (fraction == 0.0f)
            continue;
        // The share is taken of the whole grid's width, not of its viewport, and rounded to the
        // nearest pixel. A grid 1000 pixels wide would give the evaporator's model column 130 and
        // its power supply column 160.
        EXPECT_EQ(view->columnWidth(column),
                  std::lround(static_cast<float>(view->width()) * fraction))
            << column;
        // The alignment is read from the first row, so the list must not be empty. The model
        // column must not be centred; the visible columns after it must be.
        const int alignment = model->index(0, column).data(Qt::TextAlignmentRole).toInt();
        EXPECT_EQ((alignment & Qt::AlignHCenter) != 0, column > 0) << column;
    }
}

// The visible shares add up to 0.96 for the evaporator and 0.95 for the condenser, so the columns
// leave a little of the width free. DTPRICE has share 0: it is queried but hidden.
INSTANTIATE_TEST_SUITE_P(
    Paths, Form6Layout,
    ::testing::Values(
        LayoutCase{
            "Evaporator",
            SelectionPath::Evaporator,
            {0.13f, 0.07f, 0.07f, 0.06f, 0.07f, 0.08f, 0.09f, 0.16f, 0.08f, 0.07f, 0.08f, 0.0f},
            {"MODEL", "Capacity", "Surface", "Fan Qty", "Fan Size", "AIR FLOW", "Motor Speed",
             "Power Supply", "Fin Pitch", "AirThrow", "Price(USD)", "DTPRICE"}},
        LayoutCase{"Condenser",
                   SelectionPath::Condenser,
                   {0.18f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.15f, 0.07f, 0.07f},
                   {"Model", "Capacity", "Surface", "Fan Qty", "Fan Size", "Airflow", "Motor speed",
                    "FanCurrent", "Finpit", "PRICE"}}),
    tav::test::CaseName());

// Every word of a heading fits its column (a longer heading wraps onto a second line), a row is
// one line high, and the grid keeps the system's colours for its headings and scroll bars.
TEST_P(Form6Layout, HeadingsWrapRowsAreOneLineAndTheGridKeepsSystemColours) {
    handOver(GetParam().path);
    QTableView* view = grid();
    QHeaderView* headings = view->horizontalHeader();
    const QFontMetrics metrics = headings->fontMetrics();
    EXPECT_TRUE(headings->defaultAlignment() & Qt::TextWordWrap);
    // Two text lines are the least a heading row needs once headings such as "Motor Speed" break
    // at their space.
    EXPECT_GE(headings->height(), 2 * metrics.height());
    // The text may reach into the heading's padding, not past it.
    const int padding = headings->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, headings);
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        const QString heading = view->model()->headerData(column, Qt::Horizontal).toString();
        // Wrapping breaks at spaces, so a heading can be wrapped whole when its widest word fits.
        // A word wider than the column would be cut however high the row is.
        for (const QString& word : heading.split(u' '))
            EXPECT_LE(metrics.horizontalAdvance(word), view->columnWidth(column) - padding)
                << heading.toStdString();
    }
    // The row may exceed the text height by six pixels at most. This and the next check measure
    // row 0, so they need a list with a row in it.
    EXPECT_LE(view->rowHeight(0), view->fontMetrics().height() + 6);
    // Integer division counts whole rows, so at least fifteen complete rows must be visible
    // without scrolling.
    EXPECT_GE(view->viewport()->height() / view->rowHeight(0), 15);
    // The palette the application gives to a view of this class, before the screen's own colours.
    // A palette inherited from the form would differ from it here.
    const QPalette system = QApplication::palette(view);
    EXPECT_EQ(view->verticalScrollBar()->palette().color(QPalette::Button),
              system.color(QPalette::Button));
    EXPECT_EQ(headings->palette().color(QPalette::Window), system.color(QPalette::Window));
}

// The longest texts of each path in the input summary and the grid's headings.
struct LongestTexts {
    // Language and locale are set apart: a case can have German number formats with English texts.
    // The language defaults to English, so just the two German cases name one.
    const char* name;
    SelectionPath path;
    QLocale locale;
    Language language = Language::English;
};

void PrintTo(const LongestTexts& c, std::ostream* os) {
    *os << c.name;
}

class Form6LongestTexts : public Form6Test, public ::testing::WithParamInterface<LongestTexts> {
protected:
    // The evaporator screen with the longest fin name and a defrost that prices the heater.
    void SetUp() override {
        // The base has to run first, since it registers the screens that the next lines show and
        // change.
        Form6Test::SetUp();
        registry().show(QStringLiteral("Form2"));
        FakeInputScreen* form2 = input(SelectionPath::Evaporator);
        // On a combo box that is not editable, setCurrentText selects a matching item and does
        // nothing without a match, so the name must be among the items the fake screen offers.
        form2->control<QComboBox>(QStringLiteral("Comfin"))
            ->setCurrentText(QStringLiteral("Blue Coated Fin"));
        form2->control<QRadioButton>(QStringLiteral("ELECTRICDEFROST"))->setChecked(true);
        // The screen is hidden again but stays loaded, so the choices made here are still there
        // when handOver shows it.
        registry().hide(QStringLiteral("Form2"));
    }

    // Where a label draws its text, in the frame's coordinates.
    static QRect drawnText(const QLabel* label) {
        // The rectangle is that of the aligned text, not of the label. It can be smaller than the
        // label, or reach past it when the text is too long, and so shows real collisions where
        // the label frames alone would not.
        const QRect text = label->fontMetrics().boundingRect(
            label->contentsRect(), static_cast<int>(label->alignment()), label->text());
        // Moves the rectangle from the label's coordinates into those of its parent. Two results
        // can be compared because the labels checked are direct children of the same frame.
        return text.translated(label->pos());
    }
};

// Compares the drawn text of the labels in the input frame pair by pair, in the regional formats
// and languages of the cases.
TEST_P(Form6LongestTexts, NoTextOfTheInputSummaryCoversAnother) {
    const test::ScopedLocale locale(GetParam().locale);
    const test::ScopedProgramLanguage language(GetParam().language);
    handOver(GetParam().path);
    QList<const QLabel*> shown;
    for (const QLabel* label : form6()
                                   ->findChild<QWidget*>(QStringLiteral("Frame1"))
                                   ->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // Hidden and empty labels draw nothing and may lie over others, so they are left out.
        if (label->isVisibleTo(form6()) && !label->text().isEmpty())
            shown << label;
    }
    // Keeps the test from passing with nothing to compare, as it would if the labels were not
    // found. The evaporator summary has 15 visible labels, the condenser's 19.
    ASSERT_GE(shown.size(), 14);
    for (qsizetype first = 0; first < shown.size(); ++first) {
        // Starting after the first label checks each pair once and no label against itself: 15
        // labels give 15 x 14 / 2 = 105 pairs.
        for (qsizetype second = first + 1; second < shown.size(); ++second) {
            EXPECT_FALSE(drawnText(shown[first]).intersects(drawnText(shown[second])))
                << shown[first]->objectName().toStdString() << " \""
                << shown[first]->text().toStdString() << "\" and "
                << shown[second]->objectName().toStdString() << " \""
                << shown[second]->text().toStdString() << "\"";
        }
    }
}

// A heading wraps within its column, inside the style's margins, onto as many lines as it needs;
// the heading row holds every line of every heading.
TEST_P(Form6LongestTexts, EveryHeadingFitsWholeInTheHeadingRow) {
    const test::ScopedLocale locale(GetParam().locale);
    const test::ScopedProgramLanguage language(GetParam().language);
    handOver(GetParam().path);
    QTableView* view = grid();
    QHeaderView* headings = view->horizontalHeader();
    const QFontMetrics metrics = headings->fontMetrics();
    const int margin = headings->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, headings);
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        const QString heading = view->model()->headerData(column, Qt::Horizontal).toString();
        // The width is the column less the style's margin on both sides. The height of 1000 is
        // just generous room, so that the wrapped text can take as many lines as it needs.
        const QRect room(0, 0, view->columnWidth(column) - 2 * margin, 1000);
        const int needed =
            metrics.boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap, heading).height();
        EXPECT_LE(needed + 2 * margin, headings->height()) << heading.toStdString();
    }
    // "Price(USD)", "with" and "Heater" each take a line of their own in the price column.
    EXPECT_GE(headings->height(), 3 * metrics.height() + 2 * margin);
}

// Each path runs three times: English, English texts with a decimal comma, and fully German. The
// German texts differ in length from the English ones, so both need measuring.
INSTANTIATE_TEST_SUITE_P(
    Paths, Form6LongestTexts,
    ::testing::Values(
        LongestTexts{"Evaporator", SelectionPath::Evaporator, test::english()},
        LongestTexts{"EvaporatorRegionalComma", SelectionPath::Evaporator, test::german()},
        LongestTexts{"Condenser", SelectionPath::Condenser, test::english()},
        LongestTexts{"CondenserRegionalComma", SelectionPath::Condenser, test::german()},
        LongestTexts{"EvaporatorInGerman", SelectionPath::Evaporator, test::german(),
                     Language::German},
        LongestTexts{"CondenserInGerman", SelectionPath::Condenser, test::german(),
                     Language::German}),
    tav::test::CaseName());

class Form6Paths : public Form6Test, public ::testing::WithParamInterface<SelectionPath> {};

// Loads a filled list first and an empty one after it, so that the test can tell values that were
// kept from values that were never set.
TEST_P(Form6Paths, NoUnitInTheWindowShowsTheMessageAndTheInputScreen) {
    const SelectionPath path = GetParam();
    handOver(path);
    const QString pdf = value("PDF");
    const QString pic = value("pic");
    const Currency capacity = capacityget();
    // The load step runs when the screen is loaded, so the list has to go before a second show can
    // run a new query. The published values are expected to outlast this.
    registry().unload(QStringLiteral("Form6"));

    FakeInputScreen* screen = input(path);
    // Both pairs are narrowed to 4 to 5 whichever path runs: ReMin and ReMax bound the
    // evaporator's query, HeatMin and HeatMax the condenser's. No fixture unit rates that low.
    screen->setPublishedValue(QStringLiteral("ReMax"), QVariant::fromValue(Currency::fromInt(5)));
    screen->setPublishedValue(QStringLiteral("ReMin"), QVariant::fromValue(Currency::fromInt(4)));
    screen->setPublishedValue(QStringLiteral("HeatMax"), 5.0);
    screen->setPublishedValue(QStringLiteral("HeatMin"), 4.0);
    // The input screen is hidden first, so finding it visible afterwards proves that the empty
    // list brought it back.
    registry().hide(inputScreenOf(path));
    // Unloading the list has cleared the input screen's flag, so it is set again; without it the
    // list would not run a query at all.
    setFlags(path);
    m_messages.clear();
    registry().show(QStringLiteral("Form6"));

    EXPECT_EQ(m_messages.texts(), QStringList{kNoUnit});
    EXPECT_EQ(registry().state(inputScreenOf(path)), State::Visible);
    EXPECT_EQ(grid()->model()->rowCount(), 0);
    // The empty grid still shows the query's headings in the path's layout.
    const bool evaporator = path == SelectionPath::Evaporator;
    EXPECT_EQ(grid()->model()->columnCount(), evaporator ? 12 : 10);
    // Column 11 is the hidden DTPRICE of the evaporator. The condenser's ten columns end at index
    // 9, and the view reports a column that does not exist as not hidden, so one line serves both
    // paths.
    EXPECT_EQ(grid()->isColumnHidden(11), evaporator);
    // A query that found nothing still publishes its text. That sets this case apart from
    // Form6NoQuery, where the same message appears with an empty SQLCOM.
    EXPECT_FALSE(value("SQLCOM").isEmpty());
    // The values of the load before stay.
    EXPECT_EQ(value("PDF"), pdf);
    EXPECT_EQ(value("pic"), pic);
    EXPECT_EQ(capacityget(), capacity);
}

TEST_P(Form6Paths, BackAndClosingHandBackToTheInputScreen) {
    const SelectionPath path = GetParam();
    // The second round starts from the state the first one left, so it also checks that the list
    // can be loaded again after it was closed.
    for (const bool byClosing : {false, true}) {
        handOver(path);
        ASSERT_EQ(registry().state(inputScreenOf(path)), State::Hidden);
        if (byClosing)
            form6()->close();
        else
            QTest::mouseClick(form6()->control<QPushButton>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        EXPECT_EQ(registry().state(QStringLiteral("Form6")), State::NotLoaded) << byClosing;
        EXPECT_EQ(registry().state(inputScreenOf(path)), State::Visible) << byClosing;
        // The flag must be back at 0: a list shown later without a new Calculate would otherwise
        // repeat the old path's query.
        EXPECT_EQ(registry().value(inputScreenOf(path), QStringLiteral("F2")).toInt(), 0)
            << byClosing;
    }
}

TEST_P(Form6Paths, SelectOnAnEmptyGridDoesNothing) {
    const SelectionPath path = GetParam();
    // Lowering the upper bound is enough to empty the list: the lower bounds stay at 17 and 63,
    // above the new 5, so no capacity can satisfy both.
    input(path)->setPublishedValue(QStringLiteral("ReMax"),
                                   QVariant::fromValue(Currency::fromInt(5)));
    input(path)->setPublishedValue(QStringLiteral("HeatMax"), 5.0);
    handOver(path);
    QTest::mouseClick(form6()->control<QPushButton>(QStringLiteral("CmdSELECT")), Qt::LeftButton);
    // The point lies where the first row would be, so the double click lands in the view but on no
    // cell.
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(registry().state(QStringLiteral("Form5")), State::NotLoaded);
    EXPECT_EQ(registry().state(QStringLiteral("Form6")), State::Visible);
}

INSTANTIATE_TEST_SUITE_P(Paths, Form6Paths,
                         ::testing::Values(SelectionPath::Evaporator, SelectionPath::Condenser),
                         [](const auto& info) {
                             // An enumerator has no name at run time, and GoogleTest accepts just
                             // letters, digits and underscores in a test name, so the names are
                             // written out here.
                             return std::string(info.param == SelectionPath::Evaporator
                                                    ? "Evaporator"
                                                    : "Condenser");
                         });

// setFlag tells whether Calculate's flag is set before the second load; evaporatingTemperature is
// the raw text typed into the input, which need not be a number.
struct NoQueryCase {
    const char* name;
    bool setFlag;
    const char* evaporatingTemperature;
};

void PrintTo(const NoQueryCase& c, std::ostream* os) {
    *os << c.name;
}

class Form6NoQuery : public Form6Test, public ::testing::WithParamInterface<NoQueryCase> {};

TEST_P(Form6NoQuery, RunsNoQueryAndLeavesNoQueryText) {
    // A first, valid load fills SQLCOM. Without it, the empty text at the end could simply mean
    // that no query had run yet.
    handOver(SelectionPath::Evaporator);
    ASSERT_FALSE(value("SQLCOM").isEmpty());
    registry().unload(QStringLiteral("Form6"));

    input(SelectionPath::Evaporator)
        ->control<QLineEdit>(QStringLiteral("TxtEvpTemp"))
        ->setText(QLatin1String(GetParam().evaporatingTemperature));
    // In the case without a flag the temperature is valid, so the missing flag alone must stop the
    // query. The case relies on the unload above having cleared the flag that handOver set.
    if (GetParam().setFlag)
        setFlags(SelectionPath::Evaporator);
    m_messages.clear();
    registry().show(QStringLiteral("Form6"));

    EXPECT_EQ(m_messages.texts(), QStringList{kNoUnit});
    EXPECT_TRUE(value("SQLCOM").isEmpty());
    EXPECT_EQ(grid()->model()->rowCount(), 0);
}

// -40.1 and 11.1 lie a tenth outside the limits that the case names give, and "abc" has no numeric
// value. All of them must end like the missing flag: the message, no rows, no query text.
INSTANTIATE_TEST_SUITE_P(Cases, Form6NoQuery,
                         ::testing::Values(NoQueryCase{"NeitherFlag", false, "-5.0"},
                                           NoQueryCase{"BelowMinus40", true, "-40.1"},
                                           NoQueryCase{"Above11", true, "11.1"},
                                           NoQueryCase{"NotANumber", true, "abc"}),
                         tav::test::CaseName());

// With the drain tray option checked, the first row TAV-1050-3 has no tray price. The load then
// reports it, publishes "0" as Doubletray and sets DrainTrayMissing, but does not open the data
// sheet.
TEST_F(Form6Test, FirstRowWithoutDrainTrayShowsTheMessageAndLeavesTheDataSheetAlone) {
    input(SelectionPath::Evaporator)
        ->control<QCheckBox>(QStringLiteral("Check1"))
        ->setChecked(true);
    handOver(SelectionPath::Evaporator);
    EXPECT_EQ(m_messages.texts(),
              QStringList{QStringLiteral("Sorry! No Double Insulated Drain Tray for TAV series")});
    EXPECT_TRUE(
        registry().value(QStringLiteral("Form6"), QStringLiteral("DrainTrayMissing")).toBool());
    EXPECT_EQ(value("Doubletray"), QStringLiteral("0"));
    EXPECT_EQ(registry().state(QStringLiteral("Form5")), State::NotLoaded);
}

// With no row to take a price from, Doubletray keeps the column name DTPRICE that building the
// query put there. There is no tray message, because that one concerns a row.
TEST_F(Form6Test, EmptyListKeepsTheDrainTrayTermOfTheBuild) {
    FakeInputScreen* form2 = input(SelectionPath::Evaporator);
    form2->control<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
    form2->setPublishedValue(QStringLiteral("ReMax"), QVariant::fromValue(Currency::fromInt(5)));
    handOver(SelectionPath::Evaporator);
    EXPECT_EQ(m_messages.texts(), QStringList{kNoUnit});
    EXPECT_EQ(value("Doubletray"), QStringLiteral("DTPRICE"));
    EXPECT_FALSE(
        registry().value(QStringLiteral("Form6"), QStringLiteral("DrainTrayMissing")).toBool());
}

// A key press with the row it must lead to and the values published for that row. doubletray is
// text: a price, or "0" for a unit without a tray.
struct RowStep {
    Qt::Key key;
    int row;
    const char* pdf;
    const char* pic;
    const char* doubletray;
    double capacity;
};

TEST_F(Form6Test, RowChangeUpdatesThePublishedValuesWithoutMessage) {
    input(SelectionPath::Evaporator)
        ->control<QCheckBox>(QStringLiteral("Check1"))
        ->setChecked(true);
    handOver(SelectionPath::Evaporator);
    // Drops the tray message of the load. The empty list at the end then shows that moving between
    // rows stays silent, even on the way back to the row without a tray.
    m_messages.clear();
    // The capacities are rating times factor, rounded to two places: 20 x 0.993 = 19.86 and 24 x
    // 0.993 = 23.832, shown as 23.83. Page Up goes from the third row to the first because the
    // short list fits on one page.
    const RowStep steps[] = {
        {Qt::Key_Down, 1, "TAV-2030-2", "TAV2F1", "150", 19.86},
        {Qt::Key_Down, 2, "TAV-2040-2", "TAV2F1", "150", 23.83},
        {Qt::Key_PageUp, 0, "TAV-1050-3", "TAV3F1", "0", 23.82},
    };
    for (const RowStep& step : steps) {
        QTest::keyClick(grid(), step.key);
        EXPECT_EQ(grid()->currentIndex().row(), step.row);
        EXPECT_EQ(selectedRows(), QList<int>{step.row});
        EXPECT_EQ(value("PDF"), QLatin1String(step.pdf));
        EXPECT_EQ(value("pic"), QLatin1String(step.pic));
        EXPECT_EQ(value("Doubletray"), QLatin1String(step.doubletray));
        EXPECT_EQ(capacityget(), Currency::fromDouble(step.capacity)) << step.row;
    }
    EXPECT_TRUE(m_messages.texts().isEmpty());
}

// The picture name depends on the argument and on the current row. With TAV-2030-2 as the current
// row the name is TAV2F1, as the row change test shows; passed by name while TAV-1050-3 is
// current, the same model gives TAV1F1.
TEST_F(Form6Test, SelectpicByNameUsesTheCurrentRowsFanQuantity) {
    handOver(SelectionPath::Evaporator);
    ASSERT_TRUE(previewShown());
    // The current row (TAV-1050-3) has one fan; no picture file TAV1F1 exists.
    ASSERT_TRUE(QMetaObject::invokeMethod(form6(), "selectpic",
                                          Q_ARG(QString, QStringLiteral("TAV-2030-2"))));
    EXPECT_EQ(value("pic"), QStringLiteral("TAV1F1"));
    EXPECT_FALSE(previewShown());
}

// TAV-2020-2 rates 17 x 0.993 = 16.881, below the window's 17, so a normal load leaves it out. Its
// being listed shows that modeltest 1 selects by the model name instead of the window.
TEST_F(Form6Test, SingleUnitModeListsTheNamedModel) {
    FakeInputScreen* form2 = input(SelectionPath::Evaporator);
    form2->setPublishedValue(QStringLiteral("modeltest"), 1);
    auto* models = form2->control<QComboBox>(QStringLiteral("ComModel"));
    models->addItem(QStringLiteral("TAV-2020-2"));
    // Index 0 is the model just added as long as the box starts empty.
    models->setCurrentIndex(0);
    handOver(SelectionPath::Evaporator);
    EXPECT_EQ(gridColumn(0), QStringList{QStringLiteral("TAV-2020-2")});
    EXPECT_EQ(value("PDF"), QStringLiteral("TAV-2020-2"));
}

struct DataSheetCase {
    const char* name;
    SelectionPath path;
    bool byDoubleClick;
    std::vector<SummaryRow> labels;
};

void PrintTo(const DataSheetCase& c, std::ostream* os) {
    *os << c.name;
}

class Form6DataSheet : public Form6Test, public ::testing::WithParamInterface<DataSheetCase> {};

// Both ways of opening the data sheet must hide the list and copy the duty from the list's path
// into the labels of Form5.
TEST_P(Form6DataSheet, SelectCopiesTheDutyAndShowsTheDataSheet) {
    const DataSheetCase& c = GetParam();
    // The fake input screens write their numbers in the regional form; the copies keep it.
    test::ScopedLocale locale(test::english());
    handOver(c.path);
    if (c.byDoubleClick) {
        // The second row is used because the first is current after a load; this way the test can
        // tell that the clicked row is taken. visualRect is in viewport coordinates, so the clicks
        // go to the viewport and not to the grid.
        const QRect cell = grid()->visualRect(grid()->model()->index(1, 0));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        // The single click has made the row current, so its model must be the published one by the
        // time the data sheet opens.
        EXPECT_EQ(value("PDF"), gridColumn(0).value(1));
    } else {
        QTest::mouseClick(form6()->control<QPushButton>(QStringLiteral("CmdSELECT")),
                          Qt::LeftButton);
    }
    EXPECT_EQ(registry().state(QStringLiteral("Form5")), State::Visible);
    EXPECT_EQ(registry().state(QStringLiteral("Form6")), State::Hidden);
    EXPECT_EQ(registry().state(inputScreenOf(c.path)), State::Hidden);
    const Screen* form5 = registry().loadedScreen(QStringLiteral("Form5"));
    for (const SummaryRow& row : c.labels) {
        const QLabel* label = form5->control<QLabel>(QLatin1String(row.label));
        ASSERT_TRUE(label) << row.label;
        EXPECT_EQ(label->isHidden(), row.text == nullptr) << row.label;
        if (row.text) {
            EXPECT_EQ(label->text(), QLatin1String(row.text)) << row.label;
        }
    }
    // The altitude goes into Label36, the caption of the sheet's "E" row, hidden on this path.
    if (c.path == SelectionPath::Condenser) {
        const QLabel* altitude = form5->control<QLabel>(QStringLiteral("Label36"));
        ASSERT_TRUE(altitude);
        EXPECT_EQ(altitude->text(), QStringLiteral("0"));
        EXPECT_TRUE(altitude->isHidden());
    }
}

// The figures equal those of the input summary, since the sheet repeats the duty. Lblet names what
// Label33 holds: the evaporating temperature here, the ambient temperature for the condenser.
const std::vector<SummaryRow> kEvaporatorSheet = {
    {"Label30", "20.0"}, {"Label31", "R404a"}, {"Label32", "Aluminium Fin"},
    {"Label33", "-5.0"}, {"Label34", "3.0"},   {"Lblet", "Evaporating"}};
const std::vector<SummaryRow> kCondenserSheet = {{"Label30", "70"},
                                                 {"Label31", "R404A"},
                                                 {"Label32", "Aluminum Fin"},
                                                 {"Label33", "35"},
                                                 {"Lblet", "Ambient"}};

// SELECT opens the first row and the double click the second, yet both use the same table: the
// labels checked show the duty, which does not depend on the row.
INSTANTIATE_TEST_SUITE_P(
    Triggers, Form6DataSheet,
    ::testing::Values(
        DataSheetCase{"EvaporatorSelect", SelectionPath::Evaporator, false, kEvaporatorSheet},
        DataSheetCase{"EvaporatorDoubleClick", SelectionPath::Evaporator, true, kEvaporatorSheet},
        DataSheetCase{"CondenserSelect", SelectionPath::Condenser, false, kCondenserSheet},
        DataSheetCase{"CondenserDoubleClick", SelectionPath::Condenser, true, kCondenserSheet}),
    tav::test::CaseName());

// Another screen opens a unit's data sheet by model and supply, as SELECT on its row would; a
// unit the list does not show opens nothing.

// The chart beside the list shows the list's rows with the grid's figures, follows the current
// row both ways and goes with the list.
TEST_F(Form6Test, TheChartFollowsTheListsCurrentRowAndGoesWithTheList) {
    // Needs the English number format of the fake inputs no more than other tests do, but it does
    // need three listed rows, because it clicks the third bar.
    handOver(SelectionPath::Evaporator);
    QTest::mouseClick(form6()->control<QPushButton>(QStringLiteral("CmdChart")), Qt::LeftButton);
    const CapacityChartView* chart = form6()->chartView();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    const QStringList models = gridColumn(0);
    const QStringList capacities = gridColumn(SelectionList::kCapacityColumn);
    // Fatal, like the next check, since the loop and the click on bars[2] index the chart's rows
    // without checking them again.
    ASSERT_EQ(chart->chart().rows.size(), models.size());
    ASSERT_GE(models.size(), 3);
    for (qsizetype row = 0; row < models.size(); ++row) {
        EXPECT_TRUE(chart->chart().rows[row].label.startsWith(models[row]));
        // The chart formats its own number, so comparing it with the grid's text plus the unit
        // catches a different rounding. The capacity 23.82207 must read "23.82 kW" in both.
        EXPECT_EQ(chartCapacityText(chart->chart().rows[row].capacity), capacities[row] + u" kW");
        EXPECT_EQ(chart->chart().rows[row].current, row == 0);
    }
    // The required capacity comes from the input's duty, the 20.0 that the summary shows in
    // lblcap, and not from a row.
    EXPECT_EQ(chart->chart().required, 20.0);

    // A click on the third bar makes its row current, as a click in the grid would.
    const QPoint third = chart->geometry().bars[2].rect.center().toPoint();
    // The test holds the chart as const because it otherwise just reads it; QTest needs a
    // non-const widget to send events to.
    QTest::mouseClick(const_cast<CapacityChartView*>(chart), Qt::LeftButton, {}, third);
    EXPECT_EQ(grid()->currentIndex().row(), 2);
    EXPECT_EQ(value("PDF"), models[2]);
    EXPECT_TRUE(chart->chart().rows[2].current);
    // A row chosen in the grid is the chart's current one.
    QTest::keyClick(grid(), Qt::Key_Up);
    EXPECT_TRUE(chart->chart().rows[1].current);
    EXPECT_FALSE(chart->chart().rows[2].current);

    registry().hide(QStringLiteral("Form6"));  // the data sheet in front
    EXPECT_FALSE(chart->isVisible());
    registry().show(QStringLiteral("Form6"));
    EXPECT_TRUE(chart->isVisible());
    // Back unloads the list and the chart with it, so the chart pointer must not be used after
    // this click.
    QTest::mouseClick(form6()->control<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(registry().state(QStringLiteral("Form6")), State::NotLoaded);
}

TEST_F(Form6Test, SelectUnitOpensTheSheetOfThatRow) {
    handOver(SelectionPath::Evaporator);
    // Model and supply must both match a row. This model is listed, but with a 400 V supply, so
    // the call returns false and changes no screen.
    EXPECT_FALSE(
        form6()->selectUnit(QStringLiteral("TAV-2030-2"), QStringLiteral("1Ph-230V-50Hz")));
    EXPECT_EQ(registry().state(QStringLiteral("Form5")), State::NotLoaded);
    EXPECT_EQ(registry().state(QStringLiteral("Form6")), State::Visible);

    // The model is matched without regard to case. What is published afterwards is the spelling of
    // the row, not that of the argument.
    EXPECT_TRUE(form6()->selectUnit(QStringLiteral("tav-2030-2"), QStringLiteral("3Ph-400V-50Hz")));
    EXPECT_EQ(registry().state(QStringLiteral("Form5")), State::Visible);
    EXPECT_EQ(registry().state(QStringLiteral("Form6")), State::Hidden);
    EXPECT_EQ(value("PDF"), QStringLiteral("TAV-2030-2"));
    EXPECT_EQ(form6()->currentModel(), QStringLiteral("TAV-2030-2"));
    EXPECT_EQ(form6()->currentSupply(), QStringLiteral("3Ph-400V-50Hz"));
}

// What the list shows and publishes after a load: the query, the published values of the current
// row, every cell and heading of the grid, and every text of the screen by control name.
struct ShownList {
    QString sqlcom;
    QString pdf;
    QString pic;
    Currency capacity;
    QList<QStringList> cells;
    QStringList headings;
    QMap<QString, QString> texts;
    QMap<QString, bool> shown;
    QString title;
};

// Copies everything into plain values, so the result can still be compared after the screen it was
// taken from is gone.
ShownList shownList(Form6& form, const QTableView& view) {
    ShownList list;
    ScreenRegistry& r = ScreenRegistry::instance();
    list.sqlcom = r.value(QStringLiteral("Form6"), QStringLiteral("SQLCOM")).toString();
    list.pdf = r.value(QStringLiteral("Form6"), QStringLiteral("PDF")).toString();
    list.pic = r.value(QStringLiteral("Form6"), QStringLiteral("pic")).toString();
    list.capacity = form.Capacityget();
    const QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        // Hidden columns are read too, so a difference in one of them also shows up in the
        // comparison.
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        list.cells << cells;
    }
    for (int column = 0; column < model->columnCount(); ++column)
        list.headings << model->headerData(column, Qt::Horizontal).toString();
    // Searches the whole tree below the form. Labels, buttons and group boxes count as texts;
    // other widgets are skipped. The maps are keyed by object name, so of several controls with
    // the same name the last one stays.
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            text = button->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            text = frame->title();
        else
            continue;
        list.texts.insert(control->objectName(), text);
        // Visibility is taken relative to the form, so the result does not depend on whether the
        // form itself is on the screen.
        list.shown.insert(control->objectName(), control->isVisibleTo(&form));
    }
    list.title = form.windowTitle();
    return list;
}

struct GermanListCase {
    const char* name;
    SelectionPath path;
    // Captions of the screen in German, by control name.
    std::vector<std::pair<const char*, const char*>> captions;
};

void PrintTo(const GermanListCase& c, std::ostream* os) {
    *os << c.name;
}

class Form6InGerman : public Form6Test, public ::testing::WithParamInterface<GermanListCase> {};

// The same duty on a list in German: the same query, rows, figures and order, the same published
// values; the captions and headings in German, each within its control, the values as they were.
TEST_P(Form6InGerman, ShowsTheSameListWithGermanTextsThatFit) {
    const GermanListCase& c = GetParam();
    // The English list is the reference: the German one is checked against it, not against fixed
    // rows.
    handOver(c.path);
    const ShownList english = shownList(*form6(), *grid());
    // Drops both screens but keeps their registration, since handOver needs it again below. The
    // new screens then take their texts in the language set next.
    registry().reset();

    // Stays in force to the end of the test, so the texts are measured in the language they were
    // made in.
    const test::ScopedProgramLanguage language(Language::German);
    handOver(c.path);
    const ShownList german = shownList(*form6(), *grid());
    const TextCatalog& catalog = TextCatalog::of(Language::German);

    EXPECT_EQ(german.sqlcom, english.sqlcom);
    EXPECT_EQ(german.pdf, english.pdf);
    EXPECT_EQ(german.pic, english.pic);
    EXPECT_EQ(german.capacity, english.capacity);
    // Two empty lists would be equal as well, so the comparison is worth something just with rows
    // present.
    ASSERT_FALSE(english.cells.isEmpty());
    EXPECT_EQ(german.cells, english.cells);
    EXPECT_EQ(german.title, QStringLiteral("TAV Geräteauswahl"));

    ASSERT_EQ(german.headings.size(), english.headings.size());
    const QHeaderView& header = *grid()->horizontalHeader();
    for (int column = 0; column < german.headings.size(); ++column) {
        const QByteArray alias = english.headings[column].toUtf8();
        if (grid()->isColumnHidden(column)) {
            // The heading of a hidden column is not translated: DTPRICE stays as the query names
            // it.
            EXPECT_EQ(german.headings[column], english.headings[column]);
            continue;
        }
        EXPECT_EQ(german.headings[column], catalog.translate("SelectionList", alias.constData()));
        // The inequality catches a missing translation, where the grid and the catalogue could
        // agree on the English heading.
        EXPECT_NE(german.headings[column], english.headings[column]) << alias.constData();
    }
    const QList<test::Misfit> headings = test::textsThatDoNotFit(*form6(), header);
    EXPECT_TRUE(headings.isEmpty()) << test::described(headings);

    // A caption is its translation in the form's context; a value or unit has none and stays.
    ASSERT_EQ(german.texts.keys(), english.texts.keys());
    for (auto text = english.texts.cbegin(); text != english.texts.cend(); ++text) {
        const std::string name = text.key().toStdString();
        const QByteArray source = text.value().toUtf8();
        EXPECT_EQ(german.shown.value(text.key()), english.shown.value(text.key())) << name;
        // The fin rows show the input's fin material, named in the screen's language.
        const bool fin = text.key() == u"Label21" || text.key() == u"Label12";
        EXPECT_EQ(german.texts.value(text.key()),
                  fin ? tav::test::germanFinName(text.value())
                      : catalog.translate("Form6", source.constData()))
            << name;
        // A text that did not change or is not shown needs no measuring; just the visible
        // translations can have outgrown their controls.
        if (german.texts.value(text.key()) == text.value() || !german.shown.value(text.key()))
            continue;
        const auto* control = form6()->findChild<QWidget*>(text.key());
        const QList<test::Misfit> misfits = test::textsThatDoNotFit(*form6(), *control);
        EXPECT_TRUE(misfits.isEmpty()) << test::described(misfits);
    }
    // Fixed wordings, independent of the catalogue. The comparison above would accept whatever the
    // catalogue holds, as long as the screen shows the same.
    for (const auto& [name, caption] : c.captions) {
        EXPECT_TRUE(german.shown.value(QLatin1String(name))) << name;
        EXPECT_EQ(german.texts.value(QLatin1String(name)), QString::fromUtf8(caption)) << name;
    }
}

// The evaporator case also names the frames and buttons common to both paths; the condenser case
// lists captions of its own. The & in a button text marks its keyboard shortcut and is part of the
// comparison.
INSTANTIATE_TEST_SUITE_P(Paths, Form6InGerman,
                         ::testing::Values(GermanListCase{"Evaporator",
                                                          SelectionPath::Evaporator,
                                                          {{"Frame1", "EINGABE"},
                                                           {"Label1", "Geforderte Leistung"},
                                                           {"Label2", "Kältemittel"},
                                                           {"Label13", "Lamellen"},
                                                           {"Label9", "Verdampfungstemp."},
                                                           {"Label14", "Luftein."},
                                                           {"Label11", "TD"},
                                                           {"Frame2", "Bildvorschau"},
                                                           {"CmdSELECT", "&AUSWÄHLEN"},
                                                           {"Command1", "&ZURÜCK"},
                                                           {"CmdChart", "&Diagramm"}}},
                                           GermanListCase{"Condenser",
                                                          SelectionPath::Condenser,
                                                          {{"Label7", "Lamellen"},
                                                           {"Label9", "Aufstellhöhe"},
                                                           {"Label17", "Meter"},
                                                           {"Label10", "Verflüssigungstemp."},
                                                           {"Label8", "Umgebung"},
                                                           {"Label19", "K"}}}),
                         tav::test::CaseName());

// The list's messages and its chart window speak the program's language.
TEST_F(Form6Test, MessagesAndTheChartWindowInGerman) {
    // One language scope covers both loads, so the tray message, the chart's title and the message
    // for an empty list are checked in a single run.
    const test::ScopedProgramLanguage language(Language::German);
    input(SelectionPath::Evaporator)
        ->control<QCheckBox>(QStringLiteral("Check1"))
        ->setChecked(true);
    handOver(SelectionPath::Evaporator);
    EXPECT_EQ(m_messages.texts(),
              QStringList{QStringLiteral(
                  "Leider gibt es für die Baureihe TAV keine doppelt isolierte Tropfschale")});

    QTest::mouseClick(form6()->control<QPushButton>(QStringLiteral("CmdChart")), Qt::LeftButton);
    ASSERT_NE(form6()->chartView(), nullptr);
    EXPECT_EQ(form6()->chartView()->windowTitle(), QStringLiteral("TAV Leistungsdiagramm"));
    EXPECT_EQ(form6()->chartView()->accessibleName(), QStringLiteral("Leistungsdiagramm"));
    // Unloading the list lets the condenser's load step run afresh in the next handOver, which
    // also switches the flags to the other path.
    registry().unload(QStringLiteral("Form6"));

    FakeInputScreen* screen = input(SelectionPath::Condenser);
    // No condenser rates between 4 and 5, so the second load ends with the message for an empty
    // list.
    screen->setPublishedValue(QStringLiteral("HeatMax"), 5.0);
    screen->setPublishedValue(QStringLiteral("HeatMin"), 4.0);
    // Removes the tray message of the first load, so that the comparison below sees the second
    // load alone.
    m_messages.clear();
    handOver(SelectionPath::Condenser);
    EXPECT_EQ(m_messages.texts(), QStringList{QStringLiteral("Kein Gerät im Bereich.")});
}

}  // namespace
}  // namespace tav
