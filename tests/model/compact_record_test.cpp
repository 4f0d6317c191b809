#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "stored_form.h"
#include "support/generated_shop.h"

using namespace model;

// Records hold their numbers and ids packed (see NumberHolder and
// IdTextHolder). Over a generated shop of every kind of record, with every
// variety of value the packing treats apart, each record put into a box and
// read back from the reopened box is the record that was put: the same JSON
// form and the same stored bytes.
namespace {

// Ids in every form an id holder tells apart: the form Uuid makes, texts
// kept in place, and texts kept on the heap.
const std::vector<std::string> kVariedIds = {
    "6a3f7c10-1f00-11ef-8a1b-0242ac120002",   "6A3F7C10-1F00-11EF-8A1B-0242AC120002",
    "{6a3f7c10-1f00-11ef-8a1b-0242ac120002}", "6a3f7c10-1f00-f1ef-8a1b-0242ac120002",
    "",                                        "0",
    "bill-7",                                  "شناسه‌ی قدیمی یک فاکتور",
    "an id of an older version, long",
};

// Numbers in every form a number holder tells apart.
const std::vector<Number> kVariedNumbers = {
    Number(int64_t{1} << 53), Number(-(int64_t{1} << 53)), Number(int64_t{1} << 50), Number(-(int64_t{1} << 50)),
    Number(0),                Number(-7),                  Number(0.001),           Number(-0.0),
    Number(123456.789),       Number(9007199254740991.0),
};

const std::string& variedId(std::size_t i) { return kVariedIds[i % kVariedIds.size()]; }
const Number& variedNumber(std::size_t i) { return kVariedNumbers[i % kVariedNumbers.size()]; }

const char* variedText(std::size_t i) {
    static const char* const texts[] = {"Invoice #12 — paid in part", "فاکتور فروش نقدی", "mixed متن 123 ۴۵۶", ""};
    return texts[i % 4];
}

void vary(Purchase& line, std::size_t i) {
    line.purchaseId = variedId(i);
    line.sale = variedNumber(i);
    line.quantity = variedNumber(i + 3);
    line.tax = i % 3 ? std::optional<Number>(variedNumber(i + 5)) : std::nullopt;
    line.description = variedText(i);
}

void vary(Payment& payment, std::size_t i) {
    payment.paymentId = variedId(i + 1);
    payment.amount = variedNumber(i + 2);
    payment.description = variedText(i + 1);
}

void vary(Bill& bill, std::size_t i) {
    bill.billId = variedId(i);
    bill.discount = variedNumber(i + 1);
    bill.description = variedText(i);
    for (std::size_t n = 0; n < bill.purchases->size(); ++n) vary((*bill.purchases)[n], i + n);
    if (i % 8 == 6)
        bill.payments = std::nullopt;
    else
        for (std::size_t n = 0; n < bill.payments->size(); ++n) vary((*bill.payments)[n], i + n);
}

void vary(Ware& ware, std::size_t i) {
    ware.wareID = variedId(i);
    ware.cost = variedNumber(i);
    ware.sale = variedNumber(i + 1);
    ware.quantity = variedNumber(i + 2);
    ware.sale2 = i % 2 ? std::optional<Number>(variedNumber(i + 3)) : std::nullopt;
    ware.sale3 = variedNumber(i + 4);
    ware.description = variedText(i);
    if (i % 3 == 0) ware.tags = std::nullopt;
}

Cheque olderCheque(std::size_t i) {
    Cheque c;
    c.bankName = "بانک ملی";
    c.amount = variedNumber(i);
    c.chequeDate = DateTime{1710930909120000, false};
    c.deliveryDate = DateTime{1710930909120000 - 86400000000LL, false};
    c.ownerName = "Owner " + std::to_string(i);
    c.description = variedText(i);
    c.chequeId = variedId(i + 2);
    c.chequeSerial = std::to_string(5000 + i);
    return c;
}

// A shop of a few thousand records of every kind, each kind's records
// varied in every way above; some bills as older versions wrote them.
struct VariedShop {
    DatabaseDorv shop;
    std::vector<Bill> olderBills;
};

VariedShop variedShop() {
    VariedShop v;
    v.shop = generated_shop::generateShop({.wares = 400, .bills = 400, .ledgers = 40, .customers = 60}, "/wares",
                                          "/customers");
    DatabaseDorv& shop = v.shop;
    for (std::size_t i = 0; i < shop.bills->size(); i += 2) vary((*shop.bills)[i], i);
    for (std::size_t i = 0; i < shop.wares->size(); i += 2) vary((*shop.wares)[i], i);
    for (std::size_t i = 0; i < shop.expenses->size(); ++i) vary((*shop.expenses)[i], i);
    for (std::size_t i = 0; i < shop.ledgers->size(); ++i) {
        Ledger& ledger = (*shop.ledgers)[i];
        ledger.discount = variedNumber(i);
        for (std::size_t n = 0; n < ledger.purchases->size(); ++n) vary((*ledger.purchases)[n], i + n);
        for (std::size_t n = 0; n < ledger.payments->size(); ++n) vary((*ledger.payments)[n], i + n);
        for (std::size_t n = 0; n < ledger.bills->size(); ++n) vary((*ledger.bills)[n], i + n);
    }
    for (std::size_t i = 0; i < 40; ++i) {
        Bill older = (*shop.bills)[i];
        older.billCheques = std::vector<Cheque>{olderCheque(i), olderCheque(i + 1)};
        older.billCashes = std::vector<Number>{variedNumber(i), variedNumber(i + 4)};
        v.olderBills.push_back(std::move(older));
    }
    return v;
}

// A store in a folder of its own whose boxes are reopened on demand.
class Store {
public:
    explicit Store(std::string dir) : dir_(std::move(dir)) { reopen(); }
    ~Store() { close(); }

    template <class T>
    dorv::Box<T> box(const std::string& name) {
        return root_->openBox<T>(name, dir_);
    }
    dorv::DorvImpl& root() { return *root_; }
    void reopen() {
        close();
        root_ = std::make_unique<dorv::DorvImpl>();
        root_->init(executor_);
        registerRecordAdapters(*root_);
    }

private:
    void close() {
        executor_->runAll();
        root_.reset();
        executor_->runAll();
    }

    std::string dir_;
    std::shared_ptr<dorv::ManualExecutor> executor_ = std::make_shared<dorv::ManualExecutor>();
    std::unique_ptr<dorv::DorvImpl> root_;
};

template <class T>
void putAll(Store& store, const std::string& name, const std::vector<T>& records) {
    auto box = store.box<T>(name);
    for (std::size_t i = 0; i < records.size(); ++i) box.put(static_cast<int64_t>(i), std::make_shared<const T>(records[i]));
}

template <class T>
std::vector<T> readAll(Store& store, const std::string& name, std::size_t count) {
    auto box = store.box<T>(name);
    std::vector<T> read;
    for (std::size_t i = 0; i < count; ++i) read.push_back(*box.get(static_cast<int64_t>(i)));
    return read;
}

template <class T>
std::vector<T> throughBox(Store& store, const std::string& name, const std::vector<T>& records) {
    putAll(store, name, records);
    store.reopen();
    return readAll<T>(store, name, records.size());
}

// Where two JSON texts part, with a little of each from there.
std::string whereTheyPart(const std::string& read, const std::string& expected) {
    const std::size_t at = std::mismatch(read.begin(), read.end(), expected.begin(), expected.end()).first - read.begin();
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "read back as ..." + read.substr(from, 120) + "\n      put as ..." + expected.substr(from, 120);
}

template <class T>
void expectSameRecords(const std::vector<T>& read, const std::vector<T>& expected, const char* kind) {
    ASSERT_EQ(read.size(), expected.size()) << kind;
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < read.size() && wrong < 3; ++i) {
        const std::string json = read[i].toJson(), expectedJson = expected[i].toJson();
        EXPECT_TRUE(json == expectedJson) << kind << " " << i << " " << whereTheyPart(json, expectedJson);
        EXPECT_EQ(stored_form::bytesOf(read[i]), stored_form::bytesOf(expected[i])) << kind << " " << i;
        wrong += json == expectedJson ? 0 : 1;
    }
}

// What a Number is, bit for bit, without going through a holder.
std::pair<bool, uint64_t> bitsOf(const Number& n) {
    return {n.isWhole(), n.isWhole() ? static_cast<uint64_t>(n.whole()) : std::bit_cast<uint64_t>(n.toDouble())};
}

// The varied ids and numbers of the bills read back, against the plain
// values they were made from rather than against records holding them.
void expectVariedValues(const std::vector<Bill>& read) {
    for (std::size_t i = 0; i < read.size(); i += 2) {
        EXPECT_EQ(*read[i].billId, variedId(i));
        EXPECT_EQ(bitsOf(*read[i].discount), bitsOf(variedNumber(i + 1)));
        for (std::size_t n = 0; n < read[i].purchases->size(); ++n) {
            const Purchase& line = (*read[i].purchases)[n];
            EXPECT_EQ(*line.purchaseId, variedId(i + n));
            EXPECT_EQ(bitsOf(*line.sale), bitsOf(variedNumber(i + n)));
            EXPECT_EQ(bitsOf(*line.quantity), bitsOf(variedNumber(i + n + 3)));
        }
        if (i % 8 == 6) continue;
        for (std::size_t n = 0; n < read[i].payments->size(); ++n) {
            const Payment& payment = (*read[i].payments)[n];
            EXPECT_EQ(*payment.paymentId, variedId(i + n + 1));
            EXPECT_EQ(bitsOf(*payment.amount), bitsOf(variedNumber(i + n + 2)));
        }
    }
}

// Read as the shop opens them at start-up: every box in one store, sharing
// the values stored alike in several of them.
TEST(CompactRecord, EveryKindReadsBackAsItWasPut) {
    const QTemporaryDir dir;
    Store store(dir.path().toStdString());
    const VariedShop v = variedShop();
    const DatabaseDorv& shop = v.shop;
    putAll(store, "bill_db", *shop.bills);
    putAll(store, "ware_db", *shop.wares);
    putAll(store, "customer_db", *shop.customers);
    putAll(store, "credit_db", *shop.ledgers);
    putAll(store, "note_db", *shop.notes);
    putAll(store, "expense_db", *shop.expenses);
    store.reopen();
    const dorv::DorvImpl::SharedOpens sharing(store.root());
    const std::vector<Bill> bills = readAll<Bill>(store, "bill_db", shop.bills->size());
    expectSameRecords(bills, *shop.bills, "bill");
    expectVariedValues(bills);
    expectSameRecords(readAll<Ware>(store, "ware_db", shop.wares->size()), *shop.wares, "ware");
    expectSameRecords(readAll<User>(store, "customer_db", shop.customers->size()), *shop.customers, "customer");
    expectSameRecords(readAll<Ledger>(store, "credit_db", shop.ledgers->size()), *shop.ledgers, "book account");
    expectSameRecords(readAll<NoteDorv>(store, "note_db", shop.notes->size()), *shop.notes, "note");
    expectSameRecords(readAll<Payment>(store, "expense_db", shop.expenses->size()), *shop.expenses, "expense");
}

// An older bill's cheques and cash amounts are read as payments after its
// own: each cheque as its payment, each amount as a cash payment of that
// amount with an id and a date of its own; the rest as it was put.
TEST(CompactRecord, OlderBillsReadBackWithTheirEntriesAsPayments) {
    const QTemporaryDir dir;
    Store store(dir.path().toStdString());
    const std::vector<Bill> older = variedShop().olderBills;
    const std::vector<Bill> read = throughBox(store, "bill_db", older);
    std::vector<Bill> expected;
    for (std::size_t i = 0; i < older.size(); ++i) {
        Bill e = older[i];
        e.billCheques = std::vector<Cheque>{};
        e.billCashes = std::vector<Number>{};
        if (!e.payments) e.payments.emplace();
        for (const Cheque& c : *older[i].billCheques) e.payments->push_back(Payment::fromCheque(c));
        ASSERT_EQ(read[i].payments->size(), e.payments->size() + older[i].billCashes->size());
        for (std::size_t n = 0; n < older[i].billCashes->size(); ++n) {
            const Payment& cash = (*read[i].payments)[e.payments->size()];
            EXPECT_EQ(*cash.method, "cash");
            EXPECT_EQ(*cash.amount, (*older[i].billCashes)[n]);
            e.payments->push_back(cash);
        }
        expected.push_back(std::move(e));
    }
    expectSameRecords(read, expected, "older bill");
}

}  // namespace
