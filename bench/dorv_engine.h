#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "dorv/background_runner.h"
#include "dorv/dorv_impl.h"
#include "dorv/executor.h"
#include "engine.h"

namespace bench {

// The store's own threads, with a wait for every flush queued so far that
// adds no sync of its own: what a durable turn waits for.
class AwaitedFlushes final : public dorv::BackgroundRunner {
public:
    std::unique_ptr<dorv::BackgroundTask> start(std::function<void()> work) override;
    std::unique_ptr<dorv::SerialQueue> makeQueue() override;
    bool concurrent() const override { return true; }
    // Returns once every flush queued so far has run.
    void awaitQueued();

private:
    class Queue;
    dorv::ThreadRunner threads_;
    std::mutex mutex_;
    std::vector<Queue*> queues_;
};

// The record store: one box holding every record in memory, its file
// flushed to disk at the end of each event-loop turn in which it was written.
// The store syncs on a thread of its own after the turn; a durable engine's
// turn ends only once that one sync is done, as a durable commit of SQLite
// FULL or LMDB returns only after its own.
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
    std::shared_ptr<AwaitedFlushes> flushes_ = std::make_shared<AwaitedFlushes>();
    dorv::DorvImpl root_;
    dorv::Box<Ware> box_;
};

}  // namespace bench
