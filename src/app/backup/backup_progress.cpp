/*
 * Scales a count to whole thousandths and drops repeats: 1 of 3 posts 333, a total of 0 nothing.
 */
#include "backup_progress.h"

namespace app {

void ProgressRelay::operator()(long long done, long long total) {
    if (!listener_ || total <= 0) return;
    const int permille = static_cast<int>(done * 1000 / total);
    if (permille == last_) return;
    last_ = permille;
    // The listener is copied into the post, which may run after this relay has gone.
    page_.post([listener = listener_, permille] { listener(permille); });
}

}  // namespace app
