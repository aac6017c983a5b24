#pragma once

#include <QString>
#include <QStringList>

namespace tav::test {

// The picture name of a catalogue model, worked out here independently of the program's own
// picture choice, with the rules that fired on the way (a later rule replaces an earlier
// result). Used to prove that the sample catalogue reaches every rule and every picture.
struct PictureChoice {
    QString name;
    QStringList rules;
};

// A unit cooler on the evaporator path; fanQuantity is the model's fan quantity text.
PictureChoice unitCoolerPicture(const QString& model, const QString& fanQuantity);

// A condenser on the condenser path.
PictureChoice condenserPicture(const QString& model);

// Every rule the two functions above can report, each condenser key lookup included.
QStringList allPictureRules();

}  // namespace tav::test
