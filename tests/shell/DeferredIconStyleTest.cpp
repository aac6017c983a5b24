// The style the desktop program runs with hands out the extension buttons' icons unread; drawn,
// they must look exactly like the style's own, and every other icon must be the style's own.

#include "DeferredIconStyle.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tav::ui::DeferredIconStyle;

QImage imageOf(const QIcon& icon, int side) {
    return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(DeferredIconStyle, DrawsEachStandardIconAsTheStyleItWraps) {
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
    ASSERT_TRUE(plain);
    DeferredIconStyle deferred;
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        const QIcon expected = plain->standardIcon(icon);
        const QIcon actual = deferred.standardIcon(icon);
        EXPECT_FALSE(actual.isNull()) << icon;
        for (const int side : {16, 32}) {
            EXPECT_EQ(actual.actualSize(QSize(side, side)), expected.actualSize(QSize(side, side)))
                << icon;
            EXPECT_EQ(imageOf(actual, side), imageOf(expected, side)) << icon << " at " << side;
        }
    }
}

}  // namespace
