// tav-cli draws the capacity chart of a list into a file: the list's own rows and the required
// capacity as text in an SVG, a PNG otherwise, one SVG per listed row of a batch.

#include "TestSupport.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tav::test::runTool;
using tav::test::str;

// Runs the command-line tool against a temporary folder and checks the chart files it leaves
// there. The SVG tests compare the drawing's text with the rows of the same run's JSON or with the
// required capacity, while the PNG test decodes the image. Two tests cover duties that reach no
// list and so must leave no file. The file reader returns an empty array when a file cannot be
// opened, so a missing chart shows up as a failed expectation.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ChartOutputTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs the tool with paths in
    // a folder that was never made.
    void SetUp() override { ASSERT_TRUE(m_work.isValid()); }
    QString work(const char* name) const { return m_work.filePath(str(name)); }

    QTemporaryDir m_work;
};

TEST_F(ChartOutputTest, TheSvgNamesEveryListedModelAndTheRequiredCapacity) {
    for (const char* path : {"evaporator", "condenser"}) {
        // Both paths write the same file name, so the second run must replace the first chart; a
        // stale one would lack the condenser models.
        const QString chart = work("chart.svg");
        const auto run = runTool({str(path), str("--json"), str("--chart"), chart});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        const QString svg = QString::fromUtf8(contentOf(chart));
        const QJsonArray rows = run.json()[str("list")][str("rows")].toArray();
        ASSERT_FALSE(rows.isEmpty());
        for (const auto& row : rows) {
            const QString model = row.toArray().at(0).toString();
            // The ">" ties the model to the start of an element's text, so a match in the middle
            // of a longer text does not count.
            EXPECT_TRUE(svg.contains(u'>' + model)) << path << " " << qPrintable(model);
            const QString capacity = row.toArray().at(1).toString() + str(" kW");
            EXPECT_TRUE(svg.contains(u'>' + capacity)) << path << " " << qPrintable(capacity);
        }
        // No capacity is passed, so 20.00 and 70.00 are the tool's own starting duties for the two
        // paths.
        const QString required =
            str(path) == u"evaporator" ? str(">Required 20.00 kW<") : str(">Required 70.00 kW<");
        EXPECT_TRUE(svg.contains(required)) << path;
    }
}

TEST_F(ChartOutputTest, AnyOtherNameGetsAPngInTheRegionalFormat) {
    const auto run =
        runTool({str("condenser"), str("--chart"), work("chart.png")}, str("de_DE.UTF-8"));
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // Naming the format makes decoding fail on anything but PNG data, whatever the file is called.
    const QImage png = QImage::fromData(contentOf(work("chart.png")), "PNG");
    EXPECT_FALSE(png.isNull());
    EXPECT_EQ(png.width(), 1120);
}

TEST_F(ChartOutputTest, ADutyThatReachesNoListWritesNoChartAndSaysSo) {
    const auto run =
        runTool({str("evaporator"), str("--refrigerant"), str("R134a"), str("--evaporating"),
                 str("-2"), str("--air-inlet"), str("3"), str("--chart"), work("chart.svg")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("is not written: the duty reached no list.")) << run.err.data();
    EXPECT_FALSE(QFile::exists(work("chart.svg")));
}

TEST_F(ChartOutputTest, ABatchDrawsOneSvgPerListedRowNamedByItsId) {
    const QString rows = work("rows.csv");
    QFile file(rows);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "id,path,capacity,refrigerant,evaporating,air-inlet\n"
        "cold room,evaporator,20,,,\n,condenser,70,,,\nnone,evaporator,20,R134a,-2,3\n");
    // Closing flushes the rows to disk before the tool opens the file.
    file.close();
    const auto run = runTool({str("batch"), rows, str("--chart-dir"), work("charts")});
    EXPECT_EQ(run.exitCode, 1) << run.err.constData();  // the third row stays on its screen
    const QStringList written = QDir(work("charts")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written, (QStringList{str("cold_room.svg"), str("line-3.svg")}));
    EXPECT_TRUE(contentOf(work("charts/line-3.svg")).contains(">Required 70.00 kW<"));
}

}  // namespace
