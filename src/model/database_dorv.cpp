#include "database_dorv.h"

#include "backup_document_reader.h"
#include "dorv/dorv_error.h"
#include "dorv/key.h"
#include "json_records.h"
#include "keyed_record.h"
#include "record_codec.h"

namespace model {

namespace {

template <class T>
std::vector<T> keyedRecords(const JsonFields& fields, const char* key, std::optional<std::string> T::*id,
                            std::initializer_list<const char*> idKeys) {
    std::vector<T> out;
    for (const Json& map : fields.objectList(key)) out.push_back(keyedRecord(map, id, idKeys));
    return out;
}

}  // namespace

bool usableAsKey(const std::optional<std::string>& id) {
    if (!id || id->empty()) return false;
    try {
        dorv::checkKeyEncodable(dorv::Key(*id));
        return true;
    } catch (const dorv::DorvError&) {
        return false;
    }
}

Json DatabaseDorv::toMap() const {
    const auto need = [](const auto& v, const char* field) -> const auto& {
        return requireSet(v, "DatabaseDorv", field);
    };
    Json m = Json::object();
    m["ledgers"] = jsonRecords(need(ledgers, "ledgers"));
    m["bills"] = jsonRecords(need(bills, "bills"));
    m["customers"] = jsonRecords(need(customers, "customers"));
    m["wares"] = jsonRecords(need(wares, "wares"));
    m["notes"] = jsonRecords(need(notes, "notes"));
    m["expenses"] = expenses ? jsonRecords(*expenses) : Json(nullptr);
    m["databaseId"] = need(databaseId, "databaseId");
    return m;
}

DatabaseDorv DatabaseDorv::fromMap(const Json& map) {
    const JsonFields f(map, "DatabaseDorv");
    DatabaseDorv d;
    // Older backups kept the book accounts under "credits".
    const char* ledgersKey = f.has("ledgers") ? "ledgers" : "credits";
    // An older customer map keeps its id under "customerId".
    d.customers = keyedRecords(f, "customers", &User::userId, {"userId", "customerId"});
    d.wares = keyedRecords(f, "wares", &Ware::wareID, {"wareID"});
    d.ledgers = keyedRecords(f, ledgersKey, &Ledger::ledgerId, {"ledgerId"});
    d.bills = keyedRecords(f, "bills", &Bill::billId, {"billId"});
    d.notes = keyedRecords(f, "notes", &NoteDorv::noteId, {"noteId"});
    d.expenses = keyedRecords(f, "expenses", &Payment::paymentId, {"paymentId"});
    d.databaseId = f.text({"databaseId"});
    return d;
}

DatabaseDorv DatabaseDorv::fromJson(const std::string& text) { return readBackupDocument(text); }

void DatabaseDorv::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "DatabaseDorv", 6);
    w.required(ledgers, "ledgers");
    w.records(0, "ledgers", ledgers);
    w.required(bills, "bills");
    w.records(1, "bills", bills);
    w.required(customers, "customers");
    w.records(2, "customers", customers);
    w.required(wares, "wares");
    w.records(3, "wares", wares);
    w.required(notes, "notes");
    w.records(4, "notes", notes);
    w.text(5, "databaseId", w.required(databaseId, "databaseId"));
}

DatabaseDorv DatabaseDorv::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "DatabaseDorv");
    DatabaseDorv d;
    d.ledgers = f.required(f.optRecords<Ledger>(0, "ledgers"), "ledgers");
    d.bills = f.required(f.optRecords<Bill>(1, "bills"), "bills");
    d.customers = f.required(f.optRecords<User>(2, "customers"), "customers");
    d.wares = f.required(f.optRecords<Ware>(3, "wares"), "wares");
    d.notes = f.required(f.optRecords<NoteDorv>(4, "notes"), "notes");
    d.databaseId = f.required(f.optText(5, "databaseId"), "databaseId");
    return d;
}

}  // namespace model
