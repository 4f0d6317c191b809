#pragma once

#include <sqlite3.h>

#include <string>

#include "screens/ware_screen/services/ware_tools.h"

namespace ware_bench {

// The reference: the same wares as rows of an in-memory SQLite database with
// the searched texts normalised as the ware tools normalise them, an index
// for every order and for the group, and the tags in a table of their own.
// A query answers what WareTools::filterPositions answers.
class SqliteWareFilter {
public:
    explicit SqliteWareFilter(ware::WareList wares);
    ~SqliteWareFilter();
    SqliteWareFilter(const SqliteWareFilter&) = delete;
    SqliteWareFilter& operator=(const SqliteWareFilter&) = delete;

    std::vector<uint32_t> filterPositions(const ware::WareQuery& query);

private:
    void exec(const std::string& sql);
    sqlite3_stmt* prepare(const std::string& sql);
    void load();

    ware::WareList wares_;
    sqlite3* db_ = nullptr;
};

}  // namespace ware_bench
