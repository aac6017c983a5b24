#pragma once

#include <QMap>
#include <QString>

// The input screens' inputs under the command-line option names: a project item keeps the duty
// as the batch file's header names its columns, read from the screen's published inputs and
// given back to the screen when the item's data sheet is opened again.
namespace tav {

class Screen;

namespace project {

// "Form2" for the evaporator path, "Form3" for the condenser path, empty for another text.
QString inputScreenOf(const QString& path);

// The option name (without dashes) -> the text of its input; a switch "1" or "0"; the defrost
// "air", "electric" or "hotgas"; model and supply in single-unit mode only.
QMap<QString, QString> readInputScreen(const Screen& screen, const QString& path);

// Gives the inputs to the input screen as its typed inputs, which it shows as the user would
// enter them (a list box takes the entry of that text, single-unit mode is switched on for a
// model; an option not given keeps what the screen holds) and calculates. Returns why an input
// could not be given (nothing is calculated then), empty when Calculate ran.
QString calculateDuty(Screen& screen, const QString& path, const QMap<QString, QString>& inputs);

}  // namespace project
}  // namespace tav
