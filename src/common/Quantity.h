#pragma once

#include <QLocale>
#include <QString>

// How many units of one model an item orders: one rule for the desktop's project grid, the
// batch's quantity column and the project file.
namespace tav {

// At least one unit; at most more than any job orders of one model, which keeps the quotation's
// line prices within range.
inline constexpr int kMinQuantity = 1;
inline constexpr int kMaxQuantity = 99999;

// A whole number from kMinQuantity to kMaxQuantity (a project file holds JSON numbers, which
// arrive as doubles).
constexpr bool isQuantity(double number) {
    return number >= kMinQuantity && number <= kMaxQuantity &&
           number == static_cast<double>(static_cast<int>(number));
}

// "a whole number from 1 to 99,999", the largest quantity in the regional format.
QString quantityRule(const QLocale& locale = QLocale());

}  // namespace tav
