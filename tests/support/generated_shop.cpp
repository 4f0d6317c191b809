/*
 * Builds a shop's records from their index alone, without random numbers or the clock. Small
 * builders each make one record from `i`, using remainders to spread values, optional fields and
 * variants, and generateShop fills the lists with them. Bills come before ledgers, since a ledger
 * copies bills out of the filled list. When the lists are complete, their records are passed
 * through their JSON form. The customer and bill counts serve as divisors, so they must not be 0
 * when bills or ledgers are made; scaled() keeps them at 1 or more.
 */
#include "generated_shop.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/record_adapters.h"

namespace generated_shop {

namespace {

using namespace model;

constexpr int64_t kStart = 1710930909120000;  // 2024-03-20, in microseconds
constexpr int64_t kDay = 86400000000LL;

// The id of the `i`th record of a kind, a time-based UUID as the
// application makes them, the kind in its second group.
std::string id(char kind, std::size_t i) {
    char text[48];
    // id('b', 255) gives "000000ff-0062-11ef-8a1b-0242ac120002". The index is padded to eight hex
    // digits but not cut, and the buffer still holds the text if it takes sixteen.
    std::snprintf(text, sizeof text, "%08zx-%04x-11ef-8a1b-0242ac120002", i, static_cast<unsigned>(kind));
    return text;
}

// Days run backwards from kStart and repeat after 900: day(1) is 2024-03-19, and day(900) is
// 2024-03-20 again.
DateTime day(std::size_t i) { return DateTime{kStart - static_cast<int64_t>(i % 900) * kDay, false}; }

User person(std::size_t i, const std::string& pictures) {
    User u;
    u.name = "مشتری " + std::to_string(i);
    u.lastName = "محمدی";
    // Eleven digits as long as `i` stays below 9,000,000.
    u.phone = "0912" + std::to_string(1000000 + i);
    u.userType = "customer";
    u.createDate = day(i);
    u.modifiedDate = day(i);
    u.userId = id('u', i);
    u.image = pictures + "/" + *u.userId + "-0.jpg";
    return u;
}

Purchase line(std::size_t i, std::size_t n) {
    Purchase p;
    // Spells the name as ware() does: line(2, 3) names number 17, the name of ware(17). With
    // 100,000 wares, every number this can give belongs to a ware in the shop.
    p.wareName = "کالای شماره " + std::to_string((i * 7 + n) % 100000);
    p.unit = "piece";
    p.sale = Number(int64_t(10000 + (i * 31 + n) % 90000));
    p.cost = 8000.0 + static_cast<double>((i + n) % 5000);
    // Odd lines hold a fraction and even ones a whole number, so both forms of Number occur in
    // each bill.
    p.quantity = n % 2 ? Number(1.5) : Number(int64_t(3));
    // The fifth line, which the shorter bills have too.
    p.isCost = n == 4;
    p.tax = n == 0 ? Number(int64_t(9)) : Number();
    p.discount = n == 1 ? std::optional<double>(5.0) : std::nullopt;
    p.userName = "admin";
    // Eight numbers are set aside for each `i`, so the lines of neighbouring records do not share
    // ids: line(1, 5) is number 13 and line(2, 0) is 16. A record with more than eight lines would
    // need a larger factor.
    p.purchaseId = id('s', i * 8 + n);
    return p;
}

Payment payment(std::size_t i, std::size_t n) {
    Payment p;
    p.amount = Number(int64_t(20000 + (i * 13 + n) % 50000));
    p.method = n ? "cash" : "card";
    // One payment in twenty a cheque, with its owner, serial and the day it is due.
    if (n == 0 && i % 10 == 0) {
        p.method = "cheque";
        // Only multiples of ten get here, so the remainder takes thirty values and the cheques
        // share thirty owners.
        p.ownerName = "صاحب چک " + std::to_string(i % 300);
        p.chequeSerial = std::to_string(1000000 + i);
        p.chequeDate = day(i + 30);
    }
    // Two numbers for each `i`, so `n` must stay 0 or 1 for the ids to be unique.
    p.paymentId = id('p', i * 2 + n);
    p.deliveryDate = day(i);
    p.createDate = day(i);
    p.userName = "admin";
    return p;
}

Bill bill(std::size_t i, std::size_t customers, const std::string& pictures) {
    Bill b;
    b.billId = id('b', i);
    b.billNumber = static_cast<int64_t>(i + 1);
    b.billDate = day(i);
    b.modifiedDate = day(i);
    b.deliveryDate = day(i);
    b.type = i % 5 ? "sale" : "cost";
    b.isChecked = i % 3 == 0;
    // The same record that generateShop puts in the customer list at that index, id included.
    b.customer = person(i % customers, pictures);
    // Five or six lines, 5.6 on average.
    std::vector<Purchase> lines;
    // Remainders 0, 1 and 2 give six lines, 3 and 4 give five: (3 * 6 + 2 * 5) / 5 = 5.6.
    for (std::size_t n = 0; n < (i % 5 < 3 ? 6u : 5u); ++n) lines.push_back(line(i, n));
    b.purchases = std::move(lines);
    b.payments = std::vector{payment(i, 0), payment(i, 1)};
    return b;
}

Ware ware(std::size_t i, const std::string& pictures) {
    Ware w;
    w.wareName = "کالای شماره " + std::to_string(i);
    w.unit = i % 4 ? "piece" : "kilogram";
    w.category = "گروه " + std::to_string(i % 40);
    w.description = i % 3 ? std::optional<std::string>("توضیح کوتاه کالا") : std::nullopt;
    w.cost = Number(int64_t(8000 + i % 5000));
    w.sale = Number(int64_t(10000 + i % 90000));
    w.sale2 = 11000.5;
    w.quantity = Number(int64_t(i % 300));
    w.date = day(i);
    w.modifiedDate = day(i + 1);
    w.wareID = id('w', i);
    w.serial = std::to_string(6260000000000 + i);
    w.imagePath = pictures + "/" + *w.wareID + "-0.jpg";
    w.saleIndex = 0;
    w.tags = std::vector<std::string>{"تگ " + std::to_string(i % 12)};
    return w;
}

}  // namespace

ShopSize ShopSize::scaled(double factor) const {
    // Rounds down, but never below 1: 2,000 ledgers scaled by 0.0001 come to 0.2, which becomes 1.
    const auto times = [factor](std::size_t n) { return std::max<std::size_t>(1, static_cast<std::size_t>(n * factor)); };
    return {times(wares), times(bills), times(ledgers), times(customers)};
}

// A shop's records as they stand once they have been through their JSON form,
// as every record of a restored shop has: the form fills some fields in.
template <class T>
void throughJson(std::vector<T>& records) {
    for (T& r : records) r = T::fromMap(r.toMap());
}

DatabaseDorv generateShop(const ShopSize& size, const std::string& wareFolder, const std::string& customerFolder) {
    DatabaseDorv d;
    for (std::size_t i = 0; i < size.wares; ++i) d.wares->push_back(ware(i, wareFolder));
    for (std::size_t i = 0; i < size.bills; ++i) d.bills->push_back(bill(i, size.customers, customerFolder));
    for (std::size_t i = 0; i < size.customers; ++i) d.customers->push_back(person(i, customerFolder));
    for (std::size_t i = 0; i < size.ledgers; ++i) {
        Ledger l;
        l.ledgerId = id('l', i);
        l.ledgerDate = day(i);
        l.modifiedDate = day(i);
        l.type = i % 2 ? "customer" : "supplier";
        l.customer = person(i % size.customers, customerFolder);
        std::vector<Purchase> lines;
        for (std::size_t n = 0; n < 5; ++n) lines.push_back(line(i, n));
        l.purchases = std::move(lines);
        // Payments are numbered on from those of the bills, and the expenses below from those of
        // the ledgers, so that no payment id repeats. At the default size bills use 0 to 99,999,
        // ledgers 100,000 to 101,999 and expenses 102,000 to 103,999.
        l.payments = std::vector{payment(i + size.bills, 0), payment(i + size.bills, 1)};
        // Ledger 0 takes bills 0 to 4, ledger 1 takes 5 to 9, and so on, starting over when the
        // bills run out. With fewer than five bills a ledger holds some of them twice.
        for (std::size_t k = 0; k < 5; ++k) l.bills->push_back((*d.bills)[(i * 5 + k) % size.bills]);
        d.ledgers->push_back(std::move(l));
    }
    // ShopSize has no count for notes or expenses; both follow the number of ledgers.
    for (std::size_t i = 0; i < size.ledgers; ++i) {
        NoteDorv n;
        n.title = "یادداشت " + std::to_string(i);
        n.subTitle = "پیگیری سفارش";
        n.deadline = day(i);
        n.registrationDate = day(i);
        n.noteId = id('n', i);
        d.notes->push_back(std::move(n));
    }
    d.expenses = std::vector<Payment>{};
    for (std::size_t i = 0; i < size.ledgers; ++i) {
        Payment e = payment(i + size.bills + size.ledgers, 0);
        e.type = "cost";
        d.expenses->push_back(std::move(e));
    }
    throughJson(*d.wares);
    throughJson(*d.bills);
    throughJson(*d.customers);
    throughJson(*d.ledgers);
    throughJson(*d.notes);
    throughJson(*d.expenses);
    return d;
}

}  // namespace generated_shop
