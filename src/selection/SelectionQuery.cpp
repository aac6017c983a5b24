/*
 * Builds the one-model condition, which must follow an existing WHERE condition.
 */
#include "SelectionQuery.h"

namespace tav {

QString listedModelTerm(const std::optional<QString>& listedModel) {
    return listedModel ? QStringLiteral(" and MODEL = ? COLLATE NOCASE") : QString();
}

}  // namespace tav
