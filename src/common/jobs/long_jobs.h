#pragma once

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace jobs {

// The threads of the long jobs: documents, backups, restores, transfers and
// analytics. They are apart from Qt's global pool, which the short pieces of
// those jobs (decoding pictures) run on, so a job never waits for a thread
// that its own kind holds. The application waits for them as it closes.
QThreadPool& pool();

// Starts a long job on that pool. A job works on copies: what started it may
// be gone before it ends.
template <class Work>
auto run(Work&& work) {
    return QtConcurrent::run(&pool(), std::forward<Work>(work));
}

}  // namespace jobs
