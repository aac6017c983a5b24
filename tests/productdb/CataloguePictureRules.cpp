/*
 * Chooses a picture name for a unit cooler or condenser model from characters at fixed positions,
 * and records the rules that fired on the way. Both start from a Choice set to no_pic. Cooler
 * rules run one after another and a later match replaces the name, while a condenser model is
 * first turned into a key by the helper for its third letter and then looked up. Rules are
 * identified by their text, so the list from allPictureRules must spell them exactly as they are
 * recorded.
 */
#include "CataloguePictureRules.h"

#include <QHash>

#include <optional>

namespace tav::test {

namespace {

// Characters from a position counted from 1; shorter (or empty) past the end.
QString part(const QString& text, int position, int count) {
    return text.mid(position - 1, count);
}

// The value of a run of digits; nothing for any other text.
std::optional<int> number(const QString& digits) {
    // Empty text would pass the digit loop and come out of toInt as 0, so a model too short to
    // hold the digits would look like size 0.
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (!c.isDigit())
            return std::nullopt;
    }
    return digits.toInt();
}

// Gathers the outcome for one model. The last apply decides the name, while the rules keep each
// step in the order it ran, including notes that leave the name alone.
class Choice {
public:
    void apply(const QString& rule, const QString& name) {
        m_choice.name = name;
        m_choice.rules.append(rule);
    }
    void note(const QString& rule) { m_choice.rules.append(rule); }
    PictureChoice result() const { return m_choice; }

private:
    PictureChoice m_choice{QStringLiteral("no_pic"), {}};
};

// The rules overlap, so their order matters. With n "2", a model with 050 at positions 6 to 8 and
// 3 at position 10 goes from TAV2F to TAV2F1 and ends as TAV3F1, because size 50 also meets the
// last rule. All three rules are recorded.
void applyFanCountRules(Choice& choice, const QString& model, const QString& n) {
    const std::optional<int> size = number(part(model, 7, 2));
    const std::optional<int> casing = number(part(model, 10, 1));
    const QString fans = QStringLiteral("TAV") + n + QStringLiteral("F");
    choice.apply(QStringLiteral("fan count"), fans);
    if (part(model, 6, 3) == QStringLiteral("050") && casing == 3)
        choice.apply(QStringLiteral("size 050, casing 3"), fans + u'1');
    if (size && *size <= 40 && casing == 2)
        choice.apply(QStringLiteral("size up to 40, casing 2"), fans + u'1');
    if (size && *size >= 40 && casing == 3)
        choice.apply(QStringLiteral("size from 40, casing 3"), QStringLiteral("TAV3F1"));
}

// The pictures the condenser keys name; keys not listed leave the picture unchanged.
const QHash<QString, QString>& condenserLookup() {
    // Built once, on the first call. Keys can share a picture, as I12 gives I10, and keys with x2
    // change form: Con1x2 gives Con21 and Con1x2A gives Con21A.
    static const QHash<QString, QString> lookup = [] {
        QHash<QString, QString> table;
        for (const QString& letter : {QStringLiteral("I"), QStringLiteral("K")}) {
            for (const char* count : {"4", "6", "8"})
                table.insert(letter + QLatin1String(count), letter + QLatin1String(count));
        }
        table.insert(QStringLiteral("I10"), QStringLiteral("I10"));
        table.insert(QStringLiteral("I12"), QStringLiteral("I10"));
        for (const char* count : {"2", "3", "4"})
            table.insert(QStringLiteral("E") + QLatin1String(count),
                         QStringLiteral("E") + QLatin1String(count));
        for (const char* count : {"1", "2", "3", "4"}) {
            const QString single = QStringLiteral("Con") + QLatin1String(count);
            table.insert(single, single);
            table.insert(single + u'A', single + u'A');
        }
        table.insert(QStringLiteral("Con3A1"), QStringLiteral("Con3A1"));
        for (const char* count : {"1", "2", "3"}) {
            const QString twoRows = QStringLiteral("Con2") + QLatin1String(count);
            table.insert(QStringLiteral("Con") + QLatin1String(count) + QStringLiteral("x2"),
                         twoRows);
            table.insert(QStringLiteral("Con") + QLatin1String(count) + QStringLiteral("x2A"),
                         twoRows + u'A');
        }
        return table;
    }();
    return lookup;
}

// Returns a key in every case, even one the lookup lacks. An 8 at position 5 is tested before the
// dash at 9: TRI-812 gives I12, TRI-5010- gives I10 and TRI-506 gives I6.
std::optional<QString> keyOfIEK(Choice& choice, const QString& model, const QString& letter) {
    if (part(model, 5, 1) == QStringLiteral("8")) {
        // The 0 is dropped because the lookup has no keys with a leading zero: TRI-806 must give
        // I6, not I06.
        if (part(model, 6, 1) == QStringLiteral("0")) {
            choice.note(QStringLiteral("8 at 5, 0 at 6"));
            return letter + part(model, 7, 1);
        }
        choice.note(QStringLiteral("8 at 5"));
        return letter + part(model, 6, 2);
    }
    if (part(model, 9, 1) == QStringLiteral("-")) {
        choice.note(QStringLiteral("- at 9"));
        return letter + part(model, 7, 2);
    }
    choice.note(QStringLiteral("one digit at 7"));
    return letter + part(model, 7, 1);
}

QString keyOfTRO(Choice& choice, const QString& model) {
    if (part(model, 8, 1) == QStringLiteral("-")) {
        choice.note(QStringLiteral("TRO - at 8"));
        return QStringLiteral("Con") + part(model, 7, 1);
    }
    choice.note(QStringLiteral("TRO x at 8"));
    // Whatever stands at position 8 becomes x, the form the lookup keys use: TRO-631/2 gives
    // Con1x2. A model of seven characters has no such position, so it stays as it is and gives
    // Con1.
    QString copy = model;
    if (copy.size() >= 8)
        copy[7] = u'x';
    return QStringLiteral("Con") + part(copy, 7, 3);
}

// The dash is tested first, so TRA-633- gives Con3A whatever the size. From size 63 with a 3 at
// position 7, TRA-633x2 gives Con3x2A and a character other than x gives Con3A1. When no case
// fits, nothing is returned and no rule is noted.
std::optional<QString> keyOfTRA(Choice& choice, const QString& model) {
    const bool crossAt8 = part(model, 8, 1) == QStringLiteral("x");
    if (part(model, 8, 1) == QStringLiteral("-")) {
        choice.note(QStringLiteral("TRA - at 8"));
        return QStringLiteral("Con") + part(model, 7, 1) + u'A';
    }
    const std::optional<int> size = number(part(model, 5, 2));
    if (size && *size >= 63 && number(part(model, 7, 1)) == 3) {
        choice.note(crossAt8 ? QStringLiteral("TRA from 63, 3, x at 8")
                             : QStringLiteral("TRA from 63, 3, other at 8"));
        return crossAt8 ? QStringLiteral("Con") + part(model, 7, 3) + u'A'
                        : QStringLiteral("Con3A1");
    }
    if (crossAt8) {
        choice.note(QStringLiteral("TRA x at 8"));
        return QStringLiteral("Con") + part(model, 7, 3) + u'A';
    }
    return std::nullopt;
}

}  // namespace

QStringList allPictureRules() {
    QStringList rules = {QStringLiteral("fan count"),
                         QStringLiteral("size 050, casing 3"),
                         QStringLiteral("size up to 40, casing 2"),
                         QStringLiteral("size from 40, casing 3"),
                         QStringLiteral("slim 025"),
                         QStringLiteral("slim other size"),
                         QStringLiteral("TEMC"),
                         QStringLiteral("GAF"),
                         QStringLiteral("GOS"),
                         QStringLiteral("TIN"),
                         QStringLiteral("GOLE"),
                         QStringLiteral("8 at 5, 0 at 6"),
                         QStringLiteral("8 at 5"),
                         QStringLiteral("- at 9"),
                         QStringLiteral("one digit at 7"),
                         QStringLiteral("TRO - at 8"),
                         QStringLiteral("TRO x at 8"),
                         QStringLiteral("TRA - at 8"),
                         QStringLiteral("TRA from 63, 3, x at 8"),
                         QStringLiteral("TRA from 63, 3, other at 8"),
                         QStringLiteral("TRA x at 8")};
    // The hash gives its keys in no fixed order, so only the entries before them have a stable
    // place.
    for (const QString& key : condenserLookup().keys())
        rules.append(QStringLiteral("lookup ") + key);
    return rules;
}

PictureChoice unitCoolerPicture(const QString& model, const QString& fanQuantity) {
    Choice choice;
    const QString series = model.left(3);
    if (QStringList{QStringLiteral("TOB"), QStringLiteral("TAV"), QStringLiteral("TUR"),
                    QStringLiteral("TIZ")}
            .contains(series))
        applyFanCountRules(choice, model, fanQuantity);
    if (QStringList{QStringLiteral("TEM"), QStringLiteral("TEP"), QStringLiteral("TEG")}.contains(
            series)) {
        if (part(model, 5, 3) == QStringLiteral("025"))
            choice.apply(QStringLiteral("slim 025"), QStringLiteral("TEM"));
        else
            choice.apply(QStringLiteral("slim other size"), QStringLiteral("TEM1"));
    }
    // Must follow the slim rules, since a TEMC model also has the series TEM: with 050 at
    // positions 5 to 7 it first gets TEM1 and then TEM here, with both rules recorded.
    if (model.left(4) == QStringLiteral("TEMC"))
        choice.apply(QStringLiteral("TEMC"), QStringLiteral("TEM"));
    for (const QString& own :
         {QStringLiteral("GAF"), QStringLiteral("GOS"), QStringLiteral("TIN")}) {
        if (series == own)
            choice.apply(own, own);
    }
    if (model.left(4) == QStringLiteral("GOLE"))
        choice.apply(QStringLiteral("GOLE"), QStringLiteral("gole"));
    return choice.result();
}

PictureChoice condenserPicture(const QString& model) {
    Choice choice;
    if (model.left(2) != QStringLiteral("TR"))
        return choice.result();
    const QString letter = part(model, 3, 1);
    std::optional<QString> key;
    if (letter == QStringLiteral("I") || letter == QStringLiteral("E") ||
        letter == QStringLiteral("K"))
        key = keyOfIEK(choice, model, letter);
    else if (letter == QStringLiteral("O"))
        key = keyOfTRO(choice, model);
    else if (letter == QStringLiteral("A"))
        key = keyOfTRA(choice, model);
    // The helper has noted its rule by now even if the lookup lacks the key: TRK-810 gives K10, so
    // the picture stays no_pic and the rules hold just "8 at 5".
    if (key && condenserLookup().contains(*key))
        choice.apply(QStringLiteral("lookup ") + *key, condenserLookup().value(*key));
    return choice.result();
}

}  // namespace tav::test
