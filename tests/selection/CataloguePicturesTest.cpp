// The sample catalogue the build makes, seen through the picture rules: every model has a picture,
// the catalogue reaches every picture the rules can name, and the build drew each of them.

#include "PictureRules.h"

#include "ProductDatabase.h"
#include "ProgramFolder.h"
#include "TestSupport.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace tav {
namespace {

using tav::test::listed;
using tav::test::setOf;

// The picture of every catalogue model on its own path, the unit coolers with their fan quantity.
QSet<QString> picturesOfTheCatalogue() {
    const auto database = openProductDatabase(test::programFolder() + QStringLiteral("/TAV1.db"));
    QSet<QString> names;
    const QueryResult coolers = database->query(QStringLiteral("Select MODEL, PC From Evaporator"));
    for (int row = 0; row < coolers.rowCount(); ++row)
        names.insert(choosePicture(coolers.value(row, 0).toString(), SelectionPath::Evaporator,
                                   coolers.value(row, 1).toString()));
    const QueryResult condensers = database->query(QStringLiteral("Select Model From Condenser"));
    for (int row = 0; row < condensers.rowCount(); ++row)
        names.insert(choosePicture(condensers.value(row, 0).toString(), SelectionPath::Condenser,
                                   QString()));
    return names;
}

TEST(SampleCatalogue, ReachesEveryPictureOfTheRulesAndTheBuildDrewEachOne) {
    QSet<QString> names = picturesOfTheCatalogue();
    const QSet<QString> ofRules = setOf(pictureNamesOfRules());

    EXPECT_TRUE(names.contains(ofRules)) << listed(ofRules - names);
    EXPECT_FALSE(names.contains(QLatin1String(kNoPicture))) << "a model without a picture";
    // The fan-quantity pictures of the TOB, TAV, TUR and TIZ series, in both forms.
    const QSet<QString> fanQuantityNames = names - ofRules;
    for (const char* pattern : {"^TAV\\d+F$", "^TAV\\d+F1$"}) {
        const QRegularExpression form{QString::fromLatin1(pattern)};
        EXPECT_TRUE(
            std::any_of(fanQuantityNames.begin(), fanQuantityNames.end(),
                        [&form](const QString& name) { return form.match(name).hasMatch(); }))
            << pattern << ": " << listed(fanQuantityNames);
    }

    names.insert(QLatin1String(kNoPicture));
    tav::programFolder::setPath(test::programFolder());
    for (const QString& name : names) {
        EXPECT_FALSE(QImage(picturePath(name), "JPEG").isNull()) << name.toStdString();
    }
    tav::programFolder::setPath(QString());
}

}  // namespace
}  // namespace tav
