#pragma once

#include "CondenserCalculation.h"
#include "CondenserInputs.h"
#include "ProductDatabase.h"
#include "Screen.h"
#include "SelectionRun.h"

#include <memory>

class QComboBox;

namespace Ui {
class Form3;
}

namespace tav {

// The condenser input screen " TAVCondenser": the user describes an air-cooled condenser duty;
// the screen keeps the TD (condensing minus ambient temperature) on display, offers the models
// and power supplies of the product database in single-unit mode, and its CALCULATE button
// hands over to the selection list or the data sheet. Later screens read its published values
// (among them its Inputs) by name, so it stays loaded while hidden.
class Form3 final : public Screen {
    Q_OBJECT
    Q_PROPERTY(int F2 READ F2 WRITE setF2)
    Q_PROPERTY(int modeltest READ modeltest)
    Q_PROPERTY(int Amb READ Amb)
    Q_PROPERTY(int C READ C)
    Q_PROPERTY(double HeatResult READ HeatResult)
    Q_PROPERTY(double HeatMax READ HeatMax)
    Q_PROPERTY(double HeatMin READ HeatMin)
    Q_PROPERTY(tav::condenser::CondenserEntry Inputs READ Inputs)
    Q_PROPERTY(tav::SharedSelectionRun Run READ Run)

public:
    Form3();
    ~Form3() override;

    void load() override;
    void unload() override;

    int F2() const { return m_f2; }
    void setF2(int value);
    int modeltest() const { return m_modeltest; }
    int Amb() const { return m_amb; }
    int C() const { return m_c; }
    double HeatResult() const { return m_heatResult; }
    double HeatMax() const { return m_heatMax; }
    double HeatMin() const { return m_heatMin; }
    // What the controls hold now.
    condenser::CondenserEntry Inputs() const;
    // The selection of the last Calculate, whose later steps the list and the data sheet take.
    SharedSelectionRun Run() const { return m_run; }

    // Puts the inputs into the controls as the user would enter them, in the order the screen is
    // filled (single-unit mode last, so that its lists follow the power supply). Returns why an
    // input could not be entered (a choice the screen does not offer), empty when all were.
    QString enterInputs(const condenser::CondenserEntry& inputs);

    // The Click of Command3 (CALCULATE).
    void Calculate();

    // A stored duty selected again: the screen shows its inputs as the user would enter them,
    // then runs Calculate on them. Returns why an input could not be shown (nothing is
    // calculated then), empty when Calculate ran.
    QString calculateDuty(const condenser::CondenserEntry& inputs);

private:
    QString tdText() const;  // the TD box as the screen's logic reads it
    void setTdText(const QString& td);
    void fillPictures();
    void connectHandlers();

    // Selects an item the way a user's choice would, raising the list's Click.
    static void selectItem(QComboBox* list, int index);

    void refreshTd();
    void modelClick();
    void enterSingleUnitMode();
    void leaveSingleUnitMode();
    void productDbFailed(const ProductDbError& error);
    void modelListClick();
    void powerClick();
    void listPowerSupplies();
    void handOver(HandOver target);

    qint16 m_f2 = 0;
    qint16 m_modeltest = 0;
    qint16 m_amb = 0;
    qint16 m_c = 0;
    double m_heatResult = 0.0;
    double m_heatMax = 0.0;
    double m_heatMin = 0.0;

    // Single-unit mode: the connection, the model list and the power-supply list.
    std::unique_ptr<ProductDatabase> m_cnData;
    QueryResult m_rsexe;
    QueryResult m_rsexe1;

    SharedSelectionRun m_run;
    std::unique_ptr<Ui::Form3> m_ui;
};

}  // namespace tav
