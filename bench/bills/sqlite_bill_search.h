#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "model/bill.h"

namespace bench {

// The bill list's search and sort done by SQLite in memory: the reference
// the bill tools are measured against.
class SqliteBillSearch {
public:
    enum class Sort { alphabet, number, billDate, modifiedDate, dueDate };
    // `folding` on: the query lower-cases and strips the names itself, as
    // `BillTools::filterList` does at each call; off: it reads a column
    // folded when the rows were loaded, as a prepared `BillSearch` does.
    explicit SqliteBillSearch(const std::vector<std::shared_ptr<const model::Bill>>& bills);
    ~SqliteBillSearch();
    SqliteBillSearch(const SqliteBillSearch&) = delete;
    SqliteBillSearch& operator=(const SqliteBillSearch&) = delete;

    // The ids of the passing bills, sorted.
    std::vector<std::string> filter(const std::string& search, Sort sort, bool folding);

private:
    void exec(const char* sql);
    void check(int rc, const char* what) const;

    sqlite3* db_ = nullptr;
};

}  // namespace bench
