/*
 * Builds the bills, book accounts, notes, wares and payments that the reminder tests work on.
 * Moments come from at() and pass through date() into the form the records store; an absent
 * optional leaves the date unset. Finished records go through share(), which gives the shared
 * const pointers the lists hold, and changeOne() alters such a list step by step, with the random
 * generator and the id counter kept by the caller.
 */
#pragma once

#include <QDateTime>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/time/record_date.h"
#include "model/bill.h"
#include "model/ledger.h"
#include "model/note_dorv.h"
#include "model/ware.h"

// Small records for the reminder tests, dated on one local day.
namespace reminders {

// The month is fixed at March 2024, in local time, and the seconds at zero.
inline QDateTime at(int day, int hour, int minute = 0, int ms = 0) {
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute, 0, ms));
}
inline model::DateTime date(const QDateTime& moment) { return common::toRecordDate(moment); }

inline model::User person(const std::string& name) {
    model::User user;
    user.name = name;
    user.lastName = "رضایی";
    user.userType = "customer";
    user.userId = "c-" + name;
    user.createDate = date(at(1, 9));
    return user;
}

inline model::Payment aCheque(const std::string& id, std::optional<QDateTime> chequeDate, double amount = 1000) {
    model::Payment payment;
    payment.method = "cheque";
    payment.paymentId = id;
    payment.amount = amount;
    payment.ownerName = "حسن";
    payment.deliveryDate = date(at(1, 9));
    if (chequeDate) payment.chequeDate = date(*chequeDate);
    return payment;
}

// Keeps a cheque date on the 20th, so a list of that day can leave this payment out only because
// of its method.
inline model::Payment cash(const std::string& id) {
    model::Payment payment = aCheque(id, at(20, 10));
    payment.method = "cash";
    return payment;
}

inline model::Bill bill(const std::string& id, std::optional<QDateTime> due, std::vector<model::Payment> payments = {}) {
    model::Bill bill;
    bill.billId = id;
    bill.customer = person("علی");
    bill.billDate = date(at(1, 9));
    bill.billNumber = 7;
    if (due) bill.dueDate = date(*due);
    bill.payments = std::move(payments);
    return bill;
}

inline model::Ledger ledger(const std::string& id, std::optional<QDateTime> due, std::vector<model::Payment> payments = {},
                            std::vector<model::Bill> bills = {}) {
    model::Ledger ledger;
    ledger.ledgerId = id;
    ledger.customer = person("مینا");
    ledger.ledgerDate = date(at(1, 9));
    if (due) ledger.dueDate = date(*due);
    ledger.payments = std::move(payments);
    ledger.bills = std::move(bills);
    return ledger;
}

inline model::NoteDorv aNote(const std::string& id, std::optional<QDateTime> deadline) {
    model::NoteDorv made;
    made.noteId = id;
    made.title = "تماس با " + id;
    made.subTitle = "";
    if (deadline) made.deadline = date(*deadline);
    made.registrationDate = date(at(1, 9));
    return made;
}

inline model::Ware ware(const std::string& name, std::optional<double> quantity, std::optional<double> warning) {
    model::Ware ware;
    ware.wareID = name;
    ware.wareName = name;
    ware.unit = "piece";
    ware.category = "چای";
    ware.cost = int64_t{100};
    ware.sale = int64_t{150};
    ware.date = date(at(1, 9));
    // The quantity is cleared explicitly, so an absent one stays absent whatever a new ware starts
    // with.
    if (quantity) ware.quantity = *quantity;
    else ware.quantity.reset();
    ware.warningQuantity = warning;
    return ware;
}

template <class T>
std::shared_ptr<const T> share(T record) {
    // Each call makes a new object, so two records with equal contents still differ by address,
    // which some tests compare.
    return std::make_shared<const T>(std::move(record));
}

// Changes a list of records as the saves of a shop would, one change a call,
// chosen by `random`: one record stored anew, a new one put at some place, one
// removed, two neighbours changing places, or one listed twice. `make(n)`
// makes the record of the n-th id; ids count on from `next`.
template <class T, class Make>
void changeOne(std::vector<std::shared_ptr<const T>>& records, std::mt19937& random, int& next, Make make) {
    // Both ends are included: place(size()) may point past the last record, which is right for
    // inserting but not for indexing.
    const auto place = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size)(random); };
    const int change = std::uniform_int_distribution<int>(0, 4)(random);
    // With fewer than two records there is no neighbour to work with, and size() - 2 below would
    // wrap around, so the list grows instead.
    if (records.size() < 2 || change == 1) {
        records.insert(records.begin() + std::ptrdiff_t(place(records.size())), share(make(next++)));
        return;
    }
    // Stops one short of the last record so that at + 1 exists: with 5 records it is 0 to 3.
    const std::size_t at = place(records.size() - 2);
    switch (change) {
        // The new record gets another id: place 2 with next at 10 gives number 24.
        case 0: records[at] = share(make(int(at) * 7 + next++)); break;
        case 2: records.erase(records.begin() + std::ptrdiff_t(at)); break;
        case 3: std::swap(records[at], records[at + 1]); break;
        // Inserts the same pointer again, not a copy of the record: [A, B, C] at place 0 becomes
        // [B, A, B, C].
        default: records.insert(records.begin() + std::ptrdiff_t(at), records[at + 1]); break;
    }
}

}  // namespace reminders
