#pragma once

#include "Screen.h"

#include <QStringList>

#include <memory>

namespace tav::test {

// A screen that writes its load and unload steps to a shared log ("load Alpha hidden",
// "unload Alpha") and publishes one integer, "Mark", that starts at 0.
class CountingScreen final : public Screen {
    Q_OBJECT
    Q_PROPERTY(int Mark MEMBER m_mark)

public:
    CountingScreen(const QString& name, std::shared_ptr<QStringList> log);

    void load() override;
    void unload() override;

private:
    std::shared_ptr<QStringList> m_log;
    int m_mark = 0;
};

}  // namespace tav::test
