/*
 * Gives the backup tests sample records, a shop on disk to hold them, and ZIP files to restore
 * from. The record builders feed sampleDocument(), whose lists Shop::put stores in six boxes that
 * share one database folder. contents(), filesUnder(), membersOf() and memberBytes() then turn
 * boxes, folders and archives into plain values that a test compares with ==. ZipMaker writes an
 * archive with QuaZip first and edits its raw bytes afterwards, for names and sizes that differ
 * from what was written.
 */
#include "backup_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <nlohmann/json.hpp>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "model/shop.h"
#include "services/box_names.h"
#include "../../support/shared_store.h"

namespace backup_fixture {

using namespace model;

// Everything but the id and the pictures is fixed, so two calls with the same arguments give
// records with equal JSON, which the tests rely on when they build an expected record anew. An
// absent path, an empty path and an empty list are stored as handed in, since a restore treats
// them differently.
Ware ware(const std::string& id, std::optional<std::string> imagePath, std::optional<std::vector<std::string>> images) {
    Ware w;
    w.wareName = "چای " + id;
    w.unit = "piece";
    w.category = "نوشیدنی";
    w.cost = 1500;
    w.sale = 2000.5;
    w.quantity = 3.0;
    w.date = kDate;
    w.modifiedDate = kDate;
    w.wareID = id;
    w.imagePath = std::move(imagePath);
    w.images = std::move(images);
    return w;
}

User customer(const std::string& id, std::optional<std::string> image) {
    User u;
    u.name = "مینا";
    u.userType = "customer";
    u.createDate = kDate;
    u.modifiedDate = kDate;
    u.userId = id;
    u.image = std::move(image);
    u.isChecked = true;
    return u;
}

Payment expense(const std::string& id) {
    Payment p;
    p.amount = 70.25;
    p.method = "cheque";
    p.paymentId = id;
    p.deliveryDate = kDate;
    p.chequeDate = kDate;
    p.createDate = kDate;
    p.isDone = true;
    p.type = "cost";
    return p;
}

Bill bill(const std::string& id) {
    Purchase atCost;
    atCost.wareName = "قند";
    atCost.unit = "kilogram";
    atCost.sale = 120;
    atCost.cost = 95.5;
    atCost.isCost = true;
    atCost.quantity = 2.5;
    atCost.tax = 9;
    // Copied only after cost, quantity and tax are set, so the two lines differ just in isCost and
    // discount.
    Purchase atSale = atCost;
    atSale.isCost = false;
    atSale.discount = 5;
    Bill b;
    b.billId = id;
    b.billNumber = 42;
    b.billDate = kDate;
    b.dueDate = kDate;
    b.modifiedDate = kDate;
    b.deliveryDate = kDate;
    b.type = "sale";
    b.isChecked = true;
    b.isDone = true;
    b.customer = customer("u-in-bill");
    b.purchases = std::vector{atCost, atSale};
    b.payments = std::vector{expense("p-1"), expense("p-2")};
    return b;
}

Ledger ledger(const std::string& id) {
    Ledger l;
    l.ledgerId = id;
    l.ledgerDate = kDate;
    l.modifiedDate = kDate;
    l.type = "supplier";
    l.customer = customer("u-in-ledger");
    // Only the two purchase lines are taken from this bill; its id "x" ends up nowhere.
    l.purchases = bill("x").purchases;
    l.payments = std::vector{expense("p-l")};
    l.bills = std::vector{bill("b-in-ledger")};
    return l;
}

NoteDorv note(const std::string& id) {
    NoteDorv n;
    n.title = "خرید";
    n.subTitle = "شیر";
    n.deadline = kDate;
    n.registrationDate = kDate;
    n.noteId = id;
    n.isDone = true;
    return n;
}

// Fills all six lists, as Shop::put dereferences five of them unchecked.
DatabaseDorv sampleDocument() {
    DatabaseDorv d;
    d.ledgers = std::vector{ledger("l-1")};
    d.bills = std::vector{bill("b-1"), bill("b-2")};
    d.customers = std::vector{customer("u-1")};
    d.wares = std::vector{ware("w-1"), ware("w-2")};
    d.notes = std::vector{note("n-1")};
    d.expenses = std::vector{expense("e-1")};
    return d;
}

Shop::Shop() {
    shared_store::registerRecordAdapters();
    open();
    QDir().mkpath(pictures().wares);
    QDir().mkpath(pictures().customers);
}

// The body runs before the members are destroyed, so the boxes close while dir_ still exists.
Shop::~Shop() { close(); }

void Shop::open() {
    const std::string db = path("tarvo/db").toStdString();
    namespace names = services::box_names;
    boxes_ = {dorv::Dorv().openBox<Bill>(names::kBills, db),       dorv::Dorv().openBox<User>(names::kCustomers, db),
              dorv::Dorv().openBox<Ware>(names::kWares, db),       dorv::Dorv().openBox<Ledger>(names::kLedgers, db),
              dorv::Dorv().openBox<NoteDorv>(names::kNotes, db),   dorv::Dorv().openBox<Payment>(names::kExpenses, db)};
}

// The boxes hold different record types; their common BoxImpl base lets one loop close them all.
void Shop::close() {
    for (dorv::BoxImpl* box : {&boxes_.bills.impl(), &boxes_.customers.impl(), &boxes_.wares.impl(),
                               &boxes_.ledgers.impl(), &boxes_.notes.impl(), &boxes_.expenses.impl()})
        box->close();
}

// Closing first makes the next contents() show what the files hold rather than what was in memory.
void Shop::reopen() {
    close();
    open();
}

// An empty name gives the shop's folder itself, which FilePermissionsOfNobody asks for.
QString Shop::path(const QString& relative) const { return relative.isEmpty() ? dir_.path() : dir_.filePath(relative); }

services::PictureFolders Shop::pictures() const {
    return {path("tarvo/wares/images"), path("tarvo/customers/images")};
}

// Makes missing parent folders and replaces a file already there. Failing to open or a short write
// throws, so a test does not go on with half its setup.
void Shop::writeFile(const QString& relative, const QByteArray& bytes) const {
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) throw std::runtime_error("cannot write");
}

namespace {

// Each record type names its id field differently, hence the member pointer. The id is
// dereferenced unchecked, so every record must have one.
template <class T, class Id>
void putAll(dorv::Box<T>& box, const std::vector<T>& records, Id T::*id) {
    for (const auto& r : records) box.put(*(r.*id), std::make_shared<const T>(r));
}

// The sorted map makes comparisons independent of the order in which the box lists its keys.
template <class T>
std::map<std::string, std::string> jsonOf(const dorv::Box<T>& box) {
    std::map<std::string, std::string> out;
    for (const auto& key : box.keys()) out[key.toString()] = box.get(key)->toMap().dump();
    return out;
}

}  // namespace

void Shop::put(const DatabaseDorv& d) {
    putAll(boxes_.bills, *d.bills, &Bill::billId);
    putAll(boxes_.customers, *d.customers, &User::userId);
    putAll(boxes_.wares, *d.wares, &Ware::wareID);
    putAll(boxes_.ledgers, *d.ledgers, &Ledger::ledgerId);
    putAll(boxes_.notes, *d.notes, &NoteDorv::noteId);
    // Expenses alone may be absent from a document; the other lists must be set.
    if (d.expenses) putAll(boxes_.expenses, *d.expenses, &Payment::paymentId);
}

// An empty box still gets its entry, with an empty map, so at("expenses") works on a new shop too.
std::map<std::string, std::map<std::string, std::string>> Shop::contents() const {
    return {{"bills", jsonOf(boxes_.bills)}, {"customers", jsonOf(boxes_.customers)},
            {"wares", jsonOf(boxes_.wares)}, {"ledgers", jsonOf(boxes_.ledgers)},
            {"notes", jsonOf(boxes_.notes)}, {"expenses", jsonOf(boxes_.expenses)}};
}

std::map<QString, QByteArray> filesUnder(const QString& folder) {
    std::map<QString, QByteArray> out;
    // Hidden and system files count too, so a temporary file left behind under a dotted name shows
    // up in a comparison. Folders are not listed, even empty ones.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        out[QDir(folder).relativeFilePath(f.fileName())] = f.readAll();
    }
    return out;
}

// Names come in the order of the archive's central list, which lets a test check that the document
// is last. An archive that does not open gives an empty list.
QStringList membersOf(const QString& zipPath) {
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip)) return {};
    QStringList names;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) names << zip.getCurrentFileName();
    return names;
}

// A missing member and an empty one both give empty bytes; membersOf() tells them apart.
QByteArray memberBytes(const QString& zipPath, const QString& name) {
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name)) return {};
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

namespace {

// Each byte goes through quint8 because char may be signed: 0x90 would otherwise widen to
// 0xFFFFFF90 and spoil the higher bytes. The bytes 10 27 00 00 give 0x2710, or 10000.
quint32 le32(const QByteArray& b, qsizetype at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
           quint32(quint8(b[at + 3])) << 24;
}
quint16 le16(const QByteArray& b, qsizetype at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }
// Writes the low byte first and in place, so 1000 becomes E8 03 00 00 and no later offset moves.
void put32(QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Sets the size a member declares, in the central list and its local header.
void declareSize(QByteArray& zip, const QByteArray& name, quint32 size) {
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4)) {
        // In a central entry the name follows 46 fixed bytes and its length stands at offset 28.
        // The search goes on after a match, so members sharing a name are all changed.
        if (zip.mid(at + 46, le16(zip, at + 28)) != name) continue;
        put32(zip, at + 24, size);
        // Offset 42 holds where the local header starts, and the uncompressed size lies 22 bytes
        // into that: a header at 100 is changed at 122.
        put32(zip, le32(zip, at + 42) + 22, size);
    }
}

}  // namespace

void ZipMaker::write(const QString& path, const std::vector<Member>& members) {
    std::vector<std::pair<QByteArray, QByteArray>> placeholders;
    {
        QuaZip zip(path);
        zip.setUtf8Enabled(true);
        zip.setOsCode(3);
        if (!zip.open(QuaZip::mdCreate)) throw std::runtime_error("cannot make the ZIP file");
        for (const auto& m : members) {
            QByteArray name = m.name;
            if (name.contains('\0')) {
                placeholders.emplace_back(QByteArray(name).replace('\0', '~'), name);
                name.replace('\0', '~');
            }
            QuaZipNewInfo info(QString::fromUtf8(name));
            // The upper half of the external attributes carries the Unix mode, here that of a
            // symbolic link; the member's bytes are then the link's target.
            if (m.symbolicLink) info.externalAttr = quint32(0120777) << 16;
            QuaZipFile out(&zip);
            // Password encryption puts part of the checksum ahead of the data, so it must be known
            // when the member is opened, before its bytes are written.
            const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(m.bytes.constData()), uInt(m.bytes.size())));
            if (!out.open(QIODevice::WriteOnly, info, m.encrypted ? "secret" : nullptr, crc)) throw std::runtime_error("entry");
            out.write(m.bytes);
            out.close();
        }
        // Closing writes the central list, so it has to come before the file is read back for
        // editing.
        zip.close();
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QByteArray bytes = file.readAll();
    file.close();
    // Raw names go back before any size is changed, because declareSize() looks for m.name with
    // its NUL. Replacing throughout the file reaches both the local header and the central list.
    for (const auto& [placeholder, raw] : placeholders) bytes.replace(placeholder, raw);
    for (const auto& m : members)
        if (m.declaredSize) declareSize(bytes, m.name, *m.declaredSize);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// A failed ASSERT marks the test as failed but returns only from this function; the caller runs
// on.
void writeText(const QString& path, const std::string& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text.data(), qint64(text.size())), qint64(text.size()));
}

std::string listOf(const std::vector<std::string>& records) {
    std::string out = "[";
    // More than the opening bracket means a record is already in, so a comma is due: two records
    // "{}" give "[{},{}]", none give "[]".
    for (const auto& r : records) out += (out.size() > 1 ? "," : "") + r;
    return out + "]";
}

}  // namespace backup_fixture
