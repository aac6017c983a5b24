#include "FormLayout.h"
#include "WrappingCheckBox.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using tav::evaporator::WrappingCheckBox;

namespace {

// Dark caption pixels in the rows from top to bottom (exclusive) of the caption area.
int darkPixelsInRows(const QImage& image, const QRect& area, int top, int bottom) {
    int dark = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

// Too narrow for one line, the caption goes on a second line below the middle of the box, where
// a click also toggles the box.
TEST(WrappingCheckBox, WrapsItsCaptionAndTogglesOnEveryLine) {
    WrappingCheckBox box(QStringLiteral("Double Insulated Drain Tray"));
    box.setFont(tav::ui::sansSerifFont(12, true));
    box.resize(tav::ui::twipsRect(0, 0, 2415, 600).size());
    const QRect area = box.captionRect();
    const int lineHeight = box.fontMetrics().height();
    ASSERT_GT(box.fontMetrics().horizontalAdvance(box.text()), area.width());

    const QImage picture = box.grab().toImage();
    const int middle = area.center().y();
    EXPECT_GT(darkPixelsInRows(picture, area, middle + lineHeight / 2 + 1, middle + lineHeight), 0);

    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 2, box.height() - 2));
    EXPECT_TRUE(box.isChecked());
}

}  // namespace
