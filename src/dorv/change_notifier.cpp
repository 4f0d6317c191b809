/*
 * Queues change events and hands them to listeners in a later turn of the executor. Sending
 * numbers an event and, if someone listens, stores it and posts a drain; the drain takes the whole
 * queue and offers it to the subscriptions in turn. Those numbers decide what a subscription may
 * hear. Listeners may call back into the notifier during a delivery, so removal and the end of the
 * stream wait for the outermost drain.
 */
#include "change_notifier.h"

#include <algorithm>
#include <utility>

namespace dorv {

ChangeNotifier::ChangeNotifier(Executor& executor)
    : executor_(executor), self_(std::make_shared<ChangeNotifier*>(this)) {}

ChangeNotifier::~ChangeNotifier() = default;

bool ChangeNotifier::hasListeners() const {
    return std::any_of(subscriptions_.begin(), subscriptions_.end(), [](const Subscription& s) { return !s.cancelled; });
}

bool ChangeNotifier::send() {
    // Counted even when the event is dropped; queue() relies on this count as the event's number,
    // so it must follow directly.
    ++sent_;
    return !closed_ && hasListeners();
}

void ChangeNotifier::notify(BoxEvent event) {
    if (send()) queue(std::move(event));
}

void ChangeNotifier::notify(const Key& key, const Value& value, bool deleted) {
    if (send()) queue(BoxEvent{key, value, deleted});
}

void ChangeNotifier::queue(BoxEvent event) {
    pending_.numbers.push_back(sent_);
    pending_.events.push_back(std::move(event));
    scheduleDrain();
}

ChangeNotifier::SubscriptionId ChangeNotifier::subscribe(Listener listener, std::function<void()> onDone) {
    return add(std::move(listener), {}, std::move(onDone));
}

ChangeNotifier::SubscriptionId ChangeNotifier::subscribeBatches(BatchListener listener, std::function<void()> onDone) {
    return add({}, std::move(listener), std::move(onDone));
}

ChangeNotifier::SubscriptionId ChangeNotifier::add(Listener listener, BatchListener batchListener,
                                                   std::function<void()> onDone) {
    const SubscriptionId id = nextId_++;
    // Starting from the current count shuts out events already waiting: subscribed at 5, it first
    // hears event 6.
    subscriptions_.push_back({id, sent_, std::move(listener), std::move(batchListener), std::move(onDone)});
    return id;
}

void ChangeNotifier::cancel(SubscriptionId id) {
    if (delivering_ == 0) {
        std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
        return;
    }
    // During a delivery the listener being called may be the one cancelled, so erasing it would
    // destroy a running function.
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
    // Cleared before any listener runs, so that an event sent by one can post the next drain.
    drainScheduled_ = false;
    // Events sent by a listener during this turn wait for the next drain.
    const Pending batch = std::exchange(pending_, {});
    // By place, the count read afresh: a listener may subscribe or cancel
    // while being called, or even run another turn that drains again.
    ++delivering_;
    try {
        for (std::size_t i = 0; i < subscriptions_.size(); ++i) deliver(i, batch);
    } catch (...) {
        // Left raised, the count would keep later drains from ever tidying up or ending the
        // stream.
        --delivering_;
        throw;
    }
    // The outermost delivery tidies up and ends the stream.
    if (--delivering_ > 0) return;
    std::erase_if(subscriptions_, [](const Subscription& s) { return s.cancelled; });
    if (closed_ && pending_.events.empty() && !doneDelivered_) {
        doneDelivered_ = true;
        // Moved out first, so an onDone that subscribes or cancels does not change the list being
        // walked.
        const auto ending = std::move(subscriptions_);
        subscriptions_.clear();
        for (const auto& sub : ending)
            if (sub.onDone) sub.onDone();
    }
}

void ChangeNotifier::deliver(std::size_t index, const Pending& batch) {
    // Read again after each call: the deque keeps its elements in place as
    // it grows, and one cancelled meanwhile is only marked.
    const Subscription& sub = subscriptions_[index];
    // Numbers ascend, so a binary search works: with 4, 5, 6 and sinceEvent 5, first is 2 and only
    // event 6 is delivered.
    const auto unheard = std::upper_bound(batch.numbers.begin(), batch.numbers.end(), sub.sinceEvent);
    const auto first = std::size_t(unheard - batch.numbers.begin());
    if (sub.cancelled || first == batch.events.size()) return;
    if (sub.batchListener) {
        sub.batchListener(std::span(batch.events).subspan(first));
        return;
    }
    for (std::size_t at = first; at < batch.events.size() && !sub.cancelled; ++at) sub.listener(batch.events[at]);
}

}  // namespace dorv
