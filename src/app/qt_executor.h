#pragma once

#include <QObject>

#include "dorv/executor.h"

namespace app {

// Runs the store's deferred work (change events, end-of-turn flushes) in a
// later turn of Qt's event loop.
class QtExecutor final : public dorv::Executor {
public:
    explicit QtExecutor(QObject* context) : context_(context) {}
    void post(std::function<void()> task) override;

private:
    QObject* context_;
};

}  // namespace app
