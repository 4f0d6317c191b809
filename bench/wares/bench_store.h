#pragma once

#include <QApplication>
#include <memory>

#include "app/qt_executor.h"
#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"

namespace ware_bench {

// The record store made usable in this process, once: events through the Qt
// event loop and the record adapters, which may be registered only once.
inline void prepareStore() {
    static const bool prepared = [] {
        dorv::Dorv().init(std::make_shared<app::QtExecutor>(qApp));
        model::registerRecordAdapters(dorv::Dorv());
        return true;
    }();
    (void)prepared;
}

}  // namespace ware_bench
