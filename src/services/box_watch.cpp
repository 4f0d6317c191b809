/*
 * Ties a box's change subscription to the life of a BoxWatch. WatchedBox::watch registers the
 * callback and wraps the id it gets, and the BoxWatch cancels that id when it is destroyed or
 * assigned over.
 */
#include "box_watch.h"

#include <utility>

#include "dorv/box.h"

namespace services {

BoxWatch::BoxWatch(std::shared_ptr<dorv::BoxImpl> box, uint64_t id) : box_(std::move(box)), id_(id) {}

BoxWatch::~BoxWatch() { cancel(); }

// The move empties other.box_, so the destructor of the moved-from watch cancels nothing.
BoxWatch::BoxWatch(BoxWatch&& other) noexcept : box_(std::move(other.box_)), id_(other.id_) {}

BoxWatch& BoxWatch::operator=(BoxWatch&& other) noexcept {
    if (this != &other) {
        // Must come before the overwrite, or the old id would be lost and its subscription never
        // cancelled.
        cancel();
        box_ = std::move(other.box_);
        id_ = other.id_;
    }
    return *this;
}

void BoxWatch::cancel() {
    if (box_) box_->notifier().cancel(id_);
    box_.reset();
}

WatchedBox::WatchedBox(std::shared_ptr<dorv::BoxImpl> box) : box_(std::move(box)) {}

const std::string& WatchedBox::name() const { return box_->name(); }

BoxWatch WatchedBox::watch(std::function<void()> onChange) const {
    const auto id = box_->watchBatches([onChange = std::move(onChange)](std::span<const dorv::BoxEvent>) { onChange(); });
    return BoxWatch(box_, id);
}

}  // namespace services
