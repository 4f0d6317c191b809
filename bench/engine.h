#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ware.h"

namespace bench {

// Where an engine that does not keep its records in memory puts them when
// the workload asks for every record in memory.
using WareMap = std::unordered_map<std::string, WarePtr>;

// One store under test, driven the way the shop drives its record store:
// one committed write per put, reads of decoded records.
class Engine {
public:
    virtual ~Engine() = default;

    virtual void open() = 0;
    virtual void close() = 0;
    // Right after open: makes every record readable in memory, in `into`
    // unless the engine holds them itself; gives how many there are.
    virtual std::size_t loadAll(WareMap& into) = 0;

    // One write, committed (in the operating system, not necessarily on disk) on return.
    virtual void put(const std::string& key, const WarePtr& ware) = 0;
    // The end of an event-loop turn: whatever the engine defers to it happens now.
    virtual void endTurn() {}
    // Puts between these two commit together; false when the engine has no
    // such grouping. A store that flushes once per turn groups a turn's puts
    // by itself.
    virtual bool beginGroup() { return false; }
    virtual void commitGroup() {}
    virtual void removeEverything() = 0;
    // Many puts, or many deletions, as one committed write; false when the
    // engine has no such write.
    virtual bool putBatch(const std::vector<std::string>& keys, const std::vector<WarePtr>& wares) { return false; }
    virtual bool deleteBatch(const std::vector<std::string>& keys) { return false; }

    virtual WarePtr get(const std::string& key) = 0;
    // The record at a position counted from 0.
    virtual WarePtr getAt(std::size_t index) = 0;
    // Whether getAt walks from the first record, so that only a sample of
    // positional reads can be timed.
    virtual bool positionalReadWalks() const { return false; }
    // Visits every record in key order; gives how many.
    virtual std::size_t scan(const std::function<void(const Ware&)>& visit) = 0;

    // The engine's files together, as they stand.
    virtual int64_t fileBytes() const = 0;
};

}  // namespace bench
