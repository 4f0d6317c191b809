/*
 * Makes repeatable test wares, customers and bills from one seeded random engine. Wares come
 * first, because the lines of bills are copied from a ware list the caller passes back in. Each
 * draw advances the shared engine, so adding, dropping or reordering a draw or a call changes all
 * the data drawn after it. Dates are counted from the current time, so they differ between runs
 * even with the same seed.
 */
#include "bill_data.h"

#include <unordered_set>

#include "model/iso_date.h"

namespace bench {

namespace {

// Varied Persian and Latin names, some in Arabic letter forms (ي, ك) or with
// a half-space, as a search over them meets in a real shop.
const std::vector<std::string> kFirstNames{
    "علی", "مریم", "رضا", "زهرا", "Sara", "Kamran", "حسین", "نازنین", "Omid", "فاطمه", "Mina", "محمد",
    "امیر", "نرگس", "مهدی", "ليلا", "كاوه", "پریسا", "سعید", "شیرین", "بهرام", "ژاله", "عبدالله", "هانیه",
    "Parisa", "Babak", "یگانه", "فرهاد", "گلناز", "سیدمحمد", "آرش", "Neda"};
const std::vector<std::string> kLastNames{
    "احمدی", "Karimi", "رضایی", "Hosseini", "محمدی", "Tehrani nia", "کریمی", "Moradi", "جعفری", "Rahimi",
    "عبدالهی", "موسوي", "صادقی", "طاهرخانی", "نیک‌نام", "قاسمی", "يزدانی", "شریفی", "فرهمند", "Ghorbani",
    "زارع", "بهشتی", "خسروی", "میرزایی", "كاظمی", "Sadeghi", "حق‌شناس", "امیری", "نوروزی", "اصفهانی"};
const std::vector<std::string> kWords{"مداد", "دفتر", "کاغذ", "Pen", "Ink", "خودکار", "پاک‌کن", "Folder", "چسب", "Cable"};

// One day in microseconds, the unit of DateTime's micros: 86,400 seconds times 1,000,000.
constexpr int64_t kDay = 86'400'000'000;

}  // namespace

std::vector<std::shared_ptr<const model::Ware>> BillData::wares(std::size_t count) {
    std::vector<std::shared_ptr<const model::Ware>> out;
    out.reserve(count);
    const int64_t now = model::now().micros;
    for (std::size_t i = 0; i < count; ++i) {
        model::Ware w;
        // The index at the end keeps names distinct although the vocabulary has only ten words.
        w.wareName = kWords[pick(kWords.size())] + " " + std::to_string(i);
        if (pick(3) == 0) w.serial = "SN" + std::to_string(i);
        w.unit = "piece", w.category = kWords[i % kWords.size()];
        // Cost and sale are drawn independently, cost from 1,000 to 100,999 and sale from 2,000 to
        // 101,999, so neither bounds the other.
        w.cost = int64_t(1000 + pick(100'000)), w.sale = int64_t(2000 + pick(100'000));
        w.quantity = int64_t(pick(500));
        w.date = model::DateTime{now - int64_t(pick(1000)) * kDay, false};
        w.wareID = "ware-" + std::to_string(i);
        out.push_back(std::make_shared<const model::Ware>(std::move(w)));
    }
    return out;
}

model::Purchase BillData::lineOf(const model::Ware& ware) {
    model::Purchase p;
    p.wareName = ware.wareName, p.serial = ware.serial, p.unit = ware.unit;
    p.sale = ware.sale, p.quantity = int64_t(1 + pick(9)), p.tax = 9;
    p.purchaseId = "line-" + std::to_string(random_());
    return p;
}

model::User BillData::customer() {
    model::User u;
    u.name = kFirstNames[pick(kFirstNames.size())];
    if (pick(10) != 0) u.lastName = kLastNames[pick(kLastNames.size())];
    // The id is drawn apart from the name, so bills that share a customer id can carry different
    // names.
    u.userType = "customer", u.userId = "customer-" + std::to_string(pick(20'000));
    u.createDate = model::now();
    return u;
}

std::vector<std::shared_ptr<const model::Bill>> BillData::bills(
    std::size_t count, const std::vector<std::shared_ptr<const model::Ware>>& wares, std::size_t fewest,
    std::size_t most) {
    std::vector<std::shared_ptr<const model::Bill>> out;
    out.reserve(count);
    const int64_t now = model::now().micros;
    for (std::size_t i = 0; i < count; ++i) {
        model::Bill b;
        b.customer = customer();
        b.type = pick(4) == 0 ? "cost" : "sale";
        // With 1 and 5, pick(5) gives 0 to 4, hence 1 to 5 lines. `fewest` must not exceed `most`,
        // and `wares` must not be empty. Wares may repeat within a bill.
        for (std::size_t n = fewest + pick(most - fewest + 1); n > 0; --n) b.purchases->push_back(lineOf(*wares[pick(wares.size())]));
        b.billId = "bill-" + std::to_string(i);
        if (pick(100) != 0) b.billNumber = int64_t(i + 1);
        b.billDate = model::DateTime{now - int64_t(pick(2000)) * kDay, false};
        b.modifiedDate = pick(20) == 0 ? std::nullopt : std::optional(model::DateTime{b.billDate->micros + kDay, false});
        if (pick(2) == 0) b.dueDate = model::DateTime{b.billDate->micros + int64_t(pick(90)) * kDay, false};
        out.push_back(std::make_shared<const model::Bill>(std::move(b)));
    }
    return out;
}

model::Bill BillData::newBill(const std::string& id, std::size_t lines,
                              const std::vector<std::shared_ptr<const model::Ware>>& wares) {
    model::Bill b;
    b.customer = customer();
    b.type = "sale";
    b.billId = id;
    b.billDate = model::now();
    std::unordered_set<std::size_t> used;
    // A ware already used is drawn again, so `lines` must not exceed the number of wares: the loop
    // ends only when enough distinct ones were found.
    while (b.purchases->size() < lines) {
        const std::size_t i = pick(wares.size());
        if (used.insert(i).second) b.purchases->push_back(lineOf(*wares[i]));
    }
    return b;
}

}  // namespace bench
