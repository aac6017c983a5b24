#pragma once

#include "Currency.h"
#include "Screen.h"
#include "SelectionList.h"
#include "SelectionPath.h"
#include "SelectionRun.h"

#include <memory>
#include <optional>

class QModelIndex;

namespace Ui {
class Form6;
}

namespace tav {

class CapacityChartView;
class ProductDatabase;
class SelectionTableModel;

// The unit selection list "TAV Unit Selection": takes the list step of the selection run that the
// active input screen (Form2 or Form3) published with its Calculate, read through the registry;
// shows the models in DataGrid1 with the picture of the current model, repeats the duty in the
// "INPUT" frame and opens the data sheet Form5 for the chosen row. Chart shows the list's
// capacities against the required capacity in a window beside it.
//
// Published values: SQLCOM, PDF, pic, Doubletray (QString), Capacityget (Currency) and
// DrainTrayMissing (bool: the drain tray was asked for and the first row's series has none). They
// keep their contents from one load of the screen to the next, until a load overwrites them.
class Form6 final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString SQLCOM READ SQLCOM WRITE setSQLCOM)
    Q_PROPERTY(QString PDF READ PDF WRITE setPDF)
    Q_PROPERTY(QString pic READ pic WRITE setPic)
    Q_PROPERTY(QString Doubletray READ Doubletray WRITE setDoubletray)
    Q_PROPERTY(tav::Currency Capacityget READ Capacityget WRITE setCapacityget)
    Q_PROPERTY(bool DrainTrayMissing READ DrainTrayMissing WRITE setDrainTrayMissing)

public:
    explicit Form6(QWidget* parent = nullptr);
    ~Form6() override;

    void load() override;
    void unload() override;

    QString SQLCOM() const;
    void setSQLCOM(const QString& value);
    QString PDF() const;
    void setPDF(const QString& value);
    QString pic() const;
    void setPic(const QString& value);
    QString Doubletray() const;
    void setDoubletray(const QString& value);
    Currency Capacityget() const;
    void setCapacityget(Currency value);
    bool DrainTrayMissing() const;
    void setDrainTrayMissing(bool value);

    // The displayed text of a grid column in the current row; empty without a current row.
    QString currentRowText(int column) const;

    // The model code and power supply of the current row; empty without a current row.
    QString currentModel() const;
    QString currentSupply() const;

    // Makes the row of that unit current and opens its data sheet as SELECT does; false, with
    // nothing opened, when the list does not show it.
    bool selectUnit(const QString& model, const QString& supply);

    // Chooses the picture of a model code into pic and shows it in Image1 (an empty preview
    // when the file is missing). Invokable by name.
    Q_INVOKABLE void selectpic(const QString& modelCode);

    // The capacity chart of the list beside the list, following its current row; its window is
    // made by the first Chart and closes with the list.
    void showChart();
    const CapacityChartView* chartView() const { return m_chart; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setUpGrid();

    void fillCondenserSummary(const condenser::CondenserEntry& entry);
    void fillEvaporatorSummary(const evaporator::EvaporatorEntry& entry,
                               const evaporator::CalculationResult& calculated);

    bool loadList();
    void layOutColumns();
    void fitHeadingHeight();
    void revealInputScreen();
    void selectRow(int row);
    void showFirstRow();
    void onCurrentRowChanged(const QModelIndex& current);
    void openDataSheet();

    void refreshChart();
    void placeChart();
    void setCaption(const QString& label, const QString& text);
    void setShown(const QString& label, bool shown);

    SelectionPath m_path = SelectionPath::None;
    SharedSelectionRun m_run;  // the active input screen's, taken at load
    std::unique_ptr<ProductDatabase> m_connection;
    SelectionTableModel* m_model = nullptr;
    CapacityChartView* m_chart = nullptr;
    bool m_chartShown = false;  // the chart was on display when the list was last hidden
    std::unique_ptr<Ui::Form6> m_ui;
};

}  // namespace tav
