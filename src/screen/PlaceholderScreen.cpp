/*
 * Gives a bare screen its name, window caption and client size in twips, with no load step.
 */
#include "PlaceholderScreen.h"

#include "FormLayout.h"

namespace tav {

PlaceholderScreen::PlaceholderScreen(const QString& name, const QString& caption, int widthTwips,
                                     int heightTwips)
    : Screen(name) {
    setWindowTitle(caption);
    ui::setClientSizeTwips(this, widthTwips, heightTwips);
}

}  // namespace tav
