/*
 * Turns the texts of the condenser input into correction factors, their product, a capacity window
 * and the next step. calculate() passes one message sink through the lookups, then multiplies,
 * reads the capacity and lets handOverFor() judge the filled result. Numbers are read strictly in
 * the given locale.
 */
#include "CondenserCalculation.h"

#include "CondenserFactors.h"
#include "Currency.h"
#include "NumberText.h"

#include <QCoreApplication>

namespace tav::condenser {

namespace {

struct CondenserCalculationTexts {
    Q_DECLARE_TR_FUNCTIONS(CondenserCalculation)
};

HandOver handOverFor(const CondenserResult& result, int modeltest) {
    if (!result.capacityRead)
        return HandOver::None;
    if (modeltest != 0)
        return HandOver::DataSheet;
    // One zero factor makes the whole product zero, so this single comparison covers all five.
    return result.heatResult != 0.0 ? HandOver::SelectionList : HandOver::None;
}

}  // namespace

QString capacityNotANumberMessage() {
    return CondenserCalculationTexts::tr("Please enter the condenser capacity as a number.");
}

std::optional<QString> condensingNotANumber(const QString& condensingText, const QLocale& locale) {
    if (tryStrictNumber(condensingText, locale))
        return std::nullopt;
    return notANumberMessage(CondenserCalculationTexts::tr("condensing temperature"),
                             condensingText);
}

CondenserResult calculate(const CondenserInput& input, int modeltest, MessageSink& sink,
                          const QLocale& locale) {
    CondenserResult r;
    r.c1 = chooseC1(input.altitude, sink, locale);
    r.c2 = chooseC2(input.td, sink, locale);
    r.c3 = chooseC3(input.ambient, sink, locale);
    r.c4 = chooseC4(input.refrigerant, sink);
    r.fin = Currency::fromDouble(FinType(input.finMaterial, sink)).toDouble();

    // Multiplied in double precision in exactly this order: the order decides the last digits.
    const double product = ((static_cast<double>(r.c2) * r.c1) * r.c3) * r.c4;
    r.heatResult = r.fin * product;

    // A capacity of 100 gives a window from 90 to 130. Unreadable text leaves both limits at 0 and
    // capacityRead false, while the factors and heatResult stay set.
    if (const std::optional<double> capacity = tryStrictNumber(input.capacity, locale)) {
        r.heatMax = *capacity * kCapacityWindow.top;
        r.heatMin = *capacity * kCapacityWindow.bottom;
        r.capacityRead = true;
    } else {
        sink.show(capacityNotANumberMessage());
    }
    // Must come last, since it reads capacityRead and heatResult.
    r.handOver = handOverFor(r, modeltest);
    return r;
}

}  // namespace tav::condenser
