/*
 * Turns a model code into the name of the picture that shows the unit. choosePicture() starts from
 * the no-picture name and lets the rules of the active path replace it. Unit coolers are judged by
 * series, size and tube rows at fixed positions, with the fan quantity as part of some names.
 * Condenser codes are first reduced to a short key, which is then looked up in a table. A code
 * that fits no rule keeps the name it started with.
 */
#include "PictureRules.h"

#include "ProgramFolder.h"

#include <QStringBuilder>

#include <array>
#include <optional>
#include <vector>

namespace tav {

namespace {

// The unit-cooler pictures that do not depend on the fan quantity.
const char* const kThreeRowsPicture = "TAV3F1";
const char* const kTem025Picture = "TEM";
const char* const kTemOtherSizePicture = "TEM1";
const char* const kGolePicture = "gole";
// These series are shown by a picture of their own name.
const std::array<const char*, 3> kSeriesPictures{"GAF", "GOS", "TIN"};

// Characters from..from+count-1 (positions from 1); shorter or empty past the end of the code.
QString chars(const QString& code, int from, int count) {
    // The test also covers an empty code. mid() cuts a range that runs past the end, which is why
    // number() checks the length it gets.
    if (from - 1 >= code.size())
        return {};
    return code.mid(from - 1, count);
}

// The characters read as a number; nothing when they are not all there or not all digits.
std::optional<int> number(const QString& code, int from, int count) {
    const QString part = chars(code, from, count);
    if (part.size() != count)
        return std::nullopt;
    // Checked digit by digit because toInt() alone would also accept signs and surrounding spaces.
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return part.toInt();
}

// Compares whole texts, with upper and lower case kept apart.
bool isOneOf(const QString& text, std::initializer_list<const char*> candidates) {
    for (const char* candidate : candidates) {
        if (text == QLatin1String(candidate))
            return true;
    }
    return false;
}

// The checks run in order and a later match overwrites an earlier one, so the order of the blocks
// matters.
QString unitCoolerPicture(const QString& code, const QString& fans, QString picture) {
    const QString series = code.left(3);
    if (isOneOf(series, {"TOB", "TAV", "TUR", "TIZ"})) {
        const QString oneRowFewer = QStringLiteral("TAV") % fans % QStringLiteral("F1");
        const std::optional<int> sizeGroup = number(code, 7, 2);
        const std::optional<int> tubeRows = number(code, 10, 1);
        picture = QStringLiteral("TAV") % fans % QStringLiteral("F");
        if (chars(code, 6, 3) == QStringLiteral("050") && tubeRows == 3)
            picture = oneRowFewer;
        // With 35 at positions 7 and 8, a 2 at position 10 and two fans, the name is TAV2F1; if no
        // rule applied it would be TAV2F.
        if (sizeGroup && *sizeGroup <= 40 && tubeRows == 2)
            picture = oneRowFewer;
        // This name is fixed and does not follow the fan quantity.
        if (sizeGroup && *sizeGroup >= 40 && tubeRows == 3)
            picture = QLatin1String(kThreeRowsPicture);
    }
    if (isOneOf(series, {"TEM", "TEP", "TEG"}))
        picture = QLatin1String(chars(code, 5, 3) == QStringLiteral("025") ? kTem025Picture
                                                                           : kTemOtherSizePicture);
    // Has to come after the TEM test, which matches these codes too and may have chosen the other
    // picture.
    if (code.left(4) == QStringLiteral("TEMC"))
        picture = QLatin1String(kTem025Picture);
    for (const char* own : kSeriesPictures) {
        if (series == QLatin1String(own))
            picture = series;
    }
    if (code.left(4) == QStringLiteral("GOLE"))
        picture = QLatin1String(kGolePicture);
    return picture;
}

// Joins the letter with one or two digits. For the letter I, 806 at positions 5 to 7 gives I6 and
// 810 gives I10; without the 8, a dash at position 9 means that two characters count.
std::optional<QString> rowSeriesKey(const QString& code, const QString& letter) {
    if (chars(code, 5, 1) == QStringLiteral("8")) {
        if (chars(code, 6, 1) == QStringLiteral("0"))
            return letter + chars(code, 7, 1);
        return letter + chars(code, 6, 2);
    }
    if (chars(code, 9, 1) == QStringLiteral("-"))
        return letter + chars(code, 7, 2);
    return letter + chars(code, 7, 1);
}

// The O series writes "x" at position 8 of its own copy of the code.
std::optional<QString> oSeriesKey(QString code) {
    if (chars(code, 8, 1) == QStringLiteral("-"))
        return QStringLiteral("Con") + chars(code, 7, 1);
    // The write below needs an eighth character to exist.
    if (code.size() < 8)
        return std::nullopt;
    // Puts every separator into the one form used by the table: a 2 at position 7 and a 2 at
    // position 9 give Con2x2.
    code[7] = u'x';
    return QStringLiteral("Con") + chars(code, 7, 3);
}

std::optional<QString> aSeriesKey(const QString& code, const QString& letter) {
    const QString eighth = chars(code, 8, 1);
    if (eighth == QStringLiteral("-"))
        return QStringLiteral("Con") % chars(code, 7, 1) % letter;
    const std::optional<int> group = number(code, 5, 2);
    // Matters only when position 8 is neither a dash nor an x, since both of those return first.
    // As position 7 must be 3, the key can only be Con3A1.
    const bool large = group && *group >= 63 && number(code, 7, 1) == 3;
    if (eighth == QStringLiteral("x"))
        return QStringLiteral("Con") % chars(code, 7, 3) % letter;
    if (large)
        return QStringLiteral("Con") % chars(code, 7, 1) % letter % QStringLiteral("1");
    return std::nullopt;
}

// The third character names the series and so decides which positions hold the key; other letters
// have no key.
std::optional<QString> condenserKey(const QString& code) {
    const QString letter = chars(code, 3, 1);
    if (isOneOf(letter, {"I", "E", "K"}))
        return rowSeriesKey(code, letter);
    if (letter == QStringLiteral("O"))
        return oSeriesKey(code);
    if (letter == QStringLiteral("A"))
        return aSeriesKey(code, letter);
    return std::nullopt;
}

struct KeyPicture {
    QString key;
    QString picture;
};

// The condenser keys that have a picture.
const std::vector<KeyPicture>& condenserPictures() {
    // The table is built once, on the first call, and shared by the lookup and the list of names.
    static const std::vector<KeyPicture> table = [] {
        std::vector<KeyPicture> t;
        const auto same = [&t](const QString& key) { t.push_back({key, key}); };
        for (const char* letter : {"I", "K"}) {
            for (int n : {4, 6, 8}) same(QLatin1String(letter) + QString::number(n));
        }
        // I12 has no picture of its own and shares that of I10.
        for (int n : {10, 12})
            t.push_back({QStringLiteral("I") + QString::number(n), QStringLiteral("I10")});
        for (int n : {2, 3, 4}) same(QStringLiteral("E") + QString::number(n));
        for (int n = 1; n <= 4; ++n) same(QStringLiteral("Con") + QString::number(n));
        // The picture name puts the 2 in front and drops the x: Con3x2 becomes Con23.
        for (int n = 1; n <= 3; ++n)
            t.push_back({QStringLiteral("Con%1x2").arg(n), QStringLiteral("Con2%1").arg(n)});
        for (int n = 1; n <= 4; ++n) same(QStringLiteral("Con%1A").arg(n));
        same(QStringLiteral("Con3A1"));
        for (int n = 1; n <= 3; ++n)
            t.push_back({QStringLiteral("Con%1x2A").arg(n), QStringLiteral("Con2%1A").arg(n)});
        return t;
    }();
    return table;
}

QString condenserPicture(const QString& code, QString picture) {
    // Only codes that start with TR are read as condensers; position 3 then holds the series
    // letter.
    if (code.left(2) != QStringLiteral("TR"))
        return picture;
    const std::optional<QString> key = condenserKey(code);
    if (!key)
        return picture;
    for (const KeyPicture& entry : condenserPictures()) {
        if (entry.key == *key)
            return entry.picture;
    }
    return picture;
}

}  // namespace

QString choosePicture(const QString& modelCode, SelectionPath path, const QString& fanQuantity) {
    QString picture = QLatin1String(kNoPicture);
    if (path == SelectionPath::Evaporator)
        picture = unitCoolerPicture(modelCode, fanQuantity, picture);
    if (path == SelectionPath::Condenser)
        picture = condenserPicture(modelCode, picture);
    // Without an active path neither rule runs, and the result is the no-picture name.
    return picture;
}

// Collects the fixed names and those of the condenser table. Names put together from the fan
// quantity, such as TAV2F, are not included.
QStringList pictureNamesOfRules() {
    QStringList names;
    for (const char* name : {kThreeRowsPicture, kTem025Picture, kTemOtherSizePicture, kGolePicture})
        names.append(QLatin1String(name));
    for (const char* name : kSeriesPictures) names.append(QLatin1String(name));
    for (const KeyPicture& entry : condenserPictures()) {
        // Several keys can share a picture, as I10 and I12 do, so each name is added only once.
        if (!names.contains(entry.picture))
            names.append(entry.picture);
    }
    return names;
}

QString picturePath(const QString& pictureName) {
    return programFolder::path() % QStringLiteral("/PICTURE/") % pictureName %
           QStringLiteral(".jpg");
}

}  // namespace tav
