#pragma once

#include <memory>

#include "dorv/dorv_impl.h"
#include "dorv/executor.h"
#include "engine.h"

namespace bench {

// The record store: one box holding every record in memory, its file
// flushed to disk at the end of each event-loop turn in which it was written.
// The store syncs on a thread of its own after the turn; a durable engine's
// turn ends only once that sync is done, as a durable commit of SQLite FULL
// or LMDB returns only after its own.
class DorvEngine final : public Engine {
public:
    enum class Turn { flushQueued, synced };
    DorvEngine(std::string dir, std::string boxName, Turn turn = Turn::flushQueued);
    ~DorvEngine() override;

    void open() override;
    void close() override;
    std::size_t loadAll(WareMap& into) override;
    void put(const std::string& key, const WarePtr& ware) override;
    void endTurn() override;
    bool beginGroup() override { return true; }
    void removeEverything() override;
    bool putBatch(const std::vector<std::string>& keys, const std::vector<WarePtr>& wares) override;
    bool deleteBatch(const std::vector<std::string>& keys) override;
    WarePtr get(const std::string& key) override;
    WarePtr getAt(std::size_t index) override;
    std::size_t scan(const std::function<void(const Ware&)>& visit) override;
    int64_t fileBytes() const override;

private:
    std::string dir_;
    std::string boxName_;
    Turn turn_;
    std::shared_ptr<dorv::ManualExecutor> executor_ = std::make_shared<dorv::ManualExecutor>();
    dorv::DorvImpl root_;
    dorv::Box<Ware> box_;
};

}  // namespace bench
