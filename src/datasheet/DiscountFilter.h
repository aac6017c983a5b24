#pragma once

#include <QLocale>
#include <QString>

namespace tav::sheet {

struct FilteredText {
    QString text;
    qsizetype caret;  // where the caret stands in the new text
};

// The discount box keeps only digits, "." and "-", and the regional decimal separator so that a
// fractional discount can be typed in every region ("12,5" under German settings). The number's
// form is not checked ("1.2.3" stays); the print step reads it. The caret keeps its place among
// the characters that stay.
FilteredText filterDiscount(const QString& text, qsizetype caret,
                            const QLocale& locale = QLocale());

}  // namespace tav::sheet
