/*
 * Translates between the typed entry of an input screen and a map of option names to texts, in
 * both directions. Two tables pair option names with entry members, and the read and take
 * templates walk the same tables, so both directions agree on the names. What a plain text member
 * cannot express, namely the defrost method, the on/off switches and single-unit mode, is handled
 * beside the tables. Going back, the map is laid over a copy of the screen's current entry, which
 * the screen then calculates.
 */
#include "InputScreenFields.h"

#include "CondenserInputs.h"
#include "EvaporatorInputs.h"
#include "Form2.h"
#include "Form3.h"
#include "ListChoice.h"
#include "Screen.h"

#include <span>

namespace tav::project {

namespace {

using condenser::CondenserEntry;
using evaporator::EvaporatorEntry;

const QString kEvaporator = QStringLiteral("evaporator");
const QString kCondenser = QStringLiteral("condenser");
const QString kModel = QStringLiteral("model");
const QString kSupply = QStringLiteral("supply");
const QString kDefrost = QStringLiteral("defrost");
const QString kInputs = QStringLiteral("Inputs");

// Ties an option name to the text member it stands for. A row added to a table is picked up by
// reading and by giving back alike.
template <class Entry>
struct Field {
    const char* option;
    QString Entry::*input;
};

constexpr Field<EvaporatorEntry> kEvaporatorFields[] = {
    {"capacity", &EvaporatorEntry::capacity},
    {"refrigerant", &EvaporatorEntry::refrigerant},
    {"fin", &EvaporatorEntry::fin},
    {"evaporating", &EvaporatorEntry::evaporating},
    {"air-inlet", &EvaporatorEntry::airInlet},
    {"condensing", &EvaporatorEntry::condensing},
    {"power", &EvaporatorEntry::power},
};
constexpr Field<CondenserEntry> kCondenserFields[] = {
    {"capacity", &CondenserEntry::capacity}, {"refrigerant", &CondenserEntry::refrigerant},
    {"fin", &CondenserEntry::fin},           {"condensing", &CondenserEntry::condensing},
    {"ambient", &CondenserEntry::ambient},   {"altitude", &CondenserEntry::altitude},
    {"power", &CondenserEntry::power},
};

// The same pairing for yes/no inputs, which the map holds as "1" or "0".
struct Switch {
    const char* option;
    bool EvaporatorEntry::*input;
};
constexpr Switch kEvaporatorSwitches[] = {{"drain-tray", &EvaporatorEntry::drainTray},
                                          {"klixon", &EvaporatorEntry::heaterKlixon}};

QString latin1(const char* text) {
    return QString::fromLatin1(text);
}

template <class Entry>
void readFields(const Entry& entry, std::span<const Field<Entry>> fields,
                QMap<QString, QString>& inputs) {
    for (const Field<Entry>& field : fields)
        inputs.insert(latin1(field.option), entry.*field.input);
    // Outside single-unit mode both keys are left out, because takeFields reads the presence of
    // the model key as the mode itself.
    if (entry.singleUnitCalc) {
        inputs.insert(kModel, entry.model);
        inputs.insert(kSupply, entry.fanCurrent);
    }
}

template <class Entry>
void takeFields(const QMap<QString, QString>& inputs, std::span<const Field<Entry>> fields,
                Entry& entry) {
    for (const Field<Entry>& field : fields) {
        const auto value = inputs.constFind(latin1(field.option));
        // An option missing from the map leaves the member as the screen had it.
        if (value != inputs.constEnd())
            entry.*field.input = *value;
    }
    // The mode follows the key and not its text, so an empty model still switches single-unit mode
    // on. Without the keys, model and supply are cleared.
    entry.singleUnitCalc = inputs.contains(kModel);
    entry.model = inputs.value(kModel);
    entry.fanCurrent = inputs.value(kSupply);
}

QMap<QString, QString> evaporatorInputs(const EvaporatorEntry& entry) {
    QMap<QString, QString> inputs;
    // The entry type is spelled out because it cannot be deduced from a plain array passed as a
    // span.
    readFields<EvaporatorEntry>(entry, kEvaporatorFields, inputs);
    inputs.insert(kDefrost, evaporator::defrostName(entry.defrost));
    for (const Switch& field : kEvaporatorSwitches)
        inputs.insert(latin1(field.option),
                      entry.*field.input ? QStringLiteral("1") : QStringLiteral("0"));
    return inputs;
}

QString calculateEvaporator(Form2& screen, const QMap<QString, QString>& inputs) {
    EvaporatorEntry entry = screen.Inputs();
    takeFields<EvaporatorEntry>(inputs, kEvaporatorFields, entry);
    // A map without a defrost key counts as air defrost; the screen's own method is not kept.
    const QString defrost =
        inputs.value(kDefrost, evaporator::defrostName(evaporator::Defrost::Air));
    const std::optional<evaporator::Defrost> method = evaporator::defrostNamed(defrost);
    // An unknown defrost name returns before the screen is asked to calculate, and the changes to
    // the local entry are dropped.
    if (!method)
        return ui::notOffered(kDefrost, defrost);
    entry.defrost = *method;
    for (const Switch& field : kEvaporatorSwitches)
        entry.*field.input = inputs.value(latin1(field.option)) == u"1";
    // Anything but exactly "1" switches the input off, and so does a missing key.
    return screen.calculateDuty(entry);
}

QString calculateCondenser(Form3& screen, const QMap<QString, QString>& inputs) {
    CondenserEntry entry = screen.Inputs();
    takeFields<CondenserEntry>(inputs, kCondenserFields, entry);
    return screen.calculateDuty(entry);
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
    // The variant yields a default-constructed entry when it does not hold the type asked for, so
    // the path has to match the screen.
    const QVariant published = screen.publishedValue(kInputs);
    if (path == kEvaporator)
        return evaporatorInputs(published.value<EvaporatorEntry>());
    QMap<QString, QString> inputs;
    if (path == kCondenser)
        readFields<CondenserEntry>(published.value<CondenserEntry>(), kCondenserFields, inputs);
    return inputs;
}

QString calculateDuty(Screen& screen, const QString& path, const QMap<QString, QString>& inputs) {
    // The screen's class and the path must both match before the inputs are handed over.
    if (auto* form2 = qobject_cast<Form2*>(&screen); form2 && path == kEvaporator)
        return calculateEvaporator(*form2, inputs);
    if (auto* form3 = qobject_cast<Form3*>(&screen); form3 && path == kCondenser)
        return calculateCondenser(*form3, inputs);
    return {};
}

}  // namespace tav::project
