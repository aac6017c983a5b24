/*
 * Keeps the chosen location in one string for the whole process and falls back to the program
 * folder whenever it is empty; the password is read from the settings at each call.
 */
#include "DatabaseSettings.h"

#include "ProgramFolder.h"

#include <QSettings>

namespace tav::databaseSettings {

namespace {

QString& chosenLocation() {
    static QString location;
    return location;
}

}  // namespace

QString location() {
    if (!chosenLocation().isEmpty())
        return chosenLocation();
    return programFolder::entry(QString::fromLatin1(kFileName));
}

void setLocation(const QString& location) {
    chosenLocation() = location;
}

QString password() {
    QSettings settings;
    return settings.value(QStringLiteral("database/password"), QStringLiteral("BLUEHAVENS"))
        .toString();
}

}  // namespace tav::databaseSettings
