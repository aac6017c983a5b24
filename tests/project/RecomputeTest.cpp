// Reopening a project: every item's duty runs again on the current product database, its row is
// found again by model and supply, and what it prints is compared with what was stored, column by
// column. The same database gives identical records; a changed catalogue marks exactly the items
// it touches.

#include "DatabaseWriter.h"
#include "NeutralText.h"
#include "NumberText.h"
#include "Project.h"
#include "ReportRun.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

using tav::cli::DatabaseSession;
using tav::cli::Duty;
using tav::project::CatalogueStamp;
using tav::project::Project;
using tav::project::ProjectItem;
using tav::project::RecomputedItem;
using tav::test::str;

// Tests that change the catalogue copy this file to a temporary folder first, because the others
// rely on its exact models, row order and prices.
QString sampleDatabase() {
    return QDir(tav::test::programFolder()).filePath(str("TAV1.db"));
}

// A fixed moment keeps records independent of the clock. The same value is used to print an item
// and, in most tests, to recompute it.
const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 30));

// The third format beside English and German. It writes a decimal comma like German but groups
// thousands with U+202F, so a number shown in the wrong format can be told from either.
QLocale french() {
    return QLocale(QLocale::French, QLocale::France);
}

// Runs the duty with SELECT as the tool does, prints its sheet and makes the item of it.
ProjectItem itemOf(const char* name, int quantity, const Duty& typed,
                   const tav::ProjectDetails& details, DatabaseSession& database) {
    // The caller's duty stays as typed. The copy with "select" set is the one that runs, and also
    // the one the item is made from.
    Duty duty = typed;
    duty.values.insert(str("select"), str("1"));
    // The order matters: the run must have produced a datasheet before it can be printed, and the
    // item is built from the report only after printing has filled report.printed. The checks are
    // EXPECT because a fatal ASSERT returns without a value, which a function returning an item
    // cannot do.
    tav::cli::SelectionReport report = tav::cli::runDuty(duty, database);
    EXPECT_TRUE(report.datasheet.has_value()) << name;
    tav::cli::PrintOptions printing;
    printing.project = details;
    tav::cli::printDataSheet(report, printing, kNow);
    EXPECT_TRUE(report.printed.has_value()) << name;
    return tav::project::itemFromRun(str(name), quantity, duty, report, details);
}

// The heading texts shared by every item. Discount and own price are set per item on top of them
// by the two helpers below.
tav::ProjectDetails texts() {
    tav::ProjectDetails details;
    details.txtpro = str("Cold store Nord");
    details.txtcus = str("Kühlhaus Müller");
    details.txtExtra = str("Offer 42");
    return details;
}

tav::ProjectDetails withDiscount(const char* discount) {
    tav::ProjectDetails details = texts();
    details.txtDiscount = str(discount);
    return details;
}

tav::ProjectDetails withOwnPrice(const char* price) {
    tav::ProjectDetails details = texts();
    // An own price needs both fields: the option that replaces the list price and the text to show
    // instead. detailsOf is expected to set the same pair again from a stored item.
    details.OptNotShowPrice = true;
    details.TxtPrice = str(price);
    return details;
}

// Both paths, a row that is not the first, single-unit mode, a discount and an own price; the
// numbers typed in the given regional format.
Project projectOf(DatabaseSession& database, const QString& decimal) {
    // The project carries the same three texts the sheets are printed with. If they differed, a
    // recompute that takes them from the project could mark heading columns on an unchanged
    // catalogue.
    Project project;
    project.project = texts().txtpro;
    project.customer = texts().txtcus;
    project.extra = texts().txtExtra;
    // The tests address these items by index: 0 freezer, 1 chill room, 2 roof, 3 spare. They also
    // count on four items of which three are priced, so a new item changes those expectations.
    // Only the freezer's capacity contains the decimal sign: with "," it is typed as "12,5".
    project.items = {
        itemOf("Freezer room", 2,
               Duty{str("evaporator"),
                    {{str("capacity"), str("12") + decimal + str("5")},
                     {str("evaporating"), str("-25")},
                     {str("air-inlet"), str("-18")},
                     {str("refrigerant"), str("R507")},
                     {str("drain-tray"), str("1")},
                     {str("row"), str("2")}}},
               texts(), database),
        itemOf("Chill room", 1,
               Duty{str("evaporator"),
                    {{str("model"), str("TAV1-040-3-36")}, {str("supply"), str("3Ph-400V-50Hz")}}},
               withDiscount("10"), database),
        itemOf(
            "Roof", 1,
            Duty{str("condenser"), {{str("capacity"), str("85")}, {str("altitude"), str("200")}}},
            texts(), database),
        itemOf("Spare", 3, Duty{str("condenser"), {{str("capacity"), str("60")}}},
               withOwnPrice("on request"), database),
    };
    return project;
}

// Where the whole list of the item's duty shows its unit; -1 when it does not.
int wholeListRow(const ProjectItem& item, DatabaseSession& database) {
    // dutyOf writes numbers in the current default format and the run reads them back, so both
    // have to happen under the same locale.
    const tav::cli::SelectionReport report =
        tav::cli::runDuty(tav::project::dutyOf(item), database);
    // Rows are counted as the duty's "row" input counts them: the freezer room, chosen with row 2,
    // is expected to be found at 2.
    return report.run->list().rowOf(item.model, item.supply);
}

// Items whose unit the list holds or does not hold, each answered as the whole list answers.
struct StoredUnit {
    const char* name;
    // Gets a copy of a stored item and alters its model or supply in place; the duty inputs stay
    // as they were.
    std::function<void(ProjectItem&)> change;
    bool listed;
};

// GoogleTest finds this overload by argument type and prints the case name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const StoredUnit& c, std::ostream* os) {
    *os << c.name;
}

// Three cases must be found and four must not. Case differences in model and supply are ignored,
// but the last case replaces the first letter by U+212A, the Kelvin sign. Full Unicode case
// folding turns that into a plain k, so it shows whether a match folds more than ASCII letters.
const StoredUnit kStoredUnits[] = {
    {"AsStored", [](ProjectItem&) {}, true},
    {"ModelInLowerCase", [](ProjectItem& item) { item.model = item.model.toLower(); }, true},
    {"SupplyInLowerCase", [](ProjectItem& item) { item.supply = item.supply.toLower(); }, true},
    {"AnotherSupply", [](ProjectItem& item) { item.supply = str("1Ph-110V-60Hz"); }, false},
    {"AModelOfTheOtherPath",
     [](ProjectItem& item) {
         // A condenser item gets an evaporator model and the other way round, so the name is well
         // formed but belongs to the list the item's duty does not search.
         item.model = item.path == u"condenser" ? str("TAV1-040-3-36") : str("TRE-803-80-3");
     },
     false},
    {"AModelNoCatalogueHas", [](ProjectItem& item) { item.model = str("TAV9-999"); }, false},
    {"AModelWithALetterBeyondAscii",
     [](ProjectItem& item) { item.model.replace(0, 1, QChar(0x212A)); }, false},
};

class RecomputedUnit : public ::testing::TestWithParam<StoredUnit> {};

TEST_P(RecomputedUnit, IsFoundExactlyWhenTheWholeListHoldsIt) {
    DatabaseSession database(sampleDatabase());
    Project project = projectOf(database, str("."));
    // One evaporator and one condenser, both chosen from a list by capacity. The chill room is
    // left out because its duty names its model directly. The casts give the braced list a single
    // element type.
    for (const qsizetype index : {qsizetype(0), qsizetype(2)}) {
        // A copy is changed, so the project handed to recomputeItem still holds the item as it was
        // stored.
        ProjectItem item = project.items[index];
        GetParam().change(item);
        SCOPED_TRACE(QString(item.model + u' ' + item.supply).toStdString());
        // The table's expectation is first checked against the full list. If the catalogue no
        // longer fits the table, the test stops here instead of blaming recomputeItem.
        ASSERT_EQ(wholeListRow(item, database) >= 0, GetParam().listed);
        const RecomputedItem recomputed =
            tav::project::recomputeItem(item, project, database, kNow);
        if (GetParam().listed) {
            EXPECT_TRUE(recomputed.error.isEmpty()) << recomputed.error.toStdString();
            EXPECT_TRUE(recomputed.prepared.has_value());
        } else {
            // The message quotes model and supply as the altered item spells them, lower case or
            // foreign letter included.
            EXPECT_EQ(recomputed.error,
                      str("The duty no longer lists \"%1\" with the supply \"%2\".")
                          .arg(item.model, item.supply));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RecomputedUnit, ::testing::ValuesIn(kStoredUnits),
                         tav::test::CaseName());

struct Region {
    const char* name;
    QLocale locale;
    // Has to be the decimal sign of the locale beside it, because the duty's numbers are typed
    // with it and read in that locale.
    const char* decimal;
};

void PrintTo(const Region& region, std::ostream* os) {
    *os << region.name;
}

class ReopenedProject : public ::testing::TestWithParam<Region> {};

TEST_P(ReopenedProject, OnTheSameDatabaseGivesIdenticalRecords) {
    // Set before anything is typed, run or printed, and kept for the whole test, since later steps
    // take the format from the default QLocale().
    const tav::test::ScopedLocale locale(GetParam().locale);
    DatabaseSession database(sampleDatabase());
    const Project made = projectOf(database, str(GetParam().decimal));
    // What was typed is kept, and an option that was not typed is stored with its value "0". The
    // row is dropped, because on reopening the unit is looked up by model and supply and a stored
    // position could point at another unit.
    EXPECT_EQ(made.items[0].inputs.value(str("drain-tray")), str("1"));
    EXPECT_EQ(made.items[0].inputs.value(str("klixon")), str("0"));
    EXPECT_FALSE(made.items[0].inputs.contains(str("row")));
    EXPECT_EQ(made.items[1].supply, str("3Ph-400V-50Hz"));  // as given, not the first list row
    EXPECT_EQ(made.items[1].discount, str("10"));
    EXPECT_EQ(made.items[3].ownPrice, str("on request"));
    // The own price is kept twice: as the item's setting, and in the shown columns that a
    // recompute is compared with.
    EXPECT_EQ(made.items[3].shown[str("lblPrice")], str("on request"));

    QTemporaryDir folder;
    const QString path = folder.filePath(str("store.tavproj"));
    tav::project::saveProject(path, made);
    const Project reopened = tav::project::readProject(path);

    DatabaseSession again(sampleDatabase());
    // 13 January 2027 instead of 14 December 2026: a later printing day alone must not count as a
    // change.
    const QDateTime later = kNow.addDays(30);
    for (const ProjectItem& item : reopened.items) {
        const RecomputedItem recomputed = tav::project::recomputeItem(item, reopened, again, later);
        EXPECT_TRUE(recomputed.error.isEmpty()) << recomputed.error.toStdString();
        // Each change is reported by itself with its column and both values, so a failure names
        // what differs and not just how many columns do.
        for (const auto& change : recomputed.changed)
            ADD_FAILURE() << item.name.toStdString() << ": " << change.column.toStdString()
                          << " was " << change.was.toString().toStdString() << ", now "
                          << change.now.toString().toStdString();
        // Fatal, because the next statement dereferences the optional.
        ASSERT_TRUE(recomputed.report.printed.has_value());
        // Printed in the regional format, each column as the stored value shows in it.
        const QJsonObject printed = (*recomputed.report.printed)[str("record")].toObject();
        // QJsonObject returns its keys sorted, so equal lists mean the same set of columns.
        // Without this check a column present on one side only could go unnoticed or be compared
        // with an undefined value that reads as empty text.
        ASSERT_EQ(printed.keys(), item.shown.keys());
        for (const QString& column : printed.keys())
            EXPECT_EQ(printed[column].toString(),
                      tav::project::shownColumnText(column, item.shown[column], QLocale()))
                << item.name.toStdString() << ": " << column.toStdString();
        EXPECT_EQ(recomputed.report.list->pdf, item.model);
        EXPECT_TRUE(tav::project::isUnchanged(recomputed));
    }
}

INSTANTIATE_TEST_SUITE_P(BothRegions, ReopenedProject,
                         ::testing::Values(Region{"English", tav::test::english(), "."},
                                           Region{"German", tav::test::german(), ","}),
                         tav::test::CaseName());

TEST(RecomputeTest, TheRowIsFoundByModelAndSupplyNotByPosition) {
    DatabaseSession database(sampleDatabase());
    Project project = projectOf(database, str("."));
    // A reference, not a copy: the supply changed further down is changed in the project too.
    ProjectItem& freezer = project.items[0];
    ASSERT_FALSE(freezer.model.isEmpty());
    const RecomputedItem found = tav::project::recomputeItem(freezer, project, database, kNow);
    ASSERT_TRUE(found.error.isEmpty()) << found.error.toStdString();
    // The sheet of the unit, which the whole list shows where the duty's row 2 was chosen.
    EXPECT_EQ(found.report.list->pdf, freezer.model);
    // The model alone does not prove that the right row was taken, so the supply in column 7 of
    // the grid row behind the sheet has to match as well.
    EXPECT_EQ(found.report.sheetInputs->gridRow.value(7), freezer.supply);
    EXPECT_EQ(wholeListRow(freezer, database), 2);

    freezer.supply = str("9Ph-999V-50Hz");  // a supply the list never shows
    const RecomputedItem missing = tav::project::recomputeItem(freezer, project, database, kNow);
    EXPECT_EQ(missing.error, str("The duty no longer lists \"%1\" with the supply "
                                 "\"9Ph-999V-50Hz\".")
                                 .arg(freezer.model));
}

TEST(RecomputeTest, TheTotalAddsTheLinePricesOfThePricedItems) {
    DatabaseSession database(sampleDatabase());
    const Project project = projectOf(database, str("."));
    // Filled in the order of project.items; projectTotal and quotationOf are given both lists and
    // pair them by position.
    QList<RecomputedItem> items;
    for (const ProjectItem& item : project.items)
        items.append(tav::project::recomputeItem(item, project, database, kNow));
    // The chill room: list price 2,015.00 less 10 %; the spare's own price text is no price.
    EXPECT_EQ(tav::project::unitPrice(project.items[1], items[1]),
              tav::Currency::fromRaw(1813'5000));
    EXPECT_EQ(tav::project::unitPrice(project.items[3], items[3]), std::nullopt);
    // Starts with the chill room, whose quantity is 1, so its unit price is also its line price.
    tav::Currency expected = tav::Currency::fromRaw(1813'5000);
    // The freezer room counts twice and the roof once. The spare stays out of the sum although its
    // quantity is 3, since it has no unit price.
    for (const int i : {0, 2}) {
        const std::optional<tav::Currency> price =
            tav::project::unitPrice(project.items[i], items[i]);
        ASSERT_TRUE(price.has_value()) << i;
        expected = expected + *price * tav::Currency::fromInt(project.items[i].quantity);
    }
    EXPECT_EQ(tav::project::projectTotal(project, items), expected);
}

// A copy of the sample catalogue with one price changed and one model removed.
class ChangedCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a copy
        // that was not made.
        ASSERT_TRUE(m_folder.isValid());
        m_copy = m_folder.filePath(str("TAV1.db"));
        ASSERT_TRUE(QFile::copy(sampleDatabase(), m_copy));
    }

    void edit(const QString& sql) const {
        // The writer lives only for this call, so its connection is gone before a test opens its
        // own session on the copy.
        tav::test::DatabaseWriter writer(m_copy);
        writer.exec(sql);
    }

    // The folder and the copy in it are deleted with the fixture, after the sessions local to the
    // test body have been destroyed.
    QTemporaryDir m_folder;
    QString m_copy;
};

TEST_F(ChangedCatalogue, MarksExactlyTheItemsItTouchesWithWasAndNow) {
    Project project;
    {
        // The items are made on the untouched sample; the edits below go to the copy, which plays
        // the newer catalogue.
        DatabaseSession sample(sampleDatabase());
        project = projectOf(sample, str("."));
    }
    const QString freezerModel = project.items[0].model;
    const QString roofModel = project.items[2].model;
    ASSERT_NE(roofModel, project.items[3].model);  // the removal touches the roof only
    // The condition names the model only, so each of its rows becomes dearer, whatever its supply.
    // The same holds for the removal below, which is why the roof and the spare must be different
    // models.
    edit(str("UPDATE Evaporator SET LISTPRICE = LISTPRICE + 1000 WHERE MODEL = '%1'")
             .arg(freezerModel));
    edit(str("DELETE FROM Condenser WHERE Model = '%1'").arg(roofModel));

    DatabaseSession changed(m_copy);
    QList<RecomputedItem> items;
    for (const ProjectItem& item : project.items)
        items.append(tav::project::recomputeItem(item, project, changed, kNow));

    // The dearer freezer model moved down the list, and is found there with its new price.
    ASSERT_TRUE(items[0].error.isEmpty()) << items[0].error.toStdString();
    // Exactly one column may differ. The list position moved as well, but it is not part of the
    // compared record.
    ASSERT_EQ(items[0].changed.size(), 1);
    EXPECT_EQ(items[0].changed[0].column, str("lblPrice"));
    EXPECT_EQ(items[0].changed[0].was, project.items[0].shown[str("lblPrice")]);
    // Both in the stored "." form.
    ASSERT_TRUE(tav::project::isDotNumber(items[0].changed[0].was.toString()));
    ASSERT_TRUE(tav::project::isDotNumber(items[0].changed[0].now.toString()));
    EXPECT_DOUBLE_EQ(items[0].changed[0].now.toString().toDouble(),
                     items[0].changed[0].was.toString().toDouble() + 1000);
    EXPECT_EQ(items[0].report.list->pdf, freezerModel);
    EXPECT_GT(wholeListRow(project.items[0], changed), 2);

    EXPECT_TRUE(tav::project::isUnchanged(items[1]));
    EXPECT_EQ(items[2].error, str("The duty no longer lists \"%1\" with the supply \"%2\".")
                                  .arg(roofModel, project.items[2].supply));
    // An item that could not be recomputed has no changed columns to show, yet it must not pass as
    // unchanged.
    EXPECT_FALSE(tav::project::isUnchanged(items[2]));
    EXPECT_TRUE(tav::project::isUnchanged(items[3])) << items[3].error.toStdString();

    // The quotation leaves out the item that has no sheet any more.
    const tav::Quotation quotation = tav::project::quotationOf(project, items, kNow.date());
    ASSERT_EQ(quotation.lines.size(), 3);
    EXPECT_EQ(quotation.sheets.size(), 3);
    EXPECT_EQ(quotation.lines[0].name, str("Freezer room"));
    // Put together from the stored capacity, evaporating temperature and air inlet temperature of
    // the freezer's duty.
    EXPECT_EQ(quotation.lines[0].duty, str("12.5 kW, -25 / -18 °C"));
    EXPECT_EQ(quotation.lines[1].name, str("Chill room"));
    EXPECT_EQ(quotation.lines[2].name, str("Spare"));
    EXPECT_TRUE(quotation.lines[2].ownPrice);
    // Both ways of adding up must agree, with the roof missing from each and the spare listed but
    // without a price.
    EXPECT_EQ(quotation.total(), tav::project::projectTotal(project, items));
}

// Made in German, reopened in French on a catalogue with one price raised: that item alone is
// marked, its price compared as a value.
TEST_F(ChangedCatalogue, MarksTheRaisedPriceInAnotherRegionalFormat) {
    Project project;
    {
        // The German format ends with this block, so what is left of it is only what the items
        // stored.
        const tav::test::ScopedLocale german(tav::test::german());
        DatabaseSession sample(sampleDatabase());
        project = projectOf(sample, str(","));
    }
    edit(str("UPDATE Evaporator SET LISTPRICE = LISTPRICE + 1000 WHERE MODEL = 'TAV1-040-3-36'"));
    const tav::test::ScopedLocale inFrench(french());
    DatabaseSession changed(m_copy);
    for (qsizetype i = 0; i < project.items.size(); ++i) {
        const RecomputedItem item =
            tav::project::recomputeItem(project.items[i], project, changed, kNow);
        ASSERT_TRUE(item.error.isEmpty()) << item.error.toStdString();
        // The other items have to come through the change from German to French without a mark: a
        // different spelling of the same number is not a change.
        if (i != 1) {
            EXPECT_TRUE(item.changed.isEmpty())
                << i << ": " << item.changed.value(0).column.toStdString();
            continue;
        }
        ASSERT_EQ(item.changed.size(), 1);
        EXPECT_EQ(item.changed[0].column, str("lblPrice"));
        // 2,015.00 less 10 %, then 3,015.00 less 10 %
        EXPECT_EQ(item.changed[0].was, str("1813.50"));
        // The list price rose by 1,000 but the item's price by 900, because the stored 10 %
        // discount is applied again to the new list price.
        EXPECT_EQ(item.changed[0].now, str("2713.50"));
        // The change itself keeps the "." form; only shownColumnText gives it the French comma and
        // the narrow space between thousands.
        EXPECT_EQ(tav::project::shownColumnText(str("lblPrice"), item.changed[0].now, QLocale()),
                  str("2\u202F713,50"));
    }
}

TEST_F(ChangedCatalogue, ASingleUnitModelThatIsGoneIsAnError) {
    Project project;
    {
        DatabaseSession sample(sampleDatabase());
        project = projectOf(sample, str("."));
    }
    edit(str("DELETE FROM Evaporator WHERE MODEL = 'TAV1-040-3-36'"));
    DatabaseSession changed(m_copy);
    const RecomputedItem chill =
        tav::project::recomputeItem(project.items[1], project, changed, kNow);
    // This duty names its model itself instead of picking from a list by capacity. The test asks
    // only that the message names the model, not for a particular sentence.
    EXPECT_TRUE(chill.error.contains(str("TAV1-040-3-36"))) << chill.error.toStdString();
    EXPECT_FALSE(tav::project::isUnchanged(chill));
}

TEST(CatalogueSha256Test, IsTheHexDigestOfTheFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(str("abc.db"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
    // Closing writes out what QFile still buffers; the digest is then taken of the complete file.
    file.close();
    // The SHA-256 of "abc" is a published example of the standard, so the expected value does not
    // come from the code under test.
    EXPECT_EQ(tav::project::catalogueSha256(path),
              str("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // A file that cannot be opened gives an empty string and not the digest of empty input.
    EXPECT_EQ(tav::project::catalogueSha256(folder.filePath(str("none.db"))), QString());
}

// ---- The catalogue's stamp: the hash is taken only of a file that is not the stamped one ----

class CatalogueStampTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_copy = m_folder.filePath(str("TAV1.db"));
        ASSERT_TRUE(QFile::copy(sampleDatabase(), m_copy));
    }

    QTemporaryDir m_folder;
    QString m_copy;
};

// SQLite counts changes to a database in its file header. Time and size can both stay the same
// after an edit, so the stamp needs this counter to notice it.
TEST_F(CatalogueStampTest, AWriteMovesTheChangeCounterEvenWithTheOldTimeAndSize) {
    const std::optional<CatalogueStamp> before = tav::project::catalogueStamp(m_copy);
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->size, QFileInfo(m_copy).size());
    // Noted before the write and put back after it, so that the counter is the only part of the
    // stamp left to differ.
    const QDateTime modified = QFileInfo(m_copy).lastModified();
    {
        tav::test::DatabaseWriter writer(m_copy);
        writer.exec(str("UPDATE Evaporator SET LISTPRICE = LISTPRICE + 1"));
    }
    QFile file(m_copy);
    // setFileTime works only on an open file. Nothing is written through this handle, so the
    // content stays as the update left it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    const std::optional<CatalogueStamp> after = tav::project::catalogueStamp(m_copy);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->size, before->size);
    EXPECT_EQ(after->modified, before->modified);
    // The single UPDATE commits as one transaction and so moves the counter by one.
    EXPECT_EQ(after->changeCounter, before->changeCounter + 1);
    EXPECT_NE(after, before);
}

TEST_F(CatalogueStampTest, AFileTooShortForTheHeaderOrMissingHasNone) {
    const QString shortFile = m_folder.filePath(str("short.db"));
    QFile file(shortFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These 15 bytes start like a real SQLite file but end long before its 100-byte header does,
    // so there is no counter to read.
    file.write("SQLite format 3");
    file.close();
    EXPECT_EQ(tav::project::catalogueStamp(shortFile), std::nullopt);
    EXPECT_EQ(tav::project::catalogueStamp(m_folder.filePath(str("none.db"))), std::nullopt);
}

struct StoredHash {
    const char* name;
    std::function<void(std::optional<CatalogueStamp>&)> stamp;  // the stored one, from the file's
    // When set, the test passes an empty string as the stored hash, whatever the stamp says.
    bool storedHashEmpty;
    bool hashed;  // the file is hashed anew
};

void PrintTo(const StoredHash& c, std::ostream* os) {
    *os << c.name;
}

// Each part of the stamp is altered alone, so leaving any one of them out of the comparison fails
// a case. The last case has a matching stamp but no stored hash, and there the file has to be
// hashed all the same.
const StoredHash kStoredHashes[] = {
    {"SameStamp", [](std::optional<CatalogueStamp>&) {}, false, false},
    {"OtherSize", [](std::optional<CatalogueStamp>& s) { s->size += 1; }, false, true},
    {"OtherTime",
     [](std::optional<CatalogueStamp>& s) { s->modified = str("2020-01-01T00:00:00.000Z"); }, false,
     true},
    {"OtherChangeCounter", [](std::optional<CatalogueStamp>& s) { s->changeCounter += 1; }, false,
     true},
    {"NoStamp", [](std::optional<CatalogueStamp>& s) { s.reset(); }, false, true},
    {"SameStampNoHash", [](std::optional<CatalogueStamp>&) {}, true, true},
};

// The base fixture is a plain test without parameters, so the parameter comes in through
// WithParamInterface instead of TestWithParam.
class CurrentCatalogueHash : public CatalogueStampTest,
                             public ::testing::WithParamInterface<StoredHash> {};

// The stored hash is a made-up one: where it comes back, the file was not read.
TEST_P(CurrentCatalogueHash, IsTheStoredOneOnlyForTheStampedFile) {
    std::optional<CatalogueStamp> stamp = tav::project::catalogueStamp(m_copy);
    ASSERT_TRUE(stamp.has_value());
    GetParam().stamp(stamp);
    const QString stored = GetParam().storedHashEmpty ? QString() : QString(64, u'0');
    const QString current = tav::project::currentCatalogueSha256(m_copy, stored, stamp);
    EXPECT_EQ(current, GetParam().hashed ? tav::project::catalogueSha256(m_copy) : stored);
    // 256 bits are 64 hex digits. This also catches an empty stored hash being handed back.
    EXPECT_EQ(current.size(), 64);
}

INSTANTIATE_TEST_SUITE_P(Table, CurrentCatalogueHash, ::testing::ValuesIn(kStoredHashes),
                         tav::test::CaseName());

TEST(CatalogueSha256Test, IsTheDigestOfAFileOfManyReadsAndStampedBeforeIt) {
    QTemporaryDir folder;
    const QString path = folder.filePath(str("large.db"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray block(1000, 'a');
    for (int i = 0; i < 3000; ++i) file.write(block);  // 3,000,000 bytes: several reads
    file.close();
    EXPECT_EQ(tav::project::catalogueSha256(path),
              str("2a152c894398719c0570f83fac34ac03a0f6e8e474b995c2403aa5434f7b9dd4"));
    Project project;
    // Fills the hash and the stamp together; currentCatalogueSha256 needs the pair to decide later
    // whether the hash still holds.
    tav::project::stampCatalogue(project, path);
    EXPECT_EQ(project.catalogue, tav::project::catalogueSha256(path));
    EXPECT_EQ(project.catalogueFile, tav::project::catalogueStamp(path));
}

// ---- A project made under one regional format and opened under another ----

struct Crossing {
    const char* name;
    QLocale made;
    const char* decimal;  // as the user who made it types it
    QLocale opened;
};

void PrintTo(const Crossing& c, std::ostream* os) {
    *os << c.name;
}

struct Priced {
    // One entry per item in project order, empty where the item has no price of its own to add,
    // such as the spare with its text.
    QList<std::optional<tav::Currency>> unitPrices;
    tav::Currency total;
};

// Runs and prints in whatever locale is the default at the time, so the caller sets that first.
// The recomputed items are handed out only when a list is given.
Priced pricesOf(const Project& project, DatabaseSession& database,
                QList<RecomputedItem>* recomputedItems = nullptr) {
    Priced priced;
    QList<RecomputedItem> items;
    for (const ProjectItem& item : project.items) {
        items.append(tav::project::recomputeItem(item, project, database, kNow));
        priced.unitPrices.append(tav::project::unitPrice(item, items.constLast()));
    }
    priced.total = tav::project::projectTotal(project, items);
    if (recomputedItems)
        *recomputedItems = items;
    return priced;
}

class ProjectAcrossRegions : public ::testing::TestWithParam<Crossing> {};

TEST_P(ProjectAcrossRegions, GivesTheSameItemsMarksPricesAndTotal) {
    const Crossing& c = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(str("store.tavproj"));
    Project made;
    Priced asMade;
    {
        const tav::test::ScopedLocale locale(c.made);
        DatabaseSession database(sampleDatabase());
        made = projectOf(database, str(c.decimal));
        asMade = pricesOf(made, database);
        // Saved while the maker's locale is still in force, so anything written in that format
        // would show up when the file is read under the other one.
        tav::project::saveProject(path, made);
    }
    ASSERT_EQ(asMade.unitPrices.size(), 4);
    for (const int i : {0, 1, 2}) EXPECT_TRUE(asMade.unitPrices[i].has_value()) << i;
    // Keeps the later comparison from passing merely because both totals are zero.
    EXPECT_GT(asMade.total, tav::Currency());

    const tav::test::ScopedLocale locale(c.opened);
    const Project reopened = tav::project::readProject(path);
    ASSERT_EQ(reopened.items.size(), made.items.size());
    DatabaseSession database(sampleDatabase());
    QList<RecomputedItem> recomputed;
    const Priced asOpened = pricesOf(reopened, database, &recomputed);
    for (qsizetype i = 0; i < reopened.items.size(); ++i) {
        const ProjectItem& item = reopened.items[i];
        EXPECT_EQ(item.name, made.items[i].name);
        // Inputs and shown columns must be equal as stored, without conversion, which holds only
        // if the stored form does not depend on the locale.
        EXPECT_EQ(item.inputs, made.items[i].inputs) << i;
        EXPECT_EQ(item.model, made.items[i].model) << i;
        EXPECT_EQ(item.supply, made.items[i].supply) << i;
        EXPECT_EQ(item.shown, made.items[i].shown) << i;
        EXPECT_TRUE(recomputed[i].error.isEmpty()) << recomputed[i].error.toStdString();
        for (const auto& change : recomputed[i].changed)
            ADD_FAILURE() << item.name.toStdString() << ": " << change.column.toStdString()
                          << " was " << change.was.toString().toStdString() << ", now "
                          << change.now.toString().toStdString();
        // Optionals are compared, so the spare has to be without a price on both sides.
        EXPECT_EQ(asOpened.unitPrices[i], asMade.unitPrices[i]) << i;
    }
    EXPECT_EQ(asOpened.total, asMade.total);

    // The quotation prices every priced item, its sheets printed in the format it is opened in.
    const tav::Quotation quotation = tav::project::quotationOf(reopened, recomputed, kNow.date());
    EXPECT_EQ(quotation.pricedCount(), 3);
    EXPECT_EQ(quotation.total(), asMade.total);
    const QString price =
        quotation.sheets[1].record.text(tav::ReportRecord::indexOf(str("lblPrice")));
    // The printed text is read back strictly in the opening format, so a price still written in
    // the maker's format fails here.
    EXPECT_EQ(tav::strictCurrency(price, c.opened), *asMade.unitPrices[1]) << price.toStdString();
    // The duty handed to the screens reads in the format it is opened in.
    const tav::cli::Duty duty = tav::project::dutyOf(reopened.items[0]);
    // Made in English as "12.5" and opened in German, the capacity has to read "12,5"; the strict
    // reading gives 12.5 again.
    EXPECT_EQ(tav::strictNumber(duty.values.value(str("capacity")), c.opened), 12.5);
}

// All six ordered pairs of the three formats. German and French share the decimal comma, so their
// pairs differ in the grouping sign.
INSTANTIATE_TEST_SUITE_P(
    Table, ProjectAcrossRegions,
    ::testing::Values(
        Crossing{"EnglishOpenedInGerman", tav::test::english(), ".", tav::test::german()},
        Crossing{"GermanOpenedInEnglish", tav::test::german(), ",", tav::test::english()},
        Crossing{"EnglishOpenedInFrench", tav::test::english(), ".", french()},
        Crossing{"FrenchOpenedInGerman", french(), ",", tav::test::german()},
        Crossing{"GermanOpenedInFrench", tav::test::german(), ",", french()},
        Crossing{"FrenchOpenedInEnglish", french(), ",", tav::test::english()}),
    tav::test::CaseName());

// An own price goes back to the sheet as it is typed there: a number in the current regional
// format without grouping, any other text as it is; a discount likewise.
TEST(RecomputeTest, AnItemsOwnPriceAndDiscountReachTheSheetAsTyped) {
    // An empty project is enough here, since only the price and discount fields of the details are
    // checked.
    tav::project::Project project;
    tav::project::ProjectItem item;
    // "2475.50" becomes "2475,50" in German and not "2.475,50", while "on request" is no number
    // and passes through unchanged.
    const struct {
        const char* stored;
        QLocale locale;
        const char* typed;
    } cases[] = {
        {"2475", tav::test::english(), "2475"},
        {"2475.50", tav::test::english(), "2475.50"},
        {"2475.50", tav::test::german(), "2475,50"},
        {"on request", tav::test::german(), "on request"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        item.ownPrice = QString::fromLatin1(c.stored);
        const tav::ProjectDetails details = tav::project::detailsOf(item, project, c.locale);
        EXPECT_TRUE(details.OptNotShowPrice);
        EXPECT_EQ(details.TxtPrice, QString::fromLatin1(c.typed));
    }
    // The own price is cleared first so that the discount is checked without it.
    item.ownPrice.reset();
    item.discount = QStringLiteral("12.5");
    EXPECT_EQ(tav::project::detailsOf(item, project, tav::test::german()).txtDiscount,
              QStringLiteral("12,5"));
}

}  // namespace
