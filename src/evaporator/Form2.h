#pragma once

#include "Currency.h"
#include "EvaporatorCalculation.h"
#include "EvaporatorTdDisplay.h"
#include "ProductDatabase.h"
#include "Screen.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tav {

class ClickableLabel;

namespace evaporator {
class ClickComboBox;
}

// The unit-cooler input screen "TAV - Evaporator": the user describes the duty; the screen keeps
// the TD display up to date, advises a double insulated drain tray at very low air-inlet
// temperatures, couples the Heater Klixon to electric defrost and, in single-unit mode, lists the
// models and fan supplies of the product database. Calculate turns the duty into the correction
// factor and the capacity window and hands over to the selection list or the data sheet. The
// later screens read its controls and published values by name, so it stays loaded while hidden.
class Form2 final : public Screen {
    Q_OBJECT

public:
    Form2();
    ~Form2() override;

    void load() override;
    void unload() override;

    // te (QString); Dt, ChooseFactor, AirthrowFactor, Result, ReMax, ReMin (Currency); F2,
    // modeltest (int).
    QVariant publishedValue(const QString& name) const override;
    void setPublishedValue(const QString& name, const QVariant& value) override;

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

    // The Click of Command3.
    void Calculate();

private:
    void createControls();
    void createDutyControls();
    void createTdDisplay();
    void createDefrostFrame();
    void createAccessoryFrame();
    void createSingleUnitControls();
    void createPictures();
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

    QLineEdit* m_txtCapacity = nullptr;
    QComboBox* m_comRef = nullptr;
    QComboBox* m_comfin = nullptr;
    QLineEdit* m_txtEvpTemp = nullptr;
    QLineEdit* m_txtRTemp = nullptr;
    QLineEdit* m_txtConTemp = nullptr;
    QLineEdit* m_txtTDE = nullptr;
    evaporator::ClickComboBox* m_comPow = nullptr;
    QRadioButton* m_airDefrost = nullptr;
    QRadioButton* m_electricDefrost = nullptr;
    QRadioButton* m_hotGasDefrost = nullptr;
    QCheckBox* m_check2 = nullptr;
    QCheckBox* m_model = nullptr;
    ClickableLabel* m_label11 = nullptr;
    evaporator::ClickComboBox* m_comModel = nullptr;
    QComboBox* m_comCurrent = nullptr;
};

}  // namespace tav
