#pragma once

#include "CondenserCalculation.h"
#include "ProductDatabase.h"
#include "Screen.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tav {

class ClickableLabel;
class DropDownComboBox;

// The condenser input screen " TAVCondenser": the user describes an air-cooled condenser duty;
// the screen keeps the TD (condensing minus ambient temperature) on display, offers the models
// and power supplies of the product database in single-unit mode, and its CALCULATE button
// hands over to the selection list or the data sheet. Later screens read its controls and
// published values by name, so it stays loaded while hidden.
class Form3 final : public Screen {
    Q_OBJECT

public:
    Form3();
    ~Form3() override;

    void load() override;
    void unload() override;

    // F2, modeltest, Amb, C (int); HeatResult, HeatMax, HeatMin (double).
    QVariant publishedValue(const QString& name) const override;
    // F2, the flag other screens write.
    void setPublishedValue(const QString& name, const QVariant& value) override;

    int F2() const { return m_f2; }
    void setF2(int value);
    int modeltest() const { return m_modeltest; }
    int Amb() const { return m_amb; }
    int C() const { return m_c; }
    double HeatResult() const { return m_heatResult; }
    double HeatMax() const { return m_heatMax; }
    double HeatMin() const { return m_heatMin; }

private:
    void createControls();
    void createPictures();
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
    void calculateClick();
    void handOver(condenser::HandOver target);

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

    QLineEdit* m_txtCapCon = nullptr;
    QLineEdit* m_txtConTemp = nullptr;
    QLineEdit* m_txtTD = nullptr;
    QComboBox* m_comPow = nullptr;
    QComboBox* m_comFin = nullptr;
    QComboBox* m_comRefCon = nullptr;
    QComboBox* m_comAmbT = nullptr;
    QComboBox* m_comAti = nullptr;
    QCheckBox* m_model = nullptr;
    ClickableLabel* m_label5 = nullptr;
    DropDownComboBox* m_comModel = nullptr;
    QComboBox* m_comCurrent = nullptr;
};

}  // namespace tav
