#include "startup_timing.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <chrono>
#include <fstream>
#include <string>

#include "app/shell/page.h"
#include "services/logging.h"

namespace app {

namespace {

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The process's resident memory now and at its highest so far, in KiB, as
// the system counts it; 0 where the system does not say.
struct Resident {
    long long nowKb = 0;
    long long peakKb = 0;
};

Resident resident() {
    Resident memory;
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> memory.peakKb;
        else if (word == "VmRSS:") status >> memory.nowKb;
    }
    return memory;
}

void mark(const char* stage) {
    const Resident memory = resident();
    qCInfo(services::lcStartup, "%s %.3f %lld %lld", stage, nowMs(), memory.nowKb, memory.peakKb);
}

// Watches every paint until each page seen has painted once; only made when
// the marks are on, so a normal start filters no event.
class FirstPaints final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        if (!windowPainted_) {
            windowPainted_ = true;
            markStartup("first paint");
        }
        if (const auto* page = dynamic_cast<const Page*>(watched); page && !pages_.contains(page->routeName())) {
            pages_.insert(page->routeName());
            mark(qPrintable("painted " + page->routeName()));
        }
        return false;
    }

private:
    bool windowPainted_ = false;
    QSet<QString> pages_;
};

}  // namespace

void markStartup(const char* stage) {
    if (services::lcStartup().isInfoEnabled()) mark(stage);
}

void markFirstPaints(QApplication& application) {
    if (services::lcStartup().isInfoEnabled()) application.installEventFilter(new FirstPaints(&application));
}

}  // namespace app
