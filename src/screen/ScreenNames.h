#pragma once

#include <QString>

// The names every screen is registered and reached by, for the screens that reach another one.
namespace tav::screens {

inline const QString Form1 = QStringLiteral("Form1");            // the main menu
inline const QString Form2 = QStringLiteral("Form2");            // the unit-cooler input
inline const QString Form3 = QStringLiteral("Form3");            // the condenser input
inline const QString Form5 = QStringLiteral("Form5");            // the data sheet
inline const QString Form6 = QStringLiteral("Form6");            // the selection list
inline const QString FrmProject = QStringLiteral("FrmProject");  // the project window

}  // namespace tav::screens
