#pragma once

#include <lmdb.h>

#include "engine.h"
#include "ware_codec.h"

namespace bench {

// LMDB with one write transaction per put, records stored as the store's own
// encoded bytes. Without `synced` commits skip the sync (MDB_NOSYNC) and are
// in the operating system only, like the record store's writes within a turn.
class LmdbEngine final : public Engine {
public:
    LmdbEngine(std::string dir, bool synced, const WareCodec& codec);
    ~LmdbEngine() override;

    void open() override;
    void close() override;
    std::size_t loadAll(WareMap& into) override;
    void put(const std::string& key, const WarePtr& ware) override;
    void removeEverything() override;
    WarePtr get(const std::string& key) override;
    WarePtr getAt(std::size_t index) override;
    bool positionalReadWalks() const override { return true; }
    std::size_t scan(const std::function<void(const Ware&)>& visit) override;
    int64_t fileBytes() const override;

private:
    static void check(int rc, const char* what);
    WarePtr decode(const MDB_val& value) const;
    // Runs `walk` with a cursor in a read transaction.
    template <class Walk>
    void withCursor(Walk walk);

    std::string dir_;
    bool synced_;
    const WareCodec& codec_;
    MDB_env* env_ = nullptr;
    MDB_dbi dbi_ = 0;
    MDB_txn* reader_ = nullptr;  // reset between reads, renewed for the next
};

}  // namespace bench
