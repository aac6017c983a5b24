#pragma once

#include <QLocale>
#include <QString>

// The TD display beside the two temperature boxes of the unit-cooler screen: the magnitude of
// evaporating minus air-inlet temperature, or "N/A" while an entry is incomplete. It is
// advisory; Calculate computes its own difference. A step that cannot read its text is skipped
// quietly, so the display keeps what it had.
namespace tav::evaporator {

enum class TemperatureBox { Evaporating, AirInlet };

// The display after a change of one of the two boxes (the edited one), given both texts and
// the display before the change: the difference step followed by the magnitude step.
QString tdDisplayAfterChange(TemperatureBox edited, const QString& evaporatingText,
                             const QString& airInletText, const QString& previousDisplay,
                             const QLocale& locale = QLocale());

// The first step of a change: "N/A" while an entry is incomplete, else evaporating minus
// air-inlet temperature, or the previous display when a text cannot be read.
QString tdDifferenceDisplay(TemperatureBox edited, const QString& evaporatingText,
                            const QString& airInletText, const QString& previousDisplay,
                            const QLocale& locale = QLocale());

// The last step of a change: a display that sorts before "0" (a negative number) becomes its
// magnitude; "0", "8" and "N/A" stay. The screen advises the drain tray between the two steps.
QString tdMagnitudeDisplay(const QString& display, const QLocale& locale = QLocale());

// The display the screen's load step sets from its default temperatures.
QString tdDisplayAtLoad(const QString& evaporatingText, const QString& airInletText,
                        const QString& previousDisplay, const QLocale& locale = QLocale());

// True when an air-inlet text reads as -25 or lower: the screen then recommends the double
// insulated drain tray. An unreadable text gives no advice.
bool drainTrayAdvised(const QString& airInletText, const QLocale& locale = QLocale());

}  // namespace tav::evaporator
