/*
 * Copies the kept characters in one pass and moves the caret back past dropped ones: "1a2" with
 * caret 2 becomes "12" with caret 1.
 */
#include "DiscountFilter.h"

namespace tav::sheet {

FilteredText filterDiscount(const QString& text, qsizetype caret, const QLocale& locale) {
    const QString kept = QStringLiteral("0123456789.-") + locale.decimalPoint();
    FilteredText result{QString(), 0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!kept.contains(text.at(i)))
            continue;
        result.text += text.at(i);
        if (i < caret)
            ++result.caret;
    }
    return result;
}

}  // namespace tav::sheet
