#include "DocumentNames.h"

namespace tav {

namespace {

constexpr CatalogueButton kBoard[] = {
    {"overview", "OVERVIEW"}, {"Disclaimer", "Disclaimer"},
    {"TAV1", "TAV1"},         {"Command4", "TRO"},
    {"TIN", "TIN"},           {"TOB1", "TOB1"},
    {"TAV60", "TAV1 60Hz"},   {"TRO60", "TRO 60Hz"},
    {"TOB60", "TOB1 60Hz"},
};

const QString kSmallFans = QStringLiteral("TAV Catalogue 025-030");
const QString kLargeFans = QStringLiteral("TAV Catalogue 040-050");
const QString kTavSeries = QStringLiteral("TAV");
const QString kTinSeries = QStringLiteral("TIN");

// The three characters from position 5 (counted from 1); shorter when the text ends before.
QStringView sizeGroup(const QString& name) {
    return QStringView(name).mid(4, 3);
}

bool sizeGroupIsOneOf(const QString& name, QStringView first, QStringView second) {
    const QStringView group = sizeGroup(name);
    return group == first || group == second;
}

}  // namespace

std::span<const CatalogueButton> catalogueBoard() {
    return kBoard;
}

QString disclaimerDocument() {
    return QStringLiteral("Disclaimer");
}

QString modelDocumentName(const QString& model) {
    // Each step tests the name as the previous steps left it, so a model that matched a size
    // group no longer matches a series.
    QString name = model;
    if (sizeGroupIsOneOf(name, u"025", u"030"))
        name = kSmallFans;
    if (sizeGroupIsOneOf(name, u"040", u"050"))
        name = kLargeFans;
    if (name.startsWith(u"TUD"))
        name = kTavSeries;
    if (name.startsWith(u"TIN"))
        name = kTinSeries;
    return name;
}

QStringList openableDocumentNames() {
    QStringList names;
    for (const CatalogueButton& entry : kBoard) names << QString::fromLatin1(entry.document);
    names << disclaimerDocument() << kSmallFans << kLargeFans << kTavSeries << kTinSeries;
    names.removeDuplicates();
    return names;
}

bool isPlainDocumentName(const QString& name) {
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u"..");
}

}  // namespace tav
