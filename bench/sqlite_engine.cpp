#include "sqlite_engine.h"

#include <filesystem>
#include <stdexcept>

namespace bench {

// The codec is held by reference and must outlive the engine; the database is not touched before
// open().
SqliteEngine::SqliteEngine(std::string path, Sync sync, const WareCodec& codec)
    : path_(std::move(path)), sync_(sync), codec_(codec) {}

SqliteEngine::~SqliteEngine() { close(); }

void SqliteEngine::check(int rc, const char* what) const {
    // OK comes from plain calls, ROW and DONE from steps. Without a connection there is no message
    // to ask for, so the code's general text is used.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string("SQLite ") + what + ": " +
                                 (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
}

void SqliteEngine::exec(const char* sql) { check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), sql); }

sqlite3_stmt* SqliteEngine::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // PERSISTENT tells SQLite to expect a long-lived statement. The caller owns the result and
    // must finalize it before the connection closes.
    check(sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr), sql);
    return statement;
}

void SqliteEngine::open() {
    check(sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), "open");
    exec("PRAGMA journal_mode=WAL");
    // Under WAL, FULL syncs the log at each commit, NORMAL leaves syncing to the checkpoints and
    // OFF does none.
    exec(sync_ == Sync::Full     ? "PRAGMA synchronous=FULL"
         : sync_ == Sync::Normal ? "PRAGMA synchronous=NORMAL"
                                 : "PRAGMA synchronous=OFF");
    // Room for the whole table, as the record store has all of it in memory too.
    exec("PRAGMA cache_size=-131072");
    // The usual schema for records keyed by a text id: a rowid table with the key's own index.
    exec("CREATE TABLE IF NOT EXISTS wares(key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)");
    // Prepared only now because the table must exist. Updating on conflict keeps the row's rowid,
    // which getAt() counts on; replacing the row would give it a new one.
    upsert_ = prepare(
        "INSERT INTO wares(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    byKey_ = prepare("SELECT value FROM wares WHERE key = ?1");
    byRowid_ = prepare("SELECT value FROM wares WHERE rowid = ?1");
    deleteKey_ = prepare("DELETE FROM wares WHERE key = ?1");
}

void SqliteEngine::close() {
    // Statements go first, since sqlite3_close refuses while one is open. Finalizing null does
    // nothing, so the destructor may call this again after an explicit close.
    for (sqlite3_stmt** statement : {&upsert_, &byKey_, &byRowid_, &deleteKey_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

std::size_t SqliteEngine::loadAll(WareMap& into) {
    sqlite3_stmt* all = prepare("SELECT key, value FROM wares");
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(all, 1));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(all, 1));
        into.emplace(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(all, 0))),
                     codec_.decode({bytes, size}));
    }
    // Finalized before the check, so that a throw leaks no statement; rc still tells DONE from an
    // error.
    sqlite3_finalize(all);
    check(rc, "load");
    return into.size();
}

void SqliteEngine::put(const std::string& key, const WarePtr& ware) {
    const auto encoded = codec_.encode(ware);
    const auto bytes = encoded.toBytes();
    // SQLITE_STATIC makes SQLite keep the pointers without copying, so key and bytes must live
    // until the step is done.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_blob(upsert_, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(upsert_);
    // Reset before the check, so the statement can be bound again even after a failed put.
    sqlite3_reset(upsert_);
    check(rc, "put");
}

// Puts up to commitGroup() share this transaction instead of committing one by one. Groups cannot
// nest: a second BEGIN fails and throws.
bool SqliteEngine::beginGroup() {
    exec("BEGIN");
    return true;
}

void SqliteEngine::commitGroup() { exec("COMMIT"); }

bool SqliteEngine::putBatch(const std::vector<std::string>& keys, const std::vector<WarePtr>& wares) {
    beginGroup();
    for (std::size_t i = 0; i < keys.size(); ++i) put(keys[i], wares[i]);
    commitGroup();
    return true;
}

bool SqliteEngine::deleteBatch(const std::vector<std::string>& keys) {
    beginGroup();
    for (const std::string& key : keys) {
        sqlite3_bind_text(deleteKey_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // A key that is not in the table still ends in DONE, so it counts as deleted.
        const int rc = sqlite3_step(deleteKey_);
        sqlite3_reset(deleteKey_);
        check(rc, "delete");
    }
    commitGroup();
    return true;
}

void SqliteEngine::removeEverything() { exec("DELETE FROM wares"); }

WarePtr SqliteEngine::readOne(sqlite3_stmt* statement) {
    WarePtr ware;
    // No row gives DONE, which check() accepts, and the result stays null. The decoding comes
    // before the reset, because the reset ends the life of the blob's memory.
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement, 0));
        ware = codec_.decode({bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0))});
    }
    sqlite3_reset(statement);
    check(rc, "read");
    return ware;
}

WarePtr SqliteEngine::get(const std::string& key) {
    sqlite3_bind_text(byKey_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return readOne(byKey_);
}

// Rowids run 1..n in insertion order while nothing is deleted (a put of an
// existing key updates its row in place), so a position is a rowid lookup.
WarePtr SqliteEngine::getAt(std::size_t index) {
    // Index 0 reads rowid 1; an index past the last row gives null.
    sqlite3_bind_int64(byRowid_, 1, static_cast<sqlite3_int64>(index) + 1);
    return readOne(byRowid_);
}

std::size_t SqliteEngine::scan(const std::function<void(const Ware&)>& visit) {
    sqlite3_stmt* ordered = prepare("SELECT value FROM wares ORDER BY key");
    std::size_t count = 0;
    int rc;
    while ((rc = sqlite3_step(ordered)) == SQLITE_ROW) {
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(ordered, 0));
        // The decoded ware is a temporary, so a visitor should not keep the reference after it
        // returns.
        visit(*codec_.decode({bytes, static_cast<std::size_t>(sqlite3_column_bytes(ordered, 0))}));
        ++count;
    }
    sqlite3_finalize(ordered);
    check(rc, "scan");
    return count;
}

int64_t SqliteEngine::fileBytes() const {
    int64_t total = 0;
    // Committed pages can sit in the log until a checkpoint, so both files count; a missing one
    // adds nothing.
    for (const std::string& file : {path_, path_ + "-wal"})
        if (std::filesystem::exists(file)) total += static_cast<int64_t>(std::filesystem::file_size(file));
    return total;
}

}  // namespace bench
