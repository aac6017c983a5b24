// The project file: what is saved reads back the same, in a stable order with unknown keys kept,
// and every bad file is refused with a message naming the file and the problem.

#include "Project.h"
#include "TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using tav::project::Project;
using tav::project::ProjectFileError;
using tav::project::ProjectItem;
using tav::test::str;

// The base of most tests here. The order test, the bad-file table and the raw replacements look
// for its texts literally, so a changed value has to be changed there too. It has one item of each
// path, one with a discount and one with an own price, and texts with quotes and umlauts that the
// JSON must carry unharmed.
Project sampleProject() {
    Project project;
    project.project = str("Cold store Nord");
    project.customer = str("Kühlhaus Müller GmbH");
    project.extra = str("Offer valid \"30 days\"");
    project.catalogue = str("ab12");
    // Size, time of change and change counter, saved as the three keys of "catalogue-file".
    project.catalogueFile = tav::project::CatalogueStamp{81920, str("2027-01-03T08:06:54.518Z"), 7};
    ProjectItem freezer;
    freezer.name = str("Freezer room 1");
    freezer.quantity = 2;
    freezer.path = str("evaporator");
    // In memory the inputs are texts, switches included: "1" and "0" here become true and false in
    // the file and return as "1" and "0".
    freezer.inputs = {{str("capacity"), str("12.5")},
                      {str("evaporating"), str("-25")},
                      {str("drain-tray"), str("1")},
                      {str("klixon"), str("0")}};
    freezer.model = str("TAV1-045-1-34");
    freezer.supply = str("3Ph-400V-50Hz");
    freezer.discount = str("12.5");
    // The null has to survive saving: a column shown without a value is not the same as a column
    // that is absent.
    freezer.shown = QJsonObject{{str("Model"), str("TAV1-045-1-34")},
                                {str("lbldef"), QJsonValue(QJsonValue::Null)}};
    ProjectItem roof;
    roof.name = str("Roof");
    roof.path = str("condenser");
    roof.inputs = {{str("model"), str("TRO-714-3")}};
    roof.model = str("TRO-714-3");
    roof.supply = str("3Ph-400V-50Hz");
    roof.ownPrice = str("on request");
    project.items = {freezer, roof};
    return project;
}

// Compares field by field, so that a failure names the field. A field added to ProjectItem goes
// unchecked until it gets a line here.
void expectSameItem(const ProjectItem& a, const ProjectItem& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.quantity, b.quantity);
    EXPECT_EQ(a.path, b.path);
    EXPECT_EQ(a.inputs, b.inputs);
    EXPECT_EQ(a.model, b.model);
    EXPECT_EQ(a.supply, b.supply);
    EXPECT_EQ(a.discount, b.discount);
    EXPECT_EQ(a.ownPrice, b.ownPrice);
    EXPECT_EQ(a.shown, b.shown);
    EXPECT_EQ(a.extraKeys, b.extraKeys);
}

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString write(const QString& name, const QByteArray& bytes) const {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        // An EXPECT, because the ASSERT macros return without a value and do not compile in a
        // function that returns one. The file is closed when the QFile goes out of scope, so its
        // bytes are on disk before the path is used.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_folder;
};

TEST_F(ProjectFileTest, SavedProjectReadsBackTheSame) {
    const Project saved = sampleProject();
    const QString path = m_folder.filePath(str("store.tavproj"));
    tav::project::saveProject(path, saved);
    const Project read = tav::project::readProject(path);
    EXPECT_EQ(read.project, saved.project);
    EXPECT_EQ(read.customer, saved.customer);
    EXPECT_EQ(read.extra, saved.extra);
    EXPECT_EQ(read.catalogue, saved.catalogue);
    EXPECT_EQ(read.catalogueFile, saved.catalogueFile);
    // Stops here on a wrong count, since the loop below indexes two items.
    ASSERT_EQ(read.items.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) expectSameItem(read.items[i], saved.items[i]);
    // Saving what was read gives the same bytes: two versions compare line by line.
    EXPECT_EQ(tav::project::projectJson(read), tav::project::projectJson(saved));
}

TEST_F(ProjectFileTest, KeysComeInAFixedOrderOneALine) {
    // Checks the text itself, because a parsed QJsonObject sorts its keys and would hide the
    // order.
    const QByteArray json = tav::project::projectJson(sampleProject());
    // Some keys occur in both items, so what counts is the first match after the previous one. The
    // list also fixes the form of values: switches as true and false, numbers typed by the user as
    // texts, an absent own price as null.
    const QList<QByteArray> order{"\"format\": \"tav-project\"",
                                  "\"version\": 2",
                                  "\"project\"",
                                  "\"customer\"",
                                  "\"extra\"",
                                  "\"catalogue\"",
                                  "\"catalogue-file\"",
                                  "\"size\": 81920",
                                  "\"modified\": \"2027-01-03T08:06:54.518Z\"",
                                  "\"change-counter\": 7",
                                  "\"items\"",
                                  "\"name\": \"Freezer room 1\"",
                                  "\"quantity\": 2",
                                  "\"path\": \"evaporator\"",
                                  "\"capacity\": \"12.5\"",
                                  "\"evaporating\"",
                                  "\"drain-tray\": true",
                                  "\"klixon\": false",
                                  "\"model\": \"TAV1-045-1-34\"",
                                  "\"supply\"",
                                  "\"discount\": \"12.5\"",
                                  "\"own-price\": null",
                                  "\"Model\"",
                                  "\"lbldef\": null"};
    qsizetype from = 0;
    for (const QByteArray& key : order) {
        // Gives -1 when the key is missing or stands only before the previous one; both fail the
        // next check.
        const qsizetype at = json.indexOf(key, from);
        EXPECT_GE(at, from) << key.constData() << " out of order in\n" << json.constData();
        // After a miss the search place stays where it was instead of falling to -1, so the
        // remaining keys are still checked in order.
        from = std::max(from, at);
    }
    // Pins the layout: four spaces a level and a line for each key, which keeps line-by-line
    // comparison of two files useful.
    EXPECT_TRUE(json.contains("\n    \"items\": [\n        {\n            \"name\""))
        << json.constData();
    EXPECT_TRUE(json.contains(str("Kühlhaus Müller GmbH").toUtf8()));  // UTF-8, not escaped
}

// Files written before the stamp was kept hold the hash alone; they read without one and are
// saved as they were.
TEST_F(ProjectFileTest, AFileWithoutTheCatalogueStampReadsWithNone) {
    Project saved = sampleProject();
    saved.catalogueFile.reset();
    const QByteArray bytes = tav::project::projectJson(saved);
    // The key is left out altogether, not written as null.
    EXPECT_FALSE(bytes.contains("catalogue-file")) << bytes.constData();
    const Project read = tav::project::projectFromJson(bytes, str("old.tavproj"));
    EXPECT_EQ(read.catalogue, str("ab12"));
    EXPECT_EQ(read.catalogueFile, std::nullopt);
    // The missing stamp must not turn up among the unknown keys either.
    EXPECT_TRUE(read.extraKeys.isEmpty());
    EXPECT_EQ(tav::project::projectJson(read), bytes);
}

TEST_F(ProjectFileTest, UnknownKeysOfALaterVersionAreKeptOnSave) {
    // The later version is imitated by adding one key at the top and one inside the first item,
    // since both places keep their own unknown keys.
    QJsonObject root = QJsonDocument::fromJson(tav::project::projectJson(sampleProject())).object();
    root.insert(str("zones"), QJsonArray{str("north"), str("south")});
    QJsonArray items = root[str("items")].toArray();
    QJsonObject first = items[0].toObject();
    first.insert(str("colour"), QJsonObject{{str("rgb"), str("#00ff00")}});
    // toArray() and toObject() give copies, so the changed item goes back into the list and the
    // list into the root; otherwise the file would lack the new key.
    items[0] = first;
    root[str("items")] = items;
    const QString path = write(str("later.tavproj"), QJsonDocument(root).toJson());

    const Project read = tav::project::readProject(path);
    const QString again = m_folder.filePath(str("again.tavproj"));
    tav::project::saveProject(again, read);
    // Reads the saved file as plain JSON, not with readProject(), so that the check does not
    // depend on the reader under test.
    const QJsonObject saved = QJsonDocument::fromJson([&] {
                                  QFile file(again);
                                  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
                                  return file.readAll();
                              }())
                                  .object();
    EXPECT_EQ(saved[str("zones")], root[str("zones")]);
    EXPECT_EQ(saved[str("items")][0][str("colour")], first[str("colour")]);
    // The key belongs to the first item and must not spread to the second.
    EXPECT_FALSE(saved[str("items")][1].toObject().contains(str("colour")));
}

TEST_F(ProjectFileTest, AFailedSaveNamesTheFileAndLeavesItAsItWas) {
    const QString path = write(str("kept.tavproj"), "old content");
    const QString inMissingFolder = m_folder.filePath(str("no/such/folder/p.tavproj"));
    try {
        // The folder does not exist, so no file can be created in it and the save has to throw.
        tav::project::saveProject(inMissingFolder, sampleProject());
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const ProjectFileError& error) {
        EXPECT_TRUE(error.text().contains(str("p.tavproj"))) << error.text().toStdString();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old content"));
}

// ---- The bad-file table ----

// A valid file with one change made by the case.
QByteArray validWith(const std::function<void(QJsonObject& root, QJsonObject& item)>& change) {
    // Goes through Qt's JSON classes, which sort the keys alphabetically; the reader therefore
    // gets the keys in another order than projectJson() writes them. Faults that these classes
    // cannot hold, such as a repeated key, are made by replaced() instead.
    QJsonObject root = QJsonDocument::fromJson(tav::project::projectJson(sampleProject())).object();
    QJsonArray items = root[str("items")].toArray();
    QJsonObject item = items[0].toObject();
    change(root, item);
    // The change works on a copy of the first item, which has to be put back. When the case
    // replaced the list itself, as MistypedItems does by setting it to 3, putting the item back
    // would undo the fault.
    if (root[str("items")] == items) {  // the change was not to the list itself
        items[0] = item;
        root[str("items")] = items;
    }
    return QJsonDocument(root).toJson();
}

// The sample as version 1 wrote it: the inputs as typed in the item's regional format.
QByteArray version1Sample() {
    // Written out by hand, since the program saves version 2. It differs in having decimal commas,
    // switches as "1" and "0", printed figures with grouping, and a "locale" that says how to read
    // them.
    return QByteArrayLiteral(R"({
    "format": "tav-project",
    "version": 1,
    "project": "Cold store Nord",
    "customer": "Kühlhaus Müller GmbH",
    "extra": "",
    "catalogue": "ab12",
    "items": [
        {
            "name": "Freezer room 1",
            "quantity": 2,
            "path": "evaporator",
            "inputs": {
                "capacity": "12,5",
                "evaporating": "-25,0",
                "drain-tray": "1",
                "klixon": "0"
            },
            "model": "TAV1-045-1-34",
            "supply": "3Ph-400V-50Hz",
            "discount": "12,5",
            "own-price": null,
            "shown": {
                "Model": "TAV1-045-1-34",
                "Capacity1": "7,65",
                "Etemp": "-25,0",
                "lblPrice": "2.475,00",
                "lbldef": null
            },
            "locale": "de_DE"
        }
    ]
}
)");
}

// The version-1 sample with one change made to its item.
std::function<QByteArray()> version1With(std::function<void(QJsonObject& item)> change) {
    // Returns a function instead of the bytes, so that the file is made when its case runs and not
    // while the table is set up. The change is captured by copy because the table outlives this
    // call.
    return [change] {
        QJsonObject root = QJsonDocument::fromJson(version1Sample()).object();
        QJsonArray items = root[str("items")].toArray();
        QJsonObject item = items[0].toObject();
        change(item);
        items[0] = item;
        root[str("items")] = items;
        return QJsonDocument(root).toJson();
    };
}

// The sample's file with a part of its text replaced.
std::function<QByteArray()> replaced(const char* from, const QByteArray& to) {
    // Works on the bytes, which allows a NUL, a repeated key or half a surrogate pair. The pointer
    // is captured as it is, so the searched text has to be a literal or otherwise outlive the
    // table.
    return [from, to] {
        QByteArray bytes = tav::project::projectJson(sampleProject());
        // Guards against a sample that no longer holds the text: the replacement would do nothing
        // and the case would test a valid file.
        EXPECT_TRUE(bytes.contains(from)) << from;
        // Replaces every occurrence, not just the first: "supply": "3Ph stands in both items, and
        // the message is expected to name item 1.
        return bytes.replace(from, to);
    };
}

struct BadFile {
    const char* name;
    // Called inside the test, so a failed expectation in it is reported for the right case.
    std::function<QByteArray()> content;
    const char* problem;  // a part of the message
};

void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

// Wraps a change for the table, to be applied by validWith() when the case runs.
std::function<QByteArray()> edited(std::function<void(QJsonObject&, QJsonObject&)> change) {
    return [change] { return validWith(change); };
}

// The sample with one field of its catalogue stamp set to the value.
std::function<QByteArray()> stampWith(const char* key, const QJsonValue& value) {
    // An undefined value removes the key, which gives the cases where a field is missing; any
    // other value replaces the field. The stamp is a copy and has to be stored back.
    return edited([key, value](QJsonObject& root, QJsonObject&) {
        QJsonObject stamp = root[str("catalogue-file")].toObject();
        if (value.isUndefined())
            stamp.remove(str(key));
        else
            stamp[str(key)] = value;
        root[str("catalogue-file")] = stamp;
    });
}

// The messages count items from 1 and add the item's name in brackets, but leave it out where the
// name itself is at fault, as in MistypedName. The quantity is tried just outside its range, at 0
// and 100000, and with a fraction, a text and a number near the 32-bit limit.
const BadFile kBadFiles[] = {
    {"NotJson", [] { return QByteArray("{\n  \"format\": \"tav-project\",\n  oops\n}"); },
     "it is no JSON (unterminated object at line 3, column 4)"},
    {"EmptyFile", [] { return QByteArray(); }, "it is empty"},
    {"OnlyBlankLines", [] { return QByteArray(" \n\r\n\t\n"); }, "it is empty"},
    {"JsonList", [] { return QByteArray("[1, 2]"); }, "the JSON is no object"},
    {"AnotherFormat",
     edited([](QJsonObject& root, QJsonObject&) { root[str("format")] = str("tav-quotation"); }),
     "it is no project file (\"format\" is \"tav-quotation\", not \"tav-project\")"},
    {"NoFormat", edited([](QJsonObject& root, QJsonObject&) { root.remove(str("format")); }),
     "it is no project file (it has no \"format\")"},
    {"NewerVersion", edited([](QJsonObject& root, QJsonObject&) { root[str("version")] = 3; }),
     "newer version of the program (project file version 3; this version reads version 2)"},
    {"VersionText",
     edited([](QJsonObject& root, QJsonObject&) { root[str("version")] = str("1"); }),
     "\"version\" must be a whole number of at least 1, not a text"},
    {"MissingCustomer",
     edited([](QJsonObject& root, QJsonObject&) { root.remove(str("customer")); }),
     "\"customer\" is missing"},
    {"StampNoObject",
     edited([](QJsonObject& root, QJsonObject&) { root[str("catalogue-file")] = str("81920"); }),
     "\"catalogue-file\" must be an object, not a text"},
    {"StampSizeMissing", stampWith("size", QJsonValue::Undefined),
     "\"catalogue-file/size\" is missing"},
    {"StampSizeText", stampWith("size", str("81920")),
     "\"catalogue-file/size\" must be a whole number from 0, not a text"},
    {"StampSizeNegative", stampWith("size", -1),
     "\"catalogue-file/size\" must be a whole number from 0, not -1"},
    {"StampCounterFraction", stampWith("change-counter", 2.5),
     "\"catalogue-file/change-counter\" must be a whole number from 0, not 2.5"},
    {"StampTimeNumber", stampWith("modified", 1767427614),
     "\"catalogue-file/modified\" must be a text, not a number"},
    {"MistypedItems", edited([](QJsonObject& root, QJsonObject&) { root[str("items")] = 3; }),
     "\"items\" must be a list, not a number"},
    {"MissingModel", edited([](QJsonObject&, QJsonObject& item) { item.remove(str("model")); }),
     "\"model\" of item 1 (\"Freezer room 1\") is missing"},
    {"MistypedName", edited([](QJsonObject&, QJsonObject& item) { item[str("name")] = true; }),
     "\"name\" of item 1 must be a text, not true or false"},
    {"QuantityZero", edited([](QJsonObject&, QJsonObject& item) { item[str("quantity")] = 0; }),
     "\"quantity\" of item 1 (\"Freezer room 1\") must be a whole number from 1 to 99,999, not 0"},
    {"QuantityAboveTheLimit",
     edited([](QJsonObject&, QJsonObject& item) { item[str("quantity")] = 100000; }),
     "\"quantity\" of item 1 (\"Freezer room 1\") must be a whole number from 1 to 99,999, not "
     "100000"},
    {"QuantityBeyondAWholeNumber",
     edited([](QJsonObject&, QJsonObject& item) { item[str("quantity")] = 2147483647.0; }),
     "must be a whole number from 1 to 99,999, not 2147483647"},
    {"QuantityText",
     edited([](QJsonObject&, QJsonObject& item) { item[str("quantity")] = str("abc"); }),
     "must be a whole number from 1 to 99,999, not \"abc\""},
    {"QuantityFraction",
     edited([](QJsonObject&, QJsonObject& item) { item[str("quantity")] = 1.5; }),
     "must be a whole number from 1 to 99,999, not 1.5"},
    {"QuantityNegative",
     edited([](QJsonObject&, QJsonObject& item) { item[str("quantity")] = -3; }), "not -3"},
    {"UnknownPath",
     edited([](QJsonObject&, QJsonObject& item) { item[str("path")] = str("chiller"); }),
     "\"path\" of item 1 (\"Freezer room 1\") must be \"evaporator\" or \"condenser\", not "
     "\"chiller\""},
    {"InputOfTheOtherPath", edited([](QJsonObject&, QJsonObject& item) {
         // Which inputs are allowed depends on the item's path: item 1 is an evaporator, so
         // "ambient" is refused instead of being kept as an unknown key.
         QJsonObject inputs = item[str("inputs")].toObject();
         inputs[str("ambient")] = str("35");
         item[str("inputs")] = inputs;
     }),
     "\"inputs/ambient\" of item 1 (\"Freezer room 1\") is no input of the evaporator path"},
    {"InputAsNumber", edited([](QJsonObject&, QJsonObject& item) {
         // Even a well-formed number is refused here: typed inputs are stored as texts.
         QJsonObject inputs = item[str("inputs")].toObject();
         inputs[str("capacity")] = 12.5;
         item[str("inputs")] = inputs;
     }),
     "\"inputs/capacity\" of item 1 (\"Freezer room 1\") must be a text, not a number"},
    {"SwitchAsText", edited([](QJsonObject&, QJsonObject& item) {
         // In version 2 a switch is a JSON boolean. The "1" that version 1 used is no longer
         // taken, although it is still the form in memory.
         QJsonObject inputs = item[str("inputs")].toObject();
         inputs[str("klixon")] = str("1");
         item[str("inputs")] = inputs;
     }),
     "\"inputs/klixon\" of item 1 (\"Freezer room 1\") must be true or false, not a text"},
    {"NumberInRegionalForm", edited([](QJsonObject&, QJsonObject& item) {
         // The decimal comma is refused, not converted: version 2 has no "locale" that would say
         // how to read it.
         QJsonObject inputs = item[str("inputs")].toObject();
         inputs[str("capacity")] = str("12,5");
         item[str("inputs")] = inputs;
     }),
     "\"inputs/capacity\" of item 1 (\"Freezer room 1\") must be a number in the \".\" form such "
     "as \"12.5\", not \"12,5\""},
    {"NumberGrouped", edited([](QJsonObject&, QJsonObject& item) {
         // Grouping is refused as well, since "1,000" is one thousand in one regional format and
         // one in another.
         QJsonObject inputs = item[str("inputs")].toObject();
         inputs[str("evaporating")] = str("1,000");
         item[str("inputs")] = inputs;
     }),
     "\"inputs/evaporating\" of item 1 (\"Freezer room 1\") must be a number in the \".\" form"},
    {"DiscountInRegionalForm",
     edited([](QJsonObject&, QJsonObject& item) { item[str("discount")] = str("12,5"); }),
     "\"discount\" of item 1 (\"Freezer room 1\") must be a number in the \".\" form such as "
     "\"12.5\", not \"12,5\""},
    {"DiscountNumber", edited([](QJsonObject&, QJsonObject& item) { item[str("discount")] = 10; }),
     "\"discount\" of item 1 (\"Freezer room 1\") must be a text or null, not a number"},
    {"ShownColumnNumber", edited([](QJsonObject&, QJsonObject& item) {
         // Columns are held as they were shown, so a bare number is refused; null stands for no
         // value.
         item[str("shown")] = QJsonObject{{str("Capacity1"), 12.5}};
     }),
     "\"shown/Capacity1\" of item 1 (\"Freezer room 1\") must be a text or null"},
    // Version 1: the inputs as typed, in the item's regional format.
    {"Version1SwitchNotOneOrZero", version1With([](QJsonObject& item) {
         // Version 1 kept switches as texts, and just "1" and "0" count; "yes" is not taken for
         // either.
         QJsonObject inputs = item[str("inputs")].toObject();
         inputs[str("klixon")] = str("yes");
         item[str("inputs")] = inputs;
     }),
     "is a switch: it must be \"1\" or \"0\", not \"yes\""},
    {"Version1UnknownRegionalFormat",
     version1With([](QJsonObject& item) { item[str("locale")] = str("German"); }),
     "\"locale\" of item 1 (\"Freezer room 1\") must name a regional format such as "
     "\"en_US\" or \"de_DE\", not \"German\""},
    {"Version1RegionalFormatNumber",
     version1With([](QJsonObject& item) { item[str("locale")] = 49; }),
     "\"locale\" of item 1 (\"Freezer room 1\") must be a text, not a number"},
    {"Version1QuantityAboveTheLimit",
     version1With([](QJsonObject& item) { item[str("quantity")] = 123456; }),
     "must be a whole number from 1 to 99,999, not 123456"},
    // What the JSON reader lets pass, found on the raw text.
    {"RawNulInAName",
     replaced("\"name\": \"Freezer room 1\"",
              QByteArray("\"name\": \"Freezer") + '\0' + QByteArray(" room 1\"")),
     "\"name\" of item 1 holds a NUL character"},
    {"EscapedNulInTheCustomer", replaced("\"customer\": \"", "\"customer\": \"\\u0000"),
     "\"customer\" holds a NUL character"},
    {"LoneHighSurrogateInAShownColumn",
     replaced("\"Model\": \"TAV1-045-1-34\"", "\"Model\": \"TAV1\\ud800-045\""),
     "\"shown/Model\" of item 1 (\"Freezer room 1\") holds an unpaired surrogate (\\ud800)"},
    {"HighSurrogateBeforeAnotherEscape",
     replaced("\"supply\": \"3Ph", "\"supply\": \"\\uD83D\\u0041 3Ph"),
     "\"supply\" of item 1 (\"Freezer room 1\") holds an unpaired surrogate (\\ud83d)"},
    {"LoneLowSurrogateInTheSecondItemsName",
     replaced("\"name\": \"Roof\"", "\"name\": \"Ro\\udc00of\""),
     "\"name\" of item 2 holds an unpaired surrogate (\\udc00)"},
    {"RepeatedQuantity",
     replaced("\"quantity\": 2,", "\"quantity\": 2,\n            \"quantity\": 20000,"),
     "\"quantity\" of item 1 (\"Freezer room 1\") is given twice"},
    {"RepeatedInput",
     replaced("\"capacity\": \"12.5\",", "\"capacity\": \"12.5\", \"capacity\": \"125\","),
     "\"inputs/capacity\" of item 1 (\"Freezer room 1\") is given twice"},
    {"RepeatedTopKey",
     replaced("\"customer\":", "\"customer\": \"Someone else\",\n    \"customer\":"),
     "\"customer\" is given twice"},
    {"RepeatedKeySpelledWithAnEscape",
     replaced("\"path\": \"condenser\",",
              "\"path\": \"condenser\", \"p\\u0061th\": \"evaporator\","),
     "\"path\" of item 2 (\"Roof\") is given twice"},
};

class BadProjectFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadProjectFile, IsRefusedNamingTheFileAndTheProblem) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The space in the name shows that the path appears in the message as it is.
    const QString path = folder.filePath(str("bad store.tavproj"));
    {
        // The inner block closes the file before it is read; bytes still in the buffer would
        // otherwise be missing.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content());
    }
    try {
        tav::project::readProject(path);
        // Reached only if nothing was thrown; a bad file that reads quietly is a failure too.
        ADD_FAILURE() << "read without complaint";
    } catch (const ProjectFileError& error) {
        const QString text = error.text();
        // The start is compared with the whole path, the reason below only as a part, so a case
        // can give just the telling piece of a long message.
        EXPECT_TRUE(text.startsWith(str("The project file ") + path + str(" cannot be opened: ")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(str(GetParam().problem))) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadProjectFile, ::testing::ValuesIn(kBadFiles),
                         tav::test::CaseName());

// Files that are refused before their content is looked at.
struct UnreadableCase {
    const char* name;
    std::function<QString(const QTemporaryDir&)> make;  // returns the path to read
    // A part of the message, as in the table above.
    const char* problem;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

// The kind and size of the file have to be looked at before its content: /dev/zero never ends, so
// a reader that simply read on would not come back. The paths and the permission case assume a
// Unix system.
const UnreadableCase kUnreadable[] = {
    {"MissingFile", [](const QTemporaryDir& d) { return d.filePath(str("none.tavproj")); },
     "there is no such file"},
    {"Folder", [](const QTemporaryDir& d) { return d.path(); },
     "it is a folder, not a project file"},
    {"Device", [](const QTemporaryDir&) { return str("/dev/zero"); }, "it is no regular file"},
    {"HundredMegabytes",
     [](const QTemporaryDir& d) {
         // A sparse file: its size is looked at before anything is read.
         QFile file(d.filePath(str("huge.tavproj")));
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         // The text starts like a project file, so the refusal comes from the size and not from a
         // wrong beginning.
         file.write("{\"format\": \"tav-project\", \"items\": [");
         // 100 x 1024 x 1024 = 104857600 bytes, the number the message gives.
         EXPECT_TRUE(file.resize(100LL * 1024 * 1024));
         return file.fileName();
     },
     "it holds 104857600 bytes; a project file holds at most 16777216 bytes (16 MiB)"},
    {"OneByteOverTheLimit",
     [](const QTemporaryDir& d) {
         QFile file(d.filePath(str("over.tavproj")));
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         // 16 x 1024 x 1024 = 16777216 is the limit, so this file of 16777217 bytes is the
         // smallest that is refused for its size.
         EXPECT_TRUE(file.resize(16LL * 1024 * 1024 + 1));
         return file.fileName();
     },
     "it holds 16777217 bytes; a project file holds at most 16777216 bytes (16 MiB)"},
    {"NoReadPermission",
     [](const QTemporaryDir& d) {
         const QString path = d.filePath(str("secret.tavproj"));
         QFile file(path);
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         // The content is valid, which leaves the permission as the one reason to refuse.
         file.write(tav::project::projectJson(sampleProject()));
         file.close();
         // The owner keeps the right to write but not to read, so opening the file for reading
         // fails with the system's own message.
         file.setPermissions(QFileDevice::WriteOwner);
         return path;
     },
     "Permission denied"},
};

class UnreadableProjectFile : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableProjectFile, IsRefusedNamingTheFileAndTheProblem) {
    // The superuser is not held back by permission bits, so the file would be read and the case
    // would fail. The string_view compares the characters; comparing the two pointers would not.
    if (std::string_view(GetParam().name) == "NoReadPermission" && ::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads any file";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The file lives in the test's folder, which stays until the end of the test and then takes
    // even the 100 MiB file with it.
    const QString path = GetParam().make(folder);
    try {
        tav::project::readProject(path);
        ADD_FAILURE() << "read without complaint";
    } catch (const ProjectFileError& error) {
        const QString text = error.text();
        // The path may stand anywhere in the message here.
        EXPECT_TRUE(text.contains(path)) << text.toStdString();
        EXPECT_TRUE(text.contains(str(GetParam().problem))) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableProjectFile, ::testing::ValuesIn(kUnreadable),
                         tav::test::CaseName());

// ---- Version 1: each value read in the regional format it was written in, saved as version 2 ----

struct Version1Case {
    const char* name;
    const char* locale;  // the item's "locale"; nullptr: none, read in the current format
    QLocale current;     // the regional format of the user who opens it
    // This and the fields below are texts as a user of that regional format would have typed or
    // seen them; the expected results are the same for all rows.
    const char* capacity;
    const char* evaporating;
    const char* discount;
    const char* price;
    const char* capacityShown;
};

void PrintTo(const Version1Case& c, std::ostream* os) {
    *os << c.name;
}

// In the first three rows the item's format differs from the current one, so a reader that used
// the current format would fail. French groups thousands with a narrow no-break space, U+202F. The
// last row has no format of its own and depends on the current one.
const Version1Case kVersion1Cases[] = {
    {"GermanOpenedInEnglish", "de_DE", tav::test::english(), "12,5", "-25,0", "12,5", "2.475,00",
     "7,65"},
    {"EnglishOpenedInGerman", "en_US", tav::test::german(), "12.5", "-25.0", "12.5", "2,475.00",
     "7.65"},
    {"FrenchOpenedInEnglish", "fr_FR", tav::test::english(), "12,5", "-25,0", "12,5",
     "2\u202F475,00", "7,65"},
    {"WithoutLocaleReadInTheCurrentGerman", nullptr, tav::test::german(), "12,5", "-25,0", "12,5",
     "2.475,00", "7,65"},
};

class Version1File : public ::testing::TestWithParam<Version1Case> {};

TEST_P(Version1File, IsReadInItsRegionalFormatAndSavedAsVersion2) {
    const Version1Case& c = GetParam();
    // Set before the file is read: an item without a "locale" is read in this format.
    const tav::test::ScopedLocale current(c.current);
    QJsonObject root = QJsonDocument::fromJson(version1Sample()).object();
    QJsonArray items = root[str("items")].toArray();
    QJsonObject item = items[0].toObject();
    // Replaces the whole input object of the sample; the switches are the same in every regional
    // format.
    item[str("inputs")] = QJsonObject{{str("capacity"), str(c.capacity)},
                                      {str("evaporating"), str(c.evaporating)},
                                      {str("drain-tray"), str("1")},
                                      {str("klixon"), str("0")}};
    item[str("discount")] = str(c.discount);
    // Changes the figures and leaves "Model" and "lbldef" of the sample, which are checked below
    // as a text and a null.
    QJsonObject shown = item[str("shown")].toObject();
    shown[str("lblPrice")] = str(c.price);
    shown[str("Capacity1")] = str(c.capacityShown);
    shown[str("Etemp")] = str(c.evaporating);
    item[str("shown")] = shown;
    if (c.locale)
        item[str("locale")] = str(c.locale);
    else
        item.remove(str("locale"));
    items[0] = item;
    root[str("items")] = items;

    const Project read = tav::project::projectFromJson(QJsonDocument(root).toJson(), str("old"));
    ASSERT_EQ(read.items.size(), 1);
    const ProjectItem& freezer = read.items[0];
    // From "12,5" or "12.5", depending on the row.
    EXPECT_EQ(freezer.inputs.value(str("capacity")), str("12.5"));
    // The digits stay as typed: "-25,0" becomes "-25.0" and is not shortened to "-25".
    EXPECT_EQ(freezer.inputs.value(str("evaporating")), str("-25.0"));
    EXPECT_EQ(freezer.inputs.value(str("drain-tray")), str("1"));
    EXPECT_EQ(freezer.inputs.value(str("klixon")), str("0"));
    EXPECT_EQ(freezer.discount, str("12.5"));
    // The grouping goes and the cents stay: "2.475,00", "2,475.00" and the French form all become
    // "2475.00".
    EXPECT_EQ(freezer.shown[str("lblPrice")], str("2475.00"));
    EXPECT_EQ(freezer.shown[str("Capacity1")], str("7.65"));
    EXPECT_EQ(freezer.shown[str("Etemp")], str("-25.0"));
    EXPECT_EQ(freezer.shown[str("Model")], str("TAV1-045-1-34"));  // a text stays as printed
    EXPECT_EQ(freezer.shown[str("lbldef")], QJsonValue(QJsonValue::Null));
    // The "locale" is used up by the conversion. Kept as an unknown key, it would be saved again
    // next to numbers that are no longer in its form.
    EXPECT_TRUE(freezer.extraKeys.isEmpty());

    const QByteArray saved = tav::project::projectJson(read);
    EXPECT_TRUE(saved.contains("\"version\": 2,")) << saved.constData();
    EXPECT_TRUE(saved.contains("\"capacity\": \"12.5\",")) << saved.constData();
    // The switch read as the text "1" is saved as a JSON boolean, the version 2 form.
    EXPECT_TRUE(saved.contains("\"drain-tray\": true,")) << saved.constData();
    EXPECT_TRUE(saved.contains("\"lblPrice\": \"2475.00\"")) << saved.constData();
    EXPECT_FALSE(saved.contains("\"locale\"")) << saved.constData();
    // Version 2 reads back the same, in any regional format.
    const tav::test::ScopedLocale other(tav::test::german());
    expectSameItem(tav::project::projectFromJson(saved, str("new")).items.at(0), freezer);
}

INSTANTIATE_TEST_SUITE_P(Table, Version1File, ::testing::ValuesIn(kVersion1Cases),
                         tav::test::CaseName());

// A file cut anywhere, or with any one byte replaced by a brace or quote, is read or refused
// with a message: the raw checks never hang or read past the end.
TEST_F(ProjectFileTest, EveryCutOrDamagedFileIsReadOrRefused) {
    // Works on valid bytes in memory, so the many variants need no files.
    const QByteArray whole = tav::project::projectJson(sampleProject());
    int refused = 0;
    // Counts the refusals. A ProjectFileError with the usual start is accepted; any other
    // exception leaves the lambda and fails the test.
    const auto read = [&refused](const QByteArray& bytes) {
        try {
            tav::project::projectFromJson(bytes, str("damaged"));
        } catch (const ProjectFileError& error) {
            EXPECT_TRUE(
                error.text().startsWith(str("The project file damaged cannot be opened: ")));
            ++refused;
        }
    };
    // The position of the last brace is taken from the end of the file, so the ending has to be
    // exactly a brace and a line feed.
    ASSERT_TRUE(whole.endsWith("}\n"));
    const qsizetype lastBrace = whole.size() - 2;
    // Tries the lengths from 0 up to the brace's position, which is the file without brace and
    // line feed. With 100 bytes the brace is at 98, and the lengths 0 to 98 give 99 refusals, the
    // lastBrace + 1 expected below.
    for (qsizetype size = 0; size <= lastBrace; ++size) read(whole.left(size));
    EXPECT_EQ(refused, lastBrace + 1) << "every file cut before its last brace is refused";
    // Takes every seventh position, which keeps the number of runs down. The outcome is not
    // counted, since a changed letter inside a text can leave the file valid.
    for (qsizetype at = 0; at < whole.size(); at += 7)
        for (const char c : {'{', '}', '[', '"', '\\', '\0'}) {
            QByteArray damaged = whole;
            damaged[at] = c;
            read(damaged);
        }
}

TEST_F(ProjectFileTest, AnEscapedSurrogatePairIsOneCharacter) {
    QByteArray bytes = tav::project::projectJson(sampleProject());
    // The doubled backslashes put the escapes themselves into the file. Together they form
    // U+1F600, while either half alone is refused, as the bad-file table shows.
    bytes.replace("\"name\": \"Roof\"", "\"name\": \"Roof \\ud83d\\ude00\"");
    const Project read = tav::project::projectFromJson(bytes, str("pair"));
    EXPECT_EQ(read.items.at(1).name, str("Roof \U0001F600"));
}

}  // namespace

namespace {

using tav::Language;

// The document language under "language": absent in a project that has none (older files are
// written as they were read), the code of the one set otherwise, and read back as it was.
struct LanguageKeyCase {
    const char* name;
    std::optional<Language> language;
    // Without indentation and comma; the test adds both.
    const char* line;  // the line the file holds; nullptr for none
};

void PrintTo(const LanguageKeyCase& c, std::ostream* out) {
    *out << c.name;
}

class LanguageKey : public ::testing::TestWithParam<LanguageKeyCase> {};

// Besides the written line this checks the way back: the language returns as it was set, and
// saving once more gives the same bytes.
TEST_P(LanguageKey, IsWrittenOnlyWhenSetAndReadsBack) {
    const LanguageKeyCase& c = GetParam();
    Project project = sampleProject();
    project.language = c.language;
    // The line is searched with its line breaks, four spaces and comma, which places the key at
    // the top level on a line of its own, with another key after it.
    const QByteArray json = tav::project::projectJson(project);
    if (c.line)
        EXPECT_TRUE(json.contains(QByteArray(QByteArray("\n    ") + c.line + ",\n")))
            << json.constData();
    else
        EXPECT_FALSE(json.contains("\"language\"")) << json.constData();
    const Project read = tav::project::projectFromJson(json, str("language.tavproj"));
    EXPECT_EQ(read.language, c.language);
    // The key is known to the reader and must not be kept a second time among the unknown ones,
    // where it would be saved twice.
    EXPECT_TRUE(read.extraKeys.isEmpty());
    EXPECT_EQ(tav::project::projectJson(read), json);
}

// The case names become part of the test names, for which googletest allows letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageKey,
    ::testing::Values(LanguageKeyCase{"none", std::nullopt, nullptr},
                      LanguageKeyCase{"English", Language::English, "\"language\": \"en\""},
                      LanguageKeyCase{"German", Language::German, "\"language\": \"de\""}),
    [](const auto& info) { return std::string(info.param.name); });

// A file without the key prints in the program's language; one with it in its own.
TEST(DocumentLanguage, IsTheProjectsElseTheProgramsLanguage) {
    // The sample has no language of its own, so the German result of the first check can only come
    // from the program.
    tav::test::ScopedProgramLanguage german(Language::German);
    Project project = sampleProject();
    EXPECT_EQ(tav::project::documentLanguage(project), Language::German);
    project.language = Language::English;
    EXPECT_EQ(tav::project::documentLanguage(project), Language::English);
    // The details and the quotation have to carry the project's language as well; with German
    // still in force, an English result shows that they do not fall back to the program's.
    EXPECT_EQ(tav::project::detailsOf(project.items.first(), project).language, Language::English);
    EXPECT_EQ(tav::project::quotationOf(project, {}, QDate()).language, Language::English);
}

// Any other value is refused, the message naming the file, the key and the codes there are: a
// code in capitals, a locale name, an unknown language, an empty text and a number.
struct BadLanguageCase {
    const char* name;
    // A JSON value and not a text, so that the table can also hold a number.
    QJsonValue value;
    // The reason alone: the test adds the start of the sentence and the full stop.
    const char* problem;
};

void PrintTo(const BadLanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class BadLanguage : public ::testing::TestWithParam<BadLanguageCase> {};

TEST_P(BadLanguage, IsRefusedNamingTheKey) {
    const BadLanguageCase& c = GetParam();
    QJsonObject root = QJsonDocument::fromJson(tav::project::projectJson(sampleProject())).object();
    // The sample has no "language", so this adds the key as the one fault in an otherwise valid
    // file.
    root.insert(str("language"), c.value);
    try {
        tav::project::projectFromJson(QJsonDocument(root).toJson(), str("bad.tavproj"));
        ADD_FAILURE() << "read";
    } catch (const ProjectFileError& error) {
        // Compares the whole message, not a part of it, so the wording around the reason is fixed
        // too.
        EXPECT_EQ(error.text(), str("The project file bad.tavproj cannot be opened: %1.")
                                    .arg(QString::fromUtf8(c.problem)));
    }
}

// The empty text is refused like an unknown code and not taken for a project without a language;
// that is expressed by leaving the key out. Codes are matched exactly, so "DE" and "de_DE" do not
// pass for "de".
INSTANTIATE_TEST_SUITE_P(
    Table, BadLanguage,
    ::testing::Values(BadLanguageCase{"capitals", QJsonValue(str("DE")),
                                      "\"language\" must be one of \"en\", \"de\", not \"DE\""},
                      BadLanguageCase{"locale_name", QJsonValue(str("de_DE")),
                                      "\"language\" must be one of \"en\", \"de\", not \"de_DE\""},
                      BadLanguageCase{"unknown", QJsonValue(str("fr")),
                                      "\"language\" must be one of \"en\", \"de\", not \"fr\""},
                      BadLanguageCase{"empty", QJsonValue(str("")),
                                      "\"language\" must be one of \"en\", \"de\", not \"\""},
                      BadLanguageCase{"number", QJsonValue(2),
                                      "\"language\" must be a text, not a number"}),
    [](const auto& info) { return std::string(info.param.name); });

// In German the reader's messages are German sentences with the same places.
TEST(ProjectFileMessages, AreInTheProgramsLanguage) {
    // Set before reading, because the message is put together when the error is thrown.
    tav::test::ScopedProgramLanguage german(Language::German);
    try {
        // Blanks and line breaks alone count as an empty file, as in the English table.
        tav::project::projectFromJson(QByteArray("  \n"), str("leer.tavproj"));
        ADD_FAILURE() << "read";
    } catch (const ProjectFileError& error) {
        EXPECT_EQ(error.text(),
                  str("Die Projektdatei leer.tavproj kann nicht geöffnet werden: sie ist leer."));
    }
    QJsonObject root = QJsonDocument::fromJson(tav::project::projectJson(sampleProject())).object();
    // Gives a message that contains a place in the file as well as a reason.
    root.remove(str("customer"));
    try {
        tav::project::projectFromJson(QJsonDocument(root).toJson(), str("kunde.tavproj"));
        ADD_FAILURE() << "read";
    } catch (const ProjectFileError& error) {
        // The sentence is translated but the key is not: "customer" is what stands in the file and
        // what the reader of the message has to look for.
        EXPECT_EQ(error.text(), str("Die Projektdatei kunde.tavproj kann nicht geöffnet werden: "
                                    "\"customer\" fehlt."));
    }
}

}  // namespace
