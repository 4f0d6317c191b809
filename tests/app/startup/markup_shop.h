/*
 * Fills the walk shop's boxes with linked records whose free texts come from one markup string,
 * while ids, kinds and payment methods stay plain so that the records keep their roles. The
 * constructor writes the picture, then stores operators, ware, customer, bills, ledgers and the
 * rest, with small builders supplying the nested parts. Later records embed earlier ones, so the
 * order matters: sellers and customer come before bills, and the first bill before the ledgers.
 * The shop record is kept aside last, and signing in publishes a copy of it with the first seller
 * active, which a walk can repeat after a sign-out.
 */
#pragma once

#include <QImage>
#include <QTemporaryDir>

#include "route_walk.h"
#include "support/shared_store.h"

// A walk shop whose every text a person, a backup, a ware list or a server
// could have written holds markup: a bold word and a picture whose file the
// test watches (`canary`). Shown as written, the markup is only characters;
// read as HTML, the word turns bold and the picture's file is opened.
namespace markup_walk {

class MarkupShop : public route_walk::WalkShop {
    // Must stay declared above canary and markup: members are initialised in declaration order,
    // and the path is built from this folder, then the markup from the path. The folder and its
    // picture are removed with the shop.
    QTemporaryDir canaryFolder_;

public:
    // The path is fixed here, but the picture exists only once the constructor body has saved it.
    const QString canary = canaryFolder_.filePath(QStringLiteral("canary.png"));
    // Every text field holds this, or it and a number where two records
    // must differ (two operators, two user types).
    const QString markup = QStringLiteral("<b>x</b><img src=\"%1\">").arg(canary);

    MarkupShop() {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // Saved before a test can set its watch, because inotify needs an existing file and this
        // write should not count as an opening.
        picture.save(canary);

        // The numbers give the sellers distinct user names and types, ending in 1 and 2.
        const model::User sellerA = anOperator("op-a", 1);
        const model::User sellerB = anOperator("op-b", 2);
        s.fixture.userBox.put("op-a", std::make_shared<const model::User>(sellerA));
        s.fixture.userBox.put("op-b", std::make_shared<const model::User>(sellerB));

        // Stored records are const and shared, so a copy is changed and put back under the same
        // key. The fixture must already hold w1, as the pointer is dereferenced directly.
        model::Ware ware = *s.fixture.wareBox.get("w1");
        ware.wareName = text();
        ware.unit = text();
        ware.category = text();
        ware.description = text();
        ware.serial = text();
        ware.tags = std::vector<std::string>{text(), text(2)};
        s.fixture.wareBox.put("w1", std::make_shared<const model::Ware>(ware));
        // Read again from the box so that the list holds the marked-up ware and not the record it
        // replaced.
        wares_ = {s.fixture.wareBox.get("w1")};

        const model::User customer = person("c1", "customer");
        s.fixture.customerBox.put("c1", std::make_shared<const model::User>(customer));

        // Two operators' sales, so that the pie has a slice for each, and a purchase.
        bill_ = bill("b1", "sale", customer, sellerA, 1);
        s.fixture.billBox.put("b1", std::make_shared<const model::Bill>(bill_));
        s.fixture.billBox.put("b2", std::make_shared<const model::Bill>(bill("b2", "sale", customer, sellerB, 2)));
        s.fixture.billBox.put("b3", std::make_shared<const model::Bill>(bill("b3", "cost", customer, sellerA, 3)));

        // Gives one ledger per kind, l-customer and l-supplier, both for the same customer and
        // both embedding bill_, which must be set by now.
        for (const char* type : {"customer", "supplier"}) {
            model::Ledger ledger;
            ledger.ledgerId = std::string("l-") + type;
            ledger.type = type;
            ledger.customer = customer;
            ledger.title = text();
            ledger.description = text();
            ledger.ledgerDate = model::now();
            ledger.dueDate = model::now();
            ledger.purchases = std::vector<model::Purchase>{line(sellerA)};
            ledger.cheques = std::vector<model::Cheque>{cheque()};
            ledger.payments = std::vector<model::Payment>{payment("cash"), payment("cheque")};
            ledger.bills = std::vector<model::Bill>{bill_};
            ledger.user = sellerA;
            s.fixture.ledgerBox.put(*ledger.ledgerId, std::make_shared<const model::Ledger>(ledger));
        }

        model::NoteDorv note;
        note.noteId = "n1";
        note.title = text();
        note.subTitle = text();
        note.deadline = model::now();
        note.registrationDate = model::now();
        s.fixture.noteBox.put("n1", std::make_shared<const model::NoteDorv>(note));

        for (const char* type : {"cost", "sale"}) {
            model::Payment entry = payment("cash");
            entry.type = type;
            // Replaces the id that payment() derives from the method; otherwise both entries would
            // share the key p-cash. The keys become e-cost and e-sale.
            entry.paymentId = std::string("e-") + type;
            s.fixture.expenseBox.put(*entry.paymentId, std::make_shared<const model::Payment>(entry));
        }

        model::Notice notice;
        notice.noticeId = "notice-1";
        notice.title = text();
        notice.content = text();
        notice.linkTitle = text();
        // The plain start keeps it looking like a web link while the rest carries the markup.
        notice.link = "https://example.com/" + text();
        s.fixture.noticeBox.put("notice-1", std::make_shared<const model::Notice>(notice));

        model::Bug bug;
        bug.bugId = "bug-1";
        bug.bugDate = model::now();
        bug.title = text();
        bug.errorText = text();
        bug.directory = text();
        bug.stacktrace = text();
        bug.device = text();
        bug.appVersion = text();
        s.fixture.bugBox.put("bug-1", std::make_shared<const model::Bug>(bug));

        model::Shop shop;
        shop.shopName = text();
        shop.address = text();
        shop.phoneNumber = text();
        shop.phoneNumber2 = text();
        shop.description = text();
        shop.shopCode = text();
        shop.saleLabel1 = text(1);
        shop.saleLabel2 = text(2);
        shop.saleLabel3 = text(3);
        shop.printerIp = text();
        shop.descriptions = std::vector<dorv::Map>{
            dorv::Map{{"id", dorv::Value("d1")}, {"value", dorv::Value(text())}, {"isPrivate", dorv::Value(int64_t{0})}}};
        // The string entries carry markup; the default flag stays a boolean.
        shop.printer = dorv::Map{{"name", dorv::Value(text())},     {"model", dorv::Value(text())},
                                 {"location", dorv::Value(text())}, {"comment", dorv::Value(text())},
                                 {"url", dorv::Value(text())},      {"default", dorv::Value(true)}};
        // Each seller's type denies nothing, so every route opens.
        shop.userTypes = std::vector<dorv::Map>{userType(1), userType(2)};
        // Kept without an active user, as the template for each sign-in; it has to be set before
        // signIn() runs.
        shop_ = shop;
        signIn();
    }

    // The first seller signed in again, as the shop was made.
    void signIn() {
        // Works on a copy, so shop_ stays unchanged and a repeated call starts from the same
        // state. The seller is read from the box, which must still hold op-a.
        model::Shop shop = shop_;
        shop.activeUser = *s.fixture.userBox.get("op-a");
        shared_store::putShop(shop);
        // The fixture's users are given the same shop as the store, since the walk looks there for
        // the active user to decide whether to sign in again.
        s.fixture.users.getData(shop);
    }

    // The markup, with `n` after it when given.
    std::string text(int n = 0) const {
        // Zero means no suffix, while text(2) ends in a space and 2. The number is put into the
        // suffix before joining, so the picture path is not searched for placeholders.
        return (n ? markup + QStringLiteral(" %1").arg(n) : markup).toStdString();
    }

private:
    model::Shop shop_;

    model::User person(const std::string& id, const std::string& type) const {
        // Starts from the default user, so fields not set below keep their defaults. The type is
        // taken as given: plain for a customer, markup for an operator.
        model::User user = model::User::getDefaultUser();
        user.userId = id;
        user.userType = type;
        user.name = text();
        user.lastName = text();
        user.nickName = text();
        user.userName = text();
        user.email = text();
        user.phone = text();
        user.phoneNumbers = std::vector<std::string>{text()};
        user.socialCode = text();
        user.description = text();
        user.address = text();
        user.userDevice = text();
        user.createDate = model::now();
        return user;
    }
    model::User anOperator(const std::string& id, int n) const {
        model::User user = person(id, text(n));
        // Overrides the unnumbered name from person(), so that two operators differ in user name
        // as well as in type.
        user.userName = text(n);
        return user;
    }
    dorv::Map userType(int n) const {
        return dorv::Map{{"name", dorv::Value(text(n))}, {"routes", dorv::Value(dorv::StringList{})}};
    }
    model::Purchase line(const model::User& seller) const {
        model::Purchase line;
        line.wareName = text();
        line.unit = text();
        line.description = text();
        line.serial = text();
        // Copied from the seller, who must have a user name, so the line and its bill name the
        // same operator: a line of op-b carries text(2).
        line.userName = *seller.userName;
        line.sale = 20;
        line.quantity = 2;
        line.createDate = model::now();
        line.deliveryDate = model::now();
        return line;
    }
    model::Cheque cheque() const {
        model::Cheque cheque;
        cheque.chequeId = "ch1";
        cheque.bankName = text();
        cheque.ownerName = text();
        cheque.description = text();
        cheque.chequeSerial = text();
        cheque.amount = 5;
        cheque.chequeDate = model::now();
        return cheque;
    }
    model::Payment payment(const std::string& method) const {
        model::Payment payment;
        // The id follows the method, so the cash and cheque payments in one list differ: p-cash
        // and p-cheque. The same ids recur across bills and ledgers.
        payment.paymentId = "p-" + method;
        payment.method = method;
        payment.amount = 5;
        payment.deliveryDate = model::now();
        payment.chequeDate = model::now();
        payment.createDate = model::now();
        // The cheque fields are filled for cash too, so the markup is present whichever method a
        // page shows.
        payment.chequeSerial = text();
        payment.ownerName = text();
        payment.ownerPhone = text();
        payment.description = text();
        payment.userName = text();
        return payment;
    }
    // Id, kind, seller and number come from the caller, since they tell the three bills apart; the
    // customer is embedded as a whole record.
    model::Bill bill(const std::string& id, const std::string& type, const model::User& customer,
                     const model::User& seller, int64_t number) const {
        model::Bill bill;
        bill.billId = id;
        bill.billNumber = number;
        bill.type = type;
        bill.customer = customer;
        bill.user = seller;
        bill.description = text();
        bill.billDate = model::now();
        bill.dueDate = model::now();
        bill.purchases = std::vector<model::Purchase>{line(seller)};
        bill.billCheques = std::vector<model::Cheque>{cheque()};
        bill.payments = std::vector<model::Payment>{payment("cash"), payment("cheque")};
        return bill;
    }
};

}  // namespace markup_walk
