#include "background_runner.h"

#include <thread>

namespace dorv {

namespace {

class ThreadTask final : public BackgroundTask {
public:
    explicit ThreadTask(std::function<void()> work) : thread_(std::move(work)) {}
    ~ThreadTask() override { wait(); }
    void wait() override {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

}  // namespace

std::unique_ptr<BackgroundTask> ThreadRunner::start(std::function<void()> work) {
    return std::make_unique<ThreadTask>(std::move(work));
}

}  // namespace dorv
