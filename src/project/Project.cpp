/*
 * Turns a project into the JSON text of a project file and back, and reads and saves the file
 * itself. Reading runs from readProject through projectFromJson: the bytes are parsed, the raw
 * text is walked for what the parser lets pass, then Reader checks field after field and builds
 * the Project. A refused file ends in a ProjectFileError that names the file and, where it can,
 * the item and field. Writing runs from saveProject through projectJson, which puts known keys in
 * a fixed order. Keys the program does not know are kept in extraKeys on reading and written back
 * after the known ones.
 */
#include "Project.h"

#include "NeutralText.h"
#include "Quantity.h"
#include "ReportRecord.h"
#include "SafeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tav::project {

namespace {

// These texts are the file format itself: with one of them changed, files already written fail as
// having a missing field, or their old key is carried along as an unknown one.
const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");
const QString kProjectKey = QStringLiteral("project");
const QString kCustomerKey = QStringLiteral("customer");
const QString kExtraKey = QStringLiteral("extra");
const QString kLanguageKey = QStringLiteral("language");
const QString kCatalogueKey = QStringLiteral("catalogue");
const QString kCatalogueFileKey = QStringLiteral("catalogue-file");
// This key, the modified time and the change counter stand inside the "catalogue-file" object, so
// they are not among kTopKeys.
const QString kSizeKey = QStringLiteral("size");
const QString kModifiedKey = QStringLiteral("modified");
const QString kChangeCounterKey = QStringLiteral("change-counter");
const QString kItemsKey = QStringLiteral("items");

const QString kNameKey = QStringLiteral("name");
const QString kQuantityKey = QStringLiteral("quantity");
const QString kPathKey = QStringLiteral("path");
const QString kInputsKey = QStringLiteral("inputs");
// Read from version-1 items and not written, which is why kItemKeys lacks it and item() treats it
// apart.
const QString kLocaleKey = QStringLiteral("locale");
const QString kModelKey = QStringLiteral("model");
const QString kSupplyKey = QStringLiteral("supply");
const QString kDiscountKey = QStringLiteral("discount");
const QString kOwnPriceKey = QStringLiteral("own-price");
const QString kNoteKey = QStringLiteral("note");
const QString kShownKey = QStringLiteral("shown");

// The lists copy the keys above. Globals of one source file are initialised from top to bottom, so
// the lists have to stay below the keys. A new field needs its key here too, or reading would also
// put it among the unknown keys.
const QStringList kTopKeys{kFormatKey,   kVersionKey,   kProjectKey,       kCustomerKey, kExtraKey,
                           kLanguageKey, kCatalogueKey, kCatalogueFileKey, kItemsKey};
const QStringList kItemKeys{kNameKey,   kQuantityKey, kPathKey,     kInputsKey, kModelKey,
                            kSupplyKey, kDiscountKey, kOwnPriceKey, kNoteKey,   kShownKey};

// For messages alone; files are opened by the path as it was given.
QString shownName(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString quoted(const QString& text) {
    return cli::quotedValue(text);
}

// ---- Writing: every object's known keys in a fixed order, then the others alphabetically. ----

using Members = QList<std::pair<QString, QByteArray>>;  // key, value already written

// Four spaces a level: level 2 gives 8 spaces.
QByteArray indentation(int level) {
    return QByteArray(4 * level, ' ');
}

// QJsonDocument takes an array or an object but no bare value, so the value is wrapped in a list
// and the brackets are cut off again: the number 5 becomes "[5]" and then "5". Qt thereby does the
// quoting and escaping of texts.
QByteArray scalarJson(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray keyJson(const QString& key) {
    return scalarJson(QJsonValue(key));
}

// Declared ahead because valueJson uses it for objects.
QByteArray membersJson(const Members& members, int level);

// The level is that of the line on which the value begins. Members and list entries go one level
// deeper, and the closing bracket returns to the level: at level 1 the entries get 8 spaces and
// the bracket 4.
QByteArray valueJson(const QJsonValue& value, int level) {
    if (value.isObject()) {
        Members members;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            members.append({it.key(), valueJson(it.value(), level + 1)});
        return membersJson(members, level);
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        if (array.isEmpty())
            return "[]";
        QByteArray out = "[\n";
        for (qsizetype i = 0; i < array.size(); ++i) {
            out += indentation(level + 1) + valueJson(array.at(i), level + 1);
            // JSON allows no comma after the last entry, so that one gets the line end alone.
            out += i + 1 < array.size() ? ",\n" : "\n";
        }
        return out + indentation(level) + ']';
    }
    return scalarJson(value);
}

// The values come in already written, for the level below this one; only the keys, the commas and
// the outer indentation are added here. The order of the list is kept, which a QJsonObject would
// not do, as it sorts its keys.
QByteArray membersJson(const Members& members, int level) {
    if (members.isEmpty())
        return "{}";
    QByteArray out = "{\n";
    for (qsizetype i = 0; i < members.size(); ++i) {
        out += indentation(level + 1) + keyJson(members[i].first) + ": " + members[i].second;
        out += i + 1 < members.size() ? ",\n" : "\n";
    }
    return out + indentation(level) + '}';
}

// The level is that of the object the members belong to. A key that is also known is skipped: it
// would otherwise stand twice in the object, and RawJsonCheck refuses such a file when it is
// opened.
void appendUnknown(Members& members, const QJsonObject& extraKeys, const QStringList& known,
                   int level) {
    for (auto it = extraKeys.begin(); it != extraKeys.end(); ++it) {
        if (!known.contains(it.key()))
            members.append({it.key(), valueJson(it.value(), level + 1)});
    }
}

// No text is written as null instead of leaving the key out, because Reader::optionalText demands
// the key. Null and an empty text thus stay two different things.
QJsonValue optionalText(const std::optional<QString>& text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// The inputs in the order the command line's help lists the options.
QByteArray inputsJson(const ProjectItem& item, int level) {
    Members members;
    QStringList order = cli::dutyOptionNames(item.path);
    // Inputs that are not among the path's options go to the end, so that saving loses none of
    // them.
    for (const QString& key : item.inputs.keys()) {
        if (!order.contains(key))
            order.append(key);
    }
    for (const QString& key : std::as_const(order)) {
        if (!item.inputs.contains(key))
            continue;
        const QString value = item.inputs.value(key);
        // In memory a switch is the text "1" or "0"; the file holds true or false.
        // Reader::storedInput turns it back.
        members.append({key, cli::isFlag(key) ? scalarJson(value == u"1") : scalarJson(value)});
    }
    return membersJson(members, level);
}

// The record's columns in their printed order.
QByteArray shownJson(const QJsonObject& shown, int level) {
    Members members;
    QStringList written;
    for (const ReportColumn& column : ReportRecord::columns()) {
        const QString name = QString::fromLatin1(column.name);
        // A column the record does not have is left out, not written as null, so a null in the
        // file was a null in the record.
        if (shown.contains(name)) {
            members.append({name, scalarJson(shown.value(name))});
            written.append(name);
        }
    }
    // The columns written so far serve as the known keys, so what is appended is the rest of the
    // record, each column once.
    appendUnknown(members, shown, written, level);
    return membersJson(members, level);
}

QByteArray itemJson(const ProjectItem& item, int level) {
    // The inputs and the shown record are objects within the item and therefore written for one
    // level deeper. For an item at level 2 its own keys stand at level 3, and those of the inputs
    // at level 4.
    const int inner = level + 1;
    Members members{
        {kNameKey, scalarJson(item.name)},
        {kQuantityKey, scalarJson(item.quantity)},
        {kPathKey, scalarJson(item.path)},
        {kInputsKey, inputsJson(item, inner)},
        {kModelKey, scalarJson(item.model)},
        {kSupplyKey, scalarJson(item.supply)},
        {kDiscountKey, scalarJson(optionalText(item.discount))},
        {kOwnPriceKey, scalarJson(optionalText(item.ownPrice))},
    };
    if (!item.note.isEmpty())  // a file without notes stays as it was
        members.push_back({kNoteKey, scalarJson(item.note)});
    members.push_back({kShownKey, shownJson(item.shown, inner)});
    appendUnknown(members, item.extraKeys, kItemKeys, level);
    return membersJson(members, level);
}

// ---- Reading: every field checked, the message naming the file, the item and the field. ----

class Reader final {
    // RawJsonCheck names the same translation context, so the messages of both classes are looked
    // up together.
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)

public:
    explicit Reader(QString fileName) : m_file(std::move(fileName)) {}

    // Does not return, so the code after a check can rely on what was checked. The problem is a
    // clause without a full stop, as the sentence adds it. Both texts go in with one arg call, so
    // a "%2" within a file name is left alone.
    [[noreturn]] void fail(const QString& problem) const {
        throw ProjectFileError(
            tr("The project file %1 cannot be opened: %2.").arg(m_file, problem));
    }

    // A problem of the field at the path (keys and list positions), named as the checks of the
    // fields name it; the problem's %1 stands for the field.
    [[noreturn]] void failAt(const QStringList& path, const QString& problem,
                             const QJsonObject& root) {
        QStringList field = path;
        bool index = false;
        // The path items, 1, quantity becomes item 2 and the field "quantity". toInt sets index
        // while the condition is evaluated, so index has to be tested after it.
        if (field.size() >= 2 && field[0] == kItemsKey && field[1].toInt(&index) >= 0 && index) {
            const int number = field[1].toInt();
            m_item = itemName(number);
            // The item's name helps find it, unless the name is where the problem is.
            const QString name = root.value(kItemsKey)[number][kNameKey].toString();
            // A name with a NUL or any surrogate is not printed, which also leaves out names with
            // properly paired surrogates; the item's number still tells where to look.
            const bool nameIsClean =
                !name.isEmpty() && std::none_of(name.begin(), name.end(), [](QChar c) {
                    return c.isNull() || c.isSurrogate();
                });
            // value(2) gives an empty text when the path ends at the item, so the name is then
            // added as well.
            if (nameIsClean && field.value(2) != kNameKey)
                m_item += QStringLiteral(" (%1)").arg(quoted(name));
            field = field.mid(2);
        }
        // The path ends at the item when the list holds a bare text there or when the bad text is
        // one of the item's own keys. The item itself is then named as the place.
        if (field.isEmpty())
            fail(problem.arg(m_item));
        // Joined with "/", a nested field reads "inputs/..." just as inputs() and shown() name it.
        fail(problem.arg(place(field.join(u'/'))));
    }

    // The place of a field: "\"quantity\" of item 2 (\"Freezer room\")".
    QString place(const QString& key) const {
        return m_item.isEmpty() ? QStringLiteral("\"%1\"").arg(key)
                                : tr("\"%1\" of %2").arg(key, m_item);
    }

    // The words fit after "not" in a message, as in "must be a text, not a number". An absent
    // value is Undefined in Qt and reads "missing".
    static QString typeName(const QJsonValue& value) {
        switch (value.type()) {
            case QJsonValue::Null:
                return tr("null");
            case QJsonValue::Bool:
                return tr("true or false");
            case QJsonValue::Double:
                return tr("a number");
            case QJsonValue::String:
                return tr("a text");
            case QJsonValue::Array:
                return tr("a list");
            case QJsonValue::Object:
                return tr("an object");
            case QJsonValue::Undefined:
                break;
        }
        return tr("missing");
    }

    // Tells a missing key from a null: a null is returned, and the caller decides whether it is
    // allowed.
    QJsonValue field(const QJsonObject& object, const QString& key) const {
        if (!object.contains(key))
            fail(tr("%1 is missing").arg(place(key)));
        return object.value(key);
    }

    [[noreturn]] void mistyped(const QString& key, const QString& expected,
                               const QJsonValue& value) const {
        fail(tr("%1 must be %2, not %3").arg(place(key), expected, typeName(value)));
    }

    QString text(const QJsonObject& object, const QString& key) const {
        const QJsonValue value = field(object, key);
        if (!value.isString())
            mistyped(key, tr("a text"), value);
        return value.toString();
    }

    // Null gives no text, but a missing key is still refused.
    std::optional<QString> optionalText(const QJsonObject& object, const QString& key) const {
        const QJsonValue value = field(object, key);
        if (value.isNull())
            return std::nullopt;
        if (!value.isString())
            mistyped(key, tr("a text or null"), value);
        return value.toString();
    }

    // A version-1 item's regional format, in which its numbers were typed and printed; the
    // current one for files written before items kept it.
    QLocale locale(const QJsonObject& item) const {
        if (!item.contains(kLocaleKey))
            return QLocale();
        const QString name = text(item, kLocaleKey);
        // QLocale does not report an unknown name but falls back to another locale, so the name is
        // compared with what QLocale made of it. A bare "de" resolves to "de_DE" and is refused
        // too.
        if (QLocale(name).name() != name)
            fail(tr("%1 must name a regional format such as \"en_US\" or \"de_DE\", "
                    "not %2")
                     .arg(place(kLocaleKey), quoted(name)));
        return QLocale(name);
    }

    // A number in the "." form, or null.
    std::optional<QString> optionalNumber(const QJsonObject& object, const QString& key) const {
        const std::optional<QString> value = optionalText(object, key);
        if (value && !isDotNumber(*value))
            notDotNumber(key, *value);
        return value;
    }

    [[noreturn]] void notDotNumber(const QString& key, const QString& value) const {
        fail(tr("%1 must be a number in the \".\" form such as \"12.5\", not %2")
                 .arg(place(key), quoted(value)));
    }

    QJsonObject object(const QJsonObject& parent, const QString& key) const {
        const QJsonValue value = field(parent, key);
        if (!value.isObject())
            mistyped(key, tr("an object"), value);
        return value.toObject();
    }

    // A field of the catalogue file's stamp, named as "catalogue-file/size".
    QJsonValue stampField(const QJsonObject& stamp, const QString& key) const {
        // The plain field() would name just "size", which does not tell the reader which object it
        // belongs to; the parent key is put in front for the message while the lookup uses the
        // bare key.
        const QString shown = kCatalogueFileKey + u'/' + key;
        if (!stamp.contains(key))
            fail(tr("%1 is missing").arg(place(shown)));
        return stamp.value(key);
    }

    // A whole number from 0, as the stamp holds the size and the change counter.
    qint64 stampCount(const QJsonObject& stamp, const QString& key) const {
        const QJsonValue value = stampField(stamp, key);
        // Anything that is not a number gives -1 here. The upper limit is 2 to the power of 53, up
        // to which a double holds each whole number exactly, so the cast below loses nothing.
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number != std::floor(number) || number > 0x1p53)
            fail(tr("%1 must be a whole number from 0, not %2")
                     .arg(place(kCatalogueFileKey + u'/' + key),
                          value.isDouble() ? QString::fromUtf8(scalarJson(value))
                                           : typeName(value)));
        return static_cast<qint64>(number);
    }

    CatalogueStamp catalogueStamp(const QJsonObject& object) const {
        CatalogueStamp stamp;
        stamp.size = stampCount(object, kSizeKey);
        // The time is kept as the text it is; only its type is checked.
        const QJsonValue modified = stampField(object, kModifiedKey);
        if (!modified.isString())
            mistyped(kCatalogueFileKey + u'/' + kModifiedKey, tr("a text"), modified);
        stamp.modified = modified.toString();
        stamp.changeCounter = stampCount(object, kChangeCounterKey);
        return stamp;
    }

    int quantity(const QJsonObject& object) const {
        const QJsonValue value = field(object, kQuantityKey);
        const double number = value.toDouble(0);
        if (!value.isDouble() || !isQuantity(number)) {
            // The message shows what the file holds: a text in quotes, so that "5" is seen to be a
            // text and not the number 5, a number such as 2.5 as written in JSON, and anything
            // else by its type.
            const QString shown = value.isString()   ? quoted(value.toString())
                                  : value.isDouble() ? QString::fromUtf8(scalarJson(value))
                                                     : typeName(value);
            fail(tr("%1 must be %2, not %3").arg(place(kQuantityKey), quantityRule(), shown));
        }
        return static_cast<int>(number);
    }

    // A language by the code the file writes ("en", "de"); any other text is refused.
    Language language(const QJsonObject& root) const {
        const QString code = text(root, kLanguageKey);
        const std::optional<Language> language = languageOfExactCode(code);
        if (!language) {
            QStringList codes;
            for (const QString& known : languageCodes()) codes.append(quoted(known));
            fail(tr("%1 must be one of %2, not %3")
                     .arg(place(kLanguageKey), codes.join(QStringLiteral(", ")), quoted(code)));
        }
        return *language;
    }

    // The file's version.
    int checkHeader(const QJsonObject& root) const {
        // Read without field(), so that JSON of some other kind is reported as no project file and
        // not as a project file with a field missing.
        const QJsonValue format = root.value(kFormatKey);
        if (format.isUndefined())
            fail(tr("it is no project file (it has no \"format\")"));
        if (format != QJsonValue(QString::fromLatin1(kFormatName))) {
            fail(tr("it is no project file (\"format\" is %1, not \"%2\")")
                     .arg(format.isString() ? quoted(format.toString()) : typeName(format),
                          QString::fromLatin1(kFormatName)));
        }
        const QJsonValue version = field(root, kVersionKey);
        const double number = version.toDouble(0);
        if (!version.isDouble() || number < 1 || number != std::floor(number))
            fail(QStringLiteral("\"version\" must be a whole number of at least 1, not %1")
                     .arg(version.isDouble() ? QString::fromUtf8(scalarJson(version))
                                             : typeName(version)));
        // Checked before any other field, since a newer version may hold fields in a form the
        // checks here would report as mistakes. Past this point the number is whole and from 1 to
        // kFormatVersion.
        if (number > kFormatVersion)
            fail(tr("it was written by a newer version of the program (project "
                    "file version %1; this version reads version %2)")
                     .arg(QString::fromUtf8(scalarJson(version)))
                     .arg(kFormatVersion));
        return static_cast<int>(number);
    }

    // Version 1: every input a text as typed, a switch "1" or "0".
    QString typedInput(const QString& key, const QString& option, const QJsonValue& value) const {
        if (!value.isString())
            mistyped(key, tr("a text"), value);
        const QString text = value.toString();
        // The bare option name decides the rules, while the key, with "inputs/" in front, is for
        // the message. A number is not checked yet, as it is still in the item's regional form.
        if (cli::isFlag(option) && text != u"1" && text != u"0")
            fail(tr("%1 is a switch: it must be \"1\" or \"0\", not %2")
                     .arg(place(key), quoted(text)));
        return text;
    }

    // Version 2: a switch true or false, a number a text in the "." form, any other a text.
    QString storedInput(const QString& key, const QString& option, const QJsonValue& value) const {
        if (cli::isFlag(option)) {
            if (!value.isBool())
                mistyped(key, tr("true or false"), value);
            // Gives the same "1" and "0" as version 1 holds, so the rest of the program sees one
            // form whichever version was read.
            return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        }
        if (!value.isString())
            mistyped(key, tr("a text"), value);
        if (isNumberInput(option) && !isDotNumber(value.toString()))
            notDotNumber(key, value.toString());
        return value.toString();
    }

    // The path decides which inputs are allowed, so item() checks the path before it calls this.
    QMap<QString, QString> inputs(const QJsonObject& item, const QString& path) const {
        const QJsonObject object = this->object(item, kInputsKey);
        QStringList allowed = cli::dutyOptionNames(path);
        // The duty knows the options "row" and "select", but an item in a project file may not
        // hold them: they are refused like an unknown input and are missing from the list in the
        // message.
        allowed.removeAll(QStringLiteral("row"));
        allowed.removeAll(QStringLiteral("select"));
        QMap<QString, QString> inputs;
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString key = QStringLiteral("inputs/") + it.key();
            if (!allowed.contains(it.key()))
                fail(tr("%1 is no input of the %2 path (the inputs are %3)")
                         .arg(place(key), path, allowed.join(QStringLiteral(", "))));
            inputs.insert(it.key(), m_version == 1 ? typedInput(key, it.key(), it.value())
                                                   : storedInput(key, it.key(), it.value()));
        }
        return inputs;
    }

    // Column names are not checked. One that the record does not know is kept, and shownJson
    // writes it after the known columns.
    QJsonObject shown(const QJsonObject& item) const {
        const QJsonObject shown = object(item, kShownKey);
        for (auto it = shown.begin(); it != shown.end(); ++it) {
            if (!it.value().isString() && !it.value().isNull())
                mistyped(QStringLiteral("shown/") + it.key(), tr("a text or null"), it.value());
        }
        return shown;
    }

    // A version-1 item's numbers, typed and printed in its regional format, in the stored form.
    ProjectItem version1Item(const QJsonObject& object, ProjectItem item) const {
        const QLocale written = locale(object);
        item.inputs = storedInputs(item.inputs, written);
        // German "12,5" becomes "12.5". A text that is no number in the item's format stays as
        // typed, here and for the own price.
        if (item.discount)
            item.discount = dotNumber(*item.discount, written).value_or(*item.discount);
        if (item.ownPrice)
            item.ownPrice = dotNumber(*item.ownPrice, written).value_or(*item.ownPrice);
        item.shown = storedRecord(item.shown, written);
        return item;
    }

    ProjectItem item(const QJsonValue& value, qsizetype index) {
        // Set before the first check, so that each message from here on names the item. The name
        // is added as soon as it is known to be a text.
        m_item = itemName(index);
        if (!value.isObject())
            fail(tr("%1 must be an object, not %2").arg(m_item, typeName(value)));
        const QJsonObject object = value.toObject();
        if (object.value(kNameKey).isString())
            m_item += QStringLiteral(" (%1)").arg(quoted(object.value(kNameKey).toString()));
        ProjectItem item;
        item.name = text(object, kNameKey);
        item.quantity = quantity(object);
        item.path = text(object, kPathKey);
        if (!cli::isPath(item.path))
            fail(tr("%1 must be \"evaporator\" or \"condenser\", not %2")
                     .arg(place(kPathKey), quoted(item.path)));
        // Needs the path checked above, since it asks for the options of that path.
        item.inputs = inputs(object, item.path);
        item.model = text(object, kModelKey);
        item.supply = text(object, kSupplyKey);
        // A version-1 discount may be typed as "12,5", which the check for the "." form would
        // refuse; version1Item converts it below.
        item.discount = m_version == 1 ? optionalText(object, kDiscountKey)
                                       : optionalNumber(object, kDiscountKey);
        item.ownPrice = optionalText(object, kOwnPriceKey);
        // Files without notes have no such key.
        item.note = object.contains(kNoteKey) ? optionalText(object, kNoteKey).value_or(QString())
                                              : QString();
        item.shown = shown(object);
        // Comes after the reading of all fields that hold numbers, because it converts them in
        // place.
        if (m_version == 1)
            item = version1Item(object, item);
        for (auto it = object.begin(); it != object.end(); ++it) {
            // The regional format of a version-1 item has done its work once the numbers are in
            // the "." form, so it is dropped and not carried along as an unknown key.
            if (!kItemKeys.contains(it.key()) && !(m_version == 1 && it.key() == kLocaleKey))
                item.extraKeys.insert(it.key(), it.value());
        }
        // From here on messages are about the top level again; a name left standing would put the
        // next problem into the wrong item.
        m_item.clear();
        return item;
    }

    // Positions count from 0, the names in messages from 1: index 0 is "item 1".
    static QString itemName(qsizetype index) { return tr("item %1").arg(index + 1); }

    Project project(const QJsonObject& root) {
        // Comes first: item() and inputs() choose their rules by m_version.
        m_version = checkHeader(root);
        Project project;
        project.project = text(root, kProjectKey);
        project.customer = text(root, kCustomerKey);
        project.extra = text(root, kExtraKey);
        // The language and the catalogue file's stamp may be missing and then stay unset; the
        // other known keys at this level are required.
        if (root.contains(kLanguageKey))
            project.language = language(root);
        project.catalogue = text(root, kCatalogueKey);
        if (root.contains(kCatalogueFileKey))
            project.catalogueFile = catalogueStamp(object(root, kCatalogueFileKey));
        const QJsonValue items = field(root, kItemsKey);
        if (!items.isArray())
            mistyped(kItemsKey, tr("a list"), items);
        const QJsonArray array = items.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) project.items.append(item(array.at(i), i));
        // Unknown keys are kept so that opening and saving a file does not drop them.
        for (auto it = root.begin(); it != root.end(); ++it) {
            if (!kTopKeys.contains(it.key()))
                project.extraKeys.insert(it.key(), it.value());
        }
        return project;
    }

private:
    QString m_file;
    QString m_item;  // the item being read, as messages name it; empty at the top level
    int m_version = kFormatVersion;
};

// What QJsonDocument lets pass, found on the raw text of a file that parsed as JSON: a NUL
// inside a text, an escaped surrogate without its pair, and a key given twice in one object (the
// last one would win unseen).
struct RawProblem {
    QStringList path;  // the keys and list positions (from 0) down to the text or the key
    QString problem;   // a sentence whose %1 names the field
};

// Walks the raw text once, value by value, with m_pos as the shared position: each method starts
// at the first byte of its part and leaves m_pos behind the last. The syntax is not checked, so
// the text must have passed QJsonDocument before. The path grows by one key or position with each
// level, which is how a problem knows its place.
class RawJsonCheck final {
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)

public:
    explicit RawJsonCheck(const QByteArray& bytes) : m_bytes(bytes) {}

    std::optional<RawProblem> firstProblem() {
        if (m_bytes.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;  // a byte order mark
        // The exception is just the way out of the nested calls; it is caught here and handed back
        // as a value.
        try {
            value({});
        } catch (const RawProblem& problem) {
            return problem;
        }
        return std::nullopt;
    }

private:
    // Past the end it gives a NUL, so looking ahead needs no bounds check of its own.
    char at(qsizetype pos) const { return pos < m_bytes.size() ? m_bytes.at(pos) : '\0'; }

    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    void skipBlanks() {
        while (m_pos < m_bytes.size() && isBlank(at(m_pos))) ++m_pos;
    }

    void value(const QStringList& path) {
        skipBlanks();
        switch (at(m_pos)) {
            case '{':
                object(path);
                break;
            case '[':
                array(path);
                break;
            case '"':
                text(path);
                break;
            default:  // a number, true, false or null
                while (m_pos < m_bytes.size() && !isBlank(at(m_pos)) && at(m_pos) != ',' &&
                       at(m_pos) != ']' && at(m_pos) != '}')
                    ++m_pos;
        }
    }

    void object(const QStringList& path) {
        ++m_pos;
        QSet<QString> keys;
        skipBlanks();
        while (m_pos < m_bytes.size() && at(m_pos) != '}') {
            const qsizetype start = m_pos;
            skipBlanks();
            const QString key = text(path);
            if (keys.contains(key))
                throw RawProblem{path + QStringList{key}, tr("%1 is given twice")};
            keys.insert(key);
            skipBlanks();
            ++m_pos;  // ':'
            value(path + QStringList{key});
            skipBlanks();
            if (at(m_pos) == ',' || m_pos == start)
                ++m_pos;  // on to the next member; never stuck on text the parser did not pass
        }
        ++m_pos;
    }

    void array(const QStringList& path) {
        ++m_pos;
        skipBlanks();
        for (int index = 0; m_pos < m_bytes.size() && at(m_pos) != ']'; ++index) {
            const qsizetype start = m_pos;
            // The position goes into the path as a text, "1" for the second entry, which failAt
            // turns into a number again.
            value(path + QStringList{QString::number(index)});
            skipBlanks();
            if (at(m_pos) == ',' || m_pos == start)
                ++m_pos;
        }
        ++m_pos;
    }

    // Reads four hexadecimal digits: "00e4" gives 0x00E4.
    char16_t unitAt(qsizetype pos) const {
        return static_cast<char16_t>(m_bytes.mid(pos, 4).toUShort(nullptr, 16));
    }

    // A text from its opening quote; returns it decoded.
    QString text(const QStringList& path) {
        ++m_pos;
        QString decoded;
        qsizetype runStart = m_pos;  // a run of bytes without escapes
        // Bytes are decoded a whole run at a time, because a character beyond ASCII takes several
        // bytes in UTF-8 and must not be split.
        const auto flush = [&] {
            decoded += QString::fromUtf8(m_bytes.mid(runStart, m_pos - runStart));
        };
        // Looking at single bytes is enough to find the quote and the backslash: in UTF-8 the
        // bytes of a longer character are all 0x80 or above.
        while (m_pos < m_bytes.size() && at(m_pos) != '"') {
            // The loop condition keeps m_pos within the bytes, so this is a NUL in the text and
            // not the one at() gives past the end.
            if (at(m_pos) == '\0')
                throw RawProblem{path, tr("%1 holds a NUL character")};
            if (at(m_pos) != '\\') {
                ++m_pos;
                continue;
            }
            // For a\tb the first flush adds "a", escape() adds the tab, and the run starts anew at
            // "b", which the flush after the loop adds.
            flush();
            decoded += escape(path);
            runStart = m_pos;
        }
        flush();
        ++m_pos;
        return decoded;
    }

    // The escape at m_pos, decoded; m_pos moves past it.
    QString escape(const QStringList& path) {
        // m_pos stands on the backslash, so the kind is the byte after it, and two bytes are
        // passed.
        const char kind = at(m_pos + 1);
        m_pos += 2;
        switch (kind) {
            case 'b':
                return QStringLiteral("\b");
            case 'f':
                return QStringLiteral("\f");
            case 'n':
                return QStringLiteral("\n");
            case 'r':
                return QStringLiteral("\r");
            case 't':
                return QStringLiteral("\t");
            case 'u':
                break;
            default:  // '"', '\\' and '/' stand for themselves
                return QString(QLatin1Char(kind));
        }
        const char16_t unit = unitAt(m_pos);
        m_pos += 4;
        // A NUL written as an escape does not show up as a byte, so the test in text() cannot see
        // it.
        if (unit == 0)
            throw RawProblem{path, tr("%1 holds a NUL character")};
        // The first argument puts "%1" back in its own place, so that failAt can fill in the field
        // later. The unit is shown with four digits, such as d83d.
        const auto unpaired = [&] {
            return RawProblem{path,
                              tr("%1 holds an unpaired surrogate (\\u%2)")
                                  .arg(QStringLiteral("%1"),
                                       QStringLiteral("%1").arg(unit, 4, 16, QLatin1Char('0')))};
        };
        if (QChar::isLowSurrogate(unit))
            throw unpaired();
        if (!QChar::isHighSurrogate(unit))
            return QString(QChar(unit));
        if (at(m_pos) != '\\' || at(m_pos + 1) != 'u' || !QChar::isLowSurrogate(unitAt(m_pos + 2)))
            throw unpaired();
        const char16_t low = unitAt(m_pos + 2);
        m_pos += 6;
        return QString(QChar(unit)) + QChar(low);
    }

    // A reference and no copy: the bytes have to outlive the check.
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
};

// Line and column (from 1) of a place in the bytes.
QString placeOf(const QByteArray& bytes, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    const QByteArray before = bytes.left(offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    const qsizetype column = QString::fromUtf8(before.mid(lineStart)).size() + 1;
    return Reader::tr("line %1, column %2").arg(line).arg(column);
}

}  // namespace

// The order of the checks matters: each relies on the one before. The raw walk needs text that has
// parsed, and the fields are read after it, so that a key given twice is reported before one of
// its values is used.
Project projectFromJson(const QByteArray& bytes, const QString& fileName) {
    Reader reader(shownName(fileName));
    if (bytes.trimmed().isEmpty())
        reader.fail(Reader::tr("it is empty"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        reader.fail(Reader::tr("it is no JSON (%1 at %2)")
                        .arg(error.errorString(), placeOf(bytes, error.offset)));
    }
    if (!document.isObject())
        reader.fail(Reader::tr("it is no project file (the JSON is no object)"));
    // The parsed document goes along so that failAt can look up the item's name.
    if (const std::optional<RawProblem> problem = RawJsonCheck(bytes).firstProblem())
        reader.failAt(problem->path, problem->problem, document.object());
    return reader.project(document.object());
}

// Each reason for refusing gets its own message, and the size is looked at before the file is
// opened, so that a huge file picked by mistake is not read.
Project readProject(const QString& path) {
    const Reader reader(shownName(path));
    const QFileInfo info(path);
    if (!info.exists())
        reader.fail(Reader::tr("there is no such file"));
    if (info.isDir())
        reader.fail(Reader::tr("it is a folder, not a project file"));
    if (!info.isFile())
        reader.fail(Reader::tr("it is no regular file"));
    if (info.size() > kMaxFileSize)
        reader.fail(Reader::tr("it holds %1 bytes; a project file holds at most %2 bytes "
                               "(%3 MiB)")
                        .arg(info.size())
                        .arg(kMaxFileSize)
                        .arg(kMaxFileSize / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        reader.fail(file.errorString());
    // The size may have grown since it was looked at: never read more than the limit.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    // A failed read can still return bytes, so the error is asked for before the bytes are used.
    if (file.error() != QFileDevice::NoError)
        reader.fail(file.errorString());
    // One byte more than the limit was asked for: a file of exactly the limit passes, and the
    // extra byte shows that there is more.
    if (bytes.size() > kMaxFileSize)
        reader.fail(Reader::tr("it holds more than %1 MB").arg(kMaxFileSize / (1024 * 1024)));
    return projectFromJson(bytes, path);
}

// The version written is kFormatVersion whatever version was read, so a version-1 project is saved
// in the current form; that works because Reader has already converted its numbers.
QByteArray projectJson(const Project& project) {
    QByteArray items = "[]";
    if (!project.items.isEmpty()) {
        items = "[\n";
        // The list stands at level 1 as a value of the top object, so its items begin at level 2.
        // Their order is the order of the project.
        for (qsizetype i = 0; i < project.items.size(); ++i) {
            items += indentation(2) + itemJson(project.items[i], 2);
            items += i + 1 < project.items.size() ? ",\n" : "\n";
        }
        items += indentation(1) + ']';
    }
    Members members{
        {kFormatKey, scalarJson(QString::fromLatin1(kFormatName))},
        {kVersionKey, scalarJson(kFormatVersion)},
        {kProjectKey, scalarJson(project.project)},
        {kCustomerKey, scalarJson(project.customer)},
        {kExtraKey, scalarJson(project.extra)},
    };
    if (project.language)  // a file without it stays as it was
        members.append({kLanguageKey, scalarJson(languageCode(*project.language))});
    members.append({kCatalogueKey, scalarJson(project.catalogue)});
    if (const std::optional<CatalogueStamp>& stamp = project.catalogueFile) {
        // The last argument is the level of the line the stamp's object begins on, so its own keys
        // are indented by 8 spaces.
        members.append(
            {kCatalogueFileKey, membersJson({{kSizeKey, scalarJson(stamp->size)},
                                             {kModifiedKey, scalarJson(stamp->modified)},
                                             {kChangeCounterKey, scalarJson(stamp->changeCounter)}},
                                            1)});
    }
    // The items are already JSON text and go in as they are; scalarJson would turn them into one
    // quoted text.
    members.append({kItemsKey, items});
    appendUnknown(members, project.extraKeys, kTopKeys, 0);
    return membersJson(members, 0) + '\n';
}

// The JSON is complete before writeFileWhole is called. A reason that is not empty means the file
// was not saved and is thrown as a ProjectFileError.
void saveProject(const QString& path, const Project& project) {
    const QString reason = writeFileWhole(path, projectJson(project));
    if (!reason.isEmpty()) {
        throw ProjectFileError(
            Reader::tr("The project file %1 could not be saved: %2.").arg(shownName(path), reason));
    }
}

// The fallback is not stored in the project, so a project without a language keeps following the
// program's language and its file stays without the key.
Language documentLanguage(const Project& project) {
    return project.language.value_or(programLanguage());
}

// Sets the stamp and the SHA-256 hash of one database file together, so they must not be updated
// singly: the project file holds both as the mark of the same catalogue.
void stampCatalogue(Project& project, const QString& databasePath) {
    // The stamp first: a file changed while it is hashed then fails the next check.
    project.catalogueFile = catalogueStamp(databasePath);
    project.catalogue = catalogueSha256(databasePath);
}

}  // namespace tav::project
