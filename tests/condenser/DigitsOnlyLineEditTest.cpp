// The digits-only text box: each typed key that is not a digit costs the text its last
// character when the key is released, a character beyond the basic plane counting as one.

#include "DigitsOnlyLineEdit.h"
#include "TestSupport.h"

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TypedCase {
    const char* name;
    const char* typed;  // UTF-8
    const char* expected;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.name;
}

// Types each character as one key, at the end of the text.
void type(QWidget& box, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        const QString character = text.mid(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
        const bool digit = character.size() == 1 && character[0].isDigit();
        const auto key = digit ? static_cast<Qt::Key>(character[0].unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &box, key, character, Qt::NoModifier);
    }
}

class DigitsOnlyTyping : public ::testing::TestWithParam<TypedCase> {};

TEST_P(DigitsOnlyTyping, LeavesOnlyDigits) {
    tav::DigitsOnlyLineEdit box;
    type(box, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(box.text(), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Keys, DigitsOnlyTyping,
                         ::testing::Values(TypedCase{"Digits", "1200", "1200"},
                                           TypedCase{"Letter", "12a3", "123"},
                                           TypedCase{"DecimalComma", "1,5", "15"},
                                           TypedCase{"CharacterBeyondTheBasicPlane",
                                                     "1\xF0\x9F\x98\x80"
                                                     "2",
                                                     "12"},
                                           TypedCase{"OnlyNonDigits", "ab", ""}),
                         tav::test::CaseName());

// Under a regional format with digits of its own, those digits are digits too; other scripts'
// digits are not (the format reads only its own and ASCII ones).
struct RegionalTypedCase {
    const char* name;
    const char* locale;
    const char* typed;  // UTF-8
    const char* expected;
};

void PrintTo(const RegionalTypedCase& c, std::ostream* out) {
    *out << c.name;
}

class RegionalDigitsTyping : public ::testing::TestWithParam<RegionalTypedCase> {};

TEST_P(RegionalDigitsTyping, KeepsTheFormatsOwnDigits) {
    const tav::test::ScopedLocale locale{QLocale(QString::fromLatin1(GetParam().locale))};
    tav::DigitsOnlyLineEdit box;
    type(box, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(box.text(), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RegionalDigitsTyping,
    ::testing::Values(
        RegionalTypedCase{"ArabicDigitsUnderArEg", "ar_EG", "\u0664\u0665", "\u0664\u0665"},
        RegionalTypedCase{"ArabicAndAsciiDigitsUnderArEg", "ar_EG", "4\u0665", "4\u0665"},
        RegionalTypedCase{"LetterUnderArEg", "ar_EG", "\u0664a\u0665", "\u0664\u0665"},
        RegionalTypedCase{"DecimalSeparatorUnderArEg", "ar_EG", "4\u066B5", "45"},
        RegionalTypedCase{"PersianDigitsUnderFaIr", "fa_IR", "\u06F4\u06F5", "\u06F4\u06F5"},
        RegionalTypedCase{"ArabicDigitsUnderFaIr", "fa_IR", "\u0664\u0665", ""},
        RegionalTypedCase{"ArabicDigitsUnderEnUs", "en_US", "\u0664\u06655", "5"}),
    tav::test::CaseName());

}  // namespace
