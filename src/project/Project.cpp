#include "Project.h"

namespace tav::project {

Project readProject(const QString& path) {
    throw ProjectFileError(path + QStringLiteral(": not yet readable"));
}

Project projectFromJson(const QByteArray&, const QString& fileName) {
    throw ProjectFileError(fileName + QStringLiteral(": not yet readable"));
}

QByteArray projectJson(const Project&) {
    return {};
}

void saveProject(const QString& path, const Project&) {
    throw ProjectFileError(path + QStringLiteral(": not yet writable"));
}

QString catalogueSha256(const QString&) {
    return {};
}

cli::Duty dutyOf(const ProjectItem& item) {
    return cli::Duty{item.path, {}};
}

ProjectDetails detailsOf(const ProjectItem&, const Project&) {
    return {};
}

ProjectItem itemFromRun(const QString& name, int quantity, const cli::Duty& duty,
                        const cli::SelectionReport&, const ProjectDetails&) {
    ProjectItem item;
    item.name = name;
    item.quantity = quantity;
    item.path = duty.path;
    return item;
}

RecomputedItem recomputeItem(const ProjectItem&, const Project&, cli::DatabaseSession&,
                             const QDateTime&) {
    return {};
}

bool isUnchanged(const RecomputedItem& item) {
    return item.error.isEmpty() && item.changed.isEmpty();
}

std::optional<Currency> unitPrice(const RecomputedItem&) {
    return std::nullopt;
}

Currency projectTotal(const Project&, const QList<RecomputedItem>&) {
    return {};
}

}  // namespace tav::project
