/*
 * Builds small model records for the settings tests and screenshots. Each builder fills a local
 * record and passes it to one shared helper, which returns it as a shared pointer to const, the
 * form the callers put into a box. Dates and ids that a test compares come in as arguments, and
 * the remaining dates are the current time.
 */
#pragma once

#include <memory>
#include <string>

#include "model/bill.h"
#include "model/bug.h"
#include "model/ledger.h"
#include "model/note_dorv.h"
#include "model/payment.h"
#include "model/user.h"
#include "model/ware.h"

// The smallest records each box takes, dated where the data management page
// looks at their dates.
namespace shop_records {

// Takes the record by value, so the builders' locals are copied in and that copy is moved into the
// shared object.
template <class T>
std::shared_ptr<const T> stored(T record) {
    return std::make_shared<const T>(std::move(record));
}

inline std::shared_ptr<const model::Ware> ware(const model::DateTime& created) {
    model::Ware w;
    w.wareName = "چای";
    w.unit = "piece";
    w.category = "گروه";
    w.cost = 10;
    w.sale = 12;
    w.quantity = 1;
    w.date = created;
    return stored(w);
}

inline std::shared_ptr<const model::Bill> bill(const model::DateTime& dated) {
    model::Bill b;
    b.customer = model::User::getDefaultUser();
    b.billDate = dated;
    return stored(b);
}

inline std::shared_ptr<const model::Ledger> ledger(const model::DateTime& opened, const std::string& id) {
    model::Ledger l;
    l.ledgerDate = opened;
    l.ledgerId = id;
    return stored(l);
}

inline std::shared_ptr<const model::NoteDorv> note(const std::string& id) {
    model::NoteDorv n;
    n.title = "یادداشت";
    n.subTitle = "";
    n.deadline = model::now();
    n.registrationDate = model::now();
    n.noteId = id;
    return stored(n);
}

// Carries no id of its own, so the caller's box key is what tells it apart.
inline std::shared_ptr<const model::Payment> expense() {
    model::Payment p;
    p.amount = 1000;
    p.deliveryDate = model::now();
    return stored(p);
}

inline std::shared_ptr<const model::User> customer(const std::string& id) {
    model::User u = model::User::getDefaultUser();
    u.userId = id;
    return stored(u);
}

// Leaves the error text unset. A caller that needs one copies the record first, since the result
// is const.
inline std::shared_ptr<const model::Bug> bug(const std::string& id, const model::DateTime& at,
                                             const std::string& title = "") {
    model::Bug b;
    b.title = title;
    b.bugDate = at;
    b.bugId = id;
    return stored(b);
}

}  // namespace shop_records
