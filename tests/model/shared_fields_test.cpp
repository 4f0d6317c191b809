#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "account_fixtures.h"
#include "model/alike_values.h"
#include "model/backup_document_reader.h"
#include "dorv/dorv_impl.h"
#include "dorv/executor.h"
#include "model/bill.h"
#include "model/database_dorv.h"
#include "model/json_values.h"
#include "model/record_adapters.h"
#include "model/ware.h"

using namespace model;

namespace {

using fixtures::kDate;

User customer(const std::string& id, const std::string& lastName) {
    User u = User::getDefaultUser();
    u.userId = id;
    u.lastName = lastName;
    u.createDate = kDate;
    u.modifiedDate = kDate;
    return u;
}

Purchase line(const std::string& ware) {
    Purchase p;
    p.wareName = ware;
    p.unit = "عدد";
    p.sale = 1500;
    p.quantity = 2;
    p.userName = "admin";
    p.modifiedDate = kDate;
    return p;
}

Bill bill(const std::string& id, const User& who, std::vector<std::string> wares) {
    Bill b;
    b.billId = id;
    b.billDate = kDate;
    b.modifiedDate = kDate;
    b.deliveryDate = kDate;
    b.type = "sale";
    b.customer = who;
    b.purchases.emplace();
    for (const auto& w : wares) b.purchases->push_back(line(w));
    Payment cash;
    cash.amount = 3000;
    cash.method = "cash";
    cash.deliveryDate = kDate;
    cash.userName = "admin";
    b.payments = std::vector<Payment>{cash};
    return b;
}

template <class T>
bool sameValue(const Shared<T>& a, const Shared<T>& b) {
    return a.holder().sameAs(b.holder());
}

// A folder of boxes written by one store and opened again by another, as the
// shop opens them at start-up.
class SharedFieldsTest : public ::testing::Test {
protected:
    SharedFieldsTest() {
        static std::mt19937_64 seed{std::random_device{}()};
        dir_ = (std::filesystem::temp_directory_path() / ("shared-fields-" + std::to_string(seed()))).string();
        std::filesystem::create_directories(dir_);
    }
    ~SharedFieldsTest() override { std::filesystem::remove_all(dir_); }

    template <class T>
    void put(const std::string& box, const std::vector<T>& records) {
        withBox<T>(box, [&](dorv::Box<T>& b) {
            for (const T& r : records) b.put(key(r), std::make_shared<const T>(r));
        });
    }

    // Every record of the box, in key order, as a fresh open reads them.
    template <class T>
    std::vector<std::shared_ptr<const T>> opened(const std::string& box) {
        std::vector<std::shared_ptr<const T>> out;
        withBox<T>(box, [&](dorv::Box<T>& b) {
            for (std::size_t i = 0; i < b.length(); ++i) out.push_back(b.getAt(static_cast<int64_t>(i)));
        });
        return out;
    }

    void putLedger(const Ledger& ledger) {
        withBox<Ledger>("credit_db", [&](dorv::Box<Ledger>& b) { b.put(*ledger.ledgerId, std::make_shared<const Ledger>(ledger)); });
    }
    const std::string& dir() const { return dir_; }

private:
    static std::string key(const Bill& b) { return *b.billId; }
    static std::string key(const Ware& w) { return *w.wareID; }

    template <class T, class Use>
    void withBox(const std::string& name, Use use) {
        const auto executor = std::make_shared<dorv::ManualExecutor>();
        {
            dorv::DorvImpl root;
            root.init(executor);
            registerRecordAdapters(root);
            auto box = root.openBox<T>(name, dir_);
            use(box);
            executor->runAll();
        }
        executor->runAll();
    }

    std::string dir_;
};

// The records of one load hold one value per distinct stored value: the
// bills of one customer one customer, the lines of one unit one unit, and
// every record reads back exactly as it was put.
TEST_F(SharedFieldsTest, RecordsOfOneLoadShareWhatTheyStoredAlike) {
    const std::vector<Bill> bills = {bill("b1", customer("c1", "احمدی"), {"چای", "قند"}),
                                     bill("b2", customer("c1", "احمدی"), {"چای"}),
                                     bill("b3", customer("c2", "رضایی"), {"قند"})};
    put("bill_db", bills);
    const auto read = opened<Bill>("bill_db");
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i]->toJson(), bills[i].toJson());

    EXPECT_TRUE(sameValue(read[0]->customer, read[1]->customer));
    EXPECT_FALSE(sameValue(read[0]->customer, read[2]->customer));
    EXPECT_EQ(*read[2]->customer->userId, "c2");
    const auto& lines0 = *read[0]->purchases;
    const auto& lines2 = *read[2]->purchases;
    EXPECT_TRUE(sameValue(lines0[0].wareName, (*read[1]->purchases)[0].wareName));  // "چای"
    EXPECT_TRUE(sameValue(lines0[1].wareName, lines2[0].wareName));                 // "قند"
    EXPECT_FALSE(sameValue(lines0[0].wareName, lines0[1].wareName));
    EXPECT_TRUE(sameValue(lines0[0].unit, lines2[0].unit));
    EXPECT_TRUE(sameValue(lines0[0].userName, lines2[0].userName));
    EXPECT_TRUE(sameValue(read[0]->type, read[2]->type));
    EXPECT_TRUE(sameValue((*read[0]->payments)[0].method, (*read[2]->payments)[0].method));
    EXPECT_TRUE(sameValue((*read[0]->payments)[0].userName, (*read[2]->payments)[0].userName));
}

// Boxes opened while the opens share their values hold a value stored alike
// in several boxes once: a book account's copy of a bill shares its
// customer, its lines' names and its payments' operator with the bill
// itself, and a line its name with the ware.
// Opened apart, each box holds its own; either way every record reads back
// as it was put.
TEST_F(SharedFieldsTest, BoxesOpenedTogetherShareWhatTheyStoredAlike) {
    const Bill sold = bill("b1", customer("c1", "احمدی"), {"چای", "قند"});
    Ledger account;
    account.ledgerId = "l1";
    account.ledgerDate = kDate;
    account.modifiedDate = kDate;
    account.customer = customer("c1", "احمدی");
    account.bills = std::vector<Bill>{sold};
    Ware sugar;
    sugar.wareID = "w1";
    sugar.wareName = "قند";
    sugar.unit = "عدد";
    sugar.category = "خشکبار";
    sugar.cost = 1;
    sugar.sale = 2;
    sugar.quantity = 3;
    sugar.date = kDate;
    sugar.modifiedDate = kDate;
    put("ware_db", std::vector<Ware>{sugar});
    put("bill_db", std::vector<Bill>{sold});
    putLedger(account);

    for (const bool together : {true, false}) {
        const auto executor = std::make_shared<dorv::ManualExecutor>();
        {
            dorv::DorvImpl root;
            root.init(executor);
            registerRecordAdapters(root);
            std::optional<dorv::DorvImpl::SharedOpens> sharing;
            if (together) sharing.emplace(root);
            const auto ware = root.openBox<Ware>("ware_db", dir()).getAt(0);
            const auto bill = root.openBox<Bill>("bill_db", dir()).getAt(0);
            const auto ledger = root.openBox<Ledger>("credit_db", dir()).getAt(0);
            sharing.reset();
            EXPECT_EQ(ware->toJson(), sugar.toJson());
            EXPECT_EQ(bill->toJson(), sold.toJson());
            EXPECT_EQ(ledger->toJson(), account.toJson());
            const Bill& copy = ledger->bills->at(0);
            EXPECT_EQ(sameValue(bill->customer, copy.customer), together);
            EXPECT_EQ(sameValue(bill->customer, ledger->customer), together);
            EXPECT_EQ(sameValue(bill->purchases->at(1).wareName, copy.purchases->at(1).wareName), together);
            EXPECT_EQ(sameValue(ware->wareName, bill->purchases->at(1).wareName), together);
            EXPECT_EQ(sameValue(bill->payments->at(0).userName, copy.payments->at(0).userName), together);
            executor->runAll();
        }
        executor->runAll();
    }
}

// Changing a record read shared changes a copy of its own: the other records
// of the load keep their values, and the changed record is stored and read
// back as changed.
TEST_F(SharedFieldsTest, AChangedCopyChangesAloneAndIsStoredSo) {
    put("bill_db", std::vector<Bill>{bill("b1", customer("c1", "احمدی"), {"چای"}),
                                     bill("b2", customer("c1", "احمدی"), {"چای"})});
    const auto read = opened<Bill>("bill_db");
    ASSERT_EQ(read.size(), 2u);

    Bill changed = *read[1];
    changed.customer->lastName = "کریمی";
    (*changed.purchases)[0].unit = "بسته";
    (*changed.purchases)[0].wareName->append(" سبز");
    EXPECT_EQ(*read[0]->customer->lastName, "احمدی");
    EXPECT_EQ(*read[1]->customer->lastName, "احمدی");
    EXPECT_EQ(*(*read[1]->purchases)[0].unit, "عدد");
    EXPECT_EQ(*(*read[0]->purchases)[0].wareName, "چای");
    EXPECT_TRUE(sameValue(read[0]->customer, read[1]->customer));

    put("bill_db", std::vector<Bill>{changed});
    const auto again = opened<Bill>("bill_db");
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(*again[0]->customer->lastName, "احمدی");
    EXPECT_EQ(*again[1]->customer->lastName, "کریمی");
    EXPECT_EQ(*(*again[1]->purchases)[0].unit, "بسته");
    EXPECT_EQ(*(*again[1]->purchases)[0].wareName, "چای سبز");
    EXPECT_FALSE(sameValue(again[0]->customer, again[1]->customer));
}

// Wares share their unit, group and tag list; the none of a missing field
// stays none.
TEST_F(SharedFieldsTest, WaresShareUnitGroupAndTags) {
    std::vector<Ware> wares(3);
    for (std::size_t i = 0; i < wares.size(); ++i) {
        Ware& w = wares[i];
        w.wareID = "w" + std::to_string(i);
        w.wareName = "کالا " + std::to_string(i);
        w.unit = "کیلوگرم";
        w.category = i < 2 ? "خشکبار" : "لبنیات";
        if (i < 2) w.tags = std::vector<std::string>{"تازه", "ویژه"};
        w.cost = 1;
        w.sale = 2;
        w.quantity = 3;
        w.date = kDate;
        w.modifiedDate = kDate;
    }
    put("ware_db", wares);
    const auto read = opened<Ware>("ware_db");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_TRUE(sameValue(read[0]->unit, read[2]->unit));
    EXPECT_TRUE(sameValue(read[0]->category, read[1]->category));
    EXPECT_EQ(*read[2]->category, "لبنیات");
    EXPECT_TRUE(sameValue(read[0]->tags, read[1]->tags));
    EXPECT_EQ(*read[1]->tags, (std::vector<std::string>{"تازه", "ویژه"}));
    EXPECT_FALSE(read[2]->tags);
}

// Records read from a box are copied and changed on worker threads at once:
// each copy changes alone and the shared values keep their count.
TEST_F(SharedFieldsTest, CopiesOnSeveralThreadsChangeAlone) {
    put("bill_db", std::vector<Bill>{bill("b1", customer("c1", "احمدی"), {"چای"}),
                                     bill("b2", customer("c1", "احمدی"), {"چای"})});
    const auto read = opened<Bill>("bill_db");
    ASSERT_EQ(read.size(), 2u);
    std::vector<std::thread> threads;
    std::vector<int> faults(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            const std::string mine = "نام " + std::to_string(t);
            for (int i = 0; i < 2000; ++i) {
                Bill copy = *read[i % 2];
                const Bill unchanged = copy;
                copy.customer->lastName = mine;
                (*copy.purchases)[0].unit = mine;
                faults[t] += *copy.customer->lastName != mine || *unchanged.customer->lastName != "احمدی" ||
                             *(*unchanged.purchases)[0].unit != "عدد";
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(faults, std::vector<int>(4, 0));
    EXPECT_EQ(*read[0]->customer->lastName, "احمدی");
    EXPECT_TRUE(sameValue(read[0]->customer, read[1]->customer));
}

// Records read from a backup document under a reading of alike values
// share what they hold alike, as the same records read from a box do: the
// bills of one customer one customer, lines of one ware one name, wares of
// one group one group; every record still reads as it was written, and a
// book account's own bills share with it.
TEST(AlikeValuesTest, RecordsOfADocumentShareWhatTheyHoldAlike) {
    DatabaseDorv written;
    written.bills = {bill("b1", customer("c1", "احمدی"), {"چای", "قند"}),
                     bill("b2", customer("c1", "احمدی"), {"چای"}),
                     bill("b3", customer("c2", "رضایی"), {"قند"})};
    Ledger account;
    account.ledgerId = "l1";
    account.ledgerDate = kDate;
    account.modifiedDate = kDate;
    account.customer = customer("c1", "احمدی");
    account.bills = std::vector<Bill>{bill("b4", customer("c1", "احمدی"), {"چای"})};
    written.ledgers = {account, account};
    (*written.ledgers)[1].ledgerId = "l2";
    written.wares = std::vector<Ware>(3);
    for (std::size_t i = 0; i < 3; ++i) {
        Ware& w = (*written.wares)[i];
        w.wareID = "w" + std::to_string(i);
        w.wareName = "کالا " + std::to_string(i);
        w.unit = "کیلوگرم";
        w.category = i < 2 ? "خشکبار" : "لبنیات";
        w.tags = std::vector<std::string>{"تازه", i < 2 ? "ویژه" : "ارزان"};
        w.cost = 1;
        w.sale = 2;
        w.quantity = 3;
        w.date = kDate;
        w.modifiedDate = kDate;
    }
    const std::string text = written.toJson();
    // Read without one, each record holds values of its own.
    const DatabaseDorv apart = readBackupDocument(text);
    ASSERT_EQ(apart.bills->size(), 3u);
    EXPECT_FALSE(sameValue((*apart.bills)[0].customer, (*apart.bills)[1].customer));

    AlikeValues alike;
    DatabaseDorv read;
    {
        const AlikeValues::Reading sharing(alike);
        read = readBackupDocument(text);
    }
    const auto& bills = *read.bills;
    ASSERT_EQ(bills.size(), 3u);
    EXPECT_EQ(read.toJson(), apart.toJson());
    EXPECT_TRUE(sameValue(bills[0].customer, bills[1].customer));
    EXPECT_FALSE(sameValue(bills[0].customer, bills[2].customer));
    EXPECT_TRUE(sameValue((*bills[0].purchases)[0].wareName, (*bills[1].purchases)[0].wareName));
    EXPECT_TRUE(sameValue((*bills[0].purchases)[1].wareName, (*bills[2].purchases)[0].wareName));
    EXPECT_FALSE(sameValue((*bills[0].purchases)[0].wareName, (*bills[0].purchases)[1].wareName));
    EXPECT_TRUE(sameValue((*bills[0].purchases)[0].unit, (*bills[2].purchases)[0].unit));
    EXPECT_TRUE(sameValue(bills[0].type, bills[2].type));
    EXPECT_TRUE(sameValue((*bills[0].payments)[0].method, (*bills[2].payments)[0].method));
    const auto& accounts = *read.ledgers;
    EXPECT_TRUE(sameValue(accounts[0].customer, accounts[1].customer));
    EXPECT_TRUE(sameValue(accounts[0].customer, (*accounts[1].bills)[0].customer));
    const auto& wares = *read.wares;
    EXPECT_TRUE(sameValue(wares[0].unit, wares[2].unit));
    EXPECT_TRUE(sameValue(wares[0].category, wares[1].category));
    EXPECT_FALSE(sameValue(wares[0].category, wares[2].category));
    EXPECT_TRUE(sameValue(wares[0].tags, wares[1].tags));
    EXPECT_FALSE(sameValue(wares[0].tags, wares[2].tags));

    // A change to one record's copy stays its own.
    Bill changed = bills[1];
    changed.customer->lastName = "کریمی";
    EXPECT_EQ(*bills[0].customer->lastName, "احمدی");
}

// Values are shared by their JSON keys: a key is the same only for the same
// JSON value, whether it was read onto a tape or parsed into a tree.
TEST(AlikeValuesTest, JsonKeysTellValuesApartAsARecordReadsThem) {
    const auto keyOfTape = [](const std::string& text) {
        const JsonTape tape = readBackupElement(R"({"v":)" + text + "}", "test");
        std::string key;
        JsonView(tape, 0).find("v")->appendKey(key);
        return key;
    };
    const auto keyOfTree = [](const std::string& text) {
        const Json json = Json::parse(text);
        std::string key;
        JsonView(json).appendKey(key);
        return key;
    };
    const std::vector<std::string> values = {
        "null", "true", "false", "5", "-5", "5.0", "18446744073709551615", "-1", R"("5")", R"("")", "[]", "{}",
        R"(["a","b"])", R"(["ab"])", R"({"a":"b"})", R"({"b":"a"})", R"({"a":"b","c":1})",
        R"({"c":1,"a":"b"})", R"({"a":{"b":[]}})", R"({"a":{},"b":[]})", R"([null])", R"([[]])", R"(["",""])"};
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(keyOfTape(values[i]), keyOfTree(values[i])) << values[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(keyOfTape(values[i]), keyOfTape(values[j])) << values[i] << " and " << values[j];
    }
}

}  // namespace
