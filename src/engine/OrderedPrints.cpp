/*
 * Hands each row's write function to a thread pool and keeps the row in a queue, so that the
 * finish functions run on the calling thread in the order of the add calls. Each add also finishes
 * the rows at the front that are ready, and blocks while the queue is too long. Call finishAll
 * before destruction, or the rows still queued are never finished.
 */
#include "OrderedPrints.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

namespace tav::cli {

OrderedPrints::OrderedPrints(int jobs) : m_jobs(std::max(1, jobs)) {
    m_pool.setMaxThreadCount(m_jobs);
    // The painting threads stay for the whole batch: Qt keeps the font engines of a thread for
    // its later documents.
    m_pool.setExpiryTimeout(-1);
}

OrderedPrints::~OrderedPrints() {
    m_pool.waitForDone();
}

void OrderedPrints::add(const QString& file, std::function<QString()> write,
                        std::function<void(const QString&)> finish) {
    if (m_jobs == 1) {
        finish(write ? write() : QString());
        return;
    }
    if (!file.isEmpty()) {
        while (std::any_of(m_rows.begin(), m_rows.end(),
                           [&file](const Row& row) { return row.file == file; }))
            finishFirst();
    }
    Row row{file, {}, std::move(finish)};
    if (write) {
        // The shared pointer keeps the lambda copyable, which a captured packaged_task would
        // prevent.
        auto task = std::make_shared<std::packaged_task<QString()>>(std::move(write));
        row.written = task->get_future();
        m_pool.start([task] { (*task)(); });
    }
    m_rows.push_back(std::move(row));
    const auto ready = [](const Row& first) {
        return !first.written.valid() ||
               first.written.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    while (!m_rows.empty() && ready(m_rows.front())) finishFirst();
    while (m_rows.size() > 2 * static_cast<std::size_t>(m_jobs)) finishFirst();
}

void OrderedPrints::finishAll() {
    while (!m_rows.empty()) finishFirst();
}

void OrderedPrints::finishFirst() {
    Row row = std::move(m_rows.front());
    m_rows.pop_front();
    // Waits for the painting thread if needed, and rethrows here what write threw.
    const QString reason = row.written.valid() ? row.written.get() : QString();
    row.finish(reason);
}

}  // namespace tav::cli
