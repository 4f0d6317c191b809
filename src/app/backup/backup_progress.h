#pragma once

#include <functional>

namespace app {

// Hears how far a backup or restore has come, in thousandths, on the user
// interface thread.
using ProgressListener = std::function<void(int permille)>;

// Hands a worker's progress to the user interface thread, once per change of
// a thousandth, so a large file does not flood the event loop.
class ProgressRelay {
public:
    explicit ProgressRelay(ProgressListener listener) : listener_(std::move(listener)) {}
    void operator()(long long done, long long total);

private:
    ProgressListener listener_;
    int last_ = -1;
};

}  // namespace app
