#include "EvaporatorTdDisplay.h"

#include "NumberText.h"

#include <optional>

namespace tav::evaporator {

namespace {

const QString kNotAvailable = QStringLiteral("N/A");

// Number to text of evaporating minus air-inlet temperature, both read strictly.
std::optional<QString> differenceText(const QString& evaporatingText, const QString& airInletText,
                                      const QLocale& locale) {
    const std::optional<double> evaporating = tryStrictNumber(evaporatingText, locale);
    const std::optional<double> airInlet = tryStrictNumber(airInletText, locale);
    if (!evaporating || !airInlet)
        return std::nullopt;
    return numberToText(*evaporating - *airInlet, locale);
}

// x - x - x of the display's reading x: its negation, written the same way.
std::optional<QString> negatedText(const QString& display, const QLocale& locale) {
    const std::optional<double> x = tryStrictNumber(display, locale);
    if (!x)
        return std::nullopt;
    return numberToText(*x - *x - *x, locale);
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
    // The display keeps a text that is not a number.
    if (tryStrictNumber(display, locale).value_or(0) < 0)
        display = negatedText(display, locale).value_or(display);
    return display;
}

bool drainTrayAdvised(const QString& airInletText, const QLocale& locale) {
    const std::optional<double> airInlet = tryStrictNumber(airInletText, locale);
    return airInlet && *airInlet <= -25;
}

}  // namespace tav::evaporator
