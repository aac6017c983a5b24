#pragma once

#include "Currency.h"
#include "EvaporatorCalculation.h"
#include "EvaporatorTdDisplay.h"
#include "ProductDatabase.h"
#include "Screen.h"

#include <memory>

namespace Ui {
class Form2;
}

namespace tav {

// The unit-cooler input screen "TAV - Evaporator": the user describes the duty; the screen keeps
// the TD display up to date, advises a double insulated drain tray at very low air-inlet
// temperatures, couples the Heater Klixon to electric defrost and, in single-unit mode, lists the
// models and fan supplies of the product database. Calculate turns the duty into the correction
// factor and the capacity window and hands over to the selection list or the data sheet. The
// later screens read its controls and published values by name, so it stays loaded while hidden.
class Form2 final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString te MEMBER m_te)
    Q_PROPERTY(tav::Currency Dt MEMBER m_Dt)
    Q_PROPERTY(tav::Currency ChooseFactor MEMBER m_ChooseFactor)
    Q_PROPERTY(tav::Currency AirthrowFactor MEMBER m_AirthrowFactor)
    Q_PROPERTY(tav::Currency Result MEMBER m_Result)
    Q_PROPERTY(tav::Currency ReMax MEMBER m_ReMax)
    Q_PROPERTY(tav::Currency ReMin MEMBER m_ReMin)
    Q_PROPERTY(int F2 READ F2 WRITE setF2)
    Q_PROPERTY(int modeltest READ modeltest WRITE setModeltest)

public:
    Form2();
    ~Form2() override;

    void load() override;
    void unload() override;

    const QString& te() const { return m_te; }
    Currency Dt() const { return m_Dt; }
    Currency ChooseFactor() const { return m_ChooseFactor; }
    Currency AirthrowFactor() const { return m_AirthrowFactor; }
    Currency Result() const { return m_Result; }
    Currency ReMax() const { return m_ReMax; }
    Currency ReMin() const { return m_ReMin; }
    int F2() const { return m_F2; }
    void setF2(int value) { m_F2 = static_cast<qint16>(value); }
    int modeltest() const { return m_modeltest; }
    void setModeltest(int value) { m_modeltest = static_cast<qint16>(value); }

    // The Click of Command3.
    void Calculate();

private:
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

    evaporator::CalculationInput calculationInput() const;
    void refuseTemperature(const evaporator::UnreadableTemperature& unreadable);
    void publish(const evaporator::CalculationResult& result);
    void handOverTo(const QString& screen);

    // Published values.
    QString m_te;
    Currency m_Dt;
    Currency m_ChooseFactor;
    Currency m_AirthrowFactor;
    Currency m_Result;
    Currency m_ReMax;
    Currency m_ReMin;
    qint16 m_F2 = 0;
    qint16 m_modeltest = 0;

    // The connection of single-unit mode, kept until the next switch-on or the screen closes.
    std::unique_ptr<ProductDatabase> m_cnData;

    std::unique_ptr<Ui::Form2> m_ui;
};

}  // namespace tav
