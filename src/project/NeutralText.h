#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QMap>
#include <QString>

#include <optional>

// A project file holds its numbers in one form that every regional format reads alike: the "."
// form ("-5.0", "2475.00": "." as the decimal point, no digit grouping, the decimals as they were
// written). Texts are turned into that form when an item is stored and back into the current
// regional format when they are shown, typed into a screen or handed to a duty.
namespace tav::project {

// The "." form of a text that is a number in the regional format, keeping the decimals it was
// written with ("2.475,00" in German gives "2475.00"); nothing for any other text.
std::optional<QString> dotNumber(const QString& text, const QLocale& locale);
// True for a text in the "." form: an optional "-", digits, and "." with digits.
bool isDotNumber(const QString& text);
// A text in the "." form as the regional format writes it, with its decimals, grouped when asked
// ("2475.00" in German: "2475,00", grouped "2.475,00"); any other text as it is.
QString regionalNumber(const QString& text, const QLocale& locale, bool grouped = false);

// The options of a duty that take a number.
bool isNumberInput(const QString& option);
// The inputs of a duty as stored: numbers in the "." form (as typed in the regional format, or
// in the "." form a command line may use), switches "1" or "0", other texts as typed.
QMap<QString, QString> storedInputs(const QMap<QString, QString>& typed, const QLocale& locale);
// The stored inputs as the regional format types them.
QMap<QString, QString> regionalInputs(const QMap<QString, QString>& stored, const QLocale& locale);

// The printed record's columns as stored: every text that is a number in the regional format in
// the "." form, every other text and null as they are.
QJsonObject storedRecord(const QJsonObject& printed, const QLocale& locale);
// A stored column's value as the regional format prints it (the price grouped as the sheet
// groups it); empty for null.
QString shownColumnText(const QString& column, const QJsonValue& value, const QLocale& locale);

}  // namespace tav::project
