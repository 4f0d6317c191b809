#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <numeric>
#include <thread>

#include "diagnostic_log.h"
#include "store_fixture.h"

using namespace dorv;
using namespace dorv::test;

namespace {

std::string textOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

class FlushTest : public StoreTest {
protected:
    // The failures the store reports, as "box: error".
    void listen() {
        root_->setFailureListener([this](const BackgroundFailure& failure) {
            heard_.push_back(failure.box + ": " + textOf(failure.error));
        });
    }
    // Boxes flush on threads of their own, as in the application.
    void flushOnThreads() { root_->init(nullptr, nullptr, std::make_shared<ThreadRunner>()); }

    std::vector<std::string> heard_;
};

}  // namespace

// The write returned long before its flush failed: the failure reaches the
// listener (or, without one, the diagnostics) in a later turn, once, and the
// box goes on writing and flushing.
TEST_F(FlushTest, AFailedFlushIsReportedInALaterTurn) {
    for (const bool listening : {true, false}) {
        SCOPED_TRACE(listening ? "listener" : "diagnostics");
        DiagnosticLog log;
        heard_.clear();
        reopenRoot();
        if (listening) listen();
        auto box = openItems();
        const std::string expected = "items: flushToDisk '" + boxFile() + "': injected fault";

        fs_.failOn("flushToDisk", 1);
        EXPECT_NO_THROW(box.put("k", item("kept in the OS")));
        EXPECT_TRUE(heard_.empty());
        turn();
        if (listening) {
            EXPECT_EQ(heard_, std::vector<std::string>{expected});
            EXPECT_FALSE(log.contains("flush"));
        } else {
            EXPECT_TRUE(log.contains("Could not flush box \"items\" to disk: flushToDisk '" + boxFile() +
                                     "': injected fault"));
        }

        const int before = fs_.calls("flushToDisk");
        box.put("k", item("later"));
        turn();
        EXPECT_EQ(fs_.calls("flushToDisk"), before + 1);
        EXPECT_EQ(heard_.size(), listening ? 1u : 0u);
        EXPECT_EQ(box.get("k")->name, "later");
    }
}

// Closing a box waits for the flush its thread is running before it closes
// the handle that flush uses.
TEST_F(FlushTest, ClosingABoxWaitsForItsFlushUnderWay) {
    flushOnThreads();
    listen();
    auto box = openItems();
    const auto owner = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::string> seen;
    std::atomic<bool> flushing{false};
    fs_.observe([&](const std::string& operation, const std::string&) {
        const bool background = std::this_thread::get_id() != owner;
        if (operation == "flushToDisk" && background) {
            flushing = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::lock_guard lock(mutex);
            seen.push_back("flushed on the box's thread");
        } else if (operation == "close" && !background) {
            const std::lock_guard lock(mutex);
            seen.push_back("handle closed");
        }
    });

    box.put("k", item("v"));
    turn();  // queues the flush
    while (!flushing) std::this_thread::yield();
    box.impl().close();
    fs_.observe(nullptr);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "flushed on the box's thread");
    EXPECT_TRUE(heard_.empty());
}

// A box's queue runs its flushes one after another in the order they were
// queued; so does every queue of a runner, each on its own.
TEST(FlushQueue, RunsItsWorkInOrder) {
    ThreadRunner runner;
    std::vector<std::unique_ptr<SerialQueue>> queues;
    std::vector<std::vector<int>> ran(3);
    for (std::size_t q = 0; q < ran.size(); ++q) queues.push_back(runner.makeQueue());
    constexpr int kCount = 2000;
    for (int i = 0; i < kCount; ++i)
        for (std::size_t q = 0; q < queues.size(); ++q) queues[q]->post([&ran, q, i] { ran[q].push_back(i); });
    queues[0]->drain();
    std::vector<int> expected(kCount);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ran[0], expected);
    queues.clear();  // each queue finishes its work before it goes
    EXPECT_EQ(ran[1], expected);
    EXPECT_EQ(ran[2], expected);
}

// Writes, compactions switching the box file under the flushes, and a
// clear: no flush ever reaches a handle that was closed or replaced (it
// would fail), and the box reopens to what it held.
TEST_F(FlushTest, FlushesOnTheBoxThreadNeverMeetAClosedHandle) {
    flushOnThreads();
    listen();
    auto box = openItems();
    std::map<int64_t, std::string> expected;
    for (int round = 0; round < 400; ++round) {
        for (int i = 0; i < 5; ++i) {
            const int64_t key = (round * 5 + i) % 37;
            const std::string name = std::to_string(round) + "/" + std::to_string(i);
            box.put(key, item(name));
            expected[key] = name;
        }
        if (round == 200) {
            box.clear();
            expected.clear();
        }
        if (round % 50 == 0) box.compact();
        executor_->runAll();
    }
    box.impl().close();
    executor_->runAll();
    EXPECT_TRUE(heard_.empty()) << testing::PrintToString(heard_);

    reopenRoot();
    box = openItems();
    std::map<int64_t, std::string> stored;
    for (const Key& key : box.keys()) stored[key.asInt()] = box.get(key)->name;
    EXPECT_EQ(stored, expected);
}
