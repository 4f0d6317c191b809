#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "app/qt_executor.h"

namespace bench {

// The store's deferred work (change events, end-of-turn flushes) run through
// Qt's event loop as the application runs it, counting what is still queued
// so a timing can wait for the flush a write caused.
class CountingExecutor final : public dorv::Executor {
public:
    void post(std::function<void()> task) override {
        ++queued_;
        inner_.post([this, task = std::move(task)] {
            task();
            --queued_;
        });
    }
    bool idle() const { return queued_ == 0; }

private:
    app::QtExecutor inner_{qApp};
    int queued_ = 0;
};

// CPU time of the calling thread: what the window's thread spent, whatever
// else the machine ran meanwhile.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// From an input (a key, a save) to the first paint of `viewport` after its
// model changed, with nothing of the store's left queued (when given): what the user waits
// for. An input that changes no row still counts once its view repaints.
// `cpuMs`, when given, receives the window thread's CPU time over the same wait.
inline double msUntilRepainted(QWidget& viewport, const QAbstractItemModel& model, const std::function<void()>& input,
                               const CountingExecutor* store = nullptr, double* cpuMs = nullptr) {
    using Clock = std::chrono::steady_clock;
    struct Watch final : QObject {
        bool changed = false, painted = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && changed) painted = true;
            return false;
        }
    } watch;
    for (int i = 0; i < 3; ++i) QApplication::processEvents();  // what earlier work left pending
    const auto mark = [&] { watch.changed = true; };
    const QMetaObject::Connection connections[] = {
        QObject::connect(&model, &QAbstractItemModel::modelReset, mark),
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, mark),
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, mark),
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, mark),
        QObject::connect(&model, &QAbstractItemModel::dataChanged, mark),
    };
    viewport.installEventFilter(&watch);
    const double cpuStart = threadCpuMs();
    const auto start = Clock::now();
    input();
    const auto since = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    // A key the model ignores: the view's own repaint ends the wait. A write
    // changes the model only once the store's events arrive.
    if (!store && !watch.changed) {
        watch.changed = true;
        viewport.update();
    }
    // Waits as the application's own loop does: a loop that spins takes a core from the worker whose result it
    // waits for. The timer wakes it to check the time limit.
    QTimer wake;
    wake.start(10);
    while (!(watch.painted && (!store || store->idle())) && since() < 60'000)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double ms = since();
    if (cpuMs) *cpuMs = threadCpuMs() - cpuStart;
    viewport.removeEventFilter(&watch);
    for (const auto& c : connections) QObject::disconnect(c);
    return ms;
}

// One letter typed into a field as the keyboard gives it. QTest names only
// Latin keys; a Persian letter comes as the text of an unnamed key, as an IME gives it.
inline void typeLetter(QLineEdit& field, QChar letter) {
    if (letter.unicode() < 128) QTest::keyClicks(&field, QString(letter));
    else QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

// A word typed into a page's search field one key at a time, then erased
// with backspace; each key timed until the list repainted.
struct Keystrokes {
    std::vector<double> typed, erased;
    std::vector<double> typedCpu, erasedCpu;  // the window thread's CPU time of each
};

inline Keystrokes typeAndErase(QLineEdit& field, QWidget& viewport, const QAbstractItemModel& model,
                               const QString& word) {
    Keystrokes times;
    double cpu = 0;
    for (const QChar letter : word) {
        times.typed.push_back(msUntilRepainted(viewport, model, [&] { typeLetter(field, letter); }, nullptr, &cpu));
        times.typedCpu.push_back(cpu);
    }
    for (qsizetype i = 0; i < word.size(); ++i) {
        times.erased.push_back(msUntilRepainted(viewport, model, [&] { QTest::keyClick(&field, Qt::Key_Backspace); },
                                                nullptr, &cpu));
        times.erasedCpu.push_back(cpu);
    }
    return times;
}

}  // namespace bench
