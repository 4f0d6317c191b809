/*
 * Answers the bill list's search and sort from an in-memory SQLite table, as a yardstick for other
 * code. The constructor loads every bill once, storing the names both plain and already folded;
 * later changes to the bills are not seen. `filter` then builds one query per call and reads the
 * ids in order. Failures reach the caller as runtime_error through `check`.
 */
#include "sqlite_bill_search.h"

#include <QDateTime>
#include <stdexcept>

#include "model/iso_date.h"
#include "services/lists/search_fold.h"

namespace bench {

namespace {

// The order is pasted into the SQL because a bound parameter can't stand for a column. A missing
// date takes the value `filter` binds: now for ?2, the start of 1999 for ?3.
const char* orderOf(SqliteBillSearch::Sort sort) {
    switch (sort) {
        case SqliteBillSearch::Sort::alphabet: return "lastName ASC";
        case SqliteBillSearch::Sort::number: return "ifnull(number, 0) DESC";
        case SqliteBillSearch::Sort::billDate: return "billDate DESC";
        case SqliteBillSearch::Sort::modifiedDate: return "ifnull(modified, ?2) DESC";
        case SqliteBillSearch::Sort::dueDate: return "ifnull(due, ?3) DESC";
    }
    return "";
}

}  // namespace

void SqliteBillSearch::check(int rc, const char* what) const {
    // sqlite3_step reports success as ROW or DONE, not OK, so all three pass.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string("SQLite ") + what + ": " + sqlite3_errmsg(db_));
}

void SqliteBillSearch::exec(const char* sql) { check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), sql); }

SqliteBillSearch::SqliteBillSearch(const std::vector<std::shared_ptr<const model::Bill>>& bills) {
    check(sqlite3_open(":memory:", &db_), "open");
    exec("CREATE TABLE bills(id TEXT NOT NULL, name TEXT NOT NULL, lastName TEXT NOT NULL, number INTEGER,"
         " billDate INTEGER NOT NULL, modified INTEGER, due INTEGER, folded TEXT NOT NULL, numberText TEXT NOT NULL)");
    // One transaction around all the rows, so that each insert isn't committed by itself.
    exec("BEGIN");
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db_, "INSERT INTO bills VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)", -1, &insert, nullptr),
          "prepare");
    for (const auto& b : bills) {
        const std::string name = b->customer->name.value_or(""), last = b->customer->lastName.value_or("");
        const std::string folded =
            lists::foldForSearch(name + last);
        const std::string numberText = b->billNumber ? std::to_string(*b->billNumber) : "";
        // TRANSIENT makes SQLite copy the text, as the strings here end with each pass of the
        // loop.
        sqlite3_bind_text(insert, 1, b->billId->c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, last.c_str(), -1, SQLITE_TRANSIENT);
        if (b->billNumber) sqlite3_bind_int64(insert, 4, *b->billNumber); else sqlite3_bind_null(insert, 4);
        sqlite3_bind_int64(insert, 5, b->billDate->micros);
        if (b->modifiedDate) sqlite3_bind_int64(insert, 6, b->modifiedDate->micros); else sqlite3_bind_null(insert, 6);
        if (b->dueDate) sqlite3_bind_int64(insert, 7, b->dueDate->micros); else sqlite3_bind_null(insert, 7);
        sqlite3_bind_text(insert, 8, folded.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 9, numberText.c_str(), -1, SQLITE_TRANSIENT);
        check(sqlite3_step(insert), "insert");
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    exec("COMMIT");
}

SqliteBillSearch::~SqliteBillSearch() { sqlite3_close(db_); }

std::vector<std::string> SqliteBillSearch::filter(const std::string& search, Sort sort, bool folding) {
    // SQLite's built-in lower() changes ASCII letters only.
    const std::string where = folding
        ? "instr(replace(lower(name || lastName), ' ', ''), ?1) > 0 OR instr(ifnull(number, ''), ?1) > 0"
        : "instr(folded, ?1) > 0 OR instr(numberText, ?1) > 0";
    // rowid last: equal values keep the given order, as a stable sort does.
    const std::string sql = "SELECT id FROM bills WHERE ?1 = '' OR " + where + " ORDER BY " + orderOf(sort) + ", rowid";
    sqlite3_stmt* query = nullptr;
    check(sqlite3_prepare_v2(db_, sql.c_str(), -1, &query, nullptr), "prepare");
    // Folded like the stored column, so both sides compare alike. An empty result passes every
    // bill through ?1 = ''.
    const std::string needle = lists::foldForSearch(search);
    sqlite3_bind_text(query, 1, needle.c_str(), -1, SQLITE_TRANSIENT);
    // Bound for every sort. Where the order doesn't use a parameter, SQLite may refuse the bind,
    // and that result is left unread.
    sqlite3_bind_int64(query, 2, model::now().micros);
    sqlite3_bind_int64(query, 3, QDateTime(QDate(1999, 1, 1), QTime(0, 0)).toMSecsSinceEpoch() * 1000);
    std::vector<std::string> ids;
    int rc;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW)
        ids.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    // The loop also stops on an error; this tells it from the normal DONE.
    check(rc, "query");
    sqlite3_finalize(query);
    return ids;
}

}  // namespace bench
