/*
 * Fans one box subscription out to many callbacks: the first listener added subscribes, the last
 * one removed cancels, and a later addition subscribes afresh.
 */
#include "box_listenable.h"

namespace dorv {

BoxListenable::~BoxListenable() {
    // The subscribed callback captures this, so it must not stay registered once the object is
    // gone.
    if (subscription_) box_->notifier().cancel(*subscription_);
}

BoxListenable::ListenerId BoxListenable::addListener(std::function<void()> callback) {
    if (listeners_.empty()) {
        subscription_ = box_->watch([this](const BoxEvent&) {
            // Over a copy: a listener may add or remove listeners.
            const auto listeners = listeners_;
            for (const auto& [id, listener] : listeners) listener();
        });
    }
    const ListenerId id = nextId_++;
    listeners_.emplace_back(id, std::move(callback));
    return id;
}

void BoxListenable::removeListener(ListenerId id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
    // An unknown or already removed id changes nothing.
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    if (listeners_.empty() && subscription_) {
        box_->notifier().cancel(*subscription_);
        subscription_.reset();
    }
}

}  // namespace dorv
