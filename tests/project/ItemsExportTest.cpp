#include "ItemsExport.h"

#include "TestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav::project {
namespace {

using test::str;

ItemsExport sample() {
    ItemsExport items;
    ExportRow freezer;
    freezer.name = str("Freezer room 1, \"north\"");
    freezer.quantity = 2;
    freezer.path = str("Evaporator");
    freezer.model = str("TAV1-045-1-34E");
    freezer.supply = str("3Ph-400V-50Hz");
    freezer.duty = str("9 kW, -20 / -14 \u00B0C");
    freezer.capacity = Currency::fromDouble(7.71);
    freezer.reserve = -14.33;
    freezer.unitPrice = Currency::fromDouble(2085.005);
    freezer.linePrice = Currency::fromDouble(4170.01);
    freezer.note = str("door side\nsecond line");
    ExportRow own;
    own.name = str("Roof");
    own.path = str("Condenser");
    own.model = str("TRA-634-3");
    own.ownPrice = str("on request");
    items.rows = {freezer, own};
    items.total = Currency::fromDouble(4170.01);
    return items;
}

// Every regional format writes the same bytes: numbers in the "." form, money to the cent.
TEST(ItemsCsv, OneRowPerItemAndTheTotalInTheDotFormWhateverTheRegionalFormat) {
    const QByteArray expected =
        "Item,Quantity,Path,Model,Power Supply,Duty,Capacity (kW),Reserve (%),Unit Price (USD),"
        "Price (USD),Note\r\n"
        "\"Freezer room 1, \"\"north\"\"\",2,Evaporator,TAV1-045-1-34E,3Ph-400V-50Hz,"
        "\"9 kW, -20 / -14 \xC2\xB0"
        "C\",7.71,-14.33,2085.00,4170.01,\"door side\nsecond line\"\r\n"
        "Roof,1,Condenser,TRA-634-3,,,,,on request,,\r\n"
        "Total,,,,,,,,,4170.01,\r\n";
    EXPECT_EQ(itemsCsv(sample()), expected);
    const test::ScopedLocale german{test::german()};
    EXPECT_EQ(itemsCsv(sample()), expected);
}

QString unzipped(const QString& archive, const char* member) {
    QProcess unzip;
    unzip.start(str("unzip"), {str("-p"), archive, str(member)});
    EXPECT_TRUE(unzip.waitForFinished(10000));
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// Read back with unzip: the headings and texts as shared strings, the figures as numbers with
// their formats, the columns fitted, the total under the line prices.
TEST(ItemsXlsx, HoldsTextsAsTextsAndFiguresAsNumbers) {
    QTemporaryDir folder;
    const QString file = folder.filePath(str("items.xlsx"));
    ASSERT_EQ(writeItems(file, sample()), QString());
    const QString strings = unzipped(file, "xl/sharedStrings.xml");
    for (const char* text : {"Item", "Unit Price (USD)", "TAV1-045-1-34E", "on request", "Total"})
        EXPECT_TRUE(strings.contains(str(text))) << text;
    const QString sheet = unzipped(file, "xl/worksheets/sheet1.xml");
    // Row 2: quantity 2 in B2, capacity in G2, reserve in H2, unit price in I2 (to the cent).
    for (const char* cell :
         {"<c r=\"B2\" s=\"\\d+\"><v>2</v>|<c r=\"B2\"><v>2</v>",
          "<c r=\"G2\" s=\"\\d+\"><v>7.71</v>", "<c r=\"H2\" s=\"\\d+\"><v>-14.33</v>",
          "<c r=\"I2\" s=\"\\d+\"><v>2085</v>", "<c r=\"J4\" s=\"\\d+\"><v>4170.01</v>"})
        EXPECT_TRUE(sheet.contains(QRegularExpression(str(cell)))) << cell;
    EXPECT_TRUE(sheet.contains(str("<cols>"))) << "the columns keep no fitted widths";
    EXPECT_TRUE(unzipped(file, "xl/styles.xml").contains(str("#,##0.00")));
}

TEST(ItemsExport, AFileThatCannotBeWrittenSaysWhy) {
    QTemporaryDir folder;
    EXPECT_FALSE(writeItems(folder.filePath(str("no/such/items.csv")), sample()).isEmpty());
    EXPECT_FALSE(writeItems(folder.path(), sample()).isEmpty());
}

}  // namespace
}  // namespace tav::project
