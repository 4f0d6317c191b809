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

}  // namespace

AlikeValues::AlikeValues() = default;
AlikeValues::~AlikeValues() = default;

AlikeValues::Part& AlikeValues::partOf(std::string_view key) {
    // The high bits: the tables inside a part place their keys by the low ones.
    return parts_[(KeyHash{}(key) >> 40) % kParts];
}

Shared<std::string> AlikeValues::kept(const Shared<std::string>& value) {
    // The key views the text of the value the table keeps, which lives as
    // long as the table holds it.
    const std::string& text = *value;
    Part& part = partOf(text);
    const std::lock_guard hold(part.lock);
    return part.texts.try_emplace(std::string_view(text), value).first->second;
}

Shared<std::vector<std::string>> AlikeValues::kept(std::string_view key, const Shared<std::vector<std::string>>& value) {
    Part& part = partOf(key);
    const std::lock_guard hold(part.lock);
    if (const auto found = part.textLists.find(key); found != part.textLists.end()) return found->second;
    return part.textLists.emplace(std::string(key), value).first->second;
}

Shared<User> AlikeValues::kept(std::string_view key, const Shared<User>& value) {
    Part& part = partOf(key);
    const std::lock_guard hold(part.lock);
    if (const auto found = part.people.find(key); found != part.people.end()) return found->second;
    return part.people.emplace(std::string(key), value).first->second;
}

// One call's own table of the values it met, each mapped to the shared
// table's: a value every record holds takes the shared table's lock once a
// call rather than once a record.
class AlikeValues::Pass {
public:
    explicit Pass(AlikeValues& table) : table_(table) {}

    template <class T>
    void shareAll(std::optional<std::vector<T>>& records) {
        if (records)
            for (auto& record : *records) share(record);
    }

private:
    void share(Bill& bill) {
        share(bill.customer);
        share(bill.type);
        if (bill.purchases)
            for (auto& line : *bill.purchases) share(line);
        if (bill.payments)
            for (auto& payment : *bill.payments) share(payment);
    }

    void share(Ledger& ledger) {
        share(ledger.customer);
        if (ledger.purchases)
            for (auto& line : *ledger.purchases) share(line);
        if (ledger.payments)
            for (auto& payment : *ledger.payments) share(payment);
        if (ledger.bills)
            for (auto& bill : *ledger.bills) share(bill);
    }

    void share(Ware& ware) {
        share(ware.unit);
        share(ware.category);
        share(ware.tags);
    }

    void share(Payment& payment) {
        share(payment.method);
        share(payment.chequeSerial);
    }

    void share(Purchase& line) {
        share(line.wareName);
        share(line.unit);
        share(line.userName);
    }

    void share(Shared<std::string>& field) {
        if (!field) return;
        const std::string& text = *std::as_const(field);
        auto met = texts_.find(std::string_view(text));
        if (met == texts_.end()) {
            Shared<std::string> kept = table_.kept(field);
            const std::string_view key = *std::as_const(kept);
            met = texts_.emplace(key, std::move(kept)).first;
        }
        adopt(field, met->second);
    }

    void share(Shared<std::vector<std::string>>& field) {
        if (field) shareUnder(textLists_, textListKey(*std::as_const(field)), field);
    }

    void share(Shared<User>& field) {
        if (!field) return;
        // A person the store cannot hold is left alone: its put fails later and says why.
        if (const auto key = storedFormOf(*std::as_const(field))) shareUnder(people_, *key, field);
    }

    template <class T>
    void shareUnder(Table<T>& met, std::string_view key, Shared<T>& field) {
        auto found = met.find(key);
        if (found == met.end()) found = met.emplace(std::string(key), table_.kept(key, field)).first;
        adopt(field, found->second);
    }

    template <class T>
    static void adopt(Shared<T>& field, const Shared<T>& kept) {
        if (!kept.holder().sameAs(field.holder())) field = kept;
    }

    AlikeValues& table_;
    std::unordered_map<std::string_view, Shared<std::string>> texts_;
    Table<std::vector<std::string>> textLists_;
    Table<User> people_;
};

void AlikeValues::share(DatabaseDorv& document) {
    Pass pass(*this);
    pass.shareAll(document.bills);
    pass.shareAll(document.ledgers);
    pass.shareAll(document.wares);
    pass.shareAll(document.expenses);
}

void shareAlike(DatabaseDorv& document) { AlikeValues().share(document); }

}  // namespace model
