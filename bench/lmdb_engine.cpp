/*
 * Keeps encoded wares in one LMDB database and serves the benchmark's reads and writes from it.
 * open() has to run first: it makes the environment, the unnamed database and a single read
 * transaction that later reads share. A read renews that transaction, decodes while it is live and
 * resets it, so two reads cannot overlap. Each write begins and commits a transaction of its own.
 * Failure codes from LMDB go through check(), which throws.
 */
#include "lmdb_engine.h"

#include <filesystem>
#include <stdexcept>

namespace bench {

namespace {

// 4 << 30 is 4 GiB, the ceiling of the memory map; a write that needs more fails with
// MDB_MAP_FULL.
constexpr std::size_t kMapSize = std::size_t{4} << 30;

MDB_val valueOf(std::span<const uint8_t> bytes) {
    return {bytes.size(), const_cast<uint8_t*>(bytes.data())};
}

MDB_val keyOf(const std::string& key) { return {key.size(), const_cast<char*>(key.data())}; }

}  // namespace

LmdbEngine::LmdbEngine(std::string dir, bool synced, const WareCodec& codec)
    : dir_(std::move(dir)), synced_(synced), codec_(codec) {}

LmdbEngine::~LmdbEngine() { close(); }

void LmdbEngine::check(int rc, const char* what) {
    if (rc != MDB_SUCCESS) throw std::runtime_error(std::string("LMDB ") + what + ": " + mdb_strerror(rc));
}

void LmdbEngine::open() {
    std::filesystem::create_directories(dir_);
    check(mdb_env_create(&env_), "env");
    check(mdb_env_set_mapsize(env_, kMapSize), "map size");
    check(mdb_env_open(env_, dir_.c_str(), synced_ ? 0 : MDB_NOSYNC, 0644), "open");
    MDB_txn* txn = nullptr;
    check(mdb_txn_begin(env_, nullptr, 0, &txn), "begin");
    check(mdb_dbi_open(txn, nullptr, 0, &dbi_), "dbi");
    check(mdb_txn_commit(txn), "commit");
    check(mdb_txn_begin(env_, nullptr, MDB_RDONLY, &reader_), "reader");
    // Reset gives up the snapshot but keeps the handle, and mdb_txn_renew accepts only a
    // transaction that was reset.
    mdb_txn_reset(reader_);
}

void LmdbEngine::close() {
    if (!env_) return;
    mdb_txn_abort(reader_);
    reader_ = nullptr;
    mdb_env_close(env_);
    env_ = nullptr;
}

WarePtr LmdbEngine::decode(const MDB_val& value) const {
    return codec_.decode({static_cast<const uint8_t*>(value.mv_data), value.mv_size});
}

template <class Walk>
void LmdbEngine::withCursor(Walk walk) {
    check(mdb_txn_renew(reader_), "renew");
    MDB_cursor* cursor = nullptr;
    check(mdb_cursor_open(reader_, dbi_, &cursor), "cursor");
    try {
        walk(cursor);
    } catch (...) {
        mdb_cursor_close(cursor);
        mdb_txn_reset(reader_);
        throw;
    }
    mdb_cursor_close(cursor);
    mdb_txn_reset(reader_);
}

std::size_t LmdbEngine::loadAll(WareMap& into) {
    withCursor([&](MDB_cursor* cursor) {
        MDB_val key, value;
        for (int rc = mdb_cursor_get(cursor, &key, &value, MDB_FIRST); rc == MDB_SUCCESS;
             rc = mdb_cursor_get(cursor, &key, &value, MDB_NEXT))
            into.emplace(std::string(static_cast<const char*>(key.mv_data), key.mv_size), decode(value));
    });
    return into.size();
}

void LmdbEngine::put(const std::string& key, const WarePtr& ware) {
    const auto encoded = codec_.encode(ware);
    MDB_val k = keyOf(key);
    MDB_val v = valueOf(encoded.toBytes());
    MDB_txn* txn = nullptr;
    check(mdb_txn_begin(env_, nullptr, 0, &txn), "begin");
    const int rc = mdb_put(txn, dbi_, &k, &v, 0);
    // The abort comes before check() throws, since an open write transaction would block the next
    // one; a commit frees its transaction even when it fails.
    if (rc != MDB_SUCCESS) mdb_txn_abort(txn);
    check(rc, "put");
    check(mdb_txn_commit(txn), "commit");
}

void LmdbEngine::removeEverything() {
    MDB_txn* txn = nullptr;
    check(mdb_txn_begin(env_, nullptr, 0, &txn), "begin");
    // A last argument of 0 empties the database and keeps dbi_ valid; 1 would delete it.
    const int rc = mdb_drop(txn, dbi_, 0);
    if (rc != MDB_SUCCESS) mdb_txn_abort(txn);
    check(rc, "drop");
    check(mdb_txn_commit(txn), "commit");
}

WarePtr LmdbEngine::get(const std::string& key) {
    check(mdb_txn_renew(reader_), "renew");
    MDB_val k = keyOf(key);
    MDB_val v;
    const int rc = mdb_get(reader_, dbi_, &k, &v);
    // The value points into LMDB's map and is valid only until the reset, so it is decoded first.
    WarePtr ware = rc == MDB_SUCCESS ? decode(v) : nullptr;
    mdb_txn_reset(reader_);
    if (rc != MDB_NOTFOUND) check(rc, "get");
    return ware;
}

// LMDB keeps no counts in its tree: reaching a position means stepping to it.
WarePtr LmdbEngine::getAt(std::size_t index) {
    WarePtr ware;
    withCursor([&](MDB_cursor* cursor) {
        MDB_val key, value;
        int rc = mdb_cursor_get(cursor, &key, &value, MDB_FIRST);
        // Index 2 takes MDB_FIRST and two steps of MDB_NEXT; past the last record rc turns to
        // MDB_NOTFOUND and the result stays null.
        for (std::size_t i = 0; i < index && rc == MDB_SUCCESS; ++i)
            rc = mdb_cursor_get(cursor, &key, &value, MDB_NEXT);
        if (rc == MDB_SUCCESS) ware = decode(value);
    });
    return ware;
}

// Wares arrive in key order, and the pointer to each is dropped after its call, so a visitor
// copies what it keeps.
std::size_t LmdbEngine::scan(const std::function<void(const Ware&)>& visit) {
    std::size_t count = 0;
    withCursor([&](MDB_cursor* cursor) {
        MDB_val key, value;
        for (int rc = mdb_cursor_get(cursor, &key, &value, MDB_FIRST); rc == MDB_SUCCESS;
             rc = mdb_cursor_get(cursor, &key, &value, MDB_NEXT), ++count)
            visit(*decode(value));
    });
    return count;
}

int64_t LmdbEngine::fileBytes() const {
    return static_cast<int64_t>(std::filesystem::file_size(std::filesystem::path(dir_) / "data.mdb"));
}

}  // namespace bench
