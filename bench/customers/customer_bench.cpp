// Searches and sorts 20,000 generated customers as the customer list does:
// the texts normalised and the order worked out once per box change, then a
// search at each keystroke; and the same over SQLite in memory. Prints one
// table of median times with their ratio; then the list page itself over a
// store of those customers, typed into until repainted.
//
//   customer_bench [--quick]     --quick runs 2,000 customers
//   customer_bench --page        the list page alone, over 100,000 customers

#include <sqlite3.h>

#include <QApplication>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "customer_page_rows.h"
#include "screens/customer_screen/services/customer_tools.h"
#include "verdicts.h"

namespace {

using bench::padded;
using customer::Customers;
using customer::CustomerSort;
using customer::CustomerTools;
using customer::PreparedCustomers;

// Used for the printed verdict on the slowest search; it has no say in the exit code.
constexpr double kKeystrokeMs = 16;

const char* const kFirst[] = {"مریم", "علی", "زهرا", "رضا", "حسین", "فاطمه", "Sara", "John", "Ali", "Maryam",
                              "سارا", "محمد", "Reza", "Nika", "امیر", "نرگس"};
const char* const kLast[] = {"احمدی", "رضایی", "کریمی", "محمدی", "حسینی", "Miller", "Rezaei", "Smith",
                             "Karimi", "زند", "موسوی", "Taylor"};
// The blanks are part of the mix: three of the eight entries give a customer an empty nickname.
const char* const kNick[] = {"", "", "جان", "aghaye", "خانم", "boss", "دوست", ""};

// The seed is fixed, so every run gets the same customers, and a shorter list is the beginning of
// a longer one. All fields draw from one sequence: adding, dropping or moving a draw changes every
// value after it.
Customers generated(std::size_t n) {
    std::mt19937_64 random(20261215);
    const model::DateTime start{1'600'000'000'000'000, false};
    Customers out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        model::User u;
        u.userId = "c-" + std::to_string(i);
        u.name = kFirst[random() % std::size(kFirst)];
        // About one customer in ten gets no last name. The number behind it, as in Miller37, keeps
        // the few last names from giving only a dozen sort keys.
        if (random() % 10) u.lastName = std::string(kLast[random() % std::size(kLast)]) + std::to_string(random() % 50);
        u.nickName = kNick[random() % std::size(kNick)];
        // The gaps are wanted: about one in five has no score, and one in twenty lacks either
        // date, so the sorts have to place missing values.
        if (random() % 5) u.score = double(random() % 20);
        // Draws whole seconds and turns them into microseconds, which spreads the dates over about
        // 1,157 days from `start`.
        if (random() % 20) u.createDate = model::DateTime{start.micros + int64_t(random() % 100'000'000) * 1'000'000, false};
        if (random() % 20) u.modifiedDate = model::DateTime{start.micros + int64_t(random() % 100'000'000) * 1'000'000, false};
        u.userType = "customer";
        out.push_back(std::make_shared<const model::User>(std::move(u)));
    }
    return out;
}

// The reference: the same normalised texts and sort keys in a table with an
// index per order, asked for the positions of the passing customers.
class SqliteCustomers {
public:
    // `now` stands in for missing dates. It must be the same value PreparedCustomers is given, or
    // customers without a date could sort differently on the two sides.
    SqliteCustomers(const Customers& customers, const model::DateTime& now) {
        check(sqlite3_open(":memory:", &db_));
        exec("CREATE TABLE c (pos INTEGER PRIMARY KEY, fullkey TEXT, nickkey TEXT, lastname TEXT, score REAL, "
             "created INTEGER, modified INTEGER)");
        exec("BEGIN");
        sqlite3_stmt* insert = prepare("INSERT INTO c VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (std::size_t i = 0; i < customers.size(); ++i) {
            const model::User& u = *customers[i];
            const auto text = [](const std::optional<std::string>& t) { return QString::fromStdString(t.value_or("")); };
            // Name and last name are joined with nothing between them before being normalised, so
            // one search can run from the first into the second.
            const std::string full = CustomerTools::normalise(text(u.name) + text(u.lastName)).toStdString();
            const std::string nick = CustomerTools::normalise(text(u.nickName)).toStdString();
            // The index in the given list is both the answer `positions` returns and the last key
            // of each order, so equal customers keep their given order.
            sqlite3_bind_int64(insert, 1, int64_t(i));
            sqlite3_bind_text(insert, 2, full.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, nick.c_str(), -1, SQLITE_TRANSIENT);
            // Stored as it is, not normalised: this column serves the alphabetical order, which
            // SQLite compares byte by byte.
            sqlite3_bind_text(insert, 4, u.lastName.value_or("").c_str(), -1, SQLITE_TRANSIENT);
            // Generated scores run from 0 to 19, so -1 puts customers without one after those with
            // 0.
            sqlite3_bind_double(insert, 5, u.score.value_or(-1));
            sqlite3_bind_int64(insert, 6, u.createDate.value_or(now).micros);
            sqlite3_bind_int64(insert, 7, u.modifiedDate.value_or(now).micros);
            // Compared with DONE here because `check` lets only OK through.
            if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        exec("COMMIT");
        // Made after the rows are in, so each index is built in one go instead of growing with
        // every insert. Their columns and directions repeat those in orderBy, which lets SQLite
        // read an order straight from its index; change the two together.
        for (const char* index : {"CREATE INDEX by_created ON c (created DESC, pos)",
                                  "CREATE INDEX by_modified ON c (modified DESC, pos)",
                                  "CREATE INDEX by_last ON c (lastname, pos)", "CREATE INDEX by_score ON c (score DESC, pos)"})
            exec(index);
    }
    ~SqliteCustomers() { sqlite3_close(db_); }

    std::vector<int64_t> positions(CustomerSort order, const QString& search) {
        const std::string needle = CustomerTools::normalise(search).toStdString();
        std::string sql = "SELECT pos FROM c";
        // An empty search drops the condition altogether, and then there is no ?1 to bind, hence
        // the same test again below.
        if (!needle.empty()) sql += " WHERE instr(fullkey, ?1) > 0 OR instr(nickkey, ?1) > 0";
        sql += " ORDER BY " + orderBy(order);
        sqlite3_stmt* query = prepare(sql.c_str());
        if (!needle.empty()) sqlite3_bind_text(query, 1, needle.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<int64_t> out;
        while (sqlite3_step(query) == SQLITE_ROW) out.push_back(sqlite3_column_int64(query, 0));
        sqlite3_finalize(query);
        return out;
    }

private:
    // Its text goes into the SQL as it stands, so it returns fixed strings only. `none` falls
    // through to the given order.
    static std::string orderBy(CustomerSort order) {
        switch (order) {
            case CustomerSort::createDate: return "created DESC, pos";
            case CustomerSort::modifiedDate: return "modified DESC, pos";
            case CustomerSort::alphabet: return "lastname, pos";
            case CustomerSort::score: return "score DESC, pos";
            case CustomerSort::none: break;
        }
        return "pos";
    }
    void check(int rc) const {
        // sqlite3_open can leave no handle at all when memory runs out, and then there is no
        // message to ask for.
        if (rc != SQLITE_OK) throw std::runtime_error(db_ ? sqlite3_errmsg(db_) : "sqlite");
    }
    void exec(const char* sql) { check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }
    // The caller owns the statement and has to finalize it.
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr));
        return statement;
    }

    sqlite3* db_ = nullptr;
};

double millisOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// `untimed` runs before each run of the work, outside the time.
double medianMillis(int runs, const std::function<void()>& work, const std::function<void()>& untimed = [] {}) {
    // One round goes uncounted, so that first-time costs such as fresh allocations stay out of the
    // median. The work therefore runs `runs` + 1 times and must bear repeating.
    untimed();
    work();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        untimed();
        times.push_back(millisOf(work));
    }
    // Puts just the middle value in its place, which is all that is read. The callers pass 5, 11
    // and 21 runs, so indexes 2, 5 and 10 are true middles. At least one run is needed.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[std::size_t(runs / 2)];
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform when constructed. A value already
    // set is kept, so the page can still be run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::flushEachLine();
    // Qt sees the program's name alone, and the options stay for the checks below. QApplication
    // keeps a reference to this count, so it must live as long as the application.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const bool pageAlone = argc > 1 && std::strcmp(argv[1], "--page") == 0;
    // At most one option, and a known one. Exit code 2 means wrong usage; 1 means a check or
    // target failed.
    if (argc > 2 || (argc > 1 && !quick && !pageAlone)) {
        std::fprintf(stderr, "usage: customer_bench [--quick|--page]\n");
        return 2;
    }
    if (pageAlone) {
        bench::printMachineLoad("start");
        const bool met = customer_bench::runPageRows(generated(100'000));
        bench::printMachineLoad("end");
        return met ? 0 : 1;
    }
    const std::size_t n = quick ? 2'000 : 20'000;
    const Customers all = generated(n);
    const model::DateTime now = model::now();
    // Turns our answers into the positions SQLite gives. Customers are known by address, so the
    // results must hold the very objects of `all`; `at` throws on any other.
    std::unordered_map<const model::User*, int64_t> positionOf;
    for (std::size_t i = 0; i < all.size(); ++i) positionOf[all[i].get()] = int64_t(i);
    const auto positions = [&](const Customers& customers) {
        std::vector<int64_t> out;
        out.reserve(customers.size());
        for (const auto& c : customers) out.push_back(positionOf.at(c.get()));
        return out;
    };

    bench::printMachineLoad("start");
    std::printf("Customer list over %zu customers: PreparedCustomers (texts normalised and the order worked out once\n"
                "per box change, a search per keystroke) against SQLite in memory (normalised texts, an index per\n"
                "order). Median times in ms; ratio = SQLite / ours, above 1x means faster than SQLite.\n\n",
                n);
    std::printf("%s %9s %10s %9s %9s\n", padded("workload", 34).c_str(), "ours", "SQLite", "ratio", "passing");
    const auto row = [](const std::string& title, double ours, double sqlite, std::size_t count) {
        std::printf("%s %9.2f %10.2f %8.1fx %9zu\n", padded(title, 34).c_str(), ours, sqlite, sqlite / ours, count);
    };

    PreparedCustomers prepared;
    const double prepareOurs = medianMillis(5, [&] {
        prepared = PreparedCustomers(all, now);
        // Sorted inside the timed work because SQLite's side builds its indexes there too, so both
        // times cover the ordering.
        prepared.sort(CustomerSort::modifiedDate);
    });
    std::unique_ptr<SqliteCustomers> sqlite;
    // The assignment also closes the database of the run before, so that is timed as well. The
    // last one built answers all the queries below.
    const double prepareSqlite = medianMillis(5, [&] { sqlite = std::make_unique<SqliteCustomers>(all, now); });
    row("prepare (once per box change)", prepareOurs, prepareSqlite, n);

    bool same = true;
    // 1e9 is a start that any real ratio undercuts.
    double lowest = 1e9, worstKeystroke = 0;
    // Compares order as well as content, so two equal customers swapped already count as a
    // difference. A difference is printed and remembered, and the run goes on to the other rows.
    // The prepare row doesn't pass through here and so has no part in the lowest ratio.
    const auto compare = [&](const std::string& title, double ours, double reference, const std::vector<int64_t>& a,
                             const std::vector<int64_t>& b) {
        if (a != b) {
            same = false;
            std::printf("  !! %s: the answers differ (%zu and %zu customers)\n", title.c_str(), a.size(), b.size());
        }
        row(title, ours, reference, a.size());
        lowest = std::min(lowest, reference / ours);
    };

    const struct {
        const char* title;
        CustomerSort order;
    } sorts[] = {{"sort: created date", CustomerSort::createDate},
                 {"sort: modified date", CustomerSort::modifiedDate},
                 {"sort: alphabet (last name)", CustomerSort::alphabet},
                 {"sort: score", CustomerSort::score}};
    for (const auto& s : sorts) {
        // Declared outside the timed work, so the last run's answer is still there to be compared.
        customer::CustomerRows ours;
        std::vector<int64_t> reference;
        // Choosing a sort: the list then shows every customer in that order.
        const double oursMs = medianMillis(11, [&] {
            prepared.sort(s.order);
            ours = prepared.matching(std::nullopt);
        });
        // The empty search leaves out the condition, matching the nullopt on our side.
        const double sqliteMs = medianMillis(11, [&] { reference = sqlite->positions(s.order, {}); });
        compare(s.title, oursMs, sqliteMs, positions(ours.customers()), reference);
    }

    // One letter and several, in both scripts. Two searches run from a first name into a last
    // name, and the last one has a q, which none of the name lists holds, so it has to come back
    // empty.
    const char* const searches[] = {"a", "ر", "ali rez", "مریم احمدی", "جان", "qxzqv"};
    for (const char* search : searches) {
        const QString text = QString::fromUtf8(search);
        customer::CustomerRows ours;
        std::vector<int64_t> reference;
        // Set again for each search, so that the order is the one asked of SQLite below.
        prepared.sort(CustomerSort::modifiedDate);
        // Each run searches all customers, as the first key after an empty field does, not only
        // those the same search found the run before.
        const double oursMs =
            medianMillis(21, [&] { ours = prepared.matching(text); }, [&] { prepared.matching(std::nullopt); });
        // Needs no untimed step: each query starts from the whole table.
        const double sqliteMs =
            medianMillis(21, [&] { reference = sqlite->positions(CustomerSort::modifiedDate, text); });
        compare(std::string("keystroke: ") + search, oursMs, sqliteMs, positions(ours.customers()), reference);
        worstKeystroke = std::max(worstKeystroke, oursMs);
    }

    std::printf("\nSame answers as SQLite: %s\n", same ? "yes" : "NO");
    std::printf("Lowest ratio: %.2fx against SQLite: %s\n", lowest, bench::verdict(lowest).c_str());
    std::printf("Slowest search alone: %.2f ms: %s\n", worstKeystroke, bench::withinMs(worstKeystroke, kKeystrokeMs).c_str());
    const bool pageMet = customer_bench::runPageRows(all);
    bench::printMachineLoad("end");
    // Differing answers or a missed target on the page fail the run. The ratio and the slowest
    // search are printed but don't change the exit code.
    return same && pageMet ? 0 : 1;
}
