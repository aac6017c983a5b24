// tav-cli under regional formats beyond "." and ",": each format, given the same duty typed in its
// own form, gives the list and the data sheet of en_US, its numbers read in that format.

#include "NumberText.h"
#include "RegionalFormats.h"
#include "TestSupport.h"
#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using tav::test::runTool;
using tav::test::str;
using tav::test::ToolRun;

// The text with every number in it (the format's digits or ASCII ones, its signs, grouping and
// decimal separator) read in the format and written in the "." form: "TD 8,0 K" under de_DE and
// "TD 8.0 K" under en_US both become "TD 8 K".
QString numbersInDotForm(const QString& text, const QLocale& locale) {
    const QString separators =
        QRegularExpression::escape(locale.groupSeparator() + locale.decimalPoint());
    const QRegularExpression number(
        QStringLiteral("[\\x{061C}\\x{200E}\\x{200F}\\x{2212}+-]*\\d(?:[%1]?\\d)*").arg(separators),
        QRegularExpression::UseUnicodePropertiesOption);
    QString out;
    qsizetype done = 0;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(done, match.capturedStart() - done);
        const std::optional<double> value = tav::tryStrictNumber(match.captured(), locale);
        out += value ? tav::dotNumberText(*value) : match.captured();
        done = match.capturedEnd();
    }
    return out + text.mid(done);
}

QJsonValue readIn(const QJsonValue& value, const QLocale& locale) {
    if (value.isString())
        return numbersInDotForm(value.toString(), locale);
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray()) out.append(readIn(item, locale));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            out.insert(it.key(), readIn(it.value(), locale));
        return out;
    }
    return value;
}

// What a run gives that must not depend on the format, its numbers read in the format: the
// published values, the list's rows and current row, and the data sheet. The query text is left
// out: it keeps the format's look.
QJsonObject outcome(const ToolRun& run, const QLocale& locale) {
    const QJsonObject json = run.json();
    QJsonObject list = json[str("list")].toObject();
    list.remove(str("SQLCOM"));
    return QJsonObject{{str("exit"), run.exitCode},
                       {str("handover"), json[str("handover")]},
                       {str("messages"), json[str("messages")]},
                       {str("published"), readIn(json[str("published")], locale)},
                       {str("list"), readIn(list, locale)},
                       {str("datasheet"), readIn(json[str("datasheet")], locale)}};
}

struct Duty {
    const char* name;
    const char* path;
    // Options with a number, typed in the format's own form (its digits and signs).
    std::vector<std::pair<const char*, double>> numbers;
};

const Duty kDuties[] = {
    {"EvaporatorDefaults", "evaporator", {}},
    {"EvaporatorTyped",
     "evaporator",
     {{"--capacity", 12.5}, {"--evaporating", -8}, {"--air-inlet", 0}, {"--condensing", 45}}},
    {"CondenserDefaults", "condenser", {}},
    {"CondenserTyped", "condenser", {{"--capacity", 85.5}, {"--condensing", 47}}},
};

struct RegionalCase {
    const char* locale;
    Duty duty;
};

void PrintTo(const RegionalCase& c, std::ostream* out) {
    *out << c.duty.name << ' ' << c.locale;
}

class RegionalFormatRun : public ::testing::TestWithParam<RegionalCase> {
protected:
    static ToolRun run(const Duty& duty, const QLocale& locale) {
        QStringList arguments{str(duty.path), str("--json"), str("--select")};
        for (const auto& [option, value] : duty.numbers)
            arguments << str(option) << locale.toString(value);
        arguments << str("--database") << tav::test::sampleDatabase();
        return runTool(arguments, locale.name() + str(".UTF-8"));
    }
};

TEST_P(RegionalFormatRun, GivesTheListAndSheetOfEnglish) {
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    const QLocale english = tav::test::english();
    const ToolRun regional = run(GetParam().duty, locale);
    const ToolRun reference = run(GetParam().duty, english);
    ASSERT_EQ(reference.exitCode, 0) << reference.err.constData();
    EXPECT_EQ(regional.exitCode, 0) << regional.err.constData();
    const QJsonObject expected = outcome(reference, english);
    ASSERT_FALSE(expected[str("list")].toObject()[str("rows")].toArray().isEmpty());
    ASSERT_TRUE(expected[str("datasheet")].isObject());
    EXPECT_EQ(outcome(regional, locale), expected);
}

std::vector<RegionalCase> regionalCases() {
    std::vector<RegionalCase> cases;
    for (const char* locale : tav::test::kRegionalFormats) {
        for (const Duty& duty : kDuties) cases.push_back({locale, duty});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Formats, RegionalFormatRun, ::testing::ValuesIn(regionalCases()),
                         tav::test::PrintedName());

// The numbers a run writes are the format's: its decimal separator in the published values,
// while the query text sends the engine's numbers in the "." form, its quoted factors aside.
TEST(RegionalFormatQuery, PublishesTheFormatsNumbers) {
    const ToolRun run =
        runTool({str("condenser"), str("--json"), str("--database"), tav::test::sampleDatabase()},
                str("ar_EG.UTF-8"));
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QJsonObject list = run.json()[str("list")].toObject();
    const QString sql = list[str("SQLCOM")].toString();
    EXPECT_TRUE(sql.contains(str("(CAPACITY * '1\u066B01300001144409') as Capacity")))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains(str("(CAPACITY * 1.01300001144409) < 91 and"))) << sql.toStdString();
    EXPECT_EQ(run.json()[str("published")].toObject()[str("HeatResult")].toString(),
              str("1\u066B01300001144409"));
}

}  // namespace
