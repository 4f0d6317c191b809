/*
 * Checks who hears a change event, in what order and in which turn. Tests subscribe listeners,
 * send events, then run the hand-driven executor; the listeners append to a shared list that each
 * turn hands back and empties, so an expectation covers just that turn's deliveries. What decides
 * whether a listener hears an event is whether it subscribed before the send, not before the
 * delivery. The last test checks the same delay through a real box being cleared.
 */
#include <gtest/gtest.h>

#include <span>
#include <utility>

#include "dorv/change_notifier.h"
#include "store_fixture.h"

using namespace dorv;
using namespace dorv::test;

namespace {

class ChangeNotifierTest : public ::testing::Test {
protected:
    // Subscribes a listener that writes down the keys it is given under its name.
    void listen(const std::string& name) {
        notifier_.subscribe([this, name](const BoxEvent& e) { seen_.push_back(name + ":" + e.key.toString()); });
    }
    void send(const Key& key) { notifier_.notify({key, Value(1), false}); }
    std::vector<std::string> turn() {
        executor_.runAll();
        return std::exchange(seen_, {});
    }

    // Must stay declared before the notifier, which is constructed from it: members are
    // initialized in declaration order.
    ManualExecutor executor_;
    ChangeNotifier notifier_{executor_};
    std::vector<std::string> seen_;
};

using Seen = std::vector<std::string>;

}  // namespace

TEST_F(ChangeNotifierTest, EventsKeepTheirOrderAcrossTurns) {
    listen("a");
    send(1);
    send(2);
    EXPECT_EQ(turn(), (Seen{"a:1", "a:2"}));
    send(3);
    EXPECT_EQ(turn(), (Seen{"a:3"}));
    send(4);
    send(5);
    send(6);
    EXPECT_EQ(turn(), (Seen{"a:4", "a:5", "a:6"}));
}

TEST_F(ChangeNotifierTest, EventSentWhileNobodyListensIsDropped) {
    send(1);
    listen("late");  // subscribed after the send, before the delivery
    EXPECT_EQ(turn(), Seen{});
    send(2);
    EXPECT_EQ(turn(), (Seen{"late:2"}));
}

TEST_F(ChangeNotifierTest, ListenerAddedDuringDeliveryGetsOnlyLaterEvents) {
    bool added = false;
    notifier_.subscribe([&](const BoxEvent& e) {
        seen_.push_back("first:" + e.key.toString());
        // Without this guard each delivery, including that of the event sent here, would subscribe
        // and send again, and the turn would not end.
        if (added) return;
        added = true;
        listen("second");
        send("sent during delivery");
    });
    send(1);
    send(2);
    // Event 2 was already sent when "second" subscribed during event 1, so only "first" hears it;
    // the event sent during delivery still arrives in this same turn.
    EXPECT_EQ(turn(), (Seen{"first:1", "first:2", "first:sent during delivery", "second:sent during delivery"}));
}

TEST_F(ChangeNotifierTest, ListenerCancelledDuringDeliveryGetsNothingMore) {
    // Declared ahead of the lambda, which captures them by reference and reads them at delivery,
    // when both hold their real ids.
    ChangeNotifier::SubscriptionId self = 0, later = 0;
    self = notifier_.subscribe([&](const BoxEvent& e) {
        seen_.push_back("self:" + e.key.toString());
        notifier_.cancel(self);   // while it is being called
        notifier_.cancel(later);  // before its turn
        listen("added");
    });
    later = notifier_.subscribe([&](const BoxEvent& e) { seen_.push_back("later:" + e.key.toString()); });
    send(1);
    send(2);
    // "added" subscribed while event 1 was delivered, after event 2 was sent, so it stays silent
    // until event 3.
    EXPECT_EQ(turn(), (Seen{"self:1"}));
    EXPECT_TRUE(notifier_.hasListeners());
    send(3);
    EXPECT_EQ(turn(), (Seen{"added:3"}));
}

// A batch listener hears a turn's events in one call, from the first sent
// after it subscribed; every listener hears them in order.
TEST_F(ChangeNotifierTest, ABatchListenerHearsATurnsEventsInOneCall) {
    std::vector<Seen> early, late;
    const auto batches = [](std::vector<Seen>& into) {
        return [&into](std::span<const BoxEvent> events) {
            Seen keys;
            for (const BoxEvent& e : events) keys.push_back(e.key.toString());
            into.push_back(std::move(keys));
        };
    };
    notifier_.subscribeBatches(batches(early));
    send(1);
    send(2);
    notifier_.subscribeBatches(batches(late));
    listen("each");
    send(3);
    send(4);
    EXPECT_EQ(turn(), (Seen{"each:3", "each:4"}));
    EXPECT_EQ(early, (std::vector<Seen>{{"1", "2", "3", "4"}}));
    EXPECT_EQ(late, (std::vector<Seen>{{"3", "4"}}));
    send(5);
    turn();
    EXPECT_EQ(early.back(), Seen{"5"});
    EXPECT_EQ(late.back(), Seen{"5"});
    EXPECT_EQ(turn(), Seen{});  // no turn without events calls anyone
    EXPECT_EQ(early.size(), 2u);
}

TEST_F(StoreTest, ClearSendsOneDeletionPerEntryInKeyOrder) {
    auto box = openItems();
    // Put out of order on purpose: the deletions must come with numbers first, by value (4 before
    // 30), then strings.
    for (const Key& key : std::vector<Key>{"b", 30, "a", 4, "c"}) box.put(key, item(key.toString()));
    turn();
    std::vector<std::string> seen;
    box.impl().watch([&](const BoxEvent& e) { seen.push_back(e.key.toString() + (e.deleted ? " deleted" : " put")); });
    EXPECT_EQ(box.clear(), 5u);
    EXPECT_TRUE(seen.empty());
    turn();
    EXPECT_EQ(seen, (std::vector<std::string>{"4 deleted", "30 deleted", "a deleted", "b deleted", "c deleted"}));
}
