#pragma once

#include "CondenserInputs.h"
#include "EvaporatorInputs.h"
#include "ProductDatabase.h"
#include "SelectionReport.h"
#include "SelectionRun.h"

#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace tav::cli {

// A command line the tool cannot act on; the text says why (and lists allowed values).
class UsageError final : public std::runtime_error {
public:
    explicit UsageError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The product database of one run of the tool, opened on first use and kept for every later
// duty (a batch opens it once). A duty that stays on the input screen never opens it.
class DatabaseSession final {
public:
    explicit DatabaseSession(QString path);
    DatabaseSession(const DatabaseSession&) = delete;
    DatabaseSession& operator=(const DatabaseSession&) = delete;

    // Throws ProductDbError when the file cannot be opened as a product database.
    const ProductDatabase& database();

private:
    QString m_path;
    std::unique_ptr<ProductDatabase> m_database;
};

// The most characters a text box or an editable list box of the screens holds; a longer text
// cannot be typed there, so the tool refuses it as a usage error.
inline constexpr qsizetype kBoxCapacity = 32767;

// Throws UsageError, naming the option, for a text longer than a box holds.
void requireBoxCapacity(const QString& option, const QString& value);

// A value as a message quotes it: in double quotes, a long one cut short with its length given,
// so that a message stays readable whatever was typed.
QString quotedValue(const QString& value);

using Defrost = evaporator::Defrost;

// A unit of a list: its model code and power supply, as isSameUnit finds them again.
struct ListedUnit {
    QString model;
    QString supply;
};

// The unit-cooler duty as a user would type or pick it on the input screen: the screen's texts
// (with its defaults) and what else the screen offers.
struct EvaporatorOptions : evaporator::InputDefaults {
    bool drainTray = false;
    bool klixon = false;
    std::optional<QString> model;  // single-unit mode
    std::optional<QString> supply;
    std::optional<int> row;  // the grid row to make current
    bool select = false;     // SELECT on the list: open the data sheet of the current row
    // Outside single-unit mode: the list holds the rows of this unit's model alone, and the
    // unit's row is current; when the list does not hold the unit no sheet opens.
    std::optional<ListedUnit> unit;

    // The input screen's defaults, in the user's regional format.
    static EvaporatorOptions defaults();
};

// The condenser duty as a user would type or pick it on the input screen.
struct CondenserOptions : condenser::InputDefaults {
    std::optional<QString> model;  // single-unit mode
    std::optional<QString> supply;
    std::optional<int> row;
    bool select = false;
    std::optional<ListedUnit> unit;  // as for the unit cooler

    static CondenserOptions defaults();
};

// The duty the options state, as the input screen holds it once the user has entered them: the
// TD display and the drain-tray advice as typing the temperatures over the defaults leaves them
// (the advice among the sink's messages), and in single-unit mode the model's first fan supply
// when none is named. Throws UsageError for a value no drop-down list offers or a text longer
// than its box holds, ProductDbError when the database cannot be read for the model.
SelectionDuty evaporatorDuty(const EvaporatorOptions& options, DatabaseSession& database,
                             MessageSink& sink);
SelectionDuty condenserDuty(const CondenserOptions& options, DatabaseSession& database);

// Each runs Calculate and, when it hands over, the selection list, and the data sheet when it
// opens (single-unit mode, or select on a list with rows), on the session's database.
// Throws UsageError for a value no drop-down list offers or a text longer than its box holds,
// ProductDbError when the database cannot be opened or read.
SelectionReport runEvaporator(const EvaporatorOptions& options, DatabaseSession& database);
SelectionReport runCondenser(const CondenserOptions& options, DatabaseSession& database);

}  // namespace tav::cli
