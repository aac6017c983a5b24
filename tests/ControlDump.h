#pragma once

#include <QString>

class QWidget;

namespace tav::test {

// One line per control of a window (the window itself first, then its descendants sorted by
// their object path): object path, class, geometry, text, designed visibility, enabled state, font,
// alignment and own background colour; then the menus and the tab order (one line per control Tab
// reaches, in the order of the focus chain). Two dumps of the same screen compare line by line, so
// that a change of how a screen is declared shows whether anything moved or was lost.
QString dumpControls(const QWidget& window);

}  // namespace tav::test
