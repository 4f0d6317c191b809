#pragma once

#include <QApplication>
#include <chrono>
#include <memory>
#include <vector>

#include "app/qt_executor.h"
#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"

namespace ware_bench {

// The store's deferred work (change events, end-of-turn flushes) run through
// Qt's event loop as the application runs it, each task's span noted so a
// row can tell the events from the flush that follows a write.
class TimedExecutor final : public dorv::Executor {
public:
    using Clock = std::chrono::steady_clock;
    struct Span {
        Clock::time_point start, end;
    };

    void post(std::function<void()> task) override {
        inner_.post([this, task = std::move(task)] {
            const auto start = Clock::now();
            task();
            spans_.push_back({start, Clock::now()});
        });
    }
    // The tasks run since the last call, oldest first.
    std::vector<Span> take() { return std::exchange(spans_, {}); }

private:
    app::QtExecutor inner_{qApp};
    std::vector<Span> spans_;
};

// The record store made usable in this process, once: events through the Qt
// event loop and the record adapters, which may be registered only once.
inline TimedExecutor& prepareStore() {
    static const auto executor = [] {
        auto timed = std::make_shared<TimedExecutor>();
        dorv::Dorv().init(timed);
        model::registerRecordAdapters(dorv::Dorv());
        return timed;
    }();
    return *executor;
}

}  // namespace ware_bench
