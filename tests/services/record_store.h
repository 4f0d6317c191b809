#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "services/boxes.h"

// A store root of its own, in a folder of its own, whose change events are
// delivered only when the test says so.
class RecordStore {
public:
    RecordStore() : executor_(std::make_shared<dorv::ManualExecutor>()) {
        static int made = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("record-store-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        root_.init(executor_);
        model::registerRecordAdapters(root_);
    }
    ~RecordStore() {
        for (const auto& name : opened_) root_.getBoxWithoutCheckInternal(name)->close();
        std::filesystem::remove_all(folder_);
    }
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    template <class T>
    services::RecordBox<T> open(services::BoxKind<T> kind) {
        root_.openBox<T>(kind.name, folder_.string());
        opened_.push_back(kind.name);
        return boxes().box(kind);
    }
    services::Boxes boxes() { return services::Boxes(root_); }
    dorv::DorvImpl& root() { return root_; }
    // Runs the turns of the event loop that are due: the change events.
    void deliverEvents() { executor_->runAll(); }

private:
    std::shared_ptr<dorv::ManualExecutor> executor_;
    dorv::DorvImpl root_;
    std::filesystem::path folder_;
    std::vector<std::string> opened_;
};
