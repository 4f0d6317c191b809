#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>

#include "diagnostic_log.h"
#include "random_ops.h"
#include "store_fixture.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace dorv;
using namespace dorv::test;

namespace {

class CrashTest : public StoreTest {};

#ifndef _WIN32

constexpr int kCrashKeys = 120;

// The child's whole life: opens the box afresh, as a new process of the
// application would, and writes until it is killed, sending the index of
// every operation that returned. Never returns into the test runner.
[[noreturn]] void writeUntilKilled(const std::string& dir, uint64_t seed, int ackFd) {
    try {
        setDiagnosticSink([](const std::string&) {});
        auto executor = std::make_shared<ManualExecutor>();
        DorvImpl root;
        root.init(executor, &FileSystem::native());
        auto box = root.openBox<Value>("crash", dir);
        RandomOps ops(seed, kCrashKeys);
        for (uint32_t i = 0;; ++i) {
            ops.next().applyTo(box);
            if (::write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(2);
            if (i % 8 == 7) executor->runAll();  // an event-loop turn ends: its writes are flushed
        }
    } catch (...) {
    }
    ::_exit(3);
}

bool readAck(int fd, uint32_t& ack) {
    auto* into = reinterpret_cast<uint8_t*>(&ack);
    std::size_t got = 0;
    while (got < sizeof ack) {
        const ssize_t n = ::read(fd, into + got, sizeof ack - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

int killRuns() {
    const char* runs = std::getenv("DORV_KILL_RUNS");
    return runs ? std::atoi(runs) : 20;
}

// Each run starts a writer on the box the previous run left behind, so the
// box is also reopened after kills that hit a compaction or a half-written frame.
TEST_F(CrashTest, EveryAcknowledgedWriteSurvivesAKilledProcess) {
    DiagnosticLog log;
    const uint64_t baseSeed = std::random_device{}();
    std::mt19937_64 rng(baseSeed);
    Contents survived;
    int killedMidCompaction = 0;
    const int runs = killRuns();
    for (int run = 0; run < runs; ++run) {
        const uint64_t seed = rng();
        SCOPED_TRACE("base seed " + std::to_string(baseSeed) + ", run " + std::to_string(run));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipeFds[0]);
            writeUntilKilled(dir_, seed, pipeFds[1]);
        }
        ::close(pipeFds[1]);

        // Kill a random while after a random number of acknowledgements.
        const int64_t killAfter = static_cast<int64_t>(rng() % 600);
        int64_t lastAck = -1;
        uint32_t ack = 0;
        while (lastAck < killAfter && readAck(pipeFds[0], ack)) lastAck = ack;
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(rng() % 2000);
        while (std::chrono::steady_clock::now() < until) {
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        while (readAck(pipeFds[0], ack)) lastAck = ack;
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";
        if (std::filesystem::exists(dir_ + "/crash.dorvc")) ++killedMidCompaction;

        Contents acknowledged = survived;
        RandomOps replay(seed, kCrashKeys);
        for (int64_t i = 0; i <= lastAck; ++i) replay.next().applyTo(acknowledged);
        Contents withUnacknowledged = acknowledged;
        replay.next().applyTo(withUnacknowledged);

        Box<Value> box;
        ASSERT_NO_THROW(box = root_->openBox<Value>("crash", dir_));
        survived = contentsOf(box);
        ASSERT_TRUE(survived == acknowledged || survived == withUnacknowledged)
            << "after " << lastAck + 1 << " acknowledged operations";
        reopenRoot();  // lets go of the box for the next writer
    }
    std::cout << runs << " kills: " << killedMidCompaction << " during a compaction, "
              << log.count("Recovering corrupted box.") << " damaged tails recovered\n";
}

#endif

// Everything up to the last flush is on the disk; what follows may be cut
// anywhere, or end in garbage or zeros as a file system can leave it.
TEST_F(CrashTest, PowerLossKeepsAPrefixOfTheWritesAfterTheLastFlush) {
    DiagnosticLog log;
    const uint64_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 rng(seed);
    RandomOps ops(rng(), 60, 2000);
    Contents state;
    auto box = root_->openBox<Value>("power", dir_);
    const auto apply = [&] {
        const Op op = ops.next();
        op.applyTo(box);
        op.applyTo(state);
    };
    for (int i = 0; i < 300; ++i) apply();
    box.compact();  // nothing is stale now, so the 40 writes below cannot compact
    turn();

    // The box's contents after each write, by the file length that holds them.
    std::vector<std::pair<int64_t, Contents>> prefixes{{box.impl().backend().writeOffset(), state}};
    for (int i = 0; i < 40; ++i) {
        apply();
        prefixes.emplace_back(box.impl().backend().writeOffset(), state);
    }
    reopenRoot();
    const auto written = fileBytes(boxFile("power"));
    const std::size_t flushed = static_cast<std::size_t>(prefixes.front().first);
    ASSERT_EQ(written.size(), static_cast<std::size_t>(prefixes.back().first));

    for (int trial = 0; trial < 200; ++trial) {
        const std::size_t cut = flushed + rng() % (written.size() - flushed + 1);
        SCOPED_TRACE("cut at " + std::to_string(cut) + ", trial " + std::to_string(trial));
        std::vector<uint8_t> image(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(cut));
        const std::size_t tail = 1 + rng() % 200;
        if (trial % 3 == 1)
            for (std::size_t i = 0; i < tail; ++i) image.push_back(static_cast<uint8_t>(rng()));
        if (trial % 3 == 2) image.resize(image.size() + tail, 0);
        writeBytes(boxFile("power"), image);

        // A tail of zeros or garbage may happen to repeat the bytes it replaced
        // (a frame that ends in a zero byte, cut just before it), and then the
        // frame is whole again: what the file really holds is the common prefix.
        const auto intact = static_cast<int64_t>(
            std::mismatch(image.begin(), image.end(), written.begin(), written.end()).first - image.begin());
        const auto whole = std::prev(std::upper_bound(
            prefixes.begin(), prefixes.end(), intact,
            [](int64_t length, const std::pair<int64_t, Contents>& p) { return length < p.first; }));
        Box<Value> reopened;
        ASSERT_NO_THROW(reopened = root_->openBox<Value>("power", dir_));
        EXPECT_EQ(contentsOf(reopened), whole->second);
        EXPECT_EQ(reopened.impl().backend().writeOffset(), whole->first);
        reopenRoot();
    }
}

}  // namespace
