#pragma once

#include "Currency.h"
#include "Screen.h"
#include "SelectionRun.h"

namespace tav::test {

// A stand-in for an input screen: named controls and the published values of both input
// screens (its Inputs read from those controls), nothing else, so that the list can be driven
// without the input screens' own Calculate.
class FakeInputScreen final : public Screen {
    Q_OBJECT
    Q_PROPERTY(int F2 MEMBER m_f2)
    Q_PROPERTY(int modeltest MEMBER m_modeltest)
    Q_PROPERTY(tav::Currency ChooseFactor MEMBER m_chooseFactor)
    Q_PROPERTY(tav::Currency AirthrowFactor MEMBER m_airthrowFactor)
    Q_PROPERTY(tav::Currency ReMax MEMBER m_reMax)
    Q_PROPERTY(tav::Currency ReMin MEMBER m_reMin)
    Q_PROPERTY(tav::Currency Dt MEMBER m_dt)
    Q_PROPERTY(double HeatResult MEMBER m_heatResult)
    Q_PROPERTY(double HeatMax MEMBER m_heatMax)
    Q_PROPERTY(double HeatMin MEMBER m_heatMin)
    Q_PROPERTY(QVariant Inputs READ Inputs)
    Q_PROPERTY(tav::SharedSelectionRun Run READ Run)

public:
    explicit FakeInputScreen(const QString& name);

    void addTextBox(const QString& name, const QString& text);
    void addList(const QString& name, const QStringList& items, const QString& chosen,
                 bool editable = false);
    void addCheckBox(const QString& name, bool checked);
    void addOptionButtons(const QStringList& names, const QString& selected);

    // What its controls hold, as the screen it stands in for publishes it: the unit cooler's
    // inputs for "Form2", the condenser's otherwise.
    QVariant Inputs() const;
    // The run of a Calculate that reached the published values on its Inputs; the same run
    // until the inputs or the values change, as a real screen keeps its run until the next
    // Calculate.
    SharedSelectionRun Run() const;

private:
    int m_f2 = 0;
    int m_modeltest = 0;
    Currency m_chooseFactor;
    Currency m_airthrowFactor;
    Currency m_reMax;
    Currency m_reMin;
    Currency m_dt;
    double m_heatResult = 0.0;
    double m_heatMax = 0.0;
    double m_heatMin = 0.0;
    mutable SharedSelectionRun m_run;
    mutable QString m_runKey;  // what the run was made of
};

// The unit-cooler screen after a Calculate on its defaults (factor 0.993, window 17 .. 24); its
// number texts in the regional format, as the screen writes them.
FakeInputScreen* makeEvaporatorScreen();
// The condenser screen after a Calculate on its defaults (factor 1.013, window 63 .. 91).
FakeInputScreen* makeCondenserScreen();

}  // namespace tav::test
