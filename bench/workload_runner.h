#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine.h"
#include "results.h"
#include "ware_codec.h"

namespace bench {

// Runs the same workloads, with the same keys, records and random orders,
// on every engine, and checks what each read gives back.
class WorkloadRunner {
public:
    WorkloadRunner(const Scale& scale, uint64_t seed);

    // W1 and W3 to W8 on an empty engine, in that order: each starts from
    // the records the ones before left.
    void runMain(Engine& engine, EngineResults& out);
    // W1 alone on an empty engine.
    void runPuts(Engine& engine, EngineResults& out);
    // The durable rows on empty engines: W2T in rounds, the engines taking
    // turns in an order that turns round each round, then W2B on each.
    void runDurable(const std::vector<std::pair<Engine*, EngineResults*>>& engines);
    // W9 and W10 on an empty engine, when it has batches.
    void runBatches(Engine& engine, EngineResults& out);
    // W1's floor: the frames dorv would append for W1's puts, encoded and
    // written to a fresh file at `path` with one write() each. No fdatasync
    // is timed, as W1's turn end only queues its flush on the flushing thread.
    Measurement writeFramesAlone(const WareCodec& codec, const std::string& path);
    // W4's gets from a hash map of W1's records, decoded: what a store that
    // holds its records decoded is measured against.
    Measurement getFromHashMap();

private:
    Measurement putAll(Engine& engine, std::size_t first, std::size_t count, bool grouped = false);
    Measurement putEachInItsTurn(Engine& engine, std::size_t first, std::size_t count);
    Measurement reopen(Engine& engine);
    Measurement getRandom(Engine& engine);
    Measurement scanAll(Engine& engine);
    Measurement replaceRandom(Engine& engine, EngineResults& out);
    Measurement readPositions(Engine& engine);
    Measurement removeEverything(Engine& engine);
    static void expect(bool holds, const char* what);

    Scale scale_;
    std::vector<std::string> keys_;
    std::vector<uint32_t> getOrder_;
    std::vector<uint32_t> replaceOrder_;
    std::vector<uint32_t> positions_;
};

}  // namespace bench
