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

// Gives the inputs to the input screen, which enters them as the user would (a list box takes
// the entry of that text, single-unit mode is switched on for a model); an option not given
// keeps what the screen holds. Returns why an input could not be given, empty when every one
// was.
QString fillInputScreen(Screen& screen, const QString& path, const QMap<QString, QString>& inputs);

// Calculate on the input screen, as its button does.
void calculate(Screen& screen);

}  // namespace project
}  // namespace tav
