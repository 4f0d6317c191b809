#include "startup_timing.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <chrono>

#include "app/shell/page.h"

namespace app {

Q_LOGGING_CATEGORY(startupLog, "tarvo.startup", QtWarningMsg)

namespace {

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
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
            qCInfo(startupLog, "painted %s %.3f", qPrintable(page->routeName()), nowMs());
        }
        return false;
    }

private:
    bool windowPainted_ = false;
    QSet<QString> pages_;
};

}  // namespace

void markStartup(const char* stage) { qCInfo(startupLog, "%s %.3f", stage, nowMs()); }

void markFirstPaints(QApplication& application) {
    if (startupLog().isInfoEnabled()) application.installEventFilter(new FirstPaints(&application));
}

}  // namespace app
