// The discount box's filter on any text (lone UTF-16 surrogates included) and any caret, even one
// outside the text: what stays holds only the characters of "0123456789.-" and every one of them
// that was typed, in order; the caret stands within the new text, after exactly the kept
// characters that stood before it; filtering the result again changes nothing.

#include "DiscountFilter.h"
#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

using namespace tav;
using tav::fuzz::require;

namespace {

bool isKept(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
}

QString keptCharacters(QStringView text) {
    QString kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), isKept);
    return kept;
}

QString described(const QString& text, qsizetype caret, const sheet::FilteredText& result) {
    return u'"' + text + u"\" caret " + QString::number(caret) + u" -> \"" + result.text +
           u"\" caret " + QString::number(result.caret);
}

// The typed text either as UTF-8 or as raw UTF-16 code units, so that lone surrogates and
// characters beyond the basic plane reach the filter too.
QString typedText(FuzzedDataProvider& input) {
    const bool utf16 = input.ConsumeBool();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    if (!utf16)
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    QString text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t(uchar(bytes[i]) | uchar(bytes[i + 1]) << 8));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // From before the start to past the end of the longest text the fuzzer sends.
    const auto caret = input.ConsumeIntegralInRange<qsizetype>(-3, 4100);
    const QString text = typedText(input);
    const sheet::FilteredText result = sheet::filterDiscount(text, caret);
    const QString details = described(text, caret, result);

    require(result.text == keptCharacters(text),
            "exactly the digits, points and minus signs stay, in order", details);
    require(result.caret >= 0 && result.caret <= result.text.size(),
            "the caret stands within the new text", details);
    const qsizetype caretInText = std::clamp<qsizetype>(caret, 0, text.size());
    require(result.caret == keptCharacters(QStringView(text).left(caretInText)).size(),
            "the caret stands after the kept characters that stood before it", details);

    const sheet::FilteredText again = sheet::filterDiscount(result.text, result.caret);
    require(again.text == result.text && again.caret == result.caret,
            "filtering a filtered text changes nothing", details);
    return 0;
}
