#pragma once

#include "Currency.h"
#include "EvaporatorCalculation.h"
#include "EvaporatorInputs.h"
#include "EvaporatorTdDisplay.h"
#include "ProductDatabase.h"
#include "Screen.h"
#include "SelectionRun.h"

#include <memory>

class QRadioButton;

namespace Ui {
class Form2;
}

namespace tav {

// The unit-cooler input screen "TAV - Evaporator": the user describes the duty; the screen keeps
// the TD display up to date, advises a double insulated drain tray at very low air-inlet
// temperatures, couples the Heater Klixon to electric defrost and, in single-unit mode, lists the
// models and fan supplies of the product database. Calculate turns the duty into the correction
// factor and the capacity window and hands over to the selection list or the data sheet. The
// later screens read its published values (among them its Inputs) by name, so it stays loaded
// while hidden.
class Form2 final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString te READ te WRITE setTe)
    Q_PROPERTY(tav::Currency Dt READ Dt WRITE setDt)
    Q_PROPERTY(tav::Currency ChooseFactor READ ChooseFactor WRITE setChooseFactor)
    Q_PROPERTY(tav::Currency AirthrowFactor READ AirthrowFactor WRITE setAirthrowFactor)
    Q_PROPERTY(tav::Currency Result READ Result WRITE setResult)
    Q_PROPERTY(tav::Currency ReMax READ ReMax WRITE setReMax)
    Q_PROPERTY(tav::Currency ReMin READ ReMin WRITE setReMin)
    Q_PROPERTY(int F2 READ F2 WRITE setF2)
    Q_PROPERTY(int modeltest READ modeltest WRITE setModeltest)
    Q_PROPERTY(tav::evaporator::EvaporatorEntry Inputs READ Inputs)
    Q_PROPERTY(tav::SharedSelectionRun Run READ Run)

public:
    Form2();
    ~Form2() override;

    void load() override;
    void unload() override;

    const QString& te() const { return m_te; }
    void setTe(const QString& value) { m_te = value; }
    Currency Dt() const { return m_dt; }
    void setDt(Currency value) { m_dt = value; }
    Currency ChooseFactor() const { return m_chooseFactor; }
    void setChooseFactor(Currency value) { m_chooseFactor = value; }
    Currency AirthrowFactor() const { return m_airthrowFactor; }
    void setAirthrowFactor(Currency value) { m_airthrowFactor = value; }
    Currency Result() const { return m_result; }
    void setResult(Currency value) { m_result = value; }
    Currency ReMax() const { return m_reMax; }
    void setReMax(Currency value) { m_reMax = value; }
    Currency ReMin() const { return m_reMin; }
    void setReMin(Currency value) { m_reMin = value; }
    int F2() const { return m_f2; }
    void setF2(int value) { m_f2 = static_cast<qint16>(value); }
    int modeltest() const { return m_modeltest; }
    void setModeltest(int value) { m_modeltest = static_cast<qint16>(value); }
    // What the controls hold now.
    evaporator::EvaporatorEntry Inputs() const;
    // The selection of the last Calculate, whose later steps the list and the data sheet take.
    SharedSelectionRun Run() const { return m_run; }

    // Puts the inputs into the controls as the user would enter them, in the order the screen is
    // filled (single-unit mode last, so that its lists follow the power supply). Returns why an
    // input could not be entered (a choice the screen does not offer), empty when all were.
    QString enterInputs(const evaporator::EvaporatorEntry& inputs);

    // The Click of Command3.
    void Calculate();

    // A stored duty selected again: the screen shows its inputs as the user would enter them,
    // then runs Calculate on them. Returns why an input could not be shown (nothing is
    // calculated then), empty when Calculate ran.
    QString calculateDuty(const evaporator::EvaporatorEntry& inputs);

private:
    QString tdText() const;  // the TD box as the screen's logic reads it
    void setTdText(const QString& td);
    void fillPictures();
    void connectHandlers();

    void refreshTd(evaporator::TemperatureBox edited);
    void disableHeaterKlixon();
    void toggleModel();
    void modelClick();
    void enterSingleUnitMode();
    void clearSingleUnitLists();
    void productDbFailed(const ProductDbError& error);
    void listFanSupplies();
    void powerClick();

    QRadioButton* defrostButton(evaporator::Defrost defrost) const;
    void refuseTemperature(const evaporator::UnreadableTemperature& unreadable);
    void publish(const evaporator::CalculationResult& result);
    void handOverTo(const QString& screen);

    // Published values.
    QString m_te;
    Currency m_dt;
    Currency m_chooseFactor;
    Currency m_airthrowFactor;
    Currency m_result;
    Currency m_reMax;
    Currency m_reMin;
    qint16 m_f2 = 0;
    qint16 m_modeltest = 0;

    SharedSelectionRun m_run;

    // The connection of single-unit mode, kept until the next switch-on or the screen closes.
    std::unique_ptr<ProductDatabase> m_cnData;

    std::unique_ptr<Ui::Form2> m_ui;
};

}  // namespace tav
