#pragma once

#include <sqlite3.h>

#include "engine.h"
#include "ware_codec.h"

namespace bench {

// SQLite 3 in WAL mode, one table keyed by the record's id, one transaction
// per put, records stored as the store's own encoded bytes. Off syncs
// nothing, not even at its checkpoints: the like of a store whose puts
// only queue their flush.
class SqliteEngine final : public Engine {
public:
    enum class Sync { Off, Normal, Full };

    SqliteEngine(std::string path, Sync sync, const WareCodec& codec);
    ~SqliteEngine() override;

    void open() override;
    void close() override;
    std::size_t loadAll(WareMap& into) override;
    void put(const std::string& key, const WarePtr& ware) override;
    bool beginGroup() override;
    void commitGroup() override;
    void removeEverything() override;
    bool putBatch(const std::vector<std::string>& keys, const std::vector<WarePtr>& wares) override;
    bool deleteBatch(const std::vector<std::string>& keys) override;
    WarePtr get(const std::string& key) override;
    WarePtr getAt(std::size_t index) override;
    std::size_t scan(const std::function<void(const Ware&)>& visit) override;
    int64_t fileBytes() const override;

private:
    void exec(const char* sql);
    sqlite3_stmt* prepare(const char* sql);
    void check(int rc, const char* what) const;
    // Steps a statement that may give one row and resets it; the ware or null.
    WarePtr readOne(sqlite3_stmt* statement);

    std::string path_;
    Sync sync_;
    const WareCodec& codec_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* byKey_ = nullptr;
    sqlite3_stmt* byRowid_ = nullptr;
    sqlite3_stmt* deleteKey_ = nullptr;
};

}  // namespace bench
