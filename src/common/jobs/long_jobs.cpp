#include "long_jobs.h"

#include <QCoreApplication>

namespace jobs {

namespace {

Q_GLOBAL_STATIC(QThreadPool, longJobs)

void finishJobs() { longJobs()->waitForDone(); }

}  // namespace

QThreadPool& pool() {
    // The jobs end before the application object they report through, as
    // Qt's own pool's do: a job started now is waited for when it closes.
    static QThreadPool* const threads = [] {
        qAddPostRoutine(&finishJobs);
        return longJobs();
    }();
    return *threads;
}

}  // namespace jobs
