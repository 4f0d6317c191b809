// The reminder lists, the cheque list, the book-account list and the other
// expenses list of a large shop against SQLite in memory running the same
// selections over the same rows. Prints one table of median times with their
// ratio and the 16 ms target, and the number of reminder list rebuilds while
// a bill of 200 lines is saved.
//   reminder_bench [--scale FACTOR] [--opening]   --opening: the reminder list's opening alone, over a shop of
//                                                 100,000 bills, 2,000 book accounts and 100,000 wares
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/provider/user_provider.h"
#include "app/qt_executor.h"
#include "common/time/record_date.h"
#include "dorv/dorv_impl.h"
#include "model/iso_date.h"
#include "model/record_adapters.h"
#include "scale_option.h"
#include "app/provider/filter_provider.h"
#include "screens/cheque_screen/services/cheque_index.h"
#include "screens/cheque_screen/services/cheque_tools.h"
#include "screens/ledger_screen/services/ledger_rows.h"
#include "screens/note_screen/note_carousel_slider.h"
#include "screens/note_screen/note_list_screen.h"
#include "screens/note_screen/services/to_do_tools.h"
#include "screens/other_expenses_screen/services/expense_tools.h"
#include "services/box_names.h"
#include "services/shop_data.h"
#include "verdicts.h"

namespace {

using namespace note;
namespace names = services::box_names;

// Holds for each row of printTable and for the rebuilds of a list already shown; the opening of
// the reminder list is measured against kOpeningTargetMs instead.
constexpr double kTargetMs = 16;
constexpr double kOpeningTargetMs = 200;

// Filled by position in main, so the order of the fields matters. makeSources does not read
// expenses, which is why the opening-only run can pass 0 there.
struct Sizes {
    int bills, ledgers, notes, wares, expenses;
};

// Milliseconds of the median of `runs` calls.
double medianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // The middle of an odd count: 15 runs give index 7, 5 runs give index 2. An even count would
    // give the upper of the two middle times, and runs has to be at least 1 or the vector is empty
    // here.
    return times[times.size() / 2];
}

// Moves by calendar days and sets the hour afresh, dropping the time of day in now: days -1 and
// hour 9 give yesterday at 09:00. The hour must lie in 0 to 23, or QTime is invalid.
model::DateTime daysFrom(const QDateTime& now, int days, int hour) {
    return common::toRecordDate(QDateTime(now.date().addDays(days), QTime(hour, 0)));
}

// Both dates are set alike because they are read in different places: the reference's cheques
// table takes chequeDate for the day and past lists, while its payments table takes deliveryDate
// to order the cheque list.
model::Payment cheque(const std::string& id, const model::DateTime& date) {
    model::Payment payment;
    payment.method = "cheque";
    payment.paymentId = id;
    payment.amount = 1500000.0;
    payment.ownerName = "حسن";
    payment.chequeDate = date;
    payment.deliveryDate = date;
    return payment;
}

// All values follow from i and now, so a run can be repeated. Customers repeat every 500 bills:
// bills 7 and 507 both name user c7, which gives the people table repeated ids to fold into one
// row.
model::Bill bill(int i, const QDateTime& now, int lines = 1) {
    model::User person;
    person.name = "مشتری " + std::to_string(i % 500);
    person.userId = "c" + std::to_string(i % 500);
    person.userType = "customer";
    person.createDate = daysFrom(now, -90, 9);
    model::Bill b;
    b.billId = "b" + std::to_string(i);
    b.customer = person;
    b.billDate = daysFrom(now, -(i % 90), 9);
    // Every third bill has no due date. The others spread from 59 days back to 59 days ahead,
    // between 08:00 and 17:00: bill 61 is due in 61 - 60 = 1 day, at 8 + 1 = 9 o'clock.
    if (i % 3) b.dueDate = daysFrom(now, i % 120 - 60, 8 + i % 10);
    std::vector<model::Purchase> purchases;
    for (int l = 0; l < lines; ++l) {
        model::Purchase line;
        line.wareName = "کالا " + std::to_string(l);
        line.unit = "piece";
        line.sale = int64_t{120000};
        line.quantity = int64_t{1 + l % 3};
        purchases.push_back(line);
    }
    b.purchases = purchases;
    // One cheque per bill, dated from 45 days back to 44 days ahead. Its id comes from i, so a
    // copy of the bill inside a book account carries the same payment id and can be recognised as
    // a copy.
    b.payments = std::vector<model::Payment>{cheque("p" + std::to_string(i), daysFrom(now, i % 90 - 45, 10))};
    return b;
}

// Bills are made first because the book accounts take their customers and bill copies from them.
// The index wraps with a modulo by the number of bills, so there must be at least one bill
// whenever there are accounts.
ToDoSources makeSources(const Sizes& sizes, const QDateTime& now) {
    ToDoSources sources;
    for (int i = 0; i < sizes.bills; ++i) sources.bills.push_back(std::make_shared<const model::Bill>(bill(i, now)));
    for (int i = 0; i < sizes.ledgers; ++i) {
        model::Ledger ledger;
        ledger.ledgerId = "l" + std::to_string(i);
        ledger.customer = sources.bills[i % sources.bills.size()]->customer;
        ledger.ledgerDate = daysFrom(now, -30, 9);
        // Only odd-numbered accounts have a due date, from 29 days back to 29 days ahead: account
        // 31 is due in 31 - 30 = 1 day, at noon.
        if (i % 2) ledger.dueDate = daysFrom(now, i % 60 - 30, 12);
        ledger.payments = std::vector<model::Payment>{cheque("lp" + std::to_string(i), daysFrom(now, i % 40 - 20, 11))};
        std::vector<model::Bill> copies;
        // Account 3 copies bills 15 to 19, wrapping to the start when the bills run out. The
        // copies keep their bill and payment ids, so their cheques exist twice, once in the bill
        // box and once in the account, and the cheque list has duplicates to leave out.
        for (int c = 0; c < 5; ++c) copies.push_back(*sources.bills[(i * 5 + c) % sources.bills.size()]);
        ledger.bills = copies;
        sources.ledgers.push_back(std::make_shared<const model::Ledger>(ledger));
    }
    for (int i = 0; i < sizes.notes; ++i) {
        model::NoteDorv note;
        note.noteId = "n" + std::to_string(i);
        note.title = "یادداشت " + std::to_string(i);
        note.subTitle = "";
        // Deadlines run from 50 days back to 49 days ahead, between 09:00 and 16:00, so the day
        // list and the past list both find notes once there are enough of them.
        note.deadline = daysFrom(now, i % 100 - 50, 9 + i % 8);
        note.registrationDate = daysFrom(now, -60, 9);
        sources.notes.push_back(std::make_shared<const model::NoteDorv>(note));
    }
    for (int i = 0; i < sizes.wares; ++i) {
        model::Ware ware;
        ware.wareID = "w" + std::to_string(i);
        ware.wareName = "کالا " + std::to_string(i);
        ware.quantity = int64_t{i % 40};
        ware.unit = "piece";
        ware.category = "چای";
        ware.cost = int64_t{100};
        ware.sale = int64_t{150};
        ware.date = daysFrom(now, -100, 9);
        // A warning level goes to the wares whose stock is 0, 4, 8 and so on up to 36, and of
        // these only stock 0 is below 2. One ware in 40 is therefore short: 500 of 20,000.
        if (i % 4 == 0) ware.warningQuantity = 2.0;
        sources.wares.push_back(std::make_shared<const model::Ware>(ware));
    }
    return sources;
}

// Book accounts of 50 lines, 20 payments and 20 bill copies each, a third
// of them a supplier's.
std::vector<LedgerPtr> makeAccounts(int count, const QDateTime& now, const std::vector<BillPtr>& bills) {
    std::vector<LedgerPtr> out;
    for (int i = 0; i < count; ++i) {
        model::Ledger ledger;
        ledger.ledgerId = "a" + std::to_string(i);
        ledger.type = i % 3 ? "customer" : "supplier";
        // A copy of the customer, so the new names below leave the bill's own record unchanged.
        // The user id stays that of the bill's customer, and only the names tell the accounts
        // apart.
        model::User person = *bills[std::size_t(i) % bills.size()]->customer;
        person.name = "حساب " + std::to_string(i);
        person.lastName = "خانواده " + std::to_string(i % 97);
        ledger.customer = person;
        ledger.ledgerDate = daysFrom(now, -(i % 300), 9);
        // Every fourth account has no modification date, which gives the sort by that date some
        // records without one; loadAccounts stores 0 for them.
        if (i % 4) ledger.modifiedDate = daysFrom(now, -(i % 30), 10);
        if (i % 2) ledger.dueDate = daysFrom(now, i % 60 - 30, 12);
        std::vector<model::Purchase> lines;
        for (int l = 0; l < 50; ++l) {
            model::Purchase line;
            line.wareName = "کالا " + std::to_string(l);
            line.unit = "piece";
            line.sale = int64_t{10000 + 100 * l};
            line.quantity = int64_t{1 + (i + l) % 5};
            lines.push_back(line);
        }
        ledger.purchases = lines;
        std::vector<model::Payment> payments;
        for (int p = 0; p < 20; ++p) {
            model::Payment payment = cheque("ap" + std::to_string(i) + "-" + std::to_string(p), daysFrom(now, p - 10, 9));
            // cheque() has filled the record already, and only the method is changed here.
            // Payments 0, 4, 8, 12 and 16 stay cheques, five of the twenty, while the cash ones
            // keep an owner name and a cheque date as well.
            payment.method = p % 4 ? "cash" : "cheque";
            payment.amount = double(20000 * (1 + (i + p) % 7));
            payments.push_back(payment);
        }
        ledger.payments = payments;
        std::vector<model::Bill> copies;
        // Account 2 copies bills 40 to 59, and the modulo wraps to the first bills when an account
        // reaches past the last one. These are full copies by value, so many accounts take a good
        // deal of memory.
        for (int c = 0; c < 20; ++c) copies.push_back(*bills[std::size_t(i * 20 + c) % bills.size()]);
        ledger.bills = copies;
        out.push_back(std::make_shared<const model::Ledger>(ledger));
    }
    return out;
}

// The same rows in SQLite, without indexes, as the lists scan every record too.
class Reference {
public:
    // The three tables with a primary key are those chequeListQuery looks up by id when it joins.
    // The tables of the other selections have no key and are read from end to end.
    Reference() {
        if (sqlite3_open(":memory:", &db_) != SQLITE_OK) throw std::runtime_error("sqlite open");
        exec("CREATE TABLE bills(id TEXT, due INTEGER); CREATE TABLE ledgers(id TEXT, due INTEGER);"
             "CREATE TABLE cheques(id TEXT, holder TEXT, at INTEGER); CREATE TABLE notes(id TEXT, deadline INTEGER);"
             "CREATE TABLE wares(id TEXT, quantity REAL, warning REAL);"
             "CREATE TABLE expenses(id TEXT, amount TEXT, description TEXT, registered INTEGER);"
             "CREATE TABLE people(id TEXT PRIMARY KEY, name TEXT, nick TEXT);"
             "CREATE TABLE billparties(id TEXT PRIMARY KEY, customer TEXT);"
             "CREATE TABLE ledgerparties(id TEXT PRIMARY KEY, customer TEXT);"
             "CREATE TABLE payments(id TEXT, bill TEXT, ledger TEXT, method TEXT, owner TEXT, delivered INTEGER);"
             "CREATE TABLE accounts(id TEXT, name TEXT, type TEXT, payable REAL, opened INTEGER, modified INTEGER, "
             "due INTEGER)");
    }
    ~Reference() { sqlite3_close(db_); }

    void load(const ToDoSources& sources, const std::vector<other_expenses::ExpensePtr>& expenses) {
        // One transaction around all the inserts; outside it every insert would be a transaction
        // of its own and loading would take longer.
        exec("BEGIN");
        // A missing date becomes -1. The past list's condition of due >= 0 keeps such rows out,
        // and so does the day list's lower bound, the start of today; without the marker an
        // undated bill could count as long overdue.
        const auto ms = [](const std::optional<model::DateTime>& d) -> sqlite3_int64 { return d ? d->millis() : -1; };
        for (const auto& b : sources.bills) {
            insert("INSERT INTO bills VALUES(?1, ?2)", {*b->billId}, {ms(b->dueDate)});
            for (const auto& p : *b->payments) insert("INSERT INTO cheques VALUES(?1, ?2, ?3)", {*p.paymentId, *b->billId}, {ms(p.chequeDate)});
        }
        for (const auto& l : sources.ledgers) {
            insert("INSERT INTO ledgers VALUES(?1, ?2)", {*l->ledgerId}, {ms(l->dueDate)});
            for (const auto& p : l->allPayments()) insert("INSERT INTO cheques VALUES(?1, ?2, ?3)", {*p.paymentId, *l->ledgerId}, {ms(p.chequeDate)});
        }
        for (const auto& n : sources.notes) insert("INSERT INTO notes VALUES(?1, ?2)", {*n->noteId}, {ms(n->deadline)});
        // A ware without a warning level gets 0, and since no generated stock is negative,
        // quantity < warning is never true for it. Stocks and levels are whole numbers here, so
        // the casts lose nothing.
        for (const auto& w : sources.wares)
            insert("INSERT INTO wares VALUES(?1, ?2, ?3)", {*w->wareID}, {sqlite3_int64(w->quantity->toDouble()), sqlite3_int64(w->warningQuantity.value_or(0))});
        // The amount goes in as the text amountText makes of it, not as a number, so the LIKE of
        // the search works on written digits as a typed search does.
        for (const auto& e : expenses)
            insert("INSERT INTO expenses VALUES(?1, ?2, ?3, ?4)",
                   {*e->paymentId, other_expenses::ExpenseTools::amountText(*e).toStdString(), e->description.value_or("")},
                   {ms(e->deliveryDate)});
        exec("COMMIT");
    }

    // The cheque list's records as a relational shop keeps them: the people, the bills and book accounts naming
    // their counter-party, and every payment of a bill, of an account and of an account's copy of a bill, each
    // keyed as a database would key it. The list's rows are joined from these by chequeListQuery.
    void loadChequeList(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers) {
        exec("BEGIN");
        // Adds the user once and returns the id for the party row. INSERT OR IGNORE keeps the
        // first of several users with one id, as when bills 0 and 500 both name c0. A missing user
        // or id gives an empty string, which joins to nobody.
        const auto person = [&](const std::optional<model::User>& user) {
            if (!user || !user->userId) return std::string();
            insert("INSERT OR IGNORE INTO people VALUES(?1, ?2, ?3)",
                   {*user->userId, user->name.value_or(""), user->nickName.value_or("")}, {});
            return *user->userId;
        };
        // The two id columns tell where a payment belongs, and chequeListQuery depends on it: a
        // bill's own payment has an empty ledger, an account's own has an empty bill, and a
        // payment in an account's copy of a bill has both filled.
        const auto payments = [&](const std::vector<model::Payment>& paid, const std::string& bill,
                                  const std::string& ledger) {
            for (const auto& p : paid)
                insert("INSERT INTO payments VALUES(?1, ?2, ?3, ?4, ?5, ?6)",
                       {p.paymentId.value_or(""), bill, ledger, p.method.value_or(""), p.ownerName.value_or("")},
                       {p.deliveryDate ? p.deliveryDate->millis() : 0});
        };
        for (const auto& b : bills) {
            insert("INSERT INTO billparties VALUES(?1, ?2)", {*b->billId, person(b->customer)}, {});
            payments(b->payments.value_or(std::vector<model::Payment>{}), *b->billId, "");
        }
        for (const auto& l : ledgers) {
            insert("INSERT INTO ledgerparties VALUES(?1, ?2)", {*l->ledgerId, person(l->customer)}, {});
            payments(l->payments.value_or(std::vector<model::Payment>{}), "", *l->ledgerId);
            for (const auto& copy : l->bills.value_or(std::vector<model::Bill>{}))
                payments(copy.payments.value_or(std::vector<model::Payment>{}), copy.billId.value_or(""), *l->ledgerId);
        }
        // Made after the rows are in, so the index is built once and not kept up through each
        // insert. Its columns are the three that the EXISTS test in chequeListQuery compares.
        exec("CREATE INDEX payments_of_bills ON payments(bill, ledger, id)");
        exec("COMMIT");
    }
    // The cheque list's rows joined in SQL: each cheque with the names of its bill's or account's counter-party,
    // an account's copy of a bill left out where the bill box holds that bill's own cheque, as the list does.
    static std::string chequeListQuery(const std::string& where) {
        // The LEFT JOINs keep a cheque even when no person is found for it. The extra condition
        // goes in parentheses because the search passes several tests joined by OR: AND binds
        // tighter, so without them a matching name would let in cash payments and copies. The
        // condition may use the names people and p, and an empty one adds nothing.
        return "SELECT p.id, people.name, people.nick, p.owner FROM payments p "
               "LEFT JOIN ledgerparties l ON p.ledger <> '' AND l.id = p.ledger "
               "LEFT JOIN billparties b ON p.ledger = '' AND b.id = p.bill "
               "LEFT JOIN people ON people.id = coalesce(l.customer, b.customer) "
               "WHERE p.method = 'cheque' AND NOT (p.ledger <> '' AND p.bill <> '' AND EXISTS "
               "(SELECT 1 FROM payments own WHERE own.bill = p.bill AND own.ledger = '' AND own.id = p.id)) " +
               (where.empty() ? std::string() : "AND (" + where + ") ") + "ORDER BY p.delivered DESC";
    }
    // The book accounts with their payables worked out once, as the list holds them.
    void loadAccounts(const std::vector<LedgerPtr>& ledgers) {
        exec("BEGIN");
        for (const auto& l : ledgers) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db_, "INSERT INTO accounts VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)", -1, &statement, nullptr);
            // First and last name are joined without a space. The search strips the spaces from
            // this column with replace(), so its pattern has to be written without spaces too.
            const std::string name = l->customer->name.value_or("") + l->customer->lastName.value_or("");
            sqlite3_bind_text(statement, 1, l->ledgerId->c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            // SQLITE_TRANSIENT makes SQLite take its own copy. It is needed here, as the string
            // from value_or is gone at the end of this line, before the statement is stepped.
            sqlite3_bind_text(statement, 3, l->type.value_or("customer").c_str(), -1, SQLITE_TRANSIENT);
            // Summed here, outside any timing, so the reference's queries on payable only read a
            // stored number.
            sqlite3_bind_double(statement, 4, l->payable().toDouble());
            sqlite3_bind_int64(statement, 5, l->ledgerDate->millis());
            // 0 stands for never modified and lies before all the generated dates, so these
            // accounts come last when the rows are sorted by modified DESC.
            sqlite3_bind_int64(statement, 6, l->modifiedDate ? l->modifiedDate->millis() : 0);
            // No due date sorts after every dated one, as in the list.
            sqlite3_bind_int64(statement, 7, l->dueDate ? l->dueDate->millis() : std::numeric_limits<int64_t>::min());
            sqlite3_step(statement);
            sqlite3_finalize(statement);
        }
        exec("COMMIT");
    }

    // Runs the statements and steps through every row they give.
    int count(const std::vector<std::string>& statements, const std::vector<sqlite3_int64>& bounds) {
        // Adds up the rows of all the statements. Column values are not read, only stepped over,
        // and preparing each statement falls inside the caller's timing.
        int rows = 0;
        for (const auto& sql : statements) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
            // Each statement takes as many bounds as it has parameters, from the first on. The day
            // list passes two bounds to five statements: four use both, and the one over wares has
            // no parameter and binds nothing.
            for (std::size_t i = 0; i < bounds.size() && i < std::size_t(sqlite3_bind_parameter_count(statement)); ++i)
                sqlite3_bind_int64(statement, int(i + 1), bounds[i]);
            while (sqlite3_step(statement) == SQLITE_ROW) ++rows;
            sqlite3_finalize(statement);
        }
        return rows;
    }

private:
    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    // Texts are bound first and numbers after them, so the SQL must number its parameters in that
    // order: for a cheque, ?1 is the payment id, ?2 the holder and ?3 the date.
    void insert(const char* sql, const std::vector<std::string>& texts, const std::vector<sqlite3_int64>& numbers) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        int at = 1;
        for (const auto& text : texts) sqlite3_bind_text(statement, at++, text.c_str(), -1, SQLITE_TRANSIENT);
        for (const auto number : numbers) sqlite3_bind_int64(statement, at++, number);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    }

    sqlite3* db_ = nullptr;
};

std::vector<other_expenses::ExpensePtr> makeExpenses(int count, const QDateTime& now) {
    std::vector<other_expenses::ExpensePtr> out;
    for (int i = 0; i < count; ++i) {
        model::Payment entry;
        entry.paymentId = "e" + std::to_string(i);
        entry.method = "other";
        entry.type = i % 3 ? "cost" : "sale";
        // Amounts run from 250 to 976,250 and all end in 250, the digits main searches for, so
        // that search meets very many hits and not just a few.
        entry.amount = double(1000 * (i % 977) + 250);
        entry.description = "هزینه شماره " + std::to_string(i) + " قبض و اجاره";
        // The multiplication scatters the dates over a year so that they do not follow i, which
        // leaves the sort by date real work: expense 1 lies 254 days back, expense 2 lies 143. The
        // product fits an int up to i = 271,181.
        entry.deliveryDate = daysFrom(now, -(i * 7919 % 365), 9);
        out.push_back(std::make_shared<const model::Payment>(entry));
    }
    return out;
}

// One line of the table; both times are medians in milliseconds.
struct Row {
    const char* workload;
    double ours;
    double reference;
};

void printTable(const std::vector<Row>& rows) {
    std::printf("\n%-44s %10s %12s %8s  %s\n", "workload", "tarvo ms", "SQLite ms", "ratio", "targets");
    // The ratio is the reference's time over ours, so 2 ms against 10 ms prints 5.00 and a value
    // below 1 means SQLite was faster. The label goes through padded() because a printf width
    // counts bytes, and a Persian letter takes more than one byte in UTF-8.
    for (const Row& row : rows)
        std::printf("%s %10.2f %12.2f %8.2f  %s; %s\n", bench::padded(row.workload, 44).c_str(), row.ours, row.reference,
                    row.reference / row.ours, bench::withinMs(row.ours, kTargetMs).c_str(),
                    bench::against(row.ours, row.reference, "SQLite").c_str());
    std::printf("ratio: SQLite's time over ours\n");
}

// Saves a bill of 200 lines as the bill editor does (the wares' stock in one
// batch, then the bill) under a shown reminder list, and counts its rebuilds.
void rebuildsDuringABillSave(const Sizes& sizes, const QDateTime& now, const ToDoSources& sources) {
    // Declared before everything else in the function so that it is destroyed last: the folder
    // with the database files goes away only after the boxes in it are closed.
    QTemporaryDir folder;
    const std::string db = folder.filePath(QStringLiteral("db")).toStdString();
    auto bills = dorv::Dorv().openBox<model::Bill>(names::kBills, db);
    auto ledgers = dorv::Dorv().openBox<model::Ledger>(names::kLedgers, db);
    auto notes = dorv::Dorv().openBox<model::NoteDorv>(names::kNotes, db);
    auto wares = dorv::Dorv().openBox<model::Ware>(names::kWares, db);
    {
        const services::ShopData data(dorv::Dorv());
        const services::Boxes& boxes = data.boxes();
        std::vector<services::RecordBox<model::Bill>::Entry> billRows;
        for (const auto& b : sources.bills) billRows.emplace_back(*b->billId, b);
        boxes.box(services::kBillBox).putAll(billRows);
        std::vector<services::RecordBox<model::Ledger>::Entry> ledgerRows;
        for (const auto& l : sources.ledgers) ledgerRows.emplace_back(*l->ledgerId, l);
        boxes.box(services::kLedgerBox).putAll(ledgerRows);
        std::vector<services::RecordBox<model::NoteDorv>::Entry> noteRows;
        for (const auto& n : sources.notes) noteRows.emplace_back(*n->noteId, n);
        boxes.box(services::kNoteBox).putAll(noteRows);
        std::vector<services::RecordBox<model::Ware>::Entry> wareRows;
        for (const auto& w : sources.wares) wareRows.emplace_back(*w->wareID, w);
        boxes.box(services::kWareBox).putAll(wareRows);
        // Delivers the events of the four fills now, before any list is opened, so that they do
        // not reach the timed openings below.
        QApplication::processEvents();

        app::UserProvider users;
        // The first page of the process also pays for the toolkit's fonts,
        // which the application has loaded by the time its user opens the list.
        const auto open = [&](const NoteSetup& setup) {
            // The time covers making the page, showing it and one round of events, in which it is
            // laid out and painted. The page is returned with the time, so the caller decides how
            // long it lives.
            QElapsedTimer opening;
            opening.start();
            auto page = std::make_unique<NoteListScreen>(setup);
            page->resize(500, 800);
            page->show();
            QApplication::processEvents();
            return std::pair(std::move(page), opening.nsecsElapsed() / 1e6);
        };
        // The clock is fixed at the now the records were generated from. A run that passes
        // midnight would otherwise see its reminders shift by a day.
        const NoteSetup ownRead{data, users, [now] { return now; }};
        // This has to be the first opening, as it is the one that pays the start-up costs. Only
        // the time is kept: the page is destroyed at the end of the statement, so it does not
        // react to later writes.
        const double coldMs = open(ownRead).second;
        const double ownMs = open(ownRead).second;
        // As the application runs it: the home page's carousel read the shared records first.
        NoteSetup shared = ownRead;
        shared.reminders = makeReminderSources(data);
        // Stays alive to the end of the block, so it is there beside the list during the save and
        // the rebuilds measured below.
        NoteCarouselSlider carousel(shared, {});
        QApplication::processEvents();
        auto [shown, openedMs] = open(shared);
        // A reference into the page that shown owns; shown must outlive every use of it.
        NoteListScreen& page = *shown;
        std::printf("\nreminder list, opening after the home page (the lists made, the page painted): %.1f ms (%s); "
                    "%.1f ms reading its boxes itself, %.1f ms as the process's first page\n",
                    openedMs, bench::withinMs(openedMs, kOpeningTargetMs).c_str(), ownMs, coldMs);
        // Opening the list may have counted rebuilds already, so only the difference from here on
        // belongs to the save.
        const int before = page.rebuildCount();

        QElapsedTimer timer;
        timer.start();
        std::vector<services::RecordBox<model::Ware>::Entry> changed;
        // Takes one piece from each of up to 200 wares. The stored records are shared and const,
        // so each is copied, changed and put back as a new record, and sources keeps the old
        // stock.
        for (int i = 0; i < 200 && i < sizes.wares; ++i) {
            model::Ware ware = *sources.wares[i];
            ware.quantity = ware.quantity->toDouble() - 1;
            changed.emplace_back(*ware.wareID, std::make_shared<const model::Ware>(ware));
        }
        boxes.box(services::kWareBox).putAll(changed);
        // The generated bills are numbered from 0, so the number sizes.bills is the first unused
        // one: with 30,000 bills this is b30000, a new record that replaces none.
        const model::Bill saved = bill(sizes.bills, now, 200);
        boxes.box(services::kBillBox).put(*saved.billId, std::make_shared<const model::Bill>(saved));
        // Taken before any event is processed, so it holds the two writes and the making of the
        // records. What passes until total is then the reaction of the screens.
        const double writes = timer.nsecsElapsed() / 1e6;
        // Several rounds, because handling one event can queue another. A second rebuild caused by
        // the same save would run here and show in the count.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        const double total = timer.nsecsElapsed() / 1e6;
        std::printf("\nbill of 200 lines saved under the reminder list: %d rebuild(s) (target 1); "
                    "writes %.1f ms, then the rebuild %.1f ms\n",
                    page.rebuildCount() - before, writes, total - writes);
        // The list reads again only the boxes written since its last read.
        int turn = 0;
        // Puts a record of sources back under its own id, so the box keeps its size. turn grows
        // before each write, which picks another record every time and wraps at the end of the
        // list; the records must not be empty.
        const auto writeOne = [&](auto box, const auto& records, auto idOf) {
            const auto& record = records[std::size_t(turn) % records.size()];
            box.put(idOf(*record), record);
        };
        const auto note = [&] { writeOne(boxes.box(services::kNoteBox), sources.notes, [](const auto& n) { return *n.noteId; }); };
        const auto billAndWares = [&] {
            writeOne(boxes.box(services::kBillBox), sources.bills, [](const auto& b) { return *b.billId; });
            writeOne(boxes.box(services::kWareBox), sources.wares, [](const auto& w) { return *w.wareID; });
        };
        const auto everyBox = [&] {
            note();
            billAndWares();
            writeOne(boxes.box(services::kLedgerBox), sources.ledgers, [](const auto& l) { return *l.ledgerId; });
        };
        // From no box written to all four, so the printed times show what each further box costs.
        const std::vector<std::pair<const char*, std::function<void()>>> cases{
            {"nothing written (the day moved)", [] {}},
            {"a note written", note},
            {"a bill and a ware written", billAndWares},
            {"all four boxes written", everyBox}};
        for (const auto& [what, write] : cases) {
            std::vector<double> times;
            for (int run = 0; run < 7; ++run) {
                ++turn;
                write();  // on disk when it returns; its events come in the next turn, with the rebuild
                // Started after the write, which leaves the time on disk out of the result; the
                // events of the write are still waiting and are handled within the timed part.
                QElapsedTimer timer;
                timer.start();
                // Asked for explicitly because the first case writes nothing and would otherwise
                // cause no rebuild to time.
                page.scheduleRebuild();
                QApplication::processEvents();
                times.push_back(timer.nsecsElapsed() / 1e6);
            }
            std::sort(times.begin(), times.end());
            // A time in milliseconds; inside this loop it hides the page pointer of the same name.
            const double shown = times[times.size() / 2];
            std::printf("reminder list shown, rebuilt after %-32s %6.1f ms (%s)\n", what, shown,
                        bench::withinMs(shown, kTargetMs).c_str());
        }
    }
    // The closing comes after the inner block, whose end has destroyed the page, the carousel and
    // data, so none of them is left using a box that is closed.
    bills.impl().close();
    ledgers.impl().close();
    notes.impl().close();
    wares.impl().close();
}

// Takes `flag` out of the arguments; whether it was there.
bool takeFlag(int& argc, char** argv, const char* flag) {
    // Moves the arguments to keep towards the front in place, starting after the program name.
    // With --opening --scale 2, argc goes from 4 to 3 and parseScale then sees only --scale 2. A
    // flag given twice is removed twice.
    int kept = 1;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) != 0) argv[kept++] = argv[i];
    const bool found = kept < argc;
    argc = kept;
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    const bool openingOnly = takeFlag(argc, argv, "--opening");
    const double scale = parseScale(argc, argv, "reminder_bench", 10);
    bench::flushEachLine();
    bench::printMachineLoad("start");
    // Nothing is shown on a screen: without a platform named, the offscreen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Needs the application object above, since qApp is null until one exists. The record adapters
    // follow here too, before rebuildsDuringABillSave opens the first box.
    dorv::Dorv().init(std::make_shared<app::QtExecutor>(qApp));
    model::registerRecordAdapters(dorv::Dorv());

    // Rounds down but never below 1: a scale of 0.0001 makes 0 of 1,000 and gives 1. The
    // generators rely on this, as they take indexes modulo the number of bills.
    const auto scaled = [scale](int n) { return std::max(1, int(n * scale)); };
    const QDateTime now = QDateTime::currentDateTime();
    if (openingOnly) {
        // The reminder list of a large shop's size alone: its opening, and the rebuilds that follow saves.
        const Sizes large{scaled(100000), scaled(2000), scaled(5000), scaled(100000), 0};
        std::printf("reminder list over %d bills with cheques, %d book accounts (5 bill copies each), %d notes, %d wares\n",
                    large.bills, large.ledgers, large.notes, large.wares);
        rebuildsDuringABillSave(large, now, makeSources(large, now));
        bench::printMachineLoad("end");
        return 0;
    }
    const Sizes sizes{scaled(30000), scaled(1000), scaled(5000), scaled(20000), scaled(20000)};
    std::printf("reminders: %d bills with cheques, %d book accounts (5 bill copies each), %d notes, %d wares; "
                "%d other expenses\n",
                sizes.bills, sizes.ledgers, sizes.notes, sizes.wares, sizes.expenses);

    // Not const, because the prepared cheques are added further down, once the reference has been
    // loaded.
    ToDoSources sources = makeSources(sizes, now);
    const auto expenses = makeExpenses(sizes.expenses, now);
    Reference reference;
    reference.load(sources, expenses);
    // The day is the half-open span from its start to the start of the next date. Asking for the
    // next date's start, and not adding 24 hours, stays right on days when the clocks change.
    const qint64 dayStart = now.date().startOfDay().toMSecsSinceEpoch();
    const qint64 dayEnd = now.date().addDays(1).startOfDay().toMSecsSinceEpoch();
    // The same bound goes to our past list and to the SQL, so both cut at the same moment.
    const qint64 bound = ToDoTools::pastBound(now).toMSecsSinceEpoch();
    const int runs = 15;

    // The reminder list keeps the cheques prepared while it is open; what a
    // change costs it is timed with the list shown, below.
    sources.cheques = cheque::ChequeIndex().rebuild(sources.bills.records(), sources.ledgers.records());
    std::vector<Row> rows;
    std::size_t shown = 0;
    // The values in the braces are evaluated from left to right, so our side is timed first and
    // SQLite's after it. The size is kept in shown for the line printed below, which also gives
    // the result a use.
    rows.push_back({"day list", medianMs(runs, [&] { shown = ToDoTools::getCurrentDayToDoList(now, sources).size(); }),
                    medianMs(runs, [&] {
                        reference.count({"SELECT id FROM bills WHERE due >= ?1 AND due < ?2",
                                         "SELECT id FROM ledgers WHERE due >= ?1 AND due < ?2",
                                         "SELECT id FROM cheques WHERE at >= ?1 AND at < ?2",
                                         "SELECT id FROM notes WHERE deadline >= ?1 AND deadline < ?2",
                                         "SELECT id FROM wares WHERE quantity < warning"},
                                        {dayStart, dayEnd});
                    })});
    std::printf("day list holds %zu reminders\n", shown);
    rows.push_back({"past list", medianMs(runs, [&] { shown = ToDoTools::getPastDaysToDoList(ToDoTools::pastBound(now), sources).size(); }),
                    medianMs(runs, [&] {
                        reference.count({"SELECT id FROM bills WHERE due >= 0 AND due < ?1",
                                         "SELECT id FROM ledgers WHERE due >= 0 AND due < ?1",
                                         "SELECT id FROM cheques WHERE at >= 0 AND at < ?1",
                                         "SELECT id FROM notes WHERE deadline >= 0 AND deadline < ?1"},
                                        {bound});
                    })});
    std::printf("past list holds %zu reminders\n", shown);

    using namespace other_expenses;
    std::vector<SearchableExpense> searchable;
    // Besides timing the preparation, this fills searchable, which the three expense rows below
    // work on; it has to come before them.
    const double indexMs = medianMs(5, [&] { searchable = ExpenseTools::searchable(expenses); });
    std::printf("expense search texts made once per box change: %.2f ms\n", indexMs);
    // Our side searches texts prepared beforehand, and that cost is printed on its own line above
    // and is not part of this row.
    rows.push_back({"expenses: search keystroke \"250\"",
                    medianMs(runs, [&] { ExpenseTools::filterList(searchable, QStringLiteral("250"), ExpenseTools::kModifiedSort, now); }),
                    medianMs(runs, [&] {
                        reference.count({"SELECT id FROM expenses WHERE amount LIKE '%250%' OR description LIKE '%250%'"}, {});
                    })});
    rows.push_back({"expenses: sort by registration date",
                    medianMs(runs, [&] { ExpenseTools::filterList(searchable, std::nullopt, ExpenseTools::kRegisteredSort, now); }),
                    medianMs(runs, [&] { reference.count({"SELECT id FROM expenses ORDER BY registered DESC"}, {}); })});
    rows.push_back({"expenses: key order (modification label)",
                    medianMs(runs, [&] { ExpenseTools::filterList(searchable, std::nullopt, ExpenseTools::kModifiedSort, now); }),
                    medianMs(runs, [&] { reference.count({"SELECT id FROM expenses ORDER BY rowid"}, {}); })});
    // The cheque list: gathered with their holders once per change of either
    // box, then searched per keystroke.
    // The list keeps its index while it is open: a rebuild after a bill was
    // saved prepares that one bill again.
    std::optional<cheque::ChequeSearch> cheques;
    // Fills tables other than those of load(), so the two sets of rows do not mix and the earlier
    // counts are unaffected.
    reference.loadChequeList(sources.bills.records(), sources.ledgers.records());
    int referenceCheques = 0;
    // Timed once and used for two rows of the table, the opening and the rebuild after a save,
    // because the SQL side runs the whole join again in both cases.
    const double chequeReference =
        medianMs(runs, [&] { referenceCheques = reference.count({Reference::chequeListQuery("")}, {}); });
    rows.push_back({"cheque list: opening (gather, texts, sort)",
                    medianMs(runs, [&] {
                        // A new index in each run, so nothing prepared by the run before is reused
                        // and the full cost of opening is measured.
                        cheque::ChequeIndex index;
                        cheques.emplace(index.rebuild(sources.bills.records(), sources.ledgers.records()));
                        cheques->filter({}, cheque::sort_labels::kDeliveryDate);
                    }),
                    chequeReference});
    {
        // Here the index lives outside the timed work, and the first rebuild prepares every bill
        // untimed. The timed runs then start from a filled index with one bill changed.
        cheque::ChequeIndex index;
        std::vector<BillPtr> changed = sources.bills.records();
        cheques.emplace(index.rebuild(changed, sources.ledgers.records()));
        int turn = 0;
        rows.push_back({"cheque list: rebuild after a bill saved",
                        medianMs(runs, [&] {
                            // Takes bills 0, 7, 14 and so on, a different one in each run,
                            // wrapping at the end of the list.
                            const std::size_t at = std::size_t(7 * turn++) % changed.size();
                            model::Bill edited = *changed[at];
                            edited.isDone = !edited.isDone.value_or(false);
                            // A new record takes the old one's place in changed only; the vector
                            // is a copy, so the records in sources stay as they were for the later
                            // measurements.
                            changed[at] = std::make_shared<const model::Bill>(edited);
                            cheques.emplace(index.rebuild(changed, sources.ledgers.records()));
                            cheques->filter({}, cheque::sort_labels::kDeliveryDate);
                        }),
                        chequeReference});
    }
    // Compares the number of rows only: a difference proves that the two sides select differently,
    // but equal numbers do not prove that the rows are the same.
    std::printf("cheque list holds %zu cheques; SQLite's joins give %d%s\n", cheques->size(), referenceCheques,
                std::size_t(referenceCheques) == cheques->size() ? "" : ": NOT THE SAME ROWS");
    rows.push_back({"cheque list: search keystroke \"مشتری 12\"",
                    medianMs(runs, [&] { cheques->filter(QStringLiteral("مشتری 12"), cheque::sort_labels::kDeliveryDate); }),
                    medianMs(runs, [&] {
                        // replace() drops the spaces from the columns, and the pattern is written
                        // without them, so the typed space does not matter. Of the 500 generated
                        // customer names, number 12 and numbers 120 to 129 match.
                        reference.count({Reference::chequeListQuery(
                                            "replace(people.name,' ','') LIKE '%مشتری12%' OR replace(people.nick,' ','') "
                                            "LIKE '%مشتری12%' OR replace(p.owner,' ','') LIKE '%مشتری12%'")},
                                        {});
                    })});

    // The book-account list: each payable summed once per change of the box,
    // then every keystroke and filter works on the prepared rows.
    const auto accounts = makeAccounts(scaled(2000), now, sources.bills.records());
    reference.loadAccounts(accounts);
    // Optional because the rows are first made inside the timed work below, and each later emplace
    // destroys the old rows and puts new ones in their place.
    std::optional<ledger::LedgerRows> accountRows;
    app::FilterProvider noFilter;
    rows.push_back({"ledger list: rebuild (payables once)",
                    medianMs(5, [&] { accountRows.emplace(accounts); }),
                    medianMs(5, [&] {
                        // The payable is read as loadAccounts stored it, so no summing is part of
                        // SQLite's time.
                        reference.count({"SELECT id, payable FROM accounts WHERE type = 'customer' ORDER BY modified DESC"}, {});
                    })});
    rows.push_back({"ledger list: search keystroke \"حساب 1\"",
                    medianMs(runs, [&] {
                        accountRows->rows(QStringLiteral("حساب 1"), ledger::sort_labels::kModifiedDate, ledger::kCustomerType,
                                          noFilter);
                    }),
                    medianMs(runs, [&] {
                        reference.count({"SELECT id FROM accounts WHERE type = 'customer' AND replace(name,' ','') "
                                         "LIKE '%حساب1%' ORDER BY modified DESC"},
                                        {});
                    })});
    app::FilterProvider filter;
    // The same selection is written out by hand in the SQL below; a change to one of these three
    // settings must be made there too, or the two sides no longer do the same work.
    filter.buttonLogic = app::ButtonLogic::setVal(false, true, false, false);
    filter.payable = app::Bounds<double>{0, 100000};
    filter.date = app::Bounds<model::DateTime>{daysFrom(now, -200, 0), daysFrom(now, 1, 0)};
    rows.push_back({"ledger list: filter (unsettled, amount, dates)",
                    medianMs(runs, [&] {
                        accountRows->rows({}, ledger::sort_labels::kDueDate, ledger::kCustomerType, filter);
                    }),
                    medianMs(runs, [&] {
                        // The stored payable is divided by 10 before it is compared, so the upper
                        // bound of 100,000 admits stored payables up to 1,000,000.
                        reference.count({"SELECT id FROM accounts WHERE type = 'customer' AND payable > 0 AND "
                                         "payable / 10 BETWEEN 0 AND 100000 AND opened > ?1 AND opened < ?2 "
                                         "ORDER BY due DESC"},
                                        {daysFrom(now, -200, 0).millis(), daysFrom(now, 1, 0).millis()});
                    })});
    // Read while the filter row is still the last one; after the next push_back, back() would be
    // another row. The number is copied and used for the two rows that follow, which run the same
    // filter.
    const double filterReference = rows.back().reference;
    rows.push_back({"ledger list: first filter on opening (all sums)",
                    medianMs(5, [&] {
                        // Built anew in each run, because accountRows has been filtered already
                        // and would not show the cost of a first filter.
                        const ledger::LedgerRows fresh(accounts);
                        fresh.rows({}, ledger::sort_labels::kDueDate, ledger::kCustomerType, filter);
                    }),
                    filterReference});
    // An account saved: the list is made again from the box, where one
    // record is new, and takes the other payables over from the shown list.
    {
        std::vector<LedgerPtr> changed = accounts;
        // Filters once outside the timing, so the rows that the first run hands on have their sums
        // ready.
        accountRows->rows({}, ledger::sort_labels::kDueDate, ledger::kCustomerType, filter);
        int turn = 0;
        rows.push_back({"ledger list: first filter after a change (sums)",
                        medianMs(runs, [&] {
                            // Changes accounts 0, 3, 6 and so on, one per run. changed and
                            // accountRows both carry over to the next run, so each run finds
                            // exactly one record that the shown rows do not have.
                            const std::size_t at = std::size_t(3 * turn++) % changed.size();
                            model::Ledger edited = *changed[at];
                            edited.modifiedDate = model::now();
                            changed[at] = std::make_shared<const model::Ledger>(edited);
                            // Takes a pointer to the rows now shown, so these must stay alive
                            // while next is made and filtered. Only then does the emplace below
                            // destroy them and move next into their place.
                            ledger::LedgerRows next(changed, &*accountRows);
                            next.rows({}, ledger::sort_labels::kDueDate, ledger::kCustomerType, filter);
                            accountRows.emplace(std::move(next));
                        }),
                        filterReference});
    }
    std::printf("ledger list: %zu accounts of 50 lines, 20 payments and 20 bill copies\n", accountRows->size());
    // The payable in one walk over each account beside the same sum made of
    // the sums the account shows one by one, which walk it a dozen times.
    {
        // Collects the sums and is tested in the printf below, so the results have a visible use
        // and the loops cannot be dropped as work without effect.
        double sink = 0;
        const double oneWalk = medianMs(5, [&] {
            for (const auto& l : accounts) sink += l->payable().toDouble();
        });
        // The same payable put together as purchases less payments and discounts plus tax. The
        // factor printed is this time over that of one walk: 10 ms against 2 ms gives 5.00x.
        const double byParts = medianMs(5, [&] {
            for (const auto& l : accounts)
                sink += (l->purchasesSum() - l->paymentsSum() - l->discountSum() + l->taxSum()).toDouble();
        });
        std::printf("ledger payables of every account: one walk %.2f ms, the shown sums one by one %.2f ms (%.2fx)%s\n",
                    oneWalk, byParts, byParts / oneWalk, sink == 0.5 ? " " : "");
    }
    printTable(rows);

    // Comes after the table because it prints its own results and works on boxes on disk; it reads
    // sources without changing it.
    rebuildsDuringABillSave(sizes, now, sources);
    bench::printMachineLoad("end");
    return 0;
}
