#include "workload_runner.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "dorv/frame.h"
#include <limits>
#include <random>
#include <stdexcept>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// CPU time of the calling thread alone: what the event loop cannot use for
// painting, whatever else the machine runs.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::vector<uint32_t> randomIndexes(std::size_t count, std::size_t below, std::mt19937_64& random) {
    std::uniform_int_distribution<uint32_t> pick(0, static_cast<uint32_t>(below - 1));
    std::vector<uint32_t> out(count);
    for (auto& i : out) i = pick(random);
    return out;
}

// W6 makes its new record versions in untimed batches of this many, so the
// edited records need not all be in memory at once.
constexpr std::size_t kReplaceBatch = 10'000;
constexpr int kReopenRounds = 3;
// W2T's rounds, each a share of its puts on every engine in turn.
constexpr std::size_t kDurableRounds = 10;
// Share of the positional reads timed on an engine that walks to a position.
constexpr std::size_t kWalkSampleDivisor = 100;

void report(const std::string& engine, const char* workload, const Measurement& m) {
    std::cerr << "  " << engine << " " << workload << ": " << m.operations << " operations in " << m.seconds
              << " s\n";
}

}  // namespace

WorkloadRunner::WorkloadRunner(const Scale& scale, uint64_t seed) : scale_(scale) {
    keys_ = uuidKeys(scale.records + 2 * scale.durablePuts, seed);
    std::mt19937_64 random(seed + 1);
    getOrder_ = randomIndexes(scale.gets, scale.records, random);
    replaceOrder_ = randomIndexes(scale.replaces, scale.records, random);
    positions_ = randomIndexes(scale.positionalReads, scale.records, random);
}

void WorkloadRunner::expect(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(std::string("benchmark check failed: ") + what);
}

void WorkloadRunner::runMain(Engine& engine, EngineResults& out) {
    const auto run = [&](Workload w, const char* label, Measurement m) {
        report(out.name, label, m);
        out.workloads[w] = m;
    };
    engine.open();
    run(W1, "W1", putAll(engine, 0, scale_.records));
    out.bytesFull = engine.fileBytes();
    run(W3, "W3", reopen(engine));
    run(W4, "W4", getRandom(engine));
    run(W5, "W5", scanAll(engine));
    run(W6, "W6", replaceRandom(engine, out));
    run(W7, "W7", readPositions(engine));
    run(W8, "W8", removeEverything(engine));
    out.bytesEmpty = engine.fileBytes();
    engine.close();
}

void WorkloadRunner::runPuts(Engine& engine, EngineResults& out) {
    engine.open();
    out.workloads[W1] = putAll(engine, 0, scale_.records);
    report(out.name, "W1", *out.workloads[W1]);
    engine.close();
}

void WorkloadRunner::runDurable(const std::vector<std::pair<Engine*, EngineResults*>>& engines) {
    const std::size_t n = scale_.durablePuts;
    const std::size_t rounds = std::min(kDurableRounds, n);
    for (const auto& [engine, out] : engines) {
        engine->open();
        out->workloads[W2T] = Measurement{};
        out->durableRounds.clear();
    }
    for (std::size_t round = 0; round < rounds; ++round) {
        const std::size_t first = n * round / rounds, count = n * (round + 1) / rounds - first;
        for (std::size_t turn = 0; turn < engines.size(); ++turn) {
            const auto& [engine, out] = engines[(round + turn) % engines.size()];
            const Measurement m = putEachInItsTurn(*engine, scale_.records + first, count);
            out->workloads[W2T]->operations += m.operations;
            out->workloads[W2T]->seconds += m.seconds;
            out->durableRounds.push_back(m.perSecond());
        }
    }
    for (const auto& [engine, out] : engines) {
        report(out->name, "W2T", *out->workloads[W2T]);
        if (engine->beginGroup()) {
            out->workloads[W2B] = putAll(*engine, scale_.records + n, n, true);
            report(out->name, "W2B", *out->workloads[W2B]);
        }
        engine->close();
    }
}

// W9: the W1 records in one batch; W10: every key of them deleted in one
// batch. Each ends its event-loop turn inside the time, as W1 does.
void WorkloadRunner::runBatches(Engine& engine, EngineResults& out) {
    engine.open();
    const std::size_t n = scale_.records;
    const std::vector<std::string> keys(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<WarePtr> wares;
    wares.reserve(n);
    for (std::size_t i = 0; i < n; ++i) wares.push_back(makeWare(keys[i], i));
    auto start = Clock::now();
    if (!engine.putBatch(keys, wares)) return engine.close();
    engine.endTurn();
    out.workloads[W9] = Measurement{n, secondsSince(start)};
    report(out.name, "W9", *out.workloads[W9]);
    const WarePtr last = engine.get(keys.back());
    expect(last && last->id == keys.back(), "W9 lost a record");
    start = Clock::now();
    engine.deleteBatch(keys);
    engine.endTurn();
    out.workloads[W10] = Measurement{n, secondsSince(start)};
    report(out.name, "W10", *out.workloads[W10]);
    WareMap left;
    engine.close();
    engine.open();
    expect(engine.loadAll(left) == 0, "W10 left records behind");
    engine.close();
}

Measurement WorkloadRunner::writeFramesAlone(const WareCodec& codec, const std::string& path) {
    const std::size_t n = scale_.records;
    std::vector<WarePtr> wares;
    wares.reserve(n);
    for (std::size_t i = 0; i < n; ++i) wares.push_back(makeWare(keys_[i], i));
    // The flags the store opens its box file with for appending.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "benchmark: cannot open " + path);
    dorv::BinaryWriterImpl writer = codec.writer();
    const auto start = Clock::now();
    for (std::size_t i = 0; i < n; ++i) {
        writer.clear();
        writer.writeFrame(dorv::Frame::of(keys_[i], dorv::Value(wares[i])));
        const auto bytes = writer.toBytes();
        expect(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "a frame write fell short");
    }
    const Measurement m{n, secondsSince(start)};
    ::close(fd);
    ::unlink(path.c_str());
    return m;
}

// W1 and W2B: one put per record, then the end of the turn (which commits a
// group begun before). The durable rows take keys that W1 never uses, so
// each engine's two stores stay apart.
Measurement WorkloadRunner::putAll(Engine& engine, std::size_t first, std::size_t count, bool grouped) {
    std::vector<WarePtr> wares;
    wares.reserve(count);
    for (std::size_t i = 0; i < count; ++i) wares.push_back(makeWare(keys_[first + i], first + i));
    const auto start = Clock::now();
    for (std::size_t i = 0; i < count; ++i) engine.put(keys_[first + i], wares[i]);
    if (grouped) engine.commitGroup();
    engine.endTurn();
    return {count, secondsSince(start)};
}

// W2T: every put durable before the next, as one user action per turn.
Measurement WorkloadRunner::putEachInItsTurn(Engine& engine, std::size_t first, std::size_t count) {
    std::vector<WarePtr> wares;
    wares.reserve(count);
    for (std::size_t i = 0; i < count; ++i) wares.push_back(makeWare(keys_[first + i], first + i));
    const auto start = Clock::now();
    for (std::size_t i = 0; i < count; ++i) {
        engine.put(keys_[first + i], wares[i]);
        engine.endTurn();
    }
    return {count, secondsSince(start)};
}

// W3: from a closed store to every record decoded in memory. One round is
// short enough for a busy machine to blur it, so the best round counts.
Measurement WorkloadRunner::reopen(Engine& engine) {
    Measurement best{scale_.records, std::numeric_limits<double>::infinity()};
    for (int round = 0; round < kReopenRounds; ++round) {
        engine.close();
        WareMap loaded;
        const auto start = Clock::now();
        engine.open();
        const std::size_t count = engine.loadAll(loaded);
        best.seconds = std::min(best.seconds, secondsSince(start));
        expect(count == scale_.records, "W3 loaded a wrong number of records");
    }
    return best;
}

Measurement WorkloadRunner::getFromHashMap() {
    WareMap records;
    records.reserve(scale_.records);
    for (std::size_t i = 0; i < scale_.records; ++i) records.emplace(keys_[i], makeWare(keys_[i], i));
    const auto start = Clock::now();
    for (uint32_t i : getOrder_) {
        const auto it = records.find(keys_[i]);
        expect(it != records.end() && it->second->id == keys_[i], "W4 read a wrong record from the hash map");
    }
    return {getOrder_.size(), secondsSince(start)};
}

Measurement WorkloadRunner::getRandom(Engine& engine) {
    const auto start = Clock::now();
    for (uint32_t i : getOrder_) {
        const WarePtr ware = engine.get(keys_[i]);
        expect(ware && ware->id == keys_[i], "W4 read a wrong record");
    }
    return {getOrder_.size(), secondsSince(start)};
}

// W5: counted in records visited.
Measurement WorkloadRunner::scanAll(Engine& engine) {
    std::size_t visited = 0;
    const auto start = Clock::now();
    for (std::size_t s = 0; s < scale_.scans; ++s) {
        std::size_t withId = 0;
        const std::size_t n = engine.scan([&withId](const Ware& ware) { withId += !ware.id.empty(); });
        expect(n == scale_.records && withId == n, "W5 scanned a wrong number of records");
        visited += n;
    }
    return {visited, secondsSince(start)};
}

// W6: the event loop's turn ends between the untimed batches, as the
// application's would many times over; its flush and any compaction switch
// count in the time, and the longest one is shown beside the longest write.
Measurement WorkloadRunner::replaceRandom(Engine& engine, EngineResults& out) {
    double seconds = 0;
    Clock::duration longest{};
    Clock::duration longestTurnEnd{};
    double longestTurnEndCpuMs = 0;
    std::vector<WarePtr> edited;
    for (std::size_t done = 0; done < replaceOrder_.size(); done += kReplaceBatch) {
        const std::size_t end = std::min(replaceOrder_.size(), done + kReplaceBatch);
        edited.clear();
        for (std::size_t r = done; r < end; ++r) {
            const uint32_t k = replaceOrder_[r];
            edited.push_back(makeWare(keys_[k], k, 1 + static_cast<int>(r % 1000)));
        }
        const auto batchStart = Clock::now();
        for (std::size_t r = done; r < end; ++r) {
            const auto writeStart = Clock::now();
            engine.put(keys_[replaceOrder_[r]], edited[r - done]);
            longest = std::max(longest, Clock::now() - writeStart);
        }
        const auto turnStart = Clock::now();
        const double turnCpu = threadCpuMs();
        engine.endTurn();
        longestTurnEndCpuMs = std::max(longestTurnEndCpuMs, threadCpuMs() - turnCpu);
        longestTurnEnd = std::max(longestTurnEnd, Clock::now() - turnStart);
        seconds += secondsSince(batchStart);
    }
    const WarePtr last = engine.get(keys_[replaceOrder_.back()]);
    expect(last && last->modified == edited.back()->modified, "W6 lost the last edit");
    out.longestWriteMs = std::chrono::duration<double, std::milli>(longest).count();
    out.longestTurnEndMs = std::chrono::duration<double, std::milli>(longestTurnEnd).count();
    out.longestTurnEndCpuMs = longestTurnEndCpuMs;
    return {replaceOrder_.size(), seconds};
}

Measurement WorkloadRunner::readPositions(Engine& engine) {
    const bool sampled = engine.positionalReadWalks();
    const std::size_t count =
        sampled ? std::max<std::size_t>(1, positions_.size() / kWalkSampleDivisor) : positions_.size();
    const auto start = Clock::now();
    for (std::size_t i = 0; i < count; ++i) {
        const WarePtr ware = engine.getAt(positions_[i]);
        expect(ware && !ware->id.empty(), "W7 read a missing record");
    }
    return {count, secondsSince(start), sampled};
}

// W8: counted in records deleted.
Measurement WorkloadRunner::removeEverything(Engine& engine) {
    const auto start = Clock::now();
    engine.removeEverything();
    engine.endTurn();
    const Measurement m{scale_.records, secondsSince(start)};
    WareMap left;
    engine.close();
    engine.open();
    expect(engine.loadAll(left) == 0, "W8 left records behind");
    return m;
}

}  // namespace bench
