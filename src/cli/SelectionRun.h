#pragma once

#include "SelectionReport.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace tav::cli {

// A command line the tool cannot act on; the text says why (and lists allowed values).
class UsageError final : public std::runtime_error {
public:
    explicit UsageError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

enum class Defrost { Air, Electric, HotGas };

// The unit-cooler duty as a user would type or pick it on the input screen.
struct EvaporatorOptions {
    QString capacity;
    QString refrigerant;
    QString fin;
    QString evaporating;
    QString airInlet;
    QString condensing;
    QString power;
    Defrost defrost = Defrost::Air;
    bool drainTray = false;
    bool klixon = false;
    std::optional<QString> model;  // single-unit mode
    std::optional<QString> supply;
    std::optional<int> row;  // the grid row to make current
    bool select = false;     // SELECT on the list: open the data sheet of the current row

    // The input screen's defaults, in the user's regional format.
    static EvaporatorOptions defaults();
};

// The condenser duty as a user would type or pick it on the input screen.
struct CondenserOptions {
    QString capacity;
    QString condensing;
    QString ambient;
    QString altitude;
    QString refrigerant;
    QString fin;
    QString power;
    std::optional<QString> model;  // single-unit mode
    std::optional<QString> supply;
    std::optional<int> row;
    bool select = false;

    static CondenserOptions defaults();
};

// Each runs Calculate and, when it hands over, the selection list, and the data sheet when it
// opens (single-unit mode, or select on a list with rows), on the given database file.
// Throws UsageError for a value no drop-down list offers, ProductDbError when the database
// cannot be opened or read.
SelectionReport runEvaporator(const EvaporatorOptions& options, const QString& databasePath);
SelectionReport runCondenser(const CondenserOptions& options, const QString& databasePath);

// The items the screens' drop-down lists offer.
QStringList evaporatorRefrigerants();
QStringList condenserRefrigerants();
QStringList condenserFins();
QStringList powerSupplies();
QStringList ambientTemperatures();
QStringList altitudes();

}  // namespace tav::cli
