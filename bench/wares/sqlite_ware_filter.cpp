/*
 * Answers ware queries from an in-memory SQLite database, as a reference for the ware tools. The
 * constructor copies the wares into tables, with the index in the list as the row's position, and
 * builds the indexes after the rows. A query then becomes one SELECT whose conditions are added
 * only for the filters in use, and it returns positions in the asked order. SQL text and bound
 * values are made in separate steps, so both must test the same conditions.
 */
#include "sqlite_ware_filter.h"

#include <QDate>
#include <QDateTime>
#include <stdexcept>

namespace ware_bench {

namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

// Statements must be finalised before the database closes, because sqlite3_close refuses while one
// is left; this also covers leaving a function by an exception.
struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// The ORDER BY of a sort key, forwards and reversed; ties by position, so
// the order is the stable one.
std::string orderBy(const QString& key, bool reversed) {
    // descending is the key's usual direction. Reversing flips the column and the position
    // together, so the result is the exact mirror: quantity gives "quantity DESC, pos ASC",
    // reversed "quantity ASC, pos DESC".
    const auto by = [&](const std::string& column, bool descending) {
        const bool down = descending != reversed;
        return " ORDER BY " + column + (down ? " DESC" : " ASC") + (reversed ? ", pos DESC" : ", pos ASC");
    };
    using namespace ware;
    if (key == WareSortKey::name) return by("name_key", false);
    if (key == WareSortKey::quantity) return by("quantity", true);
    if (key == WareSortKey::createdDate) return by("created", true);
    // A ware never modified sorts as if modified at the time of the query.
    if (key == WareSortKey::modifiedDate) return by("coalesce(modified, :now)", true);
    if (key == WareSortKey::custom) return by("custom", false);
    if (key == WareSortKey::price) return by("price", true);
    return reversed ? " ORDER BY pos DESC" : " ORDER BY pos ASC";
}

}  // namespace

SqliteWareFilter::SqliteWareFilter(ware::WareList wares) : wares_(std::move(wares)) {
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) throw std::runtime_error("SQLite: cannot open");
    load();
}

SqliteWareFilter::~SqliteWareFilter() { sqlite3_close(db_); }

void SqliteWareFilter::exec(const std::string& sql) {
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("SQLite: " + std::string(sqlite3_errmsg(db_)) + " in " + sql);
}

// The caller owns the statement and must finalise it, which Statement does.
sqlite3_stmt* SqliteWareFilter::prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error("SQLite: " + std::string(sqlite3_errmsg(db_)) + " in " + sql);
    return statement;
}

void SqliteWareFilter::load() {
    exec("CREATE TABLE wares(pos INTEGER PRIMARY KEY, name_key TEXT, search_text TEXT, category TEXT,"
         " created INTEGER, modified INTEGER, quantity REAL, custom INTEGER, price REAL)");
    // Without a rowid the table itself is kept in the order of its key, so the wares of one tag
    // lie together.
    exec("CREATE TABLE ware_tags(tag TEXT, pos INTEGER, PRIMARY KEY(tag, pos)) WITHOUT ROWID");
    // One transaction around all rows; otherwise each insert would be a transaction of its own.
    exec("BEGIN");
    const Statement row(prepare("INSERT INTO wares VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"));
    const Statement tag(prepare("INSERT OR IGNORE INTO ware_tags VALUES(?1, ?2)"));
    // Wares without a creation date sort as 1 January 1999, local midnight, in microseconds like
    // the stored dates.
    const int64_t noDate = QDateTime(QDate(1999, 1, 1), QTime(0, 0)).toMSecsSinceEpoch() * 1000;
    for (std::size_t i = 0; i < wares_.size(); ++i) {
        const model::Ware& w = *wares_[i];
        const auto key = [](const std::optional<std::string>& text) {
            return ware::searchKey(QString::fromStdString(text.value_or(""))).toStdString();
        };
        const std::string name = key(w.wareName);
        // Four fields in one text, so a single instr covers them. The space keeps the end of one
        // field from running into the next, though a search that contains a space can still match
        // across it.
        const std::string search = name + " " + key(w.serial) + " " + key(w.description) + " " + key(w.category);
        sqlite3_stmt* r = row.get();
        sqlite3_bind_int64(r, 1, int64_t(i));
        sqlite3_bind_text(r, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(r, 3, search.c_str(), -1, SQLITE_TRANSIENT);
        // Stored as it is, not as a search key, because the group is compared exactly. Category
        // and quantity are read without a test, so each ware must have both, as the generated ones
        // do.
        sqlite3_bind_text(r, 4, w.category->c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(r, 5, w.date ? w.date->micros : noDate);
        if (w.modifiedDate)
            sqlite3_bind_int64(r, 6, w.modifiedDate->micros);
        else
            sqlite3_bind_null(r, 6);
        sqlite3_bind_double(r, 7, w.quantity->toDouble());
        // Doubling leaves a gap for wares without a place: 0 stays 0, none becomes 1 and place 1
        // becomes 2, so they come after place 0 and before place 1.
        sqlite3_bind_int64(r, 8, w.sortIndex ? *w.sortIndex * 2 : 1);
        sqlite3_bind_double(r, 9, w.saleConverted().toDouble());
        if (sqlite3_step(r) != SQLITE_DONE) throw std::runtime_error("SQLite: insert failed");
        // A statement that has been stepped takes new values only after a reset.
        sqlite3_reset(r);
        // A tag repeated in one ware meets the key of tag and position, and the insert ignores it.
        for (const auto& name : w.tags.value_or(std::vector<std::string>{})) {
            sqlite3_bind_text(tag.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(tag.get(), 2, int64_t(i));
            sqlite3_step(tag.get());
            sqlite3_reset(tag.get());
        }
    }
    exec("COMMIT");
    int number = 0;
    // Each index ends in the position, as the sorts do. Read backwards, "quantity DESC, pos" gives
    // the reversed order too.
    for (const char* index : {"name_key, pos", "quantity DESC, pos", "created DESC, pos", "modified DESC, pos",
                              "custom, pos", "price DESC, pos", "category, pos"})
        exec("CREATE INDEX by_" + std::to_string(number++) + " ON wares(" + index + ")");
    exec("CREATE INDEX tag_of ON ware_tags(pos, tag)");
    // Gathers the statistics the query planner chooses by, so it comes after the rows and indexes
    // are in.
    exec("ANALYZE");
}

std::vector<uint32_t> SqliteWareFilter::filterPositions(const ware::WareQuery& query) {
    // The condition that always holds lets each filter begin with AND.
    std::string sql = "SELECT pos FROM wares WHERE 1";
    const bool group = !ware::takesEveryWare(query.group, query.allGroupsValue);
    const bool search = query.search && !query.search->trimmed().isEmpty();
    const bool tags = query.tags && !query.tags->isEmpty();
    if (group) sql += " AND category = :group";
    if (search) sql += " AND instr(search_text, :search) > 0";
    if (tags) {
        sql += " AND pos IN (SELECT pos FROM ware_tags WHERE tag IN (";
        // Tags take the numbers from 100 up, clear of the named parameters before them, which
        // SQLite numbers from 1. Two tags become ?100 and ?101. A ware passes with either of them.
        for (qsizetype i = 0; i < query.tags->size(); ++i) sql += (i ? ", ?" : "?") + std::to_string(100 + i);
        sql += "))";
    }
    sql += orderBy(query.sortKey, query.reversed);

    const Statement statement(prepare(sql));
    sqlite3_stmt* s = statement.get();
    const auto bind = [&](const char* name, const std::string& text) {
        // The text is often a temporary that is gone before the statement runs, so SQLite has to
        // make its own copy.
        sqlite3_bind_text(s, sqlite3_bind_parameter_index(s, name), text.c_str(), -1, SQLITE_TRANSIENT);
    };
    if (group) bind(":group", utf8(query.group));
    if (search) bind(":search", utf8(ware::searchKey(*query.search)));
    if (tags)
        for (qsizetype i = 0; i < query.tags->size(); ++i)
            sqlite3_bind_text(s, int(100 + i), utf8((*query.tags)[i]).c_str(), -1, SQLITE_TRANSIENT);
    // The index is 0 when the statement has no such parameter, which is so for all sorts but the
    // modified date.
    if (const int now = sqlite3_bind_parameter_index(s, ":now")) sqlite3_bind_int64(s, now, model::now().micros);

    std::vector<uint32_t> out;
    while (sqlite3_step(s) == SQLITE_ROW) out.push_back(uint32_t(sqlite3_column_int64(s, 0)));
    return out;
}

}  // namespace ware_bench
