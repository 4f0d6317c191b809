/*
 * Checks that the record kinds listed in everyKind() are written to exactly the bytes their fields
 * call for, and read back from such bytes. A builder such as ware() fills a record and a constant
 * such as kWare lists the same values by field number, so the two must be edited together.
 * golden() joins them with a type id into a Golden whose functions hide the record's C++ type,
 * which lets one parameterised suite run over different kinds. The writing test compares a
 * record's bytes with handMade() bytes; the reading test starts from the handMade() bytes, so a
 * matching mistake in writer and reader cannot cancel out. Bills and ledgers also carry the record
 * expected after reading, since reading changes them. A last test puts values of the wrong kind
 * into a ware.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <sstream>
#include <tuple>

#include "model/bill.h"
#include "model/bug.h"
#include "model/cash.h"
#include "model/cheque.h"
#include "model/customer.h"
#include "model/database_dorv.h"
#include "model/ledger.h"
#include "model/note_dorv.h"
#include "model/notice.h"
#include "model/payment.h"
#include "model/print_settings.h"
#include "model/purchase.h"
#include "model/shop.h"
#include "model/user.h"
#include "model/ware.h"
#include "stored_fields.h"

// Every record kind against its stored form written out by hand, field number
// by field number. Box files written by earlier versions must keep reading, so
// these forms never change; each field holds a value no other field of its
// record holds, so a field written or read under another number shows.
using namespace model;
using stored_form::Fields;
using stored_form::object;
using stored_form::objects;

namespace {

// Gives dates whole days apart: 86400000000 microseconds make a day, so day(2) lies 172800000000
// past the base. The factor is a 64-bit literal, so the product is worked out in 64 bits although
// n is an int. A record with several dates takes another n for each, or swapped dates would go
// unnoticed.
DateTime day(int n) { return {1710930909120000 + n * 86400000000LL, false}; }

Ware ware() {
    Ware w;
    w.wareName = "چای سبز";
    w.unit = "بسته";
    w.category = "نوشیدنی";
    w.description = "خشک";
    // Cost is a whole number and sale a real one, 1500 beside 2000.5. kWare must repeat each value
    // in the same kind, as the writing test compares encoded values.
    w.cost = 1500;
    w.sale = 2000.5;
    w.quantity = 12;
    w.date = day(1);
    w.wareID = "w-1";
    w.isChecked = true;
    w.modifiedDate = day(2);
    w.serial = "S-1";
    w.imagePath = "/pics/a-0.jpg";
    w.color = "سبز";
    w.discount = 10.0;
    w.sale2 = 2100;
    w.sale3 = 2200.25;
    w.saleIndex = 1;
    w.sortIndex = 4;
    w.warningQuantity = 3.5;
    w.saleHistory = dorv::List{dorv::Map{{"sale", 5}}};
    w.tags = std::vector<std::string>{"x", "ی"};
    w.images = std::vector<std::string>{"/pics/a-1.jpg"};
    return w;
}

// Goes from 17 to 19: nothing is stored under 18, and a value written there would fail the writing
// test, which compares the whole list of numbers. The wrong-kind test also copies this list and
// swaps one value at a time.
const Fields kWare{
    {0, "چای سبز"}, {1, "بسته"}, {2, "نوشیدنی"}, {3, "خشک"}, {4, 1500}, {5, 2000.5}, {6, 12}, {7, day(1)},
    {8, "w-1"}, {9, true}, {10, day(2)}, {11, "S-1"}, {12, "/pics/a-0.jpg"}, {13, "سبز"}, {14, 10.0},
    {15, 2100}, {16, 2200.25}, {17, 1}, {19, 4}, {20, 3.5}, {21, dorv::List{dorv::Map{{"sale", 5}}}},
    {22, dorv::StringList{"x", "ی"}}, {23, dorv::StringList{"/pics/a-1.jpg"}},
};

// The ware id is kept in memory and JSON only.
Purchase purchase() {
    // No ware id is set here: the stored form has no number for it, so a purchase holding one
    // could not read back equal to itself.
    Purchase p;
    p.wareName = "چای";
    p.unit = "عدد";
    p.sale = 2000;
    p.quantity = 3.5;
    p.cost = 1500.0;
    p.deliveryDate = day(1);
    p.purchaseId = "p-1";
    p.tax = 9;
    p.discount = 10.0;
    p.modifiedDate = day(2);
    p.description = "توضیح";
    p.createDate = day(3);
    p.userName = "علی";
    p.serial = "S";
    p.isCost = true;
    return p;
}

const Fields kPurchase{
    {0, "چای"}, {1, "عدد"}, {2, 2000}, {3, 3.5}, {4, 1500.0}, {5, day(1)}, {6, "p-1"}, {7, 9}, {8, 10.0},
    {9, day(2)}, {10, "توضیح"}, {11, day(3)}, {12, "علی"}, {13, "S"}, {14, true},
};

// The id is a parameter so that a ledger's own payment, "pay-2", differs from the "pay-1" inside
// its bill.
Payment payment(std::string id = "pay-1") {
    Payment p;
    p.amount = 5000;
    p.method = "cheque";
    p.paymentId = std::move(id);
    p.deliveryDate = day(1);
    p.chequeDate = day(2);
    p.chequeSerial = "123";
    p.ownerName = "رضا";
    p.ownerPhone = "0912";
    p.description = "d";
    // The two flags take opposite values, so that swapping numbers 9 and 10 changes the bytes.
    p.isDone = true;
    p.isChecked = false;
    p.createDate = day(3);
    p.userName = "u";
    p.type = "cost";
    return p;
}

const Fields kPayment{
    {0, 5000}, {1, "cheque"}, {2, "pay-1"}, {3, day(1)}, {4, day(2)}, {5, "123"}, {6, "رضا"},
    {7, "0912"}, {8, "d"}, {9, true}, {10, false}, {11, day(3)}, {12, "u"}, {13, "cost"},
};

Cash cash() {
    Cash c;
    c.amount = 300;
    c.deliveryDate = day(1);
    c.cashId = "c-1";
    c.method = "card";
    c.isChecked = true;
    return c;
}

const Fields kCash{{0, 300}, {1, day(1)}, {2, "c-1"}, {3, "card"}, {4, true}};

// Serves both as a case of its own and as the older cheque inside olderBill() and olderLedger(),
// so a change here also changes what those two expect.
Cheque cheque() {
    Cheque c;
    c.bankName = "ملی";
    c.amount = 700;
    c.chequeDate = day(2);
    c.ownerName = "o";
    c.description = "d";
    c.chequeId = "ch-1";
    c.deliveryDate = day(1);
    c.isChecked = true;
    c.isDone = false;
    c.chequeSerial = "99";
    return c;
}

const Fields kCheque{
    {0, "ملی"}, {1, 700}, {2, day(2)}, {3, "o"}, {4, "d"}, {5, "ch-1"}, {6, day(1)}, {7, true}, {8, false}, {9, "99"},
};

// The id is a parameter because a bill and a ledger each hold two users, the customer and the
// user. With "u-1" and "u-2" a swap of the two shows, though their other values are the same.
User user(std::string id = "u-1") {
    User u;
    u.name = "Vod";
    u.userName = "vod";
    u.password = "$pbkdf2-sha256$1$s$h";
    u.accessList = dorv::List{"a", 1};
    u.userType = "customer";
    u.image = "/pics/u-0.jpg";
    u.socialCode = "0012";
    u.email = "v@z.ir";
    u.phone = "0912";
    u.description = "d";
    u.score = 10.0;
    u.createDate = day(1);
    u.modifiedDate = day(2);
    u.userId = std::move(id);
    u.userDevice = "pc";
    u.lastName = "Ziredi";
    u.nickName = "V";
    u.phoneNumbers = std::vector<std::string>{"1111", "2222"};
    u.preDiscount = 2.5;
    u.address = "تهران";
    u.isChecked = true;
    return u;
}

const Fields kUser{
    {0, "Vod"}, {1, "vod"}, {2, "$pbkdf2-sha256$1$s$h"}, {3, dorv::List{"a", 1}}, {4, "customer"},
    {5, "/pics/u-0.jpg"}, {6, "0012"}, {7, "v@z.ir"}, {8, "0912"}, {9, "d"}, {10, 10.0}, {11, day(1)},
    {12, day(2)}, {13, "u-1"}, {14, "pc"}, {15, "Ziredi"}, {16, "V"}, {17, dorv::StringList{"1111", "2222"}},
    {18, 2.5}, {19, "تهران"}, {20, true},
};

Customer customer() {
    Customer c;
    c.firstName = "Vod";
    c.lastName = "Ziredi";
    c.nickName = "V";
    c.phoneNumber = "1111";
    c.phoneNumber2 = "2222";
    c.description = "d";
    c.date = day(1);
    c.score = 5;
    c.customerId = "c-9";
    c.isChecked = true;
    c.modifiedDate = day(2);
    c.imagePath = "/pics/c.jpg";
    return c;
}

const Fields kCustomer{
    {0, "Vod"}, {1, "Ziredi"}, {2, "V"}, {3, "1111"}, {4, "2222"}, {5, "d"}, {6, day(1)}, {7, 5},
    {8, "c-9"}, {9, true}, {10, day(2)}, {11, "/pics/c.jpg"},
};

// A bill without older cheques or cash amounts: reading moves those into
// its payments.
Bill plainBill() {
    // The bill's dates run from day(4) to day(7), past the day(1) to day(3) of the purchase and
    // payment inside it, so a date taken from the wrong level shows.
    Bill b;
    b.customer = user();
    b.purchases = std::vector<Purchase>{purchase()};
    b.billCheques = std::vector<Cheque>{};
    // The list is set but empty, and kBill expects an empty list under 3: an empty list is
    // written, not left out.
    b.billCashes = std::vector<Number>{};
    b.discount = 3;
    b.billDate = day(4);
    b.billId = "b-1";
    b.billNumber = 42;
    b.dueDate = day(5);
    b.isChecked = true;
    b.isDone = false;
    b.description = "bd";
    b.modifiedDate = day(6);
    b.payments = std::vector<Payment>{payment()};
    b.inUseId = "pc-1";
    b.user = user("u-2");
    b.type = "cost";
    b.deliveryDate = day(7);
    return b;
}

// The bill as an earlier version may have stored it: a cheque in its own list beside the payments.
// It is the record written for the Bill case, so kBill holds the cheque under 2.
Bill olderBill() {
    Bill b = plainBill();
    b.billCheques = std::vector<Cheque>{cheque()};
    return b;
}

// Starts from plainBill(), whose cheque list is empty, and adds the converted cheque after the
// payment already there. The order matters where the values are compared as JSON text: "pay-1"
// first, then the cheque.
Bill olderBillAsRead() {
    Bill b = plainBill();
    b.payments->push_back(Payment::fromCheque(cheque()));
    return b;
}

// Lists the fields of olderBill(), not of plainBill(). The gaps after 3 and after 17 are part of
// the form: the numbers 4 to 7 and 18 to 20 must not appear in the written bytes.
const Fields kBill{
    {0, object(user())}, {1, objects(purchase())}, {2, objects(cheque())}, {3, dorv::List{}}, {8, 3},
    {9, day(4)}, {10, "b-1"}, {11, 42}, {12, day(5)}, {13, true}, {14, false}, {15, "bd"}, {16, day(6)},
    {17, objects(payment())}, {21, "pc-1"}, {22, object(user("u-2"))}, {23, "cost"}, {24, day(7)},
};

Ledger plainLedger() {
    Ledger l;
    l.customer = user();
    l.purchases = std::vector<Purchase>{purchase()};
    // Holds the plain bill, not the older one: a cheque inside it would move on reading, and
    // olderLedgerAsRead() would then have to change the nested bill as well.
    l.bills = std::vector<Bill>{plainBill()};
    l.ledgerDate = day(8);
    l.ledgerId = "l-1";
    l.dueDate = day(9);
    l.description = "ld";
    l.discount = 1.5;
    l.isChecked = true;
    l.isDone = false;
    l.modifiedDate = day(10);
    l.payments = std::vector<Payment>{payment("pay-2")};
    l.user = user("u-2");
    l.type = "supplier";
    l.title = "t";
    l.balance = "bal";
    return l;
}

Ledger olderLedger() {
    Ledger l = plainLedger();
    l.cheques = std::vector<Cheque>{cheque()};
    l.cashes = std::vector<Cash>{cash()};
    return l;
}

// Cheques are added before cashes, so the expected payments are "pay-2", the converted cheque,
// then the converted cash amount. Turning the two lines round would fail the comparison.
Ledger olderLedgerAsRead() {
    Ledger l = plainLedger();
    l.payments->push_back(Payment::fromCheque(cheque()));
    l.payments->push_back(Payment::fromCash(cash()));
    return l;
}

// The combined list (13) goes last; reading drops it.
const Fields kLedger{
    {0, object(user())}, {1, objects(purchase())}, {2, objects(cheque())}, {3, objects(cash())},
    {8, objects(plainBill())}, {9, day(8)}, {10, "l-1"}, {11, day(9)}, {12, "ld"}, {14, 1.5}, {15, true},
    {16, false}, {17, day(10)}, {18, objects(payment("pay-2"))}, {19, object(user("u-2"))}, {20, "supplier"},
    {21, "t"}, {22, "bal"}, {13, objects(purchase(), payment("pay-2"), plainBill())},
};

NoteDorv note() {
    NoteDorv n;
    n.title = "خرید";
    n.subTitle = "شیر و نان";
    n.deadline = day(2);
    n.registrationDate = day(1);
    n.noteId = "n-1";
    n.isDone = true;
    return n;
}

const Fields kNote{{0, "خرید"}, {1, "شیر و نان"}, {2, day(2)}, {3, day(1)}, {4, "n-1"}, {5, true}};

// The other expenses and income have no stored field number.
DatabaseDorv document() {
    DatabaseDorv d;
    // The plain ledger and bill are used because this case expects the same record back. The older
    // forms would have their cheques moved into payments on reading, and so would not match.
    d.ledgers = std::vector<Ledger>{plainLedger()};
    d.bills = std::vector<Bill>{plainBill()};
    d.customers = std::vector<User>{user()};
    d.wares = std::vector<Ware>{ware()};
    d.notes = std::vector<NoteDorv>{note()};
    d.databaseId = "db-1";
    return d;
}

const Fields kDocument{
    {0, objects(plainLedger())}, {1, objects(plainBill())}, {2, objects(user())},
    {3, objects(ware())},        {4, objects(note())},      {5, "db-1"},
};

Notice notice() {
    Notice n;
    n.title = "نسخه تازه";
    n.content = "متن";
    n.link = "https://example.com";
    n.linkTitle = "بیشتر";
    n.image = "https://example.com/a.png";
    n.noticeDate = day(1);
    n.seen = false;
    n.important = true;
    n.noticeId = "7";
    return n;
}

const Fields kNotice{
    {0, "نسخه تازه"}, {1, "متن"}, {2, "https://example.com"}, {3, "بیشتر"}, {4, "https://example.com/a.png"},
    {5, day(1)}, {6, false}, {7, true}, {8, "7"},
};

Bug bug() {
    Bug b;
    b.title = "WareScreen.save";
    b.errorText = "disk full";
    b.count = 3;
    b.directory = "/addWareScreen";
    b.bugDate = day(1);
    b.bugId = "b-1";
    b.stacktrace = "#0 main";
    b.device = "pc";
    b.appVersion = "1.0.0";
    return b;
}

// Number 8 has no value here; the list steps from 7 to 9, and the written bytes must do the same.
const Fields kBug{
    {0, "WareScreen.save"}, {1, "disk full"}, {2, 3}, {3, "/addWareScreen"}, {4, day(1)}, {5, "b-1"},
    {6, "#0 main"}, {7, "pc"}, {9, "1.0.0"},
};

// The url is the one value that tells a shop's two printers apart. The null name checks that a key
// without a value stays in the map instead of being dropped.
dorv::Map printer(const std::string& url) {
    return {{"url", url}, {"name", nullptr}, {"model", "TM-T20"}, {"default", true}};
}

Shop shop() {
    Shop s;
    s.shopName = "فروشگاه";
    s.address = "تهران";
    s.phoneNumber = "021";
    s.phoneNumber2 = "0912";
    s.description = "d";
    s.logoPath = "/l.png";
    s.signaturePath = "/s.png";
    s.stampPath = "/st.png";
    s.shopCode = "42";
    s.currency = "IRR";
    s.defaultTax = 9.0;
    // The spare numbers and texts hold their own field number as the value, here 11 under 11, so a
    // failure shows at once which one went astray.
    s.spareNumber11 = 11;
    s.printer = printer("ipp://a");
    s.printer2 = printer("ipp://b");
    s.printerIp = "10.0.0.1";
    s.printerIp2 = "10.0.0.2";
    s.printTemplate = "p80mm";
    s.spareText17 = "17";
    s.fontFamily = "Vazirmatn";
    s.activeUser = user();
    s.appMode = "waiter";
    s.spareNumber22 = 22;
    s.spareText23 = "23";
    s.spareText24 = "24";
    s.backupDirectory = "/backups";
    // The value of "isPrivate" is the whole number 0, not false, and kShop repeats it as such; the
    // two are different kinds in the stored form.
    s.descriptions = std::vector<dorv::Map>{{{"id", "public"}, {"value", "نقد"}, {"isPrivate", 0}}};
    s.spareFlags28 = FlagMap{{"a", true}, {"b", false}};
    s.listViewMode = "grid";
    s.currencyRates = RateMap{{"USD", 60000.0}, {"IRR", 0.1}};
    s.printFont = "nazli";
    s.useAlternativeCurrency = true;
    s.imageQuality = 80;
    s.maxImageWidth = 1024;
    s.spareText35 = "35";
    s.userTypes = std::vector<dorv::Map>{{{"name", "seller"}, {"routes", dorv::StringList{"deleteBill"}}}};
    s.spareDate37 = day(1);
    s.saleLabel1 = "خرده";
    s.saleLabel2 = "عمده";
    s.saleLabel3 = "همکار";
    s.appLanguage = "en";
    s.alternativeCurrency = "USD";
    s.textDirection = "ltr";
    return s;
}

// Numbers 21 and 26 are left out. The flag and rate maps appear here as plain maps, and the lists
// of maps as lists, since the stored form keeps no trace of the C++ types.
const Fields kShop{
    {0, "فروشگاه"}, {1, "تهران"}, {2, "021"}, {3, "0912"}, {4, "d"}, {5, "/l.png"}, {6, "/s.png"},
    {7, "/st.png"}, {8, "42"}, {9, "IRR"}, {10, 9.0}, {11, 11}, {12, printer("ipp://a")},
    {13, printer("ipp://b")}, {14, "10.0.0.1"}, {15, "10.0.0.2"}, {16, "p80mm"}, {17, "17"}, {18, "Vazirmatn"},
    {19, object(user())}, {20, "waiter"}, {22, 22}, {23, "23"}, {24, "24"}, {25, "/backups"},
    {27, dorv::List{dorv::Map{{"id", "public"}, {"value", "نقد"}, {"isPrivate", 0}}}},
    {28, dorv::Map{{"a", true}, {"b", false}}}, {29, "grid"}, {30, dorv::Map{{"USD", 60000.0}, {"IRR", 0.1}}},
    {31, "nazli"}, {32, true}, {33, 80}, {34, 1024}, {35, "35"},
    {36, dorv::List{dorv::Map{{"name", "seller"}, {"routes", dorv::StringList{"deleteBill"}}}}},
    {37, day(1)}, {38, "خرده"}, {39, "عمده"}, {40, "همکار"}, {41, "en"}, {42, "USD"}, {43, "ltr"},
};

// Print settings hold ten flags, more than two values can tell apart: each
// pattern sets the flags to one bit of their place among them, so that over
// the four patterns no two flags ever agree.
struct PrintPattern {
    // Record and field list are built in one call, because the flag values change with the pattern
    // and a constant list could not follow them.
    PrintSettings record;
    Fields fields;
};

// The bit runs from 0 to 3, enough for places 1 to 10. The third flag, place 3 or binary 0011, is
// true in patterns 0 and 1 and false in 2 and 3. Four patterns would stop being enough at a
// seventeenth flag, whose low four bits equal those of the first.
PrintPattern printSettings(int bit) {
    int place = 0;
    // Each call moves on one place, so it must be made once for each flag, in a statement of its
    // own. The place is raised before use, so the first flag has place 1, not 0.
    const auto next = [&] { return bool(((++place) >> bit) & 1); };
    PrintPattern p;
    PrintSettings& s = p.record;
    s.showMap = FlagMap{{"serial", true}, {"des", true}, {"cost", true}, {"sale", false},
                        {"sale2", true}, {"sale3", true}, {"count", true}};
    s.showHeader = next();
    s.showFooter = next();
    s.separateGroups = next();
    s.printType = "catalog";
    s.pageOrientation = "افقی";
    s.pdfFont = "nazli";
    s.textScale = 1.25;
    s.headerTextBright = next();
    // The colour is larger than a signed 32-bit number can hold, so the expected list wraps it in
    // int64_t to store it as a positive whole number.
    s.tableBorderColor = 0xFF112233;
    s.tableBackgroundColor = 0xFFFFFFFF;
    s.backgroundImagePath = "/bg.png";
    s.useBrightText = next();
    s.headerImagePath = "/h.png";
    // The keys are whole numbers and skip 1 and 2, so the widths must be stored as a map by index;
    // a plain list would lose which column 12.5 belongs to.
    s.columnWidths = IndexedReals{{0, 40.0}, {3, 12.5}};
    s.sortItem = "name";
    s.watermarkImagePath = "/w.png";
    s.alternateRowColor = 0xFF00FF00;
    s.showCurrentDate = next();
    s.showHeaderBorder = next();
    s.fileName = "wares";
    s.coverPagePath = "/c.png";
    s.separatePagesForGroups = next();
    s.pageSize = "A5";
    s.containerWidth = 120.0;
    s.containerHeight = 80.5;
    s.isCircle = next();
    s.itemBackgroundColor = 0xFF0000FF;
    s.spareFlag28 = next();
    // Flags are read back from the record rather than taken from next(), which would move on to
    // places 11 and beyond and give other values.
    p.fields = {
        {0, dorv::Map{{"serial", true}, {"des", true}, {"cost", true}, {"sale", false}, {"sale2", true},
                      {"sale3", true}, {"count", true}}},
        {1, *s.showHeader}, {2, *s.showFooter}, {3, *s.separateGroups}, {4, "catalog"}, {5, "افقی"},
        {6, "nazli"}, {7, 1.25}, {8, *s.headerTextBright}, {9, int64_t{0xFF112233}}, {10, int64_t{0xFFFFFFFF}},
        {11, "/bg.png"}, {12, *s.useBrightText}, {13, "/h.png"}, {14, dorv::Map{{0, 40.0}, {3, 12.5}}},
        {15, "name"}, {16, "/w.png"}, {17, int64_t{0xFF00FF00}}, {18, *s.showCurrentDate},
        {19, *s.showHeaderBorder}, {20, "wares"}, {21, "/c.png"}, {22, *s.separatePagesForGroups}, {23, "A5"},
        {24, 120.0}, {25, 80.5}, {26, *s.isCircle}, {27, int64_t{0xFF0000FF}}, {28, *s.spareFlag28},
    };
    return p;
}

// The width is set again for each byte because a stream forgets it after one output, while base
// and fill stay. The cast to int prints a number instead of a character: byte 10 becomes "0A".
std::string hex(const std::vector<uint8_t>& bytes) {
    std::ostringstream out;
    for (uint8_t b : bytes) out << std::uppercase << std::hex << std::setw(2) << std::setfill('0') << int(b);
    return out.str();
}

// What a record holds, to compare two of a kind: the JSON form where the
// record has one, else its stored form (pinned by the writing test).
template <class T>
std::string valuesOf(const T& record) {
    // The check is made at compile time and the branch not taken is never instantiated, so a kind
    // without toMap() still compiles.
    if constexpr (requires { record.toMap(); })
        return record.toMap().dump();
    else
        return hex(stored_form::bytesOf(record));
}

struct Golden {
    std::string name;
    int typeId;
    Fields fields;
    // Held as functions so that cases of different record types fit in one vector; the type is
    // known only inside the lambdas made by golden().
    std::function<std::vector<uint8_t>()> written;
    // Reads the bytes and gives the values read, and those expected.
    std::function<std::string(const std::vector<uint8_t>&)> valuesRead;
    std::function<std::string()> valuesExpected;
};

// The lambdas keep copies of both records. Callers pass temporaries that end with the statement,
// so capturing by reference would leave the functions with dangling references when the tests run.
template <class T>
Golden golden(std::string name, int typeId, const T& record, Fields fields, const T& asRead) {
    return {std::move(name),
            typeId,
            std::move(fields),
            [record] { return stored_form::bytesOf(record); },
            [](const std::vector<uint8_t>& bytes) { return valuesOf(stored_form::read<T>(bytes)); },
            [asRead] { return valuesOf(asRead); }};
}

// For kinds that reading leaves as they were: the written record is also the one expected back.
template <class T>
Golden golden(std::string name, int typeId, const T& record, Fields fields) {
    return golden(std::move(name), typeId, record, std::move(fields), record);
}

// A new record kind needs a line here to be tested at all. The type ids have gaps, so each is
// given by hand and must match the type byte the record writes.
std::vector<Golden> everyKind() {
    std::vector<Golden> kinds{
        golden("Bill", 0, olderBill(), kBill, olderBillAsRead()),
        golden("Customer", 1, customer(), kCustomer),
        golden("Ware", 2, ware(), kWare),
        golden("Purchase", 3, purchase(), kPurchase),
        golden("Cheque", 4, cheque(), kCheque),
        golden("Shop", 6, shop(), kShop),
        golden("Ledger", 7, olderLedger(), kLedger, olderLedgerAsRead()),
        golden("Notice", 9, notice(), kNotice),
        golden("Bug", 10, bug(), kBug),
        golden("NoteDorv", 11, note(), kNote),
        golden("DatabaseDorv", 12, document(), kDocument),
        golden("User", 17, user(), kUser),
        golden("Payment", 18, payment(), kPayment),
        golden("Cash", 24, cash(), kCash),
    };
    // Adds print settings four times, once for each bit, under names from PrintSettingsFlagBit0 to
    // PrintSettingsFlagBit3. With the fourteen kinds above, this makes eighteen cases.
    for (int bit = 0; bit < 4; ++bit) {
        PrintPattern p = printSettings(bit);
        kinds.push_back(golden("PrintSettingsFlagBit" + std::to_string(bit), 101, p.record, p.fields));
    }
    return kinds;
}

// Test names and failure messages show the kind, not the bytes of the case.
void PrintTo(const Golden& golden, std::ostream* out) { *out << golden.name; }

class GoldenStoredForm : public ::testing::TestWithParam<Golden> {};

}  // namespace

TEST_P(GoldenStoredForm, WritesEveryFieldUnderItsNumber) {
    const Golden& g = GetParam();
    const Fields written = stored_form::fieldsOf(g.written());
    std::vector<int> numbers, expectedNumbers;
    for (const auto& field : written) numbers.push_back(field.first);
    for (const auto& field : g.fields) expectedNumbers.push_back(field.first);
    // Stops the test on a mismatch, because the loop below indexes both lists with the same i and
    // would run past the end of a shorter one. Order is compared too, which is what holds the
    // ledger's 13 in last place.
    ASSERT_EQ(numbers, expectedNumbers);
    for (std::size_t i = 0; i < written.size(); ++i)
        EXPECT_EQ(hex(stored_form::bytesOf(written[i].second)), hex(stored_form::bytesOf(g.fields[i].second)))
            << "field " << int(written[i].first) << ": " << written[i].second.toString();
    // The type byte and the field count, as well as each field.
    EXPECT_EQ(hex(g.written()), hex(stored_form::handMade(g.typeId, g.fields)));
}

TEST_P(GoldenStoredForm, ReadsEveryFieldFromItsNumber) {
    const Golden& g = GetParam();
    // Both sides are text from valuesOf(), so a failure prints the values read beside those
    // expected. For a bill or ledger this is also where the move of older cheques and cash into
    // payments is checked.
    EXPECT_EQ(g.valuesRead(stored_form::handMade(g.typeId, g.fields)), g.valuesExpected());
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(EveryRecordKind, GoldenStoredForm, ::testing::ValuesIn(everyKind()),
                         [](const ::testing::TestParamInfo<Golden>& info) { return info.param.name; });

// Numbers and flags are read straight from their bytes: a value of another
// kind still fails the read with the field's name, and a whole number in a
// real field reads as real.
TEST(StoredFieldKinds, AFieldOfAnotherKindFailsTheRead) {
    // Builds a ware that is right except for one field, so an error can come from that field
    // alone. A number not in kWare, such as 18, would change nothing and the ware would read
    // without error.
    const auto withField = [](int number, const dorv::Value& value) {
        Fields fields = kWare;
        for (auto& field : fields)
            if (field.first == number) field.second = value;
        return stored_form::handMade(2, fields);
    };
    // Near misses count as wrong kinds: a whole 1 is not a flag, and 1.0 is not a whole number
    // although nothing would be lost in converting it.
    const std::vector<std::tuple<int, dorv::Value, const char*>> wrong{
        {4, dorv::Value(std::string("1500")), "Ware.cost: expected a number"},
        {9, dorv::Value(int64_t{1}), "Ware.isChecked: expected a flag"},
        {14, dorv::Value(true), "Ware.discount: expected a number"},
        {17, dorv::Value(1.0), "Ware.saleIndex: expected a whole number"},
        {10, dorv::Value(int64_t{5}), "Ware.modifiedDate: expected a date"},
    };
    for (const auto& [number, value, message] : wrong) {
        try {
            // A read that succeeds is reported and the loop goes on to the next row. An exception
            // other than RecordError is not caught here and fails the test.
            stored_form::read<Ware>(withField(number, value));
            ADD_FAILURE() << message << ": read without error";
        } catch (const RecordError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // Conversion goes one way: a whole 10 is taken for the real discount, while the table above
    // refuses 1.0 for the whole saleIndex.
    const Ware w = stored_form::read<Ware>(withField(14, dorv::Value(int64_t{10})));
    EXPECT_EQ(*w.discount, 10.0);
    // An empty value is not a wrong kind: the field is simply left unset, even where a whole
    // number is expected.
    EXPECT_EQ(stored_form::read<Ware>(withField(17, dorv::Value())).saleIndex, std::nullopt);
}
