#pragma once

#include <QObject>
#include <QPointer>

#include "dorv/executor.h"

namespace app {

// Runs the store's deferred work (change events, end-of-turn flushes) in a
// later turn of Qt's event loop.
class QtExecutor final : public dorv::Executor {
public:
    explicit QtExecutor(QObject* context) : context_(context) {}
    void post(std::function<void()> task) override;

private:
    // Work posted after the application is gone (boxes closing at exit) is dropped.
    QPointer<QObject> context_;
};

}  // namespace app
