#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "box_event.h"
#include "executor.h"

namespace dorv {

// The change stream of one box. An event reaches every listener that was
// subscribed when it was sent and still is, in a later turn of the event
// loop, in order; an event sent while nobody listens is dropped. The events
// of one turn reach one listener after the other.
class ChangeNotifier {
public:
    using Listener = std::function<void(const BoxEvent&)>;
    // Hears the events of a turn in one call, in order: a write of many
    // records is one change to it, however many records it holds.
    using BatchListener = std::function<void(std::span<const BoxEvent>)>;
    using SubscriptionId = uint64_t;

    explicit ChangeNotifier(Executor& executor);
    ~ChangeNotifier();
    ChangeNotifier(const ChangeNotifier&) = delete;
    ChangeNotifier& operator=(const ChangeNotifier&) = delete;

    void notify(BoxEvent event);
    // The same, making the event only when someone listens: a write to a
    // box nobody watches copies no key.
    void notify(const Key& key, const Value& value, bool deleted);
    SubscriptionId subscribe(Listener listener, std::function<void()> onDone = {});
    SubscriptionId subscribeBatches(BatchListener listener, std::function<void()> onDone = {});
    void cancel(SubscriptionId id);
    bool hasListeners() const;
    // Ends the stream: listeners get their end after the events already sent.
    void close();
    bool isClosed() const { return closed_; }
    // Where the events go in their later turn: work that must follow them goes there too.
    Executor& executor() const { return executor_; }

private:
    struct Subscription {
        SubscriptionId id;
        uint64_t sinceEvent;   // receives events numbered above this
        Listener listener;     // one of the two
        BatchListener batchListener;
        std::function<void()> onDone;
        bool cancelled = false;
    };
    // The events waiting for their turn, side by side so that a batch
    // listener is handed them without a copy, and the number of each.
    struct Pending {
        std::vector<uint64_t> numbers;
        std::vector<BoxEvent> events;
    };

    // Counts an event as sent; whether anyone is there to receive it.
    bool send();
    void queue(BoxEvent event);
    SubscriptionId add(Listener listener, BatchListener batchListener, std::function<void()> onDone);
    void scheduleDrain();
    void drain();
    // Hands the subscription at `index` the events it has not heard.
    void deliver(std::size_t index, const Pending& batch);

    Executor& executor_;
    // A deque, so that a listener that subscribes while it is being called
    // moves no listener, itself included. One cancelled meanwhile is only
    // marked, and removed once no delivery is under way.
    std::deque<Subscription> subscriptions_;
    int delivering_ = 0;
    Pending pending_;
    uint64_t sent_ = 0;
    SubscriptionId nextId_ = 1;
    bool drainScheduled_ = false;
    bool closed_ = false;
    bool doneDelivered_ = false;
    // Lets a posted drain see that the notifier is gone.
    std::shared_ptr<ChangeNotifier*> self_;
};

}  // namespace dorv
