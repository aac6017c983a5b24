#pragma once

#include <QString>

namespace tav::sheet {

struct FilteredText {
    QString text;
    qsizetype caret;  // where the caret stands in the new text
};

// The discount box keeps only the characters of "0123456789.-", in order; the number's form is
// not checked ("1.2.3" stays). The caret keeps its place among the characters that stay.
FilteredText filterDiscount(const QString& text, qsizetype caret);

}  // namespace tav::sheet
