// The project window on the real screens: a new project from the main menu, items added from the
// data sheet, edited, moved and removed in the grid, saved and opened again, an item's data
// sheet opened from the project, a changed product database marked, Save / Discard / Cancel and
// the recent files.

#include "DatabaseSettings.h"
#include "DatabaseWriter.h"
#include "Form5.h"
#include "FrmProject.h"
#include "ProjectDialogs.h"
#include "ProjectItemsModel.h"
#include "ProjectScreens.h"
#include "Quotation.h"
#include "QuotationReport.h"
#include "RecentProjects.h"
#include "SheetScreens.h"
#include "ShellScreens.h"
#include "TestSupport.h"
#include "report/PdfText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace tav {
namespace {

using project::ProjectItem;
using project::ProjectItemsModel;
using project::UnsavedChoice;
using State = ScreenRegistry::State;
using test::str;

// The registry key of the window; calls that take a const char* spell the same name out as
// "FrmProject".
const QString kWindow = QStringLiteral("FrmProject");

// The fixture drives the program through the screen registry and puts lambdas in place of the
// window's dialogs, so no test waits for a user. A test sets the answer members before an action,
// the lambdas return them and record what was asked, and the test then compares the record, the
// model and the messages. addSheet and savedProjectOfThree build the starting project; reopen and
// reopenOnChangedCatalogue close the screens and load the file again.
class ProjectWindow : public test::SheetScreens {
protected:
    void SetUp() override {
        test::SheetScreens::SetUp();
        // A fatal failure here also keeps the test body from running. Without a valid folder the
        // clear below could reach settings that are not this test's own.
        ASSERT_TRUE(m_settings.isValid());
        // setPath affects only QSettings objects made after it, so it has to come before the
        // QSettings() on the next line.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings().clear();
        registerShellScreens(registry());
        registerProjectScreens(registry());
        // Counting the requests instead of ending the program lets a test go on after Exit and
        // check how often the end was asked for.
        registry().setEndProgramHandler([this] { ++m_endRequests; });
        project::ProjectDialogs dialogs;
        dialogs.fileToOpen = [this](QWidget*) { return m_openAnswer; };
        // The suggested name is ignored and the answer is returned as it stands, so a test can
        // give a name without an extension, as the closing tests do with "closing".
        dialogs.fileToSave = [this](QWidget*, const QString&) { return m_saveAnswer; };
        // The column is recorded before the answer is given, so a refused sort is seen in
        // m_sortAsked as well.
        dialogs.confirmSort = [this](QWidget*, const QString& column) {
            m_sortAsked.append(column);
            return m_sortAnswer;
        };
        dialogs.confirmUpdate = [this](QWidget*, const QString& changes) {
            m_updateAsked.append(changes);
            return m_updateAnswer;
        };
        dialogs.itemChanged = [this](QWidget*, const QString& name) {
            m_itemChangedAsked.append(name);
            return m_itemChangedAnswer;
        };
        // Keeps the name the window proposes apart from the one the test answers, so that the two
        // can differ: rooms.xlsx is proposed where rooms.csv is chosen.
        dialogs.fileToExport = [this](QWidget*, const QString& suggested) {
            m_exportSuggested = suggested;
            return m_exportAnswer;
        };
        // Only the number of questions is kept. The tests use it to prove that a question was put
        // exactly once, or not at all.
        dialogs.unsavedChanges = [this](QWidget*, const QString&) {
            ++m_unsavedQuestions;
            return m_unsavedAnswer;
        };
        project::setProjectDialogs(dialogs);
    }

    void TearDown() override {
        // The dialog lambdas and the end handler hold this fixture's pointer, so both are
        // withdrawn before the fixture is destroyed and before the base class takes down its
        // screens.
        project::resetProjectDialogs();
        registry().setEndProgramHandler({});
        test::SheetScreens::TearDown();
    }

    // The registry hands out the window even when no step has shown it yet; reopen relies on this
    // right after a reset. A pointer or reference from here must not be kept across
    // registry().reset(), so ask again afterwards.
    static FrmProject* window() { return registry().get<FrmProject>(kWindow); }
    static ProjectItemsModel& items() { return window()->items(); }
    // QList::at needs a row below the item count, so the tests check rowCount with ASSERT where a
    // wrong count would make the row invalid.
    static QString itemName(int row) { return items().items().at(row).name; }

    // Back from an open sheet and its list, as the user goes to the next duty; SELECT on the
    // list's row, then "Add to Project" on the data sheet.
    static void addSheet(const char* input, int row) {
        // The sheet of the previous call is still loaded when this helper is called again, so the
        // sheet and the list are both closed before the next row is chosen.
        registry().unload(str("Form5"));
        registry().unload(str("Form6"));
        selectRow(input, row);
        // The sheet stays loaded after this click. The discount test uses that to type into the
        // same sheet and add it a second time.
        click("Form5", "CmdAddToProject");
    }

    static void chooseInMenu(const char* screen, const char* action) {
        // ASSERT_NE returns from this helper only: a missing entry is reported by its name and not
        // dereferenced, but the calling test carries on.
        auto* entry = registry().screen(str(screen))->control<QAction>(str(action));
        ASSERT_NE(entry, nullptr) << action;
        entry->trigger();
    }

    // A project of three items, one of each list row kind, saved as the named file.
    QString savedProjectOfThree(const char* fileName) {
        // The order matters to the callers: item 0 is the evaporator that gets a new price, item 1
        // the condenser that is deleted from the catalogue, item 2 the one that stays unchanged.
        // The three are appended, so a project that already holds two items ends with five.
        addSheet("Form2", 0);  // TAV3-035-1-13
        addSheet("Form3", 0);  // TRO-412-3
        addSheet("Form2", 1);  // TAV3-035-1-13L
        m_saveAnswer = m_documents.filePath(str(fileName));
        // This has to be EXPECT, since ASSERT can only be used in a function returning void. The
        // answer is set first because an unnamed project asks for its file name while saving.
        EXPECT_TRUE(window()->save());
        return m_saveAnswer;
    }

    // The catalogue changed under a saved project of three: the first item's model repriced,
    // the second's removed; then the project opened afresh.
    void reopenOnChangedCatalogue(const QString& path) {
        // The screens are closed before the database changes, so none of them is loaded while the
        // rows under it are altered.
        registry().reset();
        {
            // The inner block ends the writer's life before a screen is shown again.
            test::DatabaseWriter writer(m_folder.filePath(str("TAV1.db")));
            // The comparison is exact, so TAV3-035-1-13L, the third item's model, keeps its price.
            // The first item's stored price is 1000.00, so 1500 is certain to differ.
            writer.exec(
                str("UPDATE Evaporator SET LISTPRICE = 1500 WHERE MODEL = 'TAV3-035-1-13'"));
            writer.exec(str("DELETE FROM Condenser WHERE Model = 'TRO-412-3'"));
        }
        registry().show(str("Form1"));
        ASSERT_TRUE(window()->openFile(path));
    }

    // Closes every screen, as the program does when it ends, and opens the file afresh.
    void reopen(const QString& path) {
        registry().reset();
        registry().show(str("Form1"));
        ASSERT_TRUE(window()->openFile(path));
    }

    // Returns the full path. The bytes are flushed and the file closed when the local QFile is
    // destroyed on return, so the caller can open it at once.
    QString writeFile(const char* name, const QByteArray& bytes) {
        QFile file(m_documents.filePath(str(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // googletest makes a new fixture for each test, so each one starts with its own empty settings
    // folder, which is deleted with the fixture.
    QTemporaryDir m_settings;
    QTemporaryDir m_documents;  // the user's files: the program folder takes no new name
    QString m_openAnswer;
    QString m_saveAnswer;
    QString m_exportAnswer;
    QStringList m_sortAsked;
    QStringList m_updateAsked;
    QStringList m_itemChangedAsked;
    // Cancel is the cautious default: a question that a test did not expect leaves the data sheet
    // open, and the state checks that follow then fail.
    UnsavedChoice m_itemChangedAnswer = UnsavedChoice::Cancel;
    // Updates and sorts are confirmed unless a test sets these to false, so a refusal has to be
    // asked for explicitly.
    bool m_updateAnswer = true;
    bool m_sortAnswer = true;
    QString m_exportSuggested;
    // With Cancel as the default an unexpected question stops the close, the New or the Exit, so a
    // test that expects no question fails instead of losing the project unnoticed.
    UnsavedChoice m_unsavedAnswer = UnsavedChoice::Cancel;
    int m_unsavedQuestions = 0;
    int m_endRequests = 0;
};

TEST_F(ProjectWindow, NewProjectFromTheMainMenuIsEmptyAndUntitled) {
    registry().show(str("Form1"));
    chooseInMenu("Form1", "NewProject");
    EXPECT_EQ(state("FrmProject"), State::Visible);
    EXPECT_EQ(state("Form1"), State::Hidden);
    EXPECT_EQ(window()->windowTitle(), str("Untitled - TAV Project"));
    EXPECT_EQ(items().rowCount(), 0);
    // With no item there is nothing to remove and nothing to quote, so both buttons start
    // disabled.
    EXPECT_FALSE(on<QPushButton>("FrmProject", "CmdRemove")->isEnabled());
    EXPECT_FALSE(on<QPushButton>("FrmProject", "CmdPdf")->isEnabled());
}

// The item holds what the sheet shows: the input screen's texts under the option names, the
// current row's model and supply and the record Print Details prints.
struct AddCase {
    const char* name;
    const char* inputScreen;
    const char* path;
    // The object name of the capacity box differs between the two input screens: TxtCapacity on
    // Form2, TxtCapCon on Form3.
    const char* capacityBox;
    const char* model;
    const char* supply;
};

// googletest finds this overload by argument-dependent lookup and prints the case by its name in a
// failure; without it the struct would appear as raw bytes.
void PrintTo(const AddCase& c, std::ostream* out) {
    *out << c.name;
}

// The Test base comes from ProjectWindow and WithParamInterface adds only the parameter, so the
// SetUp and TearDown above run around each case.
class AddFromDataSheet : public ProjectWindow, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddFromDataSheet, StartsANewProjectWithTheSheetAsShown) {
    const AddCase& c = GetParam();
    selectRow(c.inputScreen, 0);
    // Typing a price of its own takes the calculated price off the sheet. The test then expects
    // the text in two places, as ownPrice and as the printed lblPrice.
    on<QRadioButton>("Form5", "OptNotShowPrice")->setChecked(true);
    on<QLineEdit>("Form5", "TxtPrice")->setText(str("On request"));
    on<QLineEdit>("Form5", "txtpro")->setText(str("Cold store"));
    // The record is taken before the click, while the sheet is still as the user sees it. Only its
    // "record" part is kept, because item.shown has to equal that object value for value.
    const QJsonObject printed =
        reportJson(sheet()->reportAsPrinted(QDateTime::currentDateTime()))[str("record")]
            .toObject();
    click("Form5", "CmdAddToProject");

    ASSERT_EQ(state("FrmProject"), State::Visible);
    ASSERT_EQ(items().rowCount(), 1);
    const ProjectItem& item = items().items().first();
    EXPECT_EQ(item.name, str("Item 1"));
    EXPECT_EQ(item.quantity, 1);
    EXPECT_EQ(item.path, str(c.path));
    EXPECT_EQ(item.model, str(c.model));
    EXPECT_EQ(item.supply, str(c.supply));
    // Inputs are stored by option name and as the text in the box, not as numbers, so the
    // comparison is between two strings.
    EXPECT_EQ(item.inputs.value(str("capacity")),
              on<QLineEdit>(c.inputScreen, c.capacityBox)->text());
    EXPECT_FALSE(item.inputs.contains(str("model"))) << "not in single-unit mode";
    // The optional separates a price that was typed from none at all: "On request" is held here,
    // while the untouched discount in the next check is nullopt.
    EXPECT_EQ(item.ownPrice, std::optional(str("On request")));
    EXPECT_EQ(item.discount, std::nullopt);
    EXPECT_EQ(item.shown, printed);
    EXPECT_EQ(item.shown[str("lblPrice")].toString(), str("On request"));
    // The grid shows the duty as typed and the model's figures as printed.
    EXPECT_TRUE(items()
                    .index(0, ProjectItemsModel::Duty)
                    .data()
                    .toString()
                    .startsWith(item.inputs.value(str("capacity")) + str(" kW, ")));
    EXPECT_EQ(items().index(0, ProjectItemsModel::Capacity).data().toString(),
              item.shown[str("Capacity1")].toString());
    EXPECT_EQ(items().index(0, ProjectItemsModel::Price).data().toString(), str("On request"));
    EXPECT_EQ(window()->project().project, str("Cold store"));
    EXPECT_TRUE(window()->isModified());
    // The star after the name is the title's sign of unsaved changes; it appears although the
    // project has no file yet.
    EXPECT_EQ(window()->windowTitle(), str("Untitled* - TAV Project"));
    EXPECT_TRUE(m_messages.texts().isEmpty()) << m_messages.texts().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paths, AddFromDataSheet,
                         ::testing::Values(AddCase{"Evaporator", "Form2", "evaporator",
                                                   "TxtCapacity", "TAV3-035-1-13", "1Ph-230V-50Hz"},
                                           AddCase{"Condenser", "Form3", "condenser", "TxtCapCon",
                                                   "TRO-412-3", "3Ph-400V-50Hz"}),
                         test::CaseName());

// Adds twice through the helper and a third time from the sheet that is still open, then checks
// that each item kept its own discount.
TEST_F(ProjectWindow, AddingToTheOpenProjectAppendsWithTheDiscount) {
    addSheet("Form2", 0);
    addSheet("Form3", 1);
    // Typed after the second item was added, so only the third one may carry it. The count of 3
    // below is the two calls of addSheet plus the click that follows.
    on<QLineEdit>("Form5", "txtDiscount")->setText(str("12.5"));
    click("Form5", "CmdAddToProject");
    ASSERT_EQ(items().rowCount(), 3);
    EXPECT_EQ(items().items().at(1).model, str("TRI-8064-3"));
    EXPECT_EQ(items().items().at(2).discount, std::optional(str("12.5")));
    EXPECT_EQ(items().items().at(2).ownPrice, std::nullopt);
    EXPECT_EQ(items().items().at(0).discount, std::nullopt) << "no discount typed";
    // The newest item becomes the current one. The current index is moved to column 0 first, so
    // the check is about the row and not about the column the grid chose.
    EXPECT_EQ(window()->items().index(2, 0),
              window()->control<QTableView>(str("GridItems"))->currentIndex().siblingAtColumn(0));
}

TEST_F(ProjectWindow, NameAndQuantityAreEditedInPlace) {
    addSheet("Form2", 0);
    ASSERT_TRUE(items().setData(items().index(0, ProjectItemsModel::Name), str("Freezer room 1")));
    // setData is called as a cell editor calls it, with text in the default edit role; the model
    // turns "3" into the number 3.
    ASSERT_TRUE(items().setData(items().index(0, ProjectItemsModel::Quantity), str("3")));
    EXPECT_EQ(itemName(0), str("Freezer room 1"));
    EXPECT_EQ(items().items().at(0).quantity, 3);
    EXPECT_EQ(items().index(0, ProjectItemsModel::Quantity).data().toString(), str("3"));
    // The model's name comes from the data sheet, so its cell must not offer an editor. The flag
    // test gives zero, which converts to false.
    EXPECT_FALSE(items().flags(items().index(0, ProjectItemsModel::Model)) & Qt::ItemIsEditable);
}

struct QuantityCase {
    const char* name;
    const char* text;
    // Chooses the regional format in which the text is read, since the dot and the comma change
    // their meaning between the two.
    bool german;
    int stored;  // the quantity after the entry; 1 when it was refused
};

void PrintTo(const QuantityCase& c, std::ostream* out) {
    *out << c.name;
}

class QuantityEntry : public ProjectWindow, public ::testing::WithParamInterface<QuantityCase> {};

TEST_P(QuantityEntry, IsStoredOnlyAsAWholeNumberOfAtLeastOne) {
    const QuantityCase& c = GetParam();
    addSheet("Form2", 0);
    // The check below counts exactly one message, so whatever was said while the item was being
    // added has to go first.
    m_messages.clear();
    // Set only after the item was added, so the sheet is made in the tests' usual format and just
    // the entry is read in the case's own. It lasts to the end of the test.
    test::ScopedLocale locale(c.german ? test::german() : test::english());
    const bool accepted =
        items().setData(items().index(0, ProjectItemsModel::Quantity), str(c.text));
    EXPECT_EQ(items().items().at(0).quantity, c.stored);
    // A new item has quantity 1, so 1 here means that the entry was refused and the old value
    // stayed. A case that enters a valid 1 could therefore not be told from a refusal.
    if (c.stored == 1) {
        EXPECT_FALSE(accepted);
        ASSERT_EQ(m_messages.texts().size(), 1);
        EXPECT_TRUE(m_messages.texts().first().contains(str("whole number")))
            << m_messages.texts().first().toStdString();
        // The message quotes what was typed. For the Empty case this holds for any message, as
        // every string contains the empty one.
        EXPECT_TRUE(m_messages.texts().first().contains(str(c.text)));
    } else {
        EXPECT_TRUE(accepted);
        EXPECT_TRUE(m_messages.texts().isEmpty());
    }
}

// The limits are tested on both sides: 99999 is stored, 100000 is refused although it fits an int.
// In German "2,5" is a fraction and is refused, while "1.000" is one thousand because the dot
// groups digits. The blanks around " 4 " do not count.
INSTANTIATE_TEST_SUITE_P(
    Entries, QuantityEntry,
    ::testing::Values(QuantityCase{"Zero", "0", false, 1}, QuantityCase{"Letters", "abc", false, 1},
                      QuantityCase{"Negative", "-2", false, 1},
                      QuantityCase{"Fraction", "1.5", false, 1},
                      QuantityCase{"Empty", "", false, 1}, QuantityCase{"Four", " 4 ", false, 4},
                      QuantityCase{"GermanFraction", "2,5", true, 1},
                      QuantityCase{"GermanGroupedThousand", "1.000", true, 1000},
                      QuantityCase{"Largest", "99999", false, 99999},
                      QuantityCase{"OneAboveTheLargest", "100000", false, 1},
                      QuantityCase{"LargestInt", "2147483647", false, 1}),
    test::CaseName());

// The grid's current row has to follow the item, not stay at its old position, or a second Move
// would act on another item.
TEST_F(ProjectWindow, MoveUpMoveDownAndRemoveKeepTheChosenItemCurrent) {
    addSheet("Form2", 0);
    addSheet("Form3", 0);
    addSheet("Form2", 1);
    registry().show(kWindow);
    auto* grid = on<QTableView>("FrmProject", "GridItems");
    // Followed by model, the order starts as 13, 412, 13L. Two moves down give 412, 13L, 13 with
    // the current row at 2, the third changes nothing, and the move up gives 412, 13, 13L.
    grid->setCurrentIndex(items().index(0, 0));
    click("FrmProject", "CmdMoveDown");
    click("FrmProject", "CmdMoveDown");
    click("FrmProject", "CmdMoveDown");  // at the bottom already: nothing moves
    EXPECT_EQ(items().items().at(0).model, str("TRO-412-3"));
    EXPECT_EQ(items().items().at(1).model, str("TAV3-035-1-13L"));
    EXPECT_EQ(items().items().at(2).model, str("TAV3-035-1-13"));
    EXPECT_EQ(grid->currentIndex().row(), 2);
    click("FrmProject", "CmdMoveUp");
    EXPECT_EQ(items().items().at(1).model, str("TAV3-035-1-13"));
    // Removes the item just moved up to row 1. The next one, 13L, slides into its place, so the
    // current row is still 1 and still refers to an item.
    click("FrmProject", "CmdRemove");
    ASSERT_EQ(items().rowCount(), 2);
    EXPECT_EQ(items().items().at(0).model, str("TRO-412-3"));
    EXPECT_EQ(items().items().at(1).model, str("TAV3-035-1-13L"));
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_TRUE(window()->isModified());
}

// Save As refuses the product database reached through a link to a folder followed by "..",
// judged by the file the system reaches, not by the text of the name; the database stays as it
// was.
TEST_F(ProjectWindow, SaveAsRefusesTheDatabaseReachedThroughALinkAndDotDot) {
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(str("PDF")));
    // The link L stands in the documents folder but leads to PDF inside the program folder, whose
    // parent holds the database.
    ASSERT_TRUE(QFile::link(m_folder.filePath(str("PDF")), m_documents.filePath(str("L"))));
    addSheet("Form2", 0);
    // A file that cannot be read gives an empty array, the same as an empty file. That is why the
    // content taken before is asserted not to be empty: two failed reads would otherwise compare
    // as equal.
    const auto contentOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString database = databaseSettings::location();
    const QByteArray before = contentOf(database);
    ASSERT_FALSE(before.isEmpty());
    m_messages.clear();

    // Shortened as text, "L/.." disappears and the name means TAV1.db in the documents folder. The
    // system follows the link first, so ".." is the parent of PDF, the program folder, and the
    // name reaches the database itself.
    m_saveAnswer = m_documents.filePath(str("L/../TAV1.db"));
    EXPECT_FALSE(window()->saveAs());

    ASSERT_EQ(m_messages.texts().size(), 1);
    EXPECT_TRUE(m_messages.texts().first().endsWith(
        str("it is the product database in use, which is never overwritten.")))
        << m_messages.texts().first().toStdString();
    // The refusal has to come before the file is opened for writing, since opening alone could
    // empty it; comparing the whole content shows that it did.
    EXPECT_EQ(contentOf(database), before);
}

// Compares the stored items and also the recomputed ones, so the test fails if saving loses a
// value and if loading marks an item on an unchanged catalogue.
TEST_F(ProjectWindow, SavedAndReopenedProjectIsIdenticalAndUnmarked) {
    addSheet("Form2", 0);
    ASSERT_TRUE(items().setData(items().index(0, ProjectItemsModel::Quantity), str("2")));
    // The customer's name holds an ampersand, a character with a meaning of its own in Qt
    // captions, and has to come back from the file unchanged.
    on<QLineEdit>("FrmProject", "TxtCustomer")->setText(str("Frost & Co"));
    addSheet("Form3", 0);
    // The helper appends its three items to the two already there, which is why five are expected.
    const QString path = savedProjectOfThree("cold store.tavproj");
    EXPECT_FALSE(window()->isModified());
    EXPECT_EQ(window()->windowTitle(), str("cold store.tavproj - TAV Project"));
    // A copy is needed, because reopen destroys the window and the model that this project was
    // read from.
    const project::Project saved = window()->project();
    ASSERT_EQ(saved.items.size(), 5);

    reopen(path);
    const project::Project reopened = window()->project();
    EXPECT_EQ(reopened.customer, saved.customer);
    ASSERT_EQ(reopened.items.size(), saved.items.size());
    for (qsizetype i = 0; i < saved.items.size(); ++i) {
        const ProjectItem& was = saved.items.at(i);
        const ProjectItem& now = reopened.items.at(i);
        EXPECT_EQ(now.name, was.name);
        EXPECT_EQ(now.quantity, was.quantity);
        EXPECT_EQ(now.inputs, was.inputs);
        EXPECT_EQ(now.model, was.model);
        EXPECT_EQ(now.supply, was.supply);
        EXPECT_EQ(now.shown, was.shown);
        EXPECT_FALSE(items().isMarked(static_cast<int>(i))) << i;
        // Checked before the next line dereferences it. An item that is not marked must still have
        // been recomputed; otherwise "unmarked" could just mean that nobody looked.
        ASSERT_TRUE(items().recomputed(static_cast<int>(i)));
        EXPECT_TRUE(project::isUnchanged(*items().recomputed(static_cast<int>(i))));
    }
    // isVisibleTo tells whether the frame would appear along with its window, so the answer does
    // not depend on the window being on the screen at this moment.
    EXPECT_FALSE(on<QWidget>("FrmProject", "FrameChanges")->isVisibleTo(window()));
    EXPECT_FALSE(window()->isModified());
    EXPECT_TRUE(m_messages.texts().isEmpty()) << m_messages.texts().join(u'\n').toStdString();
}

// Made in the tests' regional format and reopened by a user of another one.
struct RegionCase {
    const char* name;
    QLocale locale;
};

void PrintTo(const RegionCase& c, std::ostream* out) {
    *out << c.name;
}

class ReopenedInAnotherRegion : public ProjectWindow,
                                public ::testing::WithParamInterface<RegionCase> {};

TEST_P(ReopenedInAnotherRegion, IsUnmarkedShowsItsNumbersThereAndOpensItsSheets) {
    const QLocale& regional = GetParam().locale;
    const QString path = savedProjectOfThree("made elsewhere.tavproj");
    const project::Project saved = window()->project();
    // The format changes only after the file was saved. The stored texts thus come from the tests'
    // format and the reading and showing happen in the other one.
    const test::ScopedLocale locale(regional);
    m_messages.clear();
    reopen(path);

    ASSERT_EQ(items().rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(items().isMarked(row)) << row;
        // The stored figures are compared as they are in the file. Converting them to the region
        // while loading would change the saved values and mark the item.
        EXPECT_EQ(items().items().at(row).shown, saved.items.at(row).shown);
    }
    EXPECT_TRUE(m_messages.texts().isEmpty()) << m_messages.texts().join(u'\n').toStdString();
    const QString price = saved.items.at(0).shown[str("lblPrice")].toString();
    // The stored text is read in the "." form and only the display is regional: a stored 1000.00
    // appears as 1.000,00 in German.
    EXPECT_EQ(items().index(0, ProjectItemsModel::Price).data().toString(),
              regional.toString(price.toDouble(), 'f', 2));

    // Open Data Sheet types the stored inputs in the regional format.
    const QString capacity = saved.items.at(0).inputs.value(str("capacity"));
    // Without a decimal point in the stored capacity the replacement below would change nothing,
    // and the check of the label would pass without testing the conversion.
    ASSERT_TRUE(capacity.contains(u'.')) << capacity.toStdString();
    on<QTableView>("FrmProject", "GridItems")->setCurrentIndex(items().index(0, 0));
    click("FrmProject", "CmdOpenSheet");
    ASSERT_EQ(state("Form5"), State::Visible) << m_messages.texts().join(u'\n').toStdString();
    // replace works in place, so a temporary copy is changed and the stored text stays as it was.
    EXPECT_EQ(on<QLabel>("Form5", "Label30")->text(),
              QString(capacity).replace(u'.', regional.decimalPoint()));
    // The sheet shows the model's name in two labels side by side; only the two together equal the
    // name in the stored record.
    EXPECT_EQ(on<QLabel>("Form5", "Label1")->text() + on<QLabel>("Form5", "lblE")->text(),
              saved.items.at(0).shown[str("Model")].toString());
}

INSTANTIATE_TEST_SUITE_P(Regions, ReopenedInAnotherRegion,
                         ::testing::Values(RegionCase{"German", test::german()},
                                           RegionCase{"French",
                                                      QLocale(QLocale::French, QLocale::France)}),
                         test::CaseName());

TEST_F(ProjectWindow, ReopenedOnAChangedCatalogueMarksExactlyTheChangedItems) {
    const QString path = savedProjectOfThree("changed.tavproj");
    // Read before the catalogue changes and the window is replaced, as the old price is what the
    // "was" side has to show.
    const QString pricedBefore = items().items().at(0).shown[str("lblPrice")].toString();
    reopenOnChangedCatalogue(path);

    EXPECT_TRUE(items().isMarked(0));
    EXPECT_TRUE(items().isMarked(1));
    EXPECT_FALSE(items().isMarked(2));
    // Item 0 differs in its price alone, so exactly one changed column is expected. Item 1 has no
    // model left to calculate with and carries an error text instead of a list of changes.
    const project::RecomputedItem& repriced = *items().recomputed(0);
    ASSERT_EQ(repriced.changed.size(), 1);
    EXPECT_EQ(repriced.changed.first().column, str("lblPrice"));
    EXPECT_EQ(repriced.changed.first().was.toString(), pricedBefore);
    EXPECT_NE(repriced.changed.first().now.toString(), pricedBefore);
    EXPECT_FALSE(items().recomputed(1)->error.isEmpty());
    EXPECT_TRUE(items()
                    .index(0, ProjectItemsModel::Name)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(str("Price: was")));
    // The mark in the Name cell is an icon, with the reason in its tool tip. The third item, whose
    // model is untouched, must have no icon.
    EXPECT_FALSE(items().index(0, ProjectItemsModel::Name).data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(items().index(2, ProjectItemsModel::Name).data(Qt::DecorationRole).isNull());

    // The list of changes: the price of the first item, the second's failure.
    auto* changes = on<QTableWidget>("FrmProject", "ListChanges");
    EXPECT_TRUE(on<QWidget>("FrmProject", "FrameChanges")->isVisibleTo(window()));
    // One row for each change or failure: row 0 is the price of the first item, row 1 the failure
    // of the second, and the unchanged third has none.
    ASSERT_EQ(changes->rowCount(), 2);
    EXPECT_EQ(changes->item(0, 0)->text(), itemName(0));
    EXPECT_EQ(changes->item(0, 1)->text(), str("Price"));
    // The price as stored ("." form) shown in the current regional format.
    EXPECT_EQ(pricedBefore, str("1000.00"));
    // The cell is compared with the number written in the default locale, not with the stored
    // text, because the list shows figures as the grid does.
    EXPECT_EQ(changes->item(0, 2)->text(), QLocale().toString(1000.0, 'f', 2));
    EXPECT_EQ(changes->item(1, 0)->text(), itemName(1));
    // Nothing of the stored items changed, and the user is told.
    EXPECT_EQ(items().items().at(0).shown[str("lblPrice")].toString(), pricedBefore);
    // A mark is only a comparison and not an edit. If opening set the modified state, the user
    // would be asked to save a project nobody had touched.
    EXPECT_FALSE(window()->isModified());
    ASSERT_EQ(m_messages.texts().size(), 1);
    EXPECT_TRUE(m_messages.texts().first().startsWith(str("2 of the 3 items")));
}

struct BadFileCase {
    const char* name;
    const char* content;
};

void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

class BadProjectFile : public ProjectWindow, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadProjectFile, IsNamedInAMessageAndTheOpenProjectStays) {
    // An unsaved item gives the window something to lose, so the checks below can show that a
    // failed opening replaces nothing.
    addSheet("Form2", 0);
    const QByteArray content(GetParam().content);
    const QString bad = writeFile("bad.tavproj", content);
    m_messages.clear();
    EXPECT_FALSE(window()->openFile(bad));
    ASSERT_EQ(m_messages.texts().size(), 1);
    EXPECT_TRUE(m_messages.texts().first().contains(str("bad.tavproj")))
        << m_messages.texts().first().toStdString();
    EXPECT_EQ(items().rowCount(), 1);
    EXPECT_TRUE(window()->isModified());
    EXPECT_EQ(window()->windowTitle(), str("Untitled* - TAV Project"));
    EXPECT_EQ(m_unsavedQuestions, 0) << "nothing to ask before the file is known to be good";
    // The bad file is read again to prove that the attempt to open it did not write to it.
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
}

// Each case fails at a later step: text that is no JSON, JSON of another format, and a project
// with the right format and version whose quantity 0 lies below the least allowed, 1.
INSTANTIATE_TEST_SUITE_P(
    Files, BadProjectFile,
    ::testing::Values(BadFileCase{"NotJson", "quotation of 3 coils"},
                      BadFileCase{"AnotherFormat", "{\"format\": \"spreadsheet\", \"version\": 1}"},
                      BadFileCase{
                          "QuantityZero",
                          "{\"format\": \"tav-project\", \"version\": 1, \"project\": \"\", "
                          "\"customer\": \"\", \"extra\": \"\", \"catalogue\": \"\", "
                          "\"items\": [{\"name\": \"A\", \"quantity\": 0, \"path\": "
                          "\"evaporator\", \"inputs\": {}, \"model\": \"M\", \"supply\": "
                          "\"S\", \"discount\": null, \"own-price\": null, \"shown\": "
                          "{}}]}"}),
    test::CaseName());

TEST_F(ProjectWindow, MissingFileIsNamedAndTheProgramStaysUsable) {
    registry().show(str("Form1"));
    const QString missing = m_documents.filePath(str("gone.tavproj"));
    m_openAnswer = missing;
    chooseInMenu("Form1", "OpenProject");
    // The file is examined before the project window is made. The state is asked from the registry
    // here, because window() would hand out a window even when none was loaded.
    EXPECT_EQ(state("FrmProject"), State::NotLoaded);
    EXPECT_EQ(state("Form1"), State::Visible);
    ASSERT_EQ(m_messages.texts().size(), 1);
    EXPECT_TRUE(m_messages.texts().first().contains(str("gone.tavproj")));
    // Trying to open a name that does not exist must not create an empty file under it.
    EXPECT_FALSE(QFile::exists(missing));
}

// What closing the window does with unsaved changes, by the user's answer.
struct UnsavedCase {
    const char* name;
    UnsavedChoice answer;
    // Says both what close() returns and which screen is left: the main menu after a close, the
    // project window after a refusal.
    bool closes;
    // Whether closing.tavproj exists afterwards. Discard also closes the window, but writes
    // nothing.
    bool written;
};

void PrintTo(const UnsavedCase& c, std::ostream* out) {
    *out << c.name;
}

class UnsavedChanges : public ProjectWindow, public ::testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedChanges, AreSavedDiscardedOrKeptOpenOnClose) {
    const UnsavedCase& c = GetParam();
    registry().show(str("Form1"));
    chooseInMenu("Form1", "NewProject");
    addSheet("Form2", 0);
    // The sheet, the list and the input screen are put away so that the project window is the one
    // left, and closing it has to bring back the main menu.
    registry().unload(str("Form5"));
    registry().unload(str("Form6"));
    registry().hide(str("Form2"));
    m_unsavedAnswer = c.answer;
    // Given without an extension on purpose; the file expected below is closing.tavproj, so the
    // window adds the ending itself.
    m_saveAnswer = m_documents.filePath(str("closing"));
    EXPECT_EQ(window()->close(), c.closes);
    EXPECT_EQ(m_unsavedQuestions, 1);
    EXPECT_EQ(QFile::exists(m_documents.filePath(str("closing.tavproj"))), c.written);
    EXPECT_EQ(state("FrmProject"), c.closes ? State::NotLoaded : State::Visible);
    EXPECT_EQ(state("Form1"), c.closes ? State::Visible : State::Hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedChanges,
    ::testing::Values(UnsavedCase{"Save", UnsavedChoice::Save, true, true},
                      UnsavedCase{"Discard", UnsavedChoice::Discard, true, false},
                      UnsavedCase{"Cancel", UnsavedChoice::Cancel, false, false}),
    test::CaseName());

TEST_F(ProjectWindow, ExitAsksAboutTheOpenProjectAndCancelKeepsTheProgram) {
    registry().show(str("Form1"));
    addSheet("Form2", 0);
    m_unsavedAnswer = UnsavedChoice::Cancel;
    // Exit puts the same question as closing the window. After Cancel the end handler must not
    // have run and the project must still be loaded.
    chooseInMenu("Form1", "exit");
    EXPECT_EQ(m_endRequests, 0);
    EXPECT_EQ(m_unsavedQuestions, 1);
    EXPECT_TRUE(registry().isLoaded(kWindow));
    // The second attempt shows that the cancelled one left Exit usable; now the handler runs once.
    m_unsavedAnswer = UnsavedChoice::Discard;
    chooseInMenu("Form1", "exit");
    EXPECT_EQ(m_endRequests, 1);
}

// New is tried twice on the same unsaved project, and each try asks once. Cancel keeps the item
// and Discard leaves an empty, unmodified project.
TEST_F(ProjectWindow, NewProjectAsksAboutTheOpenOneFirst) {
    registry().show(str("Form1"));
    addSheet("Form2", 0);
    m_unsavedAnswer = UnsavedChoice::Cancel;
    chooseInMenu("Form1", "NewProject");
    EXPECT_EQ(items().rowCount(), 1) << "cancelled: the open project stays";
    m_unsavedAnswer = UnsavedChoice::Discard;
    chooseInMenu("Form1", "NewProject");
    EXPECT_EQ(m_unsavedQuestions, 2);
    EXPECT_EQ(state("FrmProject"), State::Visible);
    EXPECT_EQ(items().rowCount(), 0);
    EXPECT_FALSE(window()->isModified());
}

TEST_F(ProjectWindow, SavedAndUnchangedProjectClosesWithoutAQuestion) {
    savedProjectOfThree("quiet.tavproj");
    // The prepared answer is Cancel, so if the question were asked after all, close would return
    // false here.
    EXPECT_TRUE(window()->close());
    EXPECT_EQ(m_unsavedQuestions, 0);
}

struct SheetCase {
    const char* name;
    const char* inputScreen;
    const char* capacityBox;
    int listRow;
};

void PrintTo(const SheetCase& c, std::ostream* out) {
    *out << c.name;
}

class ItemDataSheet : public ProjectWindow, public ::testing::WithParamInterface<SheetCase> {};

// The input screen is driven with the item's inputs whatever it shows now; Back comes home.
TEST_P(ItemDataSheet, OpensFromTheItemsInputsAndBackReturnsToTheProject) {
    const SheetCase& c = GetParam();
    // A sheet that is still loaded is closed first, so that the row chosen next opens a fresh one.
    registry().unload(str("Form5"));
    selectRow(c.inputScreen, c.listRow);
    on<QRadioButton>("Form5", "OptNotShowPrice")->setChecked(true);
    on<QLineEdit>("Form5", "TxtPrice")->setText(str("On request"));
    click("Form5", "CmdAddToProject");
    // A copy, because the item is compared after further edits to the model and after other
    // screens were opened.
    const ProjectItem item = items().items().first();
    registry().unload(str("Form5"));
    // Puts another capacity on the input screen. If Open Data Sheet used what the screen shows
    // instead of the item's stored inputs, the capacity label checked below would differ.
    on<QLineEdit>(c.inputScreen, c.capacityBox)->setText(str("5"));
    registry().show(kWindow);
    on<QLineEdit>("FrmProject", "TxtProject")->setText(str("Cold store"));
    ASSERT_TRUE(items().setData(items().index(0, ProjectItemsModel::Name), str("Chill room")));
    m_messages.clear();

    click("FrmProject", "CmdOpenSheet");
    ASSERT_EQ(state("Form5"), State::Visible) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(state("FrmProject"), State::Hidden);
    EXPECT_EQ(on<QLabel>("Form5", "Label1")->text() + on<QLabel>("Form5", "lblE")->text(),
              item.shown[str("Model")].toString());
    EXPECT_EQ(on<QLabel>("Form5", "Label30")->text(), item.inputs.value(str("capacity")));
    // The list behind the sheet must stand on the item's own model, though the sheet was opened
    // from the project and nobody chose a row.
    EXPECT_EQ(list()->currentRowText(0), item.model);
    // The project's name is handed to the sheet from the project window, where it was typed after
    // the item had been added.
    EXPECT_EQ(on<QLineEdit>("Form5", "txtpro")->text(), str("Cold store"));
    EXPECT_TRUE(on<QRadioButton>("Form5", "OptNotShowPrice")->isChecked()) << "its own price";
    EXPECT_EQ(on<QLineEdit>("Form5", "TxtPrice")->text(), str("On request"));

    click("Form5", "Command1");
    EXPECT_EQ(state("FrmProject"), State::Visible);
    EXPECT_EQ(state("Form5"), State::NotLoaded);
    EXPECT_EQ(state("Form6"), State::NotLoaded);
    // Compared with "not visible", since the input screen may be hidden or unloaded; what matters
    // is that it does not cover the project.
    EXPECT_NE(state(c.inputScreen), State::Visible);
    EXPECT_TRUE(m_messages.texts().isEmpty()) << m_messages.texts().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paths, ItemDataSheet,
                         ::testing::Values(SheetCase{"Evaporator", "Form2", "TxtCapacity", 1},
                                           SheetCase{"Condenser", "Form3", "TxtCapCon", 1}),
                         test::CaseName());

// Single-unit mode: the item keeps the model and supply typed on the input screen, and its sheet
// opens from Calculate in single-unit mode again.
TEST_F(ProjectWindow, SingleUnitItemKeepsItsModelAndOpensAgain) {
    registry().show(str("Form2"));
    // A click on this label switches Form2 to single-unit mode, and the same click later switches
    // it back. There the user names the model, and Calculate opens the sheet without a choice from
    // the list.
    QTest::mouseClick(on<QLabel>("Form2", "Label11"), Qt::LeftButton);
    auto* models = on<QComboBox>("Form2", "ComModel");
    // findText returns -1 for an unknown text, and setting that index would clear the box, so the
    // model has to be found first.
    const int index = models->findText(str("TAV3-035-1-13L"));
    ASSERT_GE(index, 0);
    models->setCurrentIndex(index);
    // setCurrentIndex in code does not emit activated, which Qt sends only for a choice by the
    // user, so the signal is sent by hand.
    emit models->activated(index);
    click("Form2", "Command3");
    ASSERT_EQ(state("Form5"), State::Visible) << m_messages.texts().join(u'\n').toStdString();
    click("Form5", "CmdAddToProject");
    ASSERT_EQ(items().rowCount(), 1);
    const ProjectItem item = items().items().first();
    // The inputs "model" and "supply" exist only in this mode; the tests of adding from the list
    // check that "model" is absent there.
    EXPECT_EQ(item.inputs.value(str("model")), str("TAV3-035-1-13L"));
    EXPECT_EQ(item.inputs.value(str("supply")), str("1Ph-230V-50Hz"));
    EXPECT_EQ(item.model, str("TAV3-035-1-13L"));

    registry().unload(str("Form5"));
    QTest::mouseClick(on<QLabel>("Form2", "Label11"), Qt::LeftButton);  // back to the list mode
    registry().hide(str("Form2"));
    registry().show(kWindow);
    on<QTableView>("FrmProject", "GridItems")->setCurrentIndex(items().index(0, 0));
    click("FrmProject", "CmdOpenSheet");
    ASSERT_EQ(state("Form5"), State::Visible) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(on<QLabel>("Form5", "Label1")->text() + on<QLabel>("Form5", "lblE")->text(),
              item.shown[str("Model")].toString());
    // Form2 was put back into list mode above, so the checked box shows that opening the item
    // switched the mode on again from its stored inputs.
    EXPECT_TRUE(on<QCheckBox>("Form2", "Model")->isChecked());
    click("Form5", "Command1");
    EXPECT_EQ(state("FrmProject"), State::Visible);
}

TEST_F(ProjectWindow, ItemWhoseModelIsGoneSaysSoAndStaysInTheProject) {
    addSheet("Form3", 0);
    // Gives the item a model name the catalogue does not have, by copying the list, changing the
    // copy and setting it whole. The items handed out by the model are not changed in place.
    items().setItems([] {
        QList<ProjectItem> list = window()->items().items();
        list[0].model = str("TRO-999-9");
        return list;
    }());
    registry().show(kWindow);
    on<QTableView>("FrmProject", "GridItems")->setCurrentIndex(items().index(0, 0));
    // Cleared after the list was replaced, so the single message counted below can only come from
    // opening the sheet.
    m_messages.clear();
    click("FrmProject", "CmdOpenSheet");
    EXPECT_EQ(state("FrmProject"), State::Visible);
    EXPECT_NE(state("Form5"), State::Visible);
    EXPECT_NE(state("Form6"), State::Visible);
    ASSERT_EQ(m_messages.texts().size(), 1);
    EXPECT_TRUE(m_messages.texts().first().contains(str("TRO-999-9")));
}

// Print Quotation... shows the print preview, whose Export PDF, like the window's, writes the
// cover and every item's sheet.
TEST_F(ProjectWindow, QuotationIsPreviewedAndExportedWithEveryItem) {
    savedProjectOfThree("quote.tavproj");
    const QString printed = m_documents.filePath(str("printed.pdf"));
    const QString exported = m_documents.filePath(str("exported.pdf"));
    // The chooser reads this variable by reference, so assigning another name later sends the
    // second export to its own file without setting a new chooser.
    QString target = printed;
    QuotationReport::setPdfFileChooser([&](QWidget*, const QString&) { return target; });
    int previewPages = 0;
    std::function<void()> poll;
    // Printing opens a modal preview and the click does not return until that closes. The timer
    // therefore works from inside the dialog's event loop: it tries again every 10 ms until the
    // preview is the active window, then counts, exports and closes it.
    poll = [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, poll);
            return;
        }
        previewPages = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
        dialog->findChild<QAction*>(str("ExportPdf"))->trigger();
        // Closing the preview is what lets the click on CmdPrint return; without it the test would
        // hang.
        dialog->reject();
    };
    QTimer::singleShot(0, poll);
    click("FrmProject", "CmdPrint");
    // Four pages are the cover and one sheet for each of the three items.
    EXPECT_EQ(previewPages, 4);
    target = exported;
    click("FrmProject", "CmdPdf");
    // The chooser refers to locals of this test, so it is removed before they go out of scope.
    QuotationReport::setPdfFileChooser(nullptr);
    EXPECT_TRUE(m_messages.texts().isEmpty()) << m_messages.texts().join(u'\n').toStdString();
    for (const QString& file : {printed, exported}) {
        const QString text = test::pdfText(file);
        for (const ProjectItem& item : items().items())
            EXPECT_TRUE(text.contains(item.shown[str("Model")].toString()))
                << file.toStdString() << " lacks " << item.model.toStdString();
        EXPECT_TRUE(text.contains(str("Page 4 of 4"))) << file.toStdString();
    }
}

TEST_F(ProjectWindow, QuotationIsRefusedWhileAnItemCannotBeRecomputed) {
    savedProjectOfThree("unquoted.tavproj");
    QList<ProjectItem> list = items().items();
    list[1].model = str("TRO-999-9");
    items().setItems(list);
    // Stays false only if the refusal comes before the file dialog; a user should not name a file
    // that is then not written.
    bool asked = false;
    QuotationReport::setPdfFileChooser([&](QWidget*, const QString&) {
        asked = true;
        return QString();
    });
    click("FrmProject", "CmdPdf");
    QuotationReport::setPdfFileChooser(nullptr);
    EXPECT_FALSE(asked);
    ASSERT_EQ(m_messages.texts().size(), 1);
    // The message names the item in quotation marks, so the user can find it among the others, and
    // the same item is marked in the grid.
    EXPECT_TRUE(m_messages.texts().first().contains(u'"' + itemName(1) + u'"'));
    EXPECT_TRUE(items().isMarked(1));
}

TEST_F(ProjectWindow, RecentFilesAreRememberedMostRecentFirstAtMostEight) {
    const QString first = savedProjectOfThree("first.tavproj");
    // Saving alone puts the file on the list; it need not have been opened again.
    EXPECT_EQ(recentProjects::files(), QStringList{first});
    // Nine more files overfill the list. After first is remembered again the order is first, p8,
    // p7 and so on down to p2, which makes eight, so p1 and p0 have fallen off. Remembering first
    // twice moves it to the front and does not list it twice.
    for (int i = 0; i < 9; ++i)
        recentProjects::remember(m_documents.filePath(QStringLiteral("p%1.tavproj").arg(i)));
    recentProjects::remember(first);
    const QStringList files = recentProjects::files();
    ASSERT_EQ(files.size(), recentProjects::kMaxFiles);
    EXPECT_EQ(files.first(), first);
    EXPECT_EQ(files.at(1), m_documents.filePath(str("p8.tavproj")));
    EXPECT_FALSE(files.contains(m_documents.filePath(str("p1.tavproj"))));
}

TEST_F(ProjectWindow, OpenRecentOpensTheFileAndDropsAMissingOne) {
    const QString path = savedProjectOfThree("recent.tavproj");
    const QString missing = m_documents.filePath(str("moved.tavproj"));
    // Remembered after the real file and therefore listed above it, so the entries are 0 for the
    // missing file and 1 for the existing one.
    recentProjects::remember(missing);
    registry().reset();
    registry().show(str("Form1"));
    // Both menus belong to the main menu screen made after the reset, so they are looked up only
    // now.
    auto* recent = registry().screen(str("Form1"))->control<QMenu>(str("OpenRecent"));
    auto* file = registry().screen(str("Form1"))->control<QMenu>(str("file"));
    ASSERT_NE(recent, nullptr);
    // The recent entries are filled in when the File menu is about to open. No menu is popped up
    // here, so the signal is emitted by hand, and again later, once the list has changed.
    emit file->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_EQ(recent->actions().at(0)->text(), missing);
    EXPECT_EQ(recent->actions().at(1)->text(), path);

    recent->actions().at(0)->trigger();
    ASSERT_EQ(m_messages.texts().size(), 1);
    EXPECT_TRUE(m_messages.texts().first().contains(missing));
    EXPECT_EQ(recentProjects::files(), QStringList{path});
    // A failed opening from the recent files leaves no empty project window behind.
    EXPECT_EQ(state("FrmProject"), State::NotLoaded);

    emit file->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 1);
    recent->actions().at(0)->trigger();
    EXPECT_EQ(state("FrmProject"), State::Visible);
    EXPECT_EQ(state("Form1"), State::Hidden);
    EXPECT_EQ(window()->filePath(), path);
    EXPECT_EQ(items().rowCount(), 3);
}

// A folder in the recent files is no longer "gone": opening it says what it is, from the
// recent files as from Open Project.
TEST_F(ProjectWindow, OpenRecentOnAFolderSaysItIsAFolderNotAProjectFile) {
    const QString folder = m_documents.filePath(str("jobs.tavproj"));
    // The folder bears the ending of a project file, so its name alone does not give it away.
    ASSERT_TRUE(QDir().mkpath(folder));
    recentProjects::remember(folder);
    registry().reset();
    registry().show(str("Form1"));
    auto* recent = registry().screen(str("Form1"))->control<QMenu>(str("OpenRecent"));
    auto* file = registry().screen(str("Form1"))->control<QMenu>(str("file"));
    emit file->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 1);
    recent->actions().at(0)->trigger();
    ASSERT_EQ(m_messages.texts().size(), 1);
    EXPECT_TRUE(m_messages.texts().first().contains(str("it is a folder, not a project file")))
        << qPrintable(m_messages.texts().first());
    // A folder does exist, so the message meant for a vanished file must not be used for it.
    EXPECT_FALSE(m_messages.texts().first().contains(str("no longer there")));
}

// Export Items... writes the item list beside the project, with the figures the window shows and
// a total that adds the line prices; never onto the project file itself.
TEST_F(ProjectWindow, ExportItemsWritesTheItemListBesideTheProject) {
    const QString path = savedProjectOfThree("rooms.tavproj");
    m_exportAnswer = m_documents.filePath(str("rooms.csv"));
    chooseInMenu("FrmProject", "ExportItems");
    // The proposal keeps the folder and base name of the project and offers a spreadsheet's
    // ending; the test answers with .csv to get a file it can read as text.
    EXPECT_EQ(m_exportSuggested, m_documents.filePath(str("rooms.xlsx")));
    EXPECT_TRUE(m_messages.texts().isEmpty()) << qPrintable(m_messages.texts().join(u'|'));
    QFile file(m_exportAnswer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The last line ends with a line break, so the split gives one empty element more: 1 + 3 + 1 +
    // 1 = 6.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 6);  // the headings, three items, the total, the end
    double sum = 0;
    for (int row = 0; row < 3; ++row) {
        const QList<QByteArray> cells = lines[row + 1].trimmed().split(',');
        EXPECT_EQ(QString::fromUtf8(cells.first()), itemName(row));
        const QString capacity = items().index(row, ProjectItemsModel::Capacity).data().toString();
        // Columns are counted from the end, so a comma inside an earlier cell cannot shift them:
        // the capacity is fifth from last and the line price second from last. The file has "."
        // numbers, while the grid's text is read back in the current regional format.
        EXPECT_EQ(QLocale().toDouble(capacity), cells[cells.size() - 5].toDouble()) << row;
        sum += cells[cells.size() - 2].toDouble();
    }
    EXPECT_TRUE(lines[4].startsWith("Total,"));
    // value(9) gives an empty cell, read as 0, if the line is shorter than expected, so the check
    // fails and does not read past the end. The tolerance covers the adding of doubles.
    EXPECT_NEAR(lines[4].trimmed().split(',').value(9).toDouble(), sum, 0.001);

    // Now the answer is the project file itself. The export must go to rooms.tavproj.xlsx and
    // leave the project's bytes as they were read just before.
    m_exportAnswer = path;
    const QByteArray before = [&] {
        QFile project(path);
        return project.open(QIODevice::ReadOnly) ? project.readAll() : QByteArray();
    }();
    // The project's own name is no spreadsheet's: the export goes beside it as one.
    chooseInMenu("FrmProject", "ExportItems");
    EXPECT_TRUE(m_messages.texts().isEmpty());
    EXPECT_TRUE(QFileInfo(path + str(".xlsx")).isFile());
    QFile project(path);
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    EXPECT_EQ(project.readAll(), before);
}

// Lists the names in stored order, so that one comparison covers the whole order. It is not a
// member of the fixture and therefore reaches the window through the registry's single instance.
QStringList itemNames() {
    QStringList names;
    for (const ProjectItem& item :
         ScreenRegistry::instance().get<FrmProject>(str("FrmProject"))->items().items())
        names.append(item.name);
    return names;
}

// Duplicate, Remove, Move and the edits of a name, a quantity and a note are undone one step at
// a time, back to the project as it was saved; a note is stored in the file.
TEST_F(ProjectWindow, ItemCommandsAreUndoneStepByStep) {
    const QString path = savedProjectOfThree("undo.tavproj");
    const QList<ProjectItem> saved = items().items();
    auto* undo = registry().screen(kWindow)->control<QAction>(str("Undo"));
    ASSERT_NE(undo, nullptr);
    // The project was just built and saved, and Undo starts disabled; so the steps counted below
    // are only those made from here on.
    EXPECT_FALSE(undo->isEnabled());
    auto* grid = on<QTableView>("FrmProject", "GridItems");
    grid->setCurrentIndex(items().index(0, ProjectItemsModel::Name));
    click("FrmProject", "CmdDuplicate");
    ASSERT_EQ(items().rowCount(), 4);
    EXPECT_EQ(itemName(1), saved[0].name + str(" (copy)"));
    EXPECT_EQ(items().items().at(1).shown, saved[0].shown);
    // The copy stands below its original and is the current row, so this moves the copy from row 1
    // to row 2. It remains current, and the Remove further down takes the copy and not a saved
    // item.
    click("FrmProject", "CmdMoveDown");
    EXPECT_EQ(itemName(2), saved[0].name + str(" (copy)"));
    ASSERT_TRUE(items().setData(items().index(0, ProjectItemsModel::Note), str("north wall")));
    ASSERT_TRUE(items().setData(items().index(0, ProjectItemsModel::Quantity), str("3")));
    click("FrmProject", "CmdRemove");  // the copy, current after the move
    ASSERT_EQ(items().rowCount(), 3);
    EXPECT_TRUE(undo->isEnabled());

    // The five edits come back in reverse: undoing Remove gives 4 rows, the quantity, the note and
    // the move leave 4, and undoing Duplicate gives 3.
    const QList<int> rowsAfterEachUndo = {4, 4, 4, 4, 3};
    for (const int rows : rowsAfterEachUndo) {
        undo->trigger();
        EXPECT_EQ(items().rowCount(), rows);
    }
    EXPECT_FALSE(undo->isEnabled());
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(items().items().at(row).name, saved[row].name);
        EXPECT_EQ(items().items().at(row).quantity, saved[row].quantity);
        // A null QString compares equal to an empty one, so this asks only that the note has no
        // text.
        EXPECT_EQ(items().items().at(row).note, QString());
    }

    // The note holds a comma and is saved after the undo steps, which shows that editing and
    // saving still work once everything has been taken back.
    ASSERT_TRUE(items().setData(items().index(1, ProjectItemsModel::Note), str("door, left")));
    EXPECT_EQ(items().index(1, ProjectItemsModel::Note).data().toString(), str("door, left"));
    ASSERT_TRUE(window()->save());
    reopen(path);
    EXPECT_EQ(items().items().at(1).note, str("door, left"));
}

// A click on a heading asks, then makes that column's order the stored one (a second click the
// reverse); Undo brings the old order back. The line prices and the total follow the quantities.
TEST_F(ProjectWindow, SortingByAHeadingAndTheTotalUnderTheGrid) {
    savedProjectOfThree("sorted.tavproj");
    const QStringList before = itemNames();
    auto* header = on<QTableView>("FrmProject", "GridItems")->horizontalHeader();
    // The first click is refused: the question names the column, and the order must stay as it
    // was.
    m_sortAnswer = false;
    // Emitting sectionClicked stands for the mouse click on the heading; the grid's slot receives
    // the same column number.
    emit header->sectionClicked(ProjectItemsModel::Name);
    EXPECT_EQ(m_sortAsked, QStringList{str("Name")});
    EXPECT_EQ(itemNames(), before);
    m_sortAnswer = true;
    emit header->sectionClicked(ProjectItemsModel::Name);
    QStringList ascending = before;
    // The expected order uses the locale's comparison, so the test agrees with the user's alphabet
    // and not with the order of character codes.
    std::sort(ascending.begin(), ascending.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    EXPECT_EQ(itemNames(), ascending);
    emit header->sectionClicked(ProjectItemsModel::Name);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(itemNames(), descending);
    // Each of the two accepted sorts is a step of its own, so two undos are needed to get from
    // descending through ascending to the saved order.
    registry().screen(kWindow)->control<QAction>(str("Undo"))->trigger();
    registry().screen(kWindow)->control<QAction>(str("Undo"))->trigger();
    EXPECT_EQ(itemNames(), before);

    ASSERT_TRUE(items().setData(items().index(0, ProjectItemsModel::Quantity), str("2")));
    // The price is optional, as an item may show a text such as "On request"; it is checked before
    // it is multiplied by the quantity 2 set just above.
    const std::optional<Currency> unit = ProjectItemsModel::unitPriceOf(items().items().at(0));
    ASSERT_TRUE(unit.has_value());
    EXPECT_EQ(items().index(0, ProjectItemsModel::LinePrice).data().toString(),
              moneyText(*unit * Currency::fromInt(2)));
    Currency sum;
    // An item without a price adds zero. The caption counts the priced items, here all three.
    for (const ProjectItem& item : items().items())
        sum = sum + ProjectItemsModel::linePriceOf(item).value_or(Currency());
    EXPECT_EQ(on<QLabel>("FrmProject", "LblTotal")->text(),
              str("Total of 3 priced items: ") + moneyText(sum));
}

// The project window is the home of a project: Add Evaporator... and Add Condenser... open the
// input screen for it, and Add to Project comes back with the new item selected, the selection's
// screens put away; New and Open are in its File menu, the main menu one step away.
class AddFromTheWindow : public ProjectWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(AddFromTheWindow, AddToProjectComesBackWithTheNewItemSelected) {
    // Comparing with a std::string compares the characters; comparing the two const char* values
    // directly would compare addresses.
    const bool evaporator = GetParam() == std::string("Evaporator");
    savedProjectOfThree("home.tavproj");
    chooseInMenu("FrmProject", evaporator ? "AddEvaporator" : "AddCondenser");
    const char* input = evaporator ? "Form2" : "Form3";
    EXPECT_EQ(state(input), State::Visible);
    selectRow(input, 1);
    ASSERT_EQ(state("Form5"), State::Visible);
    click("Form5", "CmdAddToProject");
    EXPECT_EQ(state("FrmProject"), State::Visible);
    EXPECT_EQ(state("Form5"), State::NotLoaded);
    EXPECT_EQ(state("Form6"), State::NotLoaded);
    // The input screen was opened for this one item, so it must be out of the way again along with
    // the sheet and the list.
    EXPECT_NE(state(input), State::Visible);
    ASSERT_EQ(items().rowCount(), 4);
    EXPECT_EQ(items().items().at(3).path, evaporator ? str("evaporator") : str("condenser"));
    // The project had three items, so the new one is row 3, and it is selected.
    EXPECT_EQ(on<QTableView>("FrmProject", "GridItems")->currentIndex().row(), 3);
    EXPECT_TRUE(window()->isModified());
}

// The parameter is a plain string and already a valid test name, so it is used directly as the
// suffix.
INSTANTIATE_TEST_SUITE_P(Paths, AddFromTheWindow, ::testing::Values("Evaporator", "Condenser"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(ProjectWindow, NewOpenAndTheMainMenuAreInTheWindowsFileMenu) {
    const QString path = savedProjectOfThree("menu.tavproj");
    // The project was saved, so New asks nothing; with Cancel as the prepared answer a question
    // would have kept the three items.
    chooseInMenu("FrmProject", "NewProject");
    EXPECT_EQ(items().rowCount(), 0);
    EXPECT_TRUE(window()->filePath().isEmpty());
    m_openAnswer = path;
    chooseInMenu("FrmProject", "OpenProject");
    EXPECT_EQ(items().rowCount(), 3);
    EXPECT_EQ(window()->filePath(), path);
    // Hidden first, so that the check below shows the menu entry bringing the main menu back and
    // not a screen that was visible all along.
    registry().hide(str("Form1"));
    chooseInMenu("FrmProject", "MainMenu");
    EXPECT_EQ(state("Form1"), State::Visible);
    for (const auto& [action, keys] :
         {std::pair{"NewProject", "Ctrl+N"}, std::pair{"OpenProject", "Ctrl+O"},
          std::pair{"Save", "Ctrl+S"}, std::pair{"SaveAs", "Ctrl+Shift+S"},
          std::pair{"PrintQuotation", "Ctrl+P"}, std::pair{"Undo", "Ctrl+Z"}})
        EXPECT_EQ(registry().screen(kWindow)->control<QAction>(str(action))->shortcut(),
                  QKeySequence(str(keys)))
            << action;
}

// A marked item takes the current catalogue's figures only when asked, after its changes are
// shown; one that cannot be recomputed is left as it is. Saved, the project reopens unmarked.
TEST_F(ProjectWindow, MarkedItemsAreUpdatedToTheCurrentCatalogueOnlyWhenAsked) {
    const QString path = savedProjectOfThree("update.tavproj");
    reopenOnChangedCatalogue(path);
    ASSERT_TRUE(items().isMarked(0));
    ASSERT_TRUE(items().isMarked(1));
    // The new price is noted while the item is still marked, as the list of changes belongs to the
    // mark and goes with it once the item is updated.
    const QString now = items().recomputed(0)->changed.first().now.toString();
    auto* grid = on<QTableView>("FrmProject", "GridItems");
    grid->setCurrentIndex(items().index(1, ProjectItemsModel::Name));
    // Item 1 cannot be recomputed, so there are no new figures to take for it. Update All stays
    // enabled because item 0 still has some.
    EXPECT_FALSE(on<QPushButton>("FrmProject", "CmdUpdate")->isEnabled());  // not recomputed
    EXPECT_TRUE(on<QPushButton>("FrmProject", "CmdUpdateAll")->isEnabled());

    // Refusing shows that the question comes before the change: the new figures are offered and
    // the mark stays.
    m_updateAnswer = false;
    click("FrmProject", "CmdUpdateAll");
    ASSERT_EQ(m_updateAsked.size(), 1);
    EXPECT_TRUE(m_updateAsked.first().startsWith(itemName(0) + str(": Price was ")))
        << qPrintable(m_updateAsked.first());
    EXPECT_TRUE(items().isMarked(0));

    m_updateAnswer = true;
    click("FrmProject", "CmdUpdateAll");
    EXPECT_FALSE(items().isMarked(0));
    // Update All takes over what it can and leaves the item without a model marked, so the problem
    // remains visible.
    EXPECT_TRUE(items().isMarked(1));
    EXPECT_EQ(items().items().at(0).shown[str("lblPrice")].toString(), now);
    ASSERT_TRUE(window()->save());
    reopen(path);
    // The saved figures now equal those of the changed catalogue, so a fresh comparison finds no
    // difference for this item.
    EXPECT_FALSE(items().isMarked(0));
    EXPECT_EQ(items().items().at(0).shown[str("lblPrice")].toString(), now);
}

// Back on an item's data sheet offers what was changed there (a discount) as an update of the
// item: Cancel stays on the sheet, Discard leaves the item, Update takes the sheet's figures. An
// unchanged sheet goes back without a question.
TEST_F(ProjectWindow, ChangesOnAnItemsSheetAreOfferedOnBack) {
    savedProjectOfThree("sheet.tavproj");
    // A copy, since the item in the model is replaced when the update is accepted and the old
    // values are needed for comparing.
    const ProjectItem before = items().items().at(0);
    auto* grid = on<QTableView>("FrmProject", "GridItems");
    // Each round starts with the item chosen afresh. ASSERT inside the lambda leaves only the
    // lambda and not the test.
    const auto openFirst = [&] {
        grid->setCurrentIndex(items().index(0, ProjectItemsModel::Name));
        click("FrmProject", "CmdOpenSheet");
        ASSERT_EQ(state("Form5"), State::Visible);
    };
    openFirst();
    click("Form5", "Command1");
    // Nothing was changed on the sheet, so Back must not ask.
    EXPECT_TRUE(m_itemChangedAsked.isEmpty());
    EXPECT_EQ(state("FrmProject"), State::Visible);

    openFirst();
    on<QLineEdit>("Form5", "txtDiscount")->setText(str("10"));
    m_itemChangedAnswer = UnsavedChoice::Cancel;
    click("Form5", "Command1");
    EXPECT_EQ(m_itemChangedAsked, QStringList{before.name});
    EXPECT_EQ(state("Form5"), State::Visible);
    m_itemChangedAnswer = UnsavedChoice::Discard;
    click("Form5", "Command1");
    EXPECT_EQ(state("FrmProject"), State::Visible);
    EXPECT_EQ(items().items().at(0).discount, before.discount);

    openFirst();
    on<QLineEdit>("Form5", "txtDiscount")->setText(str("10"));
    // The same three answers serve this question as the one about unsaved changes; Save here means
    // that the item is updated.
    m_itemChangedAnswer = UnsavedChoice::Save;
    click("Form5", "Command1");
    EXPECT_EQ(state("FrmProject"), State::Visible);
    // The item keeps the name it has in the project, while the discount and the price that follows
    // from it come from the sheet.
    const ProjectItem& updated = items().items().at(0);
    EXPECT_EQ(updated.name, before.name);
    EXPECT_EQ(updated.discount, std::optional(str("10")));
    EXPECT_NE(updated.shown[str("lblPrice")], before.shown[str("lblPrice")]);
    EXPECT_TRUE(window()->isModified());
    registry().screen(kWindow)->control<QAction>(str("Undo"))->trigger();
    // Read from the model again, because the reference above points into a list that Undo has
    // changed.
    EXPECT_EQ(items().items().at(0).discount, before.discount);
}

// The grid from the keyboard: Delete removes the current item (Undo brings it back), Enter opens
// its data sheet, Tab leaves the grid, and after the message about a bad quantity the keyboard
// is back in the grid on that cell.
TEST_F(ProjectWindow, TheGridWorksFromTheKeyboard) {
    savedProjectOfThree("keys.tavproj");
    registry().show(kWindow);
    auto* grid = on<QTableView>("FrmProject", "GridItems");
    grid->setCurrentIndex(items().index(1, ProjectItemsModel::Name));
    const QString second = itemName(1);
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(items().rowCount(), 2);
    registry().screen(kWindow)->control<QAction>(str("Undo"))->trigger();
    ASSERT_EQ(items().rowCount(), 3);
    EXPECT_EQ(itemName(1), second);

    // With this off, Qt leaves Tab to the focus chain, so a keyboard user can get out of the grid
    // and does not move from cell to cell.
    EXPECT_FALSE(grid->tabKeyNavigation());
    const QModelIndex quantity = items().index(2, ProjectItemsModel::Quantity);
    grid->setFocus();
    grid->setCurrentIndex(quantity);
    EXPECT_FALSE(items().setData(quantity, str("0")));
    EXPECT_EQ(m_messages.texts().size(), 1);
    // The focus is put elsewhere after the refused entry. It can return to the grid only through
    // work done while the events below are processed, so both the call and its place matter.
    on<QLineEdit>("FrmProject", "TxtProject")->setFocus();
    QCoreApplication::processEvents();
    // The current cell has to be the same quantity cell, so that the user can type the correction
    // without looking for it.
    EXPECT_EQ(grid->currentIndex(), quantity);
    EXPECT_TRUE(grid->hasFocus());

    grid->setCurrentIndex(items().index(0, ProjectItemsModel::Name));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(state("Form5"), State::Visible);
}

}  // namespace
}  // namespace tav

namespace tav {
namespace {

// The German of a text of the project window's form.
QString germanOfForm(const QString& english) {
    // Looks the text up under the form's own name as context, which is how the expected German is
    // found without repeating it in the test.
    return TextCatalog::of(Language::German).translate("FrmProject", english.toUtf8().constData());
}

// Every text of the window the user reads, by the control or entry it is on.
QMap<QString, QString> windowTexts(const QWidget& window) {
    // The object name is the key, since it stays the same in every language and lets the English
    // and the German window be compared entry by entry.
    QMap<QString, QString> texts;
    for (const auto* button : window.findChildren<QAbstractButton*>())
        texts.insert(button->objectName(), button->text());
    // insert replaces an earlier value with the same key, so labels without a name, which would
    // all share the empty key, are left out.
    for (const auto* label : window.findChildren<QLabel*>())
        if (!label->objectName().isEmpty())
            texts.insert(label->objectName(), label->text());
    for (const auto* box : window.findChildren<QGroupBox*>())
        texts.insert(box->objectName(), box->title());
    for (const auto* menu : window.findChildren<QMenu*>())
        texts.insert(menu->objectName(), menu->title());
    // The language entries are skipped because each is written in its own language, "English" and
    // "Deutsch", whatever the program speaks.
    for (const auto* action : window.findChildren<QAction*>())
        if (!action->objectName().isEmpty() &&
            !action->objectName().startsWith(u"DocumentLanguage"))
            texts.insert(action->objectName(), action->text());
    // Tool tips get a key of their own, so they do not overwrite the button's text under the same
    // object name.
    for (const auto* button : window.findChildren<QAbstractButton*>())
        if (!button->toolTip().isEmpty())
            texts.insert(button->objectName() + str("/toolTip"), button->toolTip());
    return texts;
}

// The window made while the program speaks German: every text of the form is its German
// translation, none is left in English where German differs, the code's own texts (the title,
// the grid's headings, the total) are German too, and every command still fits the window.
TEST_F(ProjectWindow, SpeaksGermanWhenTheProgramDoes) {
    // Collected from a window made in English, before the reset. The texts are copied into the
    // map, so it outlives that window.
    const QMap<QString, QString> english = windowTexts(*window());
    registry().reset();
    // Set between the reset and the first screen, so that the texts are already German when the
    // window is made.
    test::ScopedProgramLanguage german(Language::German);
    registry().show(str("Form1"));
    chooseInMenu("Form1", "NewProject");
    const QMap<QString, QString> shown = windowTexts(*window());
    // Both windows must have the same named controls, or the comparison by key below would be
    // between different things.
    ASSERT_EQ(shown.keys(), english.keys());
    int differing = 0;
    for (auto it = english.begin(); it != english.end(); ++it) {
        if (it.value().isEmpty())
            continue;
        const QString expected = germanOfForm(it.value());
        EXPECT_EQ(shown.value(it.key()), expected) << it.key().toStdString();
        differing += expected != it.value() ? 1 : 0;
    }
    // If the catalogue returned every text in English, each comparison above would still pass;
    // this count is what shows that a translation took place.
    EXPECT_GE(differing, 25);  // the menus, the buttons and the captions are translated at all
    EXPECT_EQ(window()->windowTitle(), str("Unbenannt - TAV-Projekt"));
    const QAbstractItemModel& grid = items();
    const QStringList headings{str("Name"),
                               str("Menge"),
                               str("Geräteart"),
                               str("Modell"),
                               str("Geforderte Leistung"),
                               str("Leistung (kW)"),
                               str("Reserve (%)"),
                               str("Preis"),
                               str("Positionspreis"),
                               str("Notiz")};
    // value gives an empty string beyond the list, so a column added to the model without a
    // heading here fails the test.
    for (int column = 0; column < grid.columnCount(); ++column)
        EXPECT_EQ(grid.headerData(column, Qt::Horizontal).toString(), headings.value(column));
    addSheet("Form2", 0);
    // One item only, so the singular is expected: "1 Position" and not the plural.
    EXPECT_TRUE(on<QLabel>("FrmProject", "LblTotal")
                    ->text()
                    .startsWith(str("Summe (1 Position mit Preis): ")));
    EXPECT_EQ(itemName(0), str("Position 1"));
    EXPECT_EQ(items().index(0, ProjectItemsModel::Path).data().toString(), str("Verdampfer"));
    // Alt and a letter still reach one command each: the buttons, the labelled boxes, the menus.
    QStringList mnemonics;
    QStringList windowLevel;
    for (const auto* button : window()->findChildren<QPushButton*>()) windowLevel << button->text();
    for (const auto* label : window()->findChildren<QLabel*>())
        if (label->buddy())
            windowLevel << label->text();
    for (const char* menu : {"MenuFile", "MenuEdit"})
        windowLevel << window()->findChild<QMenu*>(str(menu))->title();
    for (const QString& text : std::as_const(windowLevel)) {
        // The letter after the ampersand is the one used with Alt. A text without an ampersand has
        // no such key and fails the test at once.
        const qsizetype at = text.indexOf(u'&');
        ASSERT_GE(at, 0) << text.toStdString();
        mnemonics << text.mid(at + 1, 1).toLower();
    }
    // A set drops duplicates, so it is as large as the list only when no letter is used twice. The
    // letters were lowered first, as Alt makes no difference between S and s.
    EXPECT_EQ(QSet<QString>(mnemonics.begin(), mnemonics.end()).size(), mnemonics.size())
        << mnemonics.join(u' ').toStdString();
    // The layout stays as designed: the window at its designed size holds every command at the
    // width its German text needs.
    EXPECT_LE(window()->minimumSizeHint().width(), 900);
    for (const auto* button : window()->findChildren<QPushButton*>()) {
        // The ampersand is not drawn as a character, so it is removed before the text's width is
        // measured against the room inside the button.
        const QString text = QString(button->text()).remove(u'&');
        EXPECT_GE(button->contentsRect().width(), button->fontMetrics().horizontalAdvance(text))
            << button->objectName().toStdString();
    }
}

// Edit > Document Language: a new project takes the program's language; another choice marks the
// project changed, is saved under "language" and taken back by Undo.
TEST_F(ProjectWindow, DocumentLanguageIsAnEditThatUndoTakesBack) {
    registry().show(str("Form1"));
    chooseInMenu("Form1", "NewProject");
    auto* english = registry().screen(kWindow)->control<QAction>(str("DocumentLanguage_en"));
    auto* german = registry().screen(kWindow)->control<QAction>(str("DocumentLanguage_de"));
    ASSERT_NE(english, nullptr);
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(english->text(), str("English"));
    EXPECT_EQ(german->text(), str("Deutsch"));
    EXPECT_TRUE(english->isChecked());
    // The program speaks English here, and a new project takes that over as a value of its own,
    // not as an empty one.
    EXPECT_EQ(window()->project().language, Language::English);
    const QString path = savedProjectOfThree("language.tavproj");
    ASSERT_FALSE(window()->isModified());

    german->trigger();
    EXPECT_TRUE(german->isChecked());
    EXPECT_FALSE(english->isChecked());
    EXPECT_TRUE(window()->isModified());
    EXPECT_TRUE(window()->windowTitle().contains(u'*'));
    EXPECT_EQ(window()->project().language, Language::German);
    // The language is also passed on to the details printed for a single item, not only kept in
    // the project.
    EXPECT_EQ(project::detailsOf(items().items().at(0), window()->project()).language,
              Language::German);

    // The entries' check marks must follow the project when Undo changes it, not only when an
    // entry is clicked.
    chooseInMenu("FrmProject", "Undo");
    EXPECT_TRUE(english->isChecked());
    EXPECT_EQ(window()->project().language, Language::English);

    german->trigger();
    // The removal comes after the change of language, so a single Undo returns the item and leaves
    // the language German. Both edits thus share one order of steps.
    click("FrmProject", "CmdRemove");  // a later edit: Undo takes it back first
    chooseInMenu("FrmProject", "Undo");
    EXPECT_EQ(items().rowCount(), 3);
    EXPECT_TRUE(german->isChecked());
    ASSERT_TRUE(window()->save());
    reopen(path);
    EXPECT_EQ(window()->project().language, Language::German);
    EXPECT_TRUE(
        registry().screen(kWindow)->control<QAction>(str("DocumentLanguage_de"))->isChecked());
}

// A file written before projects kept a language shows the program's, prints in it, and is saved
// as it was, without a language, unless one is chosen.
TEST_F(ProjectWindow, FileWithoutALanguageKeepsNoneAndPrintsInTheProgramsLanguage) {
    const QString saved = savedProjectOfThree("older.tavproj");
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray older = file.readAll();
    file.close();
    // Turns the saved file into one without a language by cutting out that line exactly as the
    // program writes it. The next check fails if the line's form ever changes and the replacement
    // finds nothing.
    older.replace("    \"language\": \"en\",\n", "");
    ASSERT_FALSE(older.contains("\"language\""));
    const QString path = writeFile("older-copy.tavproj", older);
    registry().reset();
    // The program now speaks German while the file was made in English, so a language taken from
    // the program can be told from one left in the file.
    test::ScopedProgramLanguage german(Language::German);
    registry().show(str("Form1"));
    ASSERT_TRUE(window()->openFile(path));
    // An empty optional means "not chosen". The menu still marks German, because that is what the
    // project would be printed in.
    EXPECT_FALSE(window()->project().language.has_value());
    EXPECT_TRUE(
        registry().screen(kWindow)->control<QAction>(str("DocumentLanguage_de"))->isChecked());
    EXPECT_EQ(project::quotationOf(window()->project(), {}, QDate()).language, Language::German);
    // Choosing the language already in effect is no change: the project stays without one and
    // unmodified.
    registry().screen(kWindow)->control<QAction>(str("DocumentLanguage_de"))->trigger();
    EXPECT_FALSE(window()->isModified());  // the language it already prints in
    // A note is written and taken away again, so the project is really edited and saved while its
    // content ends where it began. The file must then equal the older one byte for byte, still
    // without a language.
    ASSERT_TRUE(items().setData(items().index(0, ProjectItemsModel::Note), str("Nordwand")));
    ASSERT_TRUE(items().setData(items().index(0, ProjectItemsModel::Note), QString()));
    ASSERT_TRUE(window()->save());
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), older);
}

// The quotation is printed in the project's language, whatever the program speaks: a German one
// from the English program and an English one from the German program.
struct QuotationLanguageCase {
    const char* name;
    Language program;
    const char* document;  // the entry chosen in Document Language
    const char* pageFooter;
    // The same footer in the program's own language, which must not appear; it catches a quotation
    // that is translated only in part.
    const char* otherFooter;
};

void PrintTo(const QuotationLanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class QuotationLanguage : public ProjectWindow,
                          public ::testing::WithParamInterface<QuotationLanguageCase> {};

TEST_P(QuotationLanguage, FollowsTheDocumentLanguage) {
    const QuotationLanguageCase& c = GetParam();
    // The language is set before the reset, so the screens made afterwards speak it. It stays in
    // force until the test ends, through the export as well.
    test::ScopedProgramLanguage program(c.program);
    registry().reset();
    registry().show(str("Form1"));
    chooseInMenu("Form1", "NewProject");
    savedProjectOfThree("spoken.tavproj");
    // Chosen after saving, so the export takes the language from the open project and not from the
    // file on disk.
    chooseInMenu("FrmProject", c.document);
    const QString pdf = m_documents.filePath(str("quotation.pdf"));
    QuotationReport::setPdfFileChooser([&](QWidget*, const QString&) { return pdf; });
    click("FrmProject", "CmdPdf");
    QuotationReport::setPdfFileChooser(nullptr);
    EXPECT_TRUE(m_messages.texts().isEmpty()) << m_messages.texts().join(u'\n').toStdString();
    const QString text = test::pdfText(pdf);
    EXPECT_TRUE(text.contains(str(c.pageFooter))) << text.left(400).toStdString();
    EXPECT_FALSE(text.contains(str(c.otherFooter)));
}

// In each case the program and the document speak different languages; were they the same, the
// test could not show which of the two the quotation follows. The footer counts the cover and
// three sheets.
INSTANTIATE_TEST_SUITE_P(
    Languages, QuotationLanguage,
    ::testing::Values(QuotationLanguageCase{"German_from_the_English_program", Language::English,
                                            "DocumentLanguage_de", "Seite 4 von 4", "Page 4 of 4"},
                      QuotationLanguageCase{"English_from_the_German_program", Language::German,
                                            "DocumentLanguage_en", "Page 4 of 4", "Seite 4 von 4"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tav
