#pragma once

#include "Screen.h"

namespace tav {

// A screen that has its caption and size but no controls yet.
class PlaceholderScreen final : public Screen {
    Q_OBJECT

public:
    PlaceholderScreen(const QString& name, const QString& caption, int widthTwips, int heightTwips);
};

}  // namespace tav
