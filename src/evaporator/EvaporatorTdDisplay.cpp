#include "EvaporatorTdDisplay.h"

#include "Errors.h"
#include "NumberText.h"

#include <optional>

namespace tav::evaporator {

namespace {

const QString kNotAvailable = QStringLiteral("N/A");

// Number to text of evaporating minus air-inlet temperature, both read strictly.
std::optional<QString> differenceText(const QString& evaporatingText, const QString& airInletText,
                                      const QLocale& locale) {
    try {
        return numberToText(
            strictNumber(evaporatingText, locale) - strictNumber(airInletText, locale), locale);
    } catch (const RuntimeFailure&) {
        return std::nullopt;
    }
}

// x - x - x of the display's reading x: its negation, written the same way.
std::optional<QString> negatedText(const QString& display, const QLocale& locale) {
    try {
        const double x = strictNumber(display, locale);
        return numberToText(x - x - x, locale);
    } catch (const RuntimeFailure&) {
        return std::nullopt;
    }
}

}  // namespace

QString tdDisplayAfterChange(TemperatureBox edited, const QString& evaporatingText,
                             const QString& airInletText, const QString& previousDisplay,
                             const QLocale& locale) {
    return tdMagnitudeDisplay(
        tdDifferenceDisplay(edited, evaporatingText, airInletText, previousDisplay, locale),
        locale);
}

QString tdDifferenceDisplay(TemperatureBox edited, const QString& evaporatingText,
                            const QString& airInletText, const QString& previousDisplay,
                            const QLocale& locale) {
    const QString& editedText =
        edited == TemperatureBox::Evaporating ? evaporatingText : airInletText;
    const QString& otherText =
        edited == TemperatureBox::Evaporating ? airInletText : evaporatingText;

    if (editedText == QStringLiteral("-") || editedText.isEmpty() || otherText.isEmpty())
        return kNotAvailable;
    return differenceText(evaporatingText, airInletText, locale).value_or(previousDisplay);
}

QString tdMagnitudeDisplay(const QString& display, const QLocale& locale) {
    // A text that sorts before "0" in code-unit order is a negative number ("-8.4"): show its
    // magnitude. "0", "8" and "N/A" sort at or after "0" and stay.
    if (sortsBefore(display, QStringLiteral("0")) && display != kNotAvailable)
        return negatedText(display, locale).value_or(display);
    return display;
}

QString tdDisplayAtLoad(const QString& evaporatingText, const QString& airInletText,
                        const QString& previousDisplay, const QLocale& locale) {
    QString display =
        differenceText(evaporatingText, airInletText, locale).value_or(previousDisplay);
    try {
        if (strictNumber(display, locale) < 0)
            display = negatedText(display, locale).value_or(display);
    } catch (const RuntimeFailure&) {
        // The display keeps a text that is not a number.
    }
    return display;
}

bool drainTrayAdvised(const QString& airInletText, const QLocale& locale) {
    try {
        return strictNumber(airInletText, locale) <= -25;
    } catch (const RuntimeFailure&) {
        return false;
    }
}

}  // namespace tav::evaporator
