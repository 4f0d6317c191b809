#include "large_shop.h"

#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>

#include "dorv/dorv_impl.h"
#include "model/bill.h"
#include "model/record_adapters.h"
#include "model/ware.h"

namespace bench {

namespace {

constexpr int kRounds = 3;
constexpr int kLinesPerBill = 6;
const model::DateTime kDate{1710930909120000, false};

// A ware as the ware screen saves one.
std::shared_ptr<const model::Ware> makeWare(std::size_t i) {
    auto w = std::make_shared<model::Ware>();
    w->wareName = "کالای شماره " + std::to_string(i);
    w->unit = "عدد";
    w->category = "گروه " + std::to_string(i % 40);
    w->description = "توضیح کوتاه برای کالای " + std::to_string(i);
    w->cost = static_cast<int64_t>(1000 + i % 9000);
    w->sale = static_cast<int64_t>(1500 + i % 9000);
    w->quantity = static_cast<int64_t>(i % 300);
    w->date = kDate;
    w->modifiedDate = kDate;
    w->wareID = "ware-" + std::to_string(i);
    w->serial = std::to_string(6260000000000 + i);
    w->tags = std::vector<std::string>{"برچسب", "tag" + std::to_string(i % 17)};
    return w;
}

model::User customer(std::size_t i) {
    model::User u;
    u.name = "مشتری";
    u.lastName = "شماره " + std::to_string(i % 20000);
    u.userType = "customer";
    u.phone = "0912" + std::to_string(1000000 + i % 20000);
    u.createDate = kDate;
    u.modifiedDate = kDate;
    u.userId = "customer-" + std::to_string(i % 20000);
    return u;
}

// A sale bill of a few lines and two payments, about 1.7 KB stored.
std::shared_ptr<const model::Bill> makeBill(std::size_t i) {
    auto b = std::make_shared<model::Bill>();
    b->customer = customer(i);
    b->billDate = kDate;
    b->billId = "bill-" + std::to_string(i);
    b->billNumber = static_cast<int64_t>(i);
    b->type = "sale";
    b->description = "فاکتور فروش";
    b->modifiedDate = kDate;
    b->deliveryDate = kDate;
    std::vector<model::Purchase> lines;
    for (int l = 0; l < kLinesPerBill; ++l) {
        model::Purchase p;
        p.wareName = "کالای شماره " + std::to_string((i * 7 + l) % 100000);
        p.unit = "عدد";
        p.sale = static_cast<int64_t>(1500 + l * 100);
        p.quantity = static_cast<int64_t>(1 + l);
        p.cost = 1000.0 + l;
        p.purchaseId = "line-" + std::to_string(i) + "-" + std::to_string(l);
        p.modifiedDate = kDate;
        p.createDate = kDate;
        p.userName = "admin";
        lines.push_back(std::move(p));
    }
    b->purchases = std::move(lines);
    std::vector<model::Payment> payments(2);
    for (std::size_t p = 0; p < payments.size(); ++p) {
        payments[p].method = p == 0 ? "cash" : "card";
        payments[p].amount = static_cast<int64_t>(5000 + p);
        payments[p].paymentId = "pay-" + std::to_string(i) + "-" + std::to_string(p);
        payments[p].deliveryDate = kDate;
    }
    b->payments = std::move(payments);
    return b;
}

std::unique_ptr<dorv::DorvImpl> makeRoot(const std::shared_ptr<dorv::ManualExecutor>& executor) {
    auto root = std::make_unique<dorv::DorvImpl>();
    root->init(executor);
    model::registerRecordAdapters(*root);
    return root;
}

// Resident and peak resident memory of this process, in bytes.
int64_t statusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size())) * 1024;
    return -1;
}

// Makes the peak start again from the memory in use now (Linux 4.0 on).
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace

LargeShopResult runLargeShop(const std::string& dir, const Scale& scale) {
    LargeShopResult result;
    result.recordSizes = {{"Ware", sizeof(model::Ware)},         {"Bill", sizeof(model::Bill)},
                          {"Purchase", sizeof(model::Purchase)}, {"Payment", sizeof(model::Payment)},
                          {"User", sizeof(model::User)}};
    const auto executor = std::make_shared<dorv::ManualExecutor>();
    {
        auto root = makeRoot(executor);
        auto wares = root->openBox<model::Ware>("ware_db", dir);
        auto bills = root->openBox<model::Bill>("bill_db", dir);
        for (std::size_t i = 0; i < scale.records; ++i) {
            wares.put("ware-" + std::to_string(i), makeWare(i));
            bills.put("bill-" + std::to_string(i), makeBill(i));
            if (i % 1000 == 999) executor->runAll();
        }
        executor->runAll();
        result.bytesOnDisk = static_cast<int64_t>(std::filesystem::file_size(wares.impl().backend().path()) +
                                                  std::filesystem::file_size(bills.impl().backend().path()));
    }
    executor->runAll();

    result.seconds = std::numeric_limits<double>::infinity();
    for (int round = 0; round < kRounds; ++round) {
        malloc_trim(0);
        resetPeak();
        const int64_t before = statusBytes("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        auto root = makeRoot(executor);
        auto wares = root->openBox<model::Ware>("ware_db", dir);
        auto bills = root->openBox<model::Bill>("bill_db", dir);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const int64_t peak = statusBytes("VmHWM");
        result.seconds = std::min(result.seconds, seconds);
        result.peakBytes = std::max(result.peakBytes, static_cast<double>(peak - before));
        result.wares = wares.length();
        result.bills = bills.length();
        if (result.wares != scale.records || result.bills != scale.records)
            throw std::runtime_error("benchmark check failed: the large shop opened with records missing");
    }
    return result;
}

}  // namespace bench
