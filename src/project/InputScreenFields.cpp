#include "InputScreenFields.h"

#include "EvaporatorInputs.h"
#include "Screen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <span>

namespace tav::project {

namespace {

const QString kEvaporator = QStringLiteral("evaporator");
const QString kCondenser = QStringLiteral("condenser");
const QString kModel = QStringLiteral("model");
const QString kSupply = QStringLiteral("supply");
const QString kDefrost = QStringLiteral("defrost");
const QString kSingleUnitBox = QStringLiteral("Model");

struct Field {
    const char* option;
    const char* control;  // a text box or a list box
};

// In the order the user fills the screen: the power supply before single-unit mode, whose fan
// supplies follow it.
constexpr Field kEvaporatorFields[] = {
    {"capacity", "TxtCapacity"},   {"refrigerant", "ComRef"}, {"fin", "Comfin"},
    {"evaporating", "TxtEvpTemp"}, {"air-inlet", "TxtRTemp"}, {"condensing", "TxtConTemp"},
    {"power", "ComPow"},
};
constexpr Field kCondenserFields[] = {
    {"capacity", "TxtCapCon"},    {"refrigerant", "ComRefCon"}, {"fin", "ComFin"},
    {"condensing", "TxtConTemp"}, {"ambient", "ComAmbT"},       {"altitude", "ComAti"},
    {"power", "ComPow"},
};
// The unit cooler's switches; the Heater Klixon after the defrost that enables it.
constexpr Field kEvaporatorSwitches[] = {{"drain-tray", "Check1"}, {"klixon", "Check2"}};

QString latin1(const char* text) {
    return QString::fromLatin1(text);
}

std::span<const Field> fieldsOf(const QString& path) {
    if (path == kEvaporator)
        return kEvaporatorFields;
    if (path == kCondenser)
        return kCondenserFields;
    return {};
}

// The defrost option button that is on, under its command-line name.
QString readDefrost(const Screen& screen) {
    for (const evaporator::DefrostOption& option : evaporator::kDefrostOptions)
        if (isChecked(screen, latin1(option.control)))
            return latin1(option.commandLineName);
    return evaporator::defrostName(evaporator::Defrost::Air);
}

// Chooses the entry of that text and reports the choice as the user's would be.
bool chooseEntry(QComboBox& list, const QString& text) {
    const int index = list.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) {
        if (!list.isEditable())
            return false;
        list.setEditText(text);
        return true;
    }
    list.setCurrentIndex(index);
    emit list.activated(index);
    return true;
}

QString notOffered(const QString& option, const QString& text) {
    return QStringLiteral("the %1 \"%2\" is not offered on the input screen").arg(option, text);
}

QString fillField(Screen& screen, const Field& field, const QString& text) {
    QWidget* control = screen.control<QWidget>(latin1(field.control));
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setText(text);
        return {};
    }
    if (auto* list = qobject_cast<QComboBox*>(control))
        return chooseEntry(*list, text) ? QString() : notOffered(latin1(field.option), text);
    return {};
}

QString fillDefrost(Screen& screen, const QString& text) {
    for (const evaporator::DefrostOption& option : evaporator::kDefrostOptions) {
        if (text != latin1(option.commandLineName))
            continue;
        if (auto* button = screen.control<QAbstractButton>(latin1(option.control)))
            button->setChecked(true);
        return {};
    }
    return notOffered(kDefrost, text);
}

void setSwitch(Screen& screen, const char* control, bool on) {
    auto* box = screen.control<QAbstractButton>(latin1(control));
    if (box && box->isChecked() != on)
        box->setChecked(on);
}

// Switched on afresh, so that the model list is read again for the power supply just chosen.
QString fillSingleUnit(Screen& screen, const QMap<QString, QString>& inputs) {
    const bool singleUnit = inputs.contains(kModel);
    setSwitch(screen, "Model", false);
    if (!singleUnit)
        return {};
    setSwitch(screen, "Model", true);
    auto* models = screen.control<QComboBox>(QStringLiteral("ComModel"));
    auto* supplies = screen.control<QComboBox>(QStringLiteral("ComCurrent"));
    if (!models || !chooseEntry(*models, inputs.value(kModel)))
        return notOffered(kModel, inputs.value(kModel));
    if (inputs.contains(kSupply) && (!supplies || !chooseEntry(*supplies, inputs.value(kSupply))))
        return notOffered(kSupply, inputs.value(kSupply));
    return {};
}

}  // namespace

QString inputScreenOf(const QString& path) {
    if (path == kEvaporator)
        return QStringLiteral("Form2");
    if (path == kCondenser)
        return QStringLiteral("Form3");
    return {};
}

QMap<QString, QString> readInputScreen(const Screen& screen, const QString& path) {
    QMap<QString, QString> inputs;
    for (const Field& field : fieldsOf(path))
        inputs.insert(latin1(field.option), controlText(screen, latin1(field.control)));
    if (path == kEvaporator) {
        inputs.insert(kDefrost, readDefrost(screen));
        for (const Field& field : kEvaporatorSwitches)
            inputs.insert(latin1(field.option), isChecked(screen, latin1(field.control))
                                                    ? QStringLiteral("1")
                                                    : QStringLiteral("0"));
    }
    if (isChecked(screen, kSingleUnitBox)) {
        inputs.insert(kModel, controlText(screen, QStringLiteral("ComModel")));
        inputs.insert(kSupply, controlText(screen, QStringLiteral("ComCurrent")));
    }
    return inputs;
}

QString fillInputScreen(Screen& screen, const QString& path, const QMap<QString, QString>& inputs) {
    for (const Field& field : fieldsOf(path)) {
        const auto value = inputs.constFind(latin1(field.option));
        if (value == inputs.constEnd())
            continue;
        if (QString refusal = fillField(screen, field, *value); !refusal.isEmpty())
            return refusal;
    }
    if (path == kEvaporator) {
        const QString defrost =
            inputs.value(kDefrost, evaporator::defrostName(evaporator::Defrost::Air));
        if (QString refusal = fillDefrost(screen, defrost); !refusal.isEmpty())
            return refusal;
        for (const Field& field : kEvaporatorSwitches)
            setSwitch(screen, field.control, inputs.value(latin1(field.option)) == u"1");
    }
    return fillSingleUnit(screen, inputs);
}

}  // namespace tav::project
