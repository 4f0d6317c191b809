#pragma once

#include <functional>

#include "common/jobs/recipient.h"

namespace app {

// Hears how far a backup or restore has come, in thousandths, on the user
// interface thread.
using ProgressListener = std::function<void(int permille)>;

// Hands a worker's progress to the user interface thread, once per change of
// a thousandth, so a large file does not flood the event loop; only while the
// page it is shown on lives.
class ProgressRelay {
public:
    ProgressRelay(ProgressListener listener, jobs::Recipient page)
        : listener_(std::move(listener)), page_(std::move(page)) {}
    void operator()(long long done, long long total);

private:
    ProgressListener listener_;
    jobs::Recipient page_;
    int last_ = -1;
};

}  // namespace app
