#include "alike_values.h"

#include <optional>
#include <utility>

#include "dorv/binary_writer_impl.h"
#include "dorv/builtin_adapters.h"
#include "record_adapters.h"

namespace model {

namespace {

// The store's adapters and the records' alone, for the stored form of a
// person: nothing here touches a box.
struct AlikeRecordRegistry : dorv::TypeRegistryImpl {
    AlikeRecordRegistry() {
        dorv::registerBuiltinAdapters(*this);
        registerRecordAdapters(*this);
    }
};

const dorv::TypeRegistryImpl& alikeRegistry() {
    static const AlikeRecordRegistry registry;
    return registry;
}

// The stored form of a person, in a buffer of the calling thread's own;
// none for a person the store cannot hold.
std::optional<std::string_view> storedFormOf(const User& person) {
    thread_local dorv::BinaryWriterImpl writer(alikeRegistry());
    writer.clear();
    try {
        person.writeStored(writer);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const auto bytes = writer.toBytes();
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A list of texts as one key: each text after its length, so that no two
// lists give the same key.
std::string textListKey(const std::vector<std::string>& texts) {
    std::string key;
    for (const auto& text : texts) {
        key += std::to_string(text.size());
        key += ':';
        key += text;
    }
    return key;
}

// Makes `field` hold the value kept under `key` when there is one, and keeps
// its own there otherwise.
template <class Table, class T>
void shareUnder(Table& table, std::string_view key, Shared<T>& field) {
    if (const auto kept = table.find(key); kept != table.end()) {
        if (!kept->second.holder().sameAs(field.holder())) field = kept->second;
        return;
    }
    table.emplace(std::string(key), field);
}

template <class T>
void shareList(std::optional<std::vector<T>>& records, AlikeValues& table) {
    if (records)
        for (auto& record : *records) table.share(record);
}

}  // namespace

AlikeValues::AlikeValues() = default;
AlikeValues::~AlikeValues() = default;

AlikeValues::Part& AlikeValues::partOf(std::string_view key) {
    // The high bits: the tables inside a part place their keys by the low ones.
    return parts_[(KeyHash{}(key) >> 40) % kParts];
}

void AlikeValues::share(Shared<std::string>& field) {
    if (!field) return;
    // The key views the text of the value the table keeps, which lives as
    // long as the table holds it.
    const std::string& text = *std::as_const(field);
    Part& part = partOf(text);
    const std::lock_guard hold(part.lock);
    const auto [kept, added] = part.texts.try_emplace(std::string_view(text), field);
    if (!added && !kept->second.holder().sameAs(field.holder())) field = kept->second;
}

void AlikeValues::share(Shared<std::vector<std::string>>& field) {
    if (!field) return;
    const std::string key = textListKey(*std::as_const(field));
    Part& part = partOf(key);
    const std::lock_guard hold(part.lock);
    shareUnder(part.textLists, key, field);
}

void AlikeValues::share(Shared<User>& field) {
    if (!field) return;
    // A person the store cannot hold is left alone: its put fails later and says why.
    const auto key = storedFormOf(*std::as_const(field));
    if (!key) return;
    Part& part = partOf(*key);
    const std::lock_guard hold(part.lock);
    shareUnder(part.people, *key, field);
}

void AlikeValues::share(Purchase& line) {
    share(line.wareName);
    share(line.unit);
    share(line.userName);
}

void AlikeValues::share(Payment& payment) {
    share(payment.method);
    share(payment.chequeSerial);
}

void AlikeValues::share(Bill& bill) {
    share(bill.customer);
    share(bill.type);
    if (bill.purchases)
        for (auto& line : *bill.purchases) share(line);
    if (bill.payments)
        for (auto& payment : *bill.payments) share(payment);
}

void AlikeValues::share(Ledger& ledger) {
    share(ledger.customer);
    if (ledger.purchases)
        for (auto& line : *ledger.purchases) share(line);
    if (ledger.payments)
        for (auto& payment : *ledger.payments) share(payment);
    if (ledger.bills)
        for (auto& bill : *ledger.bills) share(bill);
}

void AlikeValues::share(Ware& ware) {
    share(ware.unit);
    share(ware.category);
    share(ware.tags);
}

void AlikeValues::share(DatabaseDorv& document) {
    shareList(document.bills, *this);
    shareList(document.ledgers, *this);
    shareList(document.wares, *this);
    shareList(document.expenses, *this);
}

void shareAlike(DatabaseDorv& document) {
    AlikeValues bills, ledgers, wares, expenses;
    shareList(document.bills, bills);
    shareList(document.ledgers, ledgers);
    shareList(document.wares, wares);
    shareList(document.expenses, expenses);
}

}  // namespace model
