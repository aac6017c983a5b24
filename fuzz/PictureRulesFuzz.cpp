// The picture rules on any model code and fan quantity: a picture is always named; with a fan
// quantity of digits it is one of the rules' names or a fan-quantity name of that quantity; a
// code of another path than the unit coolers' and condensers' has no picture.

#include "FuzzSupport.h"
#include "PictureRules.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QSet>

using namespace tav;
using tav::fuzz::require;

namespace {

bool isDigits(const QString& text) {
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

QString toQString(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QStringList names = pictureNamesOfRules();
    static const QSet<QString> known(names.cbegin(), names.cend());

    FuzzedDataProvider input(data, size);
    const auto path = static_cast<SelectionPath>(input.ConsumeIntegralInRange<int>(0, 2));
    const QString fans = toQString(input.ConsumeRandomLengthString(8));
    const QString code = toQString(input.ConsumeRemainingBytesAsString());

    const QString picture = choosePicture(code, path, fans);
    const QString details = u"code \"" + code + u"\", fans \"" + fans + u'"';
    require(!picture.isEmpty(), "a picture is always named", details);
    if (path == SelectionPath::None)
        require(picture == QLatin1String(kNoPicture), "no path, no picture", details);
    if (isDigits(fans)) {
        const bool byFans = picture == u"TAV" + fans + u'F' || picture == u"TAV" + fans + u"F1";
        require(known.contains(picture) || byFans || picture == QLatin1String(kNoPicture),
                "the picture is one the rules name", details + u" -> " + picture);
    }
    // The same code and quantity always give the same picture.
    require(choosePicture(code, path, fans) == picture, "the rules are deterministic", details);
    return 0;
}
