/*
 * Runs the record store as a benchmark engine, with its deferred work under the caller's control.
 * Writes go to the box at once, while work posted to the manual executor runs only in endTurn() or
 * close(). Flush queues are wrapped so that a synced turn can wait for them.
 */
#include "dorv_engine.h"

#include <filesystem>

namespace bench {

// Forwards to a queue of the store's threads, listed while it lives.
class AwaitedFlushes::Queue final : public dorv::SerialQueue {
public:
    Queue(AwaitedFlushes& owner, std::unique_ptr<dorv::SerialQueue> inner) : owner_(owner), inner_(std::move(inner)) {
        const std::lock_guard lock(owner_.mutex_);
        owner_.queues_.push_back(this);
    }
    // Unlists itself before inner_ is destroyed, and blocks while awaitQueued() holds the lock, so
    // a listed queue can still be drained.
    ~Queue() override {
        const std::lock_guard lock(owner_.mutex_);
        std::erase(owner_.queues_, this);
    }
    void post(std::function<void()> work) override { inner_->post(std::move(work)); }
    void drain() override { inner_->drain(); }

private:
    AwaitedFlushes& owner_;
    std::unique_ptr<dorv::SerialQueue> inner_;
};

std::unique_ptr<dorv::BackgroundTask> AwaitedFlushes::start(std::function<void()> work) {
    return threads_.start(std::move(work));
}

std::unique_ptr<dorv::SerialQueue> AwaitedFlushes::makeQueue() {
    return std::make_unique<Queue>(*this, threads_.makeQueue());
}

void AwaitedFlushes::awaitQueued() {
    // Held through every drain, so drained work must not create or destroy a Queue: that would
    // wait on this same mutex.
    const std::lock_guard lock(mutex_);
    for (Queue* queue : queues_) queue->drain();
}

DorvEngine::DorvEngine(std::string dir, std::string boxName, Turn turn)
    : dir_(std::move(dir)), boxName_(std::move(boxName)), turn_(turn) {
    root_.init(executor_, nullptr, flushes_);
    root_.registerAdapter<Ware>(std::make_shared<WareAdapter>());
}

DorvEngine::~DorvEngine() { close(); }

void DorvEngine::open() { box_ = root_.openBox<Ware>(boxName_, dir_); }

void DorvEngine::close() {
    // Makes a second close harmless, as when the destructor follows an explicit close().
    if (!box_.shared()) return;
    box_.impl().close();
    box_ = {};
    // Runs what closing left on the executor, since no later turn will.
    executor_->runAll();
}

// Opening the box already decoded every record into it.
std::size_t DorvEngine::loadAll(WareMap&) { return box_.length(); }

void DorvEngine::put(const std::string& key, const WarePtr& ware) { box_.put(key, ware); }

void DorvEngine::endTurn() {
    // Must come before the wait: flushes that this work queues would otherwise be missed.
    executor_->runAll();
    // The turn's one sync, as the application's turn queues it; a durable
    // turn waits for it and adds none.
    if (turn_ == Turn::synced) flushes_->awaitQueued();
}

void DorvEngine::removeEverything() { box_.clear(); }

bool DorvEngine::putBatch(const std::vector<std::string>& keys, const std::vector<WarePtr>& wares) {
    std::vector<std::pair<dorv::Key, dorv::Value>> entries;
    entries.reserve(keys.size());
    // Pairs by position, so wares must be at least as long as keys.
    for (std::size_t i = 0; i < keys.size(); ++i) entries.emplace_back(keys[i], dorv::Value(wares[i]));
    box_.impl().putAll(entries);
    return true;
}

bool DorvEngine::deleteBatch(const std::vector<std::string>& keys) {
    box_.impl().deleteAll({keys.begin(), keys.end()});
    return true;
}

WarePtr DorvEngine::get(const std::string& key) { return box_.get(key); }

WarePtr DorvEngine::getAt(std::size_t index) { return box_.getAt(static_cast<int64_t>(index)); }

std::size_t DorvEngine::scan(const std::function<void(const Ware&)>& visit) {
    const auto wares = box_.values();
    for (const auto& ware : wares) visit(*ware);
    return wares.size();
}

int64_t DorvEngine::fileBytes() const {
    // Needs an open box, and throws if its file cannot be read for its size.
    return static_cast<int64_t>(std::filesystem::file_size(box_.impl().backend().path()));
}

}  // namespace bench
