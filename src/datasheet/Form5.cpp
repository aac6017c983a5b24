#include "Form5.h"

#include "FormLayout.h"

#include <QLabel>

#include <array>

namespace tav {

namespace {

struct InputLabel {
    const char* name;
    const char* caption;
    int top;
};

constexpr std::array<InputLabel, 6> kInputLabels{{
    {"Label30", "Label30", 480},
    {"Label31", "Label31", 720},
    {"Label32", "Label32", 960},
    {"Label33", "Label33", 1200},
    {"Label34", "Label34", 1440},
    {"Label36", "Label36", 1680},
}};

}  // namespace

Form5::Form5(QWidget* parent) : Screen(QStringLiteral("Form5"), parent) {
    setWindowTitle(QStringLiteral("TAV Selection Data"));
    ui::setClientSizeTwips(this, 10110, 9960);
    setFont(ui::sansSerifFont(8.25));
    for (const InputLabel& entry : kInputLabels) {
        auto* label = new QLabel(QLatin1String(entry.caption), this);
        label->setObjectName(QLatin1String(entry.name));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::placeTwips(label, 2040, entry.top, 1095, 255);
    }
    auto* evaporating = new QLabel(QStringLiteral("Evaporating"), this);
    evaporating->setObjectName(QStringLiteral("Lblet"));
    ui::placeTwips(evaporating, 360, 1200, 1575, 255);
    evaporating->hide();
}

}  // namespace tav
