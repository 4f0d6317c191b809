/*
 * Makes fixed sample records and puts them together into one backup document, which write() can
 * store as JSON. Dates are counted in whole days from one base moment, so a test picks a record's
 * age with a small number. Bills and ledgers carry customers whose ids also stand in the
 * document's customer list.
 */
#pragma once

#include <QFile>
#include <QString>
#include <string>

#include "model/database_dorv.h"

// A small shop's backup for the selective restore's tests and pictures: a
// few records of every kind, dated a day apart.
namespace restore_sample {

// In microseconds: 86,400 seconds times 1,000,000.
inline constexpr int64_t kDay = 86'400'000'000;
inline constexpr int64_t kBase = 1'710'930'909'120'000;  // a morning in March 2024

// day(2) is kBase plus 172,800,000,000, two days after the base; a negative n gives an earlier
// date.
inline model::DateTime day(int n) { return model::DateTime{kBase + n * kDay, false}; }

// The creation date stays at day(0), so only the modified date tells wares apart in age. The cost
// is an integer half of the sale price: 15000 gives 7500.
inline model::Ware ware(const std::string& id, const std::string& name, int sale, int modified) {
    model::Ware w;
    w.wareID = id;
    w.wareName = name;
    w.unit = "عدد";
    w.category = "نوشیدنی";
    w.sale = sale;
    w.cost = sale / 2;
    w.quantity = 3;
    w.saleIndex = 0;
    w.date = day(0);
    w.modifiedDate = day(modified);
    return w;
}

// Starts from the default user, so fields not set here keep that user's values.
inline model::User customer(const std::string& id, const std::string& name, const std::string& lastName, int modified) {
    model::User u = model::User::getDefaultUser();
    u.userId = id;
    u.name = name;
    u.lastName = lastName;
    u.phoneNumbers = std::vector<std::string>{"09120000000"};
    u.modifiedDate = day(modified);
    u.createDate = day(0);
    u.preDiscount = 0.0;
    return u;
}

// The one day number sets both the bill's date and its modified date.
inline model::Bill bill(const std::string& id, int64_t number, int modified) {
    model::Bill b;
    b.billId = id;
    b.customer = customer("c-ali", "علی", "رضایی", 4);
    b.billNumber = number;
    b.discount = 0;
    b.billDate = day(modified);
    b.modifiedDate = day(modified);
    return b;
}

inline model::Ledger ledger(const std::string& id, int modified) {
    model::Ledger l;
    l.ledgerId = id;
    l.customer = customer("c-sara", "سارا", "کریمی", 4);
    l.ledgerDate = day(0);
    l.modifiedDate = day(modified);
    return l;
}

// Takes no day: the delivery date is fixed at day(2).
inline model::Payment expense(const std::string& id, const std::string& description, int amount) {
    model::Payment p;
    p.paymentId = id;
    p.description = description;
    p.amount = amount;
    p.deliveryDate = day(2);
    return p;
}

inline model::DatabaseDorv document() {
    model::DatabaseDorv d;
    d.wares = std::vector{ware("w-tea", "چای سبز", 120000, 5), ware("w-rice", "برنج هاشمی", 950000, 5),
                          ware("w-salt", "نمک", 15000, 1), ware("w-oil", "روغن مایع", 410000, 3)};
    d.customers = std::vector{customer("c-ali", "علی", "رضایی", 4), customer("c-sara", "سارا", "کریمی", 4)};
    d.bills = std::vector{bill("b-1", 101, 4), bill("b-2", 102, 5)};
    d.ledgers = std::vector{ledger("l-1", 4)};
    d.expenses = std::vector{expense("e-rent", "اجاره مغازه", 30000000)};
    model::NoteDorv note;
    note.noteId = "n-1";
    note.title = "سفارش";
    note.subTitle = "چای";
    note.deadline = day(6);
    note.registrationDate = day(1);
    d.notes = std::vector{note};
    return d;
}

// A plain document backup, as the restore reads it.
inline bool write(const QString& path, const model::DatabaseDorv& document) {
    // WriteOnly empties a file already at the path. A short write gives false, and the file is
    // closed when it goes out of scope.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string json = document.toJson();
    return file.write(json.data(), qint64(json.size())) == qint64(json.size());
}

}  // namespace restore_sample
