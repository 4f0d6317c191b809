#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "large_shop_result.h"

namespace bench {

// The durable puts have two like-for-like rows: one put and its flush per
// turn against one autocommit per put (W2T), and all puts in one turn
// against one transaction (W2B). W9 and W10 write the W1 records again on
// an empty engine, as one batch, and then delete every key of them as one
// batch.
enum Workload { W1, W2T, W2B, W3, W4, W5, W6, W7, W8, W9, W10, kWorkloads };

// How much work each workload does: the figures times a factor.
struct Scale {
    double factor = 1;
    std::size_t records = 100'000;
    std::size_t durablePuts = 1'000;
    std::size_t gets = 1'000'000;
    std::size_t scans = 10;
    std::size_t replaces = 500'000;
    std::size_t positionalReads = 100'000;

    static Scale times(double factor) {
        const auto scaled = [factor](std::size_t n) {
            return std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(n) * factor));
        };
        Scale s;
        s.factor = factor;
        s.records = scaled(s.records);
        s.durablePuts = scaled(s.durablePuts);
        s.gets = scaled(s.gets);
        s.replaces = scaled(s.replaces);
        s.positionalReads = scaled(s.positionalReads);
        return s;
    }
};

struct Measurement {
    std::size_t operations = 0;
    double seconds = 0;
    // Only part of the workload's operations were timed (see the notes).
    bool sampled = false;

    double perSecond() const { return operations / seconds; }
};

// What one engine column of the table shows.
struct EngineResults {
    explicit EngineResults(std::string engineName) : name(std::move(engineName)) {}

    std::string name;
    std::array<std::optional<Measurement>, kWorkloads> workloads;
    double longestWriteMs = 0;  // during W6
    double longestTurnEndMs = 0;  // during W6: flushes and compaction switches
    double longestTurnEndCpuMs = 0;  // the same, in CPU time of the calling thread
    int64_t bytesFull = -1;     // right after W1
    int64_t bytesEmpty = -1;    // right after W8
    // W2T's puts per second in each of its rounds, the engines taking turns
    // round by round: a disk's sync time drifts by the second, and rounds
    // run side by side see the same drift.
    std::vector<double> durableRounds;
};

// The table's columns.
struct Results {
    EngineResults dorv{"dorv"};
    EngineResults sqliteNormal{"SQLite NORMAL"};
    EngineResults sqliteOff{"SQLite OFF"};
    EngineResults sqliteFull{"SQLite FULL"};
    EngineResults lmdb{"LMDB"};
    double averageValueBytes = 0;  // one encoded ware, as every engine stores it
    Measurement framesAlone;       // W1's frames encoded and written, one write() each
    Measurement hashMapGets;       // W4's gets from a hash map of the decoded records
    LargeShopResult largeShop;
};

}  // namespace bench
