#include "change_notifier.h"

#include <algorithm>

namespace dorv {

ChangeNotifier::ChangeNotifier(Executor& executor)
    : executor_(executor), self_(std::make_shared<ChangeNotifier*>(this)) {}

ChangeNotifier::~ChangeNotifier() = default;

void ChangeNotifier::notify(BoxEvent event) {
    ++sent_;
    if (closed_ || subscriptions_.empty()) return;
    pending_.push_back({sent_, std::move(event)});
    scheduleDrain();
}

ChangeNotifier::SubscriptionId ChangeNotifier::subscribe(Listener listener, std::function<void()> onDone) {
    const SubscriptionId id = nextId_++;
    subscriptions_.push_back({id, sent_, std::move(listener), std::move(onDone)});
    return id;
}

void ChangeNotifier::cancel(SubscriptionId id) {
    std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

void ChangeNotifier::close() {
    if (closed_) return;
    closed_ = true;
    scheduleDrain();
}

void ChangeNotifier::scheduleDrain() {
    if (drainScheduled_) return;
    drainScheduled_ = true;
    executor_.post([weak = std::weak_ptr<ChangeNotifier*>(self_)] {
        if (auto self = weak.lock()) (*self)->drain();
    });
}

void ChangeNotifier::drain() {
    drainScheduled_ = false;
    // Events sent by a listener during this turn wait for the next drain.
    std::deque<Pending> batch;
    batch.swap(pending_);
    for (const auto& [number, event] : batch) {
        // Over a copy: a listener may subscribe or cancel while being called.
        const auto listeners = subscriptions_;
        for (const auto& sub : listeners) {
            if (sub.sinceEvent >= number) continue;
            const bool stillSubscribed = std::any_of(subscriptions_.begin(), subscriptions_.end(),
                                                     [&](const Subscription& s) { return s.id == sub.id; });
            if (stillSubscribed) sub.listener(event);
        }
    }
    if (closed_ && pending_.empty() && !doneDelivered_) {
        doneDelivered_ = true;
        const auto ending = std::move(subscriptions_);
        subscriptions_.clear();
        for (const auto& sub : ending)
            if (sub.onDone) sub.onDone();
    }
}

}  // namespace dorv
