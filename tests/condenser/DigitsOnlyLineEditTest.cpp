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

}  // namespace
