#pragma once

#include <QString>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <future>

namespace tav::cli {

// The PDFs of a batch painted and written on several threads, while each row's further steps (its
// JSON line, its summary line, its project item) run on the calling thread in the order of the
// rows, each once its own file is written. With one job every row's steps run at once, in turn.
class OrderedPrints final {
public:
    // jobs: how many files are painted at a time, from 1.
    explicit OrderedPrints(int jobs);
    // Waits for the files under way; rows not finished by then are dropped.
    ~OrderedPrints();
    Q_DISABLE_COPY_MOVE(OrderedPrints)

    // Queues a row: write (empty: the row writes no file) runs on a painting thread and returns
    // why the file was not written, empty when it was; then, after every earlier row's,
    // finish(that reason) runs on this thread. A row writing the file of a row still queued
    // waits for it, so that the later one is written last. At most twice jobs rows wait.
    void add(const QString& file, std::function<QString()> write,
             std::function<void(const QString&)> finish);
    // Finishes every queued row.
    void finishAll();

private:
    struct Row {
        QString file;
        std::future<QString> written;  // not valid for a row without a file
        std::function<void(const QString&)> finish;
    };

    void finishFirst();

    int m_jobs;
    QThreadPool m_pool;
    std::deque<Row> m_rows;
};

}  // namespace tav::cli
