#pragma once

#include <QString>

#include <optional>

class QHeaderView;
class QWidget;

namespace tav::test {

// Why a control's text does not fit the control, measured with the control's own font; nothing
// when it fits. A label that does not wrap takes its text on one line within its contents width,
// a wrapping label within its contents rectangle (and no piece between two line breaks wider than
// it); a push button its text (without the mnemonic's "&") between its margins; a radio button or
// check box its text beside the indicator; a frame its title.
std::optional<QString> textOverflow(const QWidget& control);

// Why a heading of a grid's header does not fit its column (wrapping where a line may break,
// within the column less the style's margins, in at most lines lines, no unbreakable piece wider
// than the room);
// nothing when it fits.
std::optional<QString> headingOverflow(const QHeaderView& header, int column, int lines);

}  // namespace tav::test
