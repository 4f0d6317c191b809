#include "change_notifier.h"

#include <algorithm>

namespace dorv {

ChangeNotifier::ChangeNotifier(Executor& executor)
    : executor_(executor), self_(std::make_shared<ChangeNotifier*>(this)) {}

ChangeNotifier::~ChangeNotifier() = default;

bool ChangeNotifier::hasListeners() const {
    return std::any_of(subscriptions_.begin(), subscriptions_.end(), [](const Subscription& s) { return !s.cancelled; });
}

bool ChangeNotifier::send() {
    ++sent_;
    return !closed_ && hasListeners();
}

void ChangeNotifier::notify(BoxEvent event) {
    if (!send()) return;
    pending_.push_back({sent_, std::move(event)});
    scheduleDrain();
}

void ChangeNotifier::notify(const Key& key, const Value& value, bool deleted) {
    if (!send()) return;
    pending_.push_back({sent_, BoxEvent{key, value, deleted}});
    scheduleDrain();
}

ChangeNotifier::SubscriptionId ChangeNotifier::subscribe(Listener listener, std::function<void()> onDone) {
    const SubscriptionId id = nextId_++;
    subscriptions_.push_back({id, sent_, std::move(listener), std::move(onDone)});
    return id;
}

void ChangeNotifier::cancel(SubscriptionId id) {
    if (delivering_ == 0) {
        std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
        return;
    }
    for (auto& s : subscriptions_)
        if (s.id == id) s.cancelled = true;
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
    // By place, the count read afresh: a listener may subscribe or cancel
    // while being called, or even run another turn that drains again.
    ++delivering_;
    try {
        for (const auto& [number, event] : batch)
            for (std::size_t i = 0; i < subscriptions_.size(); ++i) {
                const Subscription& sub = subscriptions_[i];
                if (!sub.cancelled && sub.sinceEvent < number) sub.listener(event);
            }
    } catch (...) {
        --delivering_;
        throw;
    }
    // The outermost delivery tidies up and ends the stream.
    if (--delivering_ > 0) return;
    std::erase_if(subscriptions_, [](const Subscription& s) { return s.cancelled; });
    if (closed_ && pending_.empty() && !doneDelivered_) {
        doneDelivered_ = true;
        const auto ending = std::move(subscriptions_);
        subscriptions_.clear();
        for (const auto& sub : ending)
            if (sub.onDone) sub.onDone();
    }
}

}  // namespace dorv
