/*
 * Appends each step to one shared log, so entries from several screens keep their call order.
 */
#include "CountingScreen.h"

namespace tav::test {

CountingScreen::CountingScreen(const QString& name, std::shared_ptr<QStringList> log)
    : Screen(name), m_log(std::move(log)) {}

void CountingScreen::load() {
    // Visibility is read during the call.
    m_log->append(QStringLiteral("load ") + screenName() +
                  (isVisible() ? QStringLiteral(" visible") : QStringLiteral(" hidden")));
}

void CountingScreen::unload() {
    m_log->append(QStringLiteral("unload ") + screenName());
}

}  // namespace tav::test
