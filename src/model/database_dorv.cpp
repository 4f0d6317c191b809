/*
 * Assembles a whole backup document as JSON and takes one apart again, giving the records usable
 * ids on the way in. Each list in fromMap passes through keyedRecords, which leaves the id of a
 * single record to keyedRecord. The stored form goes through a field table of its own and does not
 * touch the ids.
 */
#include "database_dorv.h"

#include "backup_document_reader.h"
#include "dorv/dorv_error.h"
#include "dorv/key.h"
#include "field_table.h"
#include "json_records.h"
#include "keyed_record.h"

namespace model {

namespace {

const FieldTable<DatabaseDorv>& databaseFields() {
    static const FieldTable<DatabaseDorv> table("DatabaseDorv", {
        field(0, "ledgers", &DatabaseDorv::ledgers, kRequired),
        field(1, "bills", &DatabaseDorv::bills, kRequired),
        field(2, "customers", &DatabaseDorv::customers, kRequired),
        field(3, "wares", &DatabaseDorv::wares, kRequired),
        field(4, "notes", &DatabaseDorv::notes, kRequired),
        field(5, "databaseId", &DatabaseDorv::databaseId, kRequired),
    });
    return table;
}

// The id member is passed as a pointer, and its type is a parameter of its own because records
// hold ids in different wrappers, such as the Packed text in Bill. The idKeys are the JSON names
// under which that id may be found.
template <class T, class Id>
std::vector<T> keyedRecords(const JsonFields& fields, const char* key, Id T::*id,
                            std::initializer_list<const char*> idKeys) {
    std::vector<T> out;
    for (const JsonView map : fields.objectList(key)) out.push_back(keyedRecord(map, id, idKeys));
    return out;
}

}  // namespace

// Leaves the judgement to the store's own key check, so that its limits are not repeated here. A
// missing or empty id is refused before that check.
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
    const auto need = [](const auto& v, const char* field) -> decltype(auto) {
        return requireSet(v, "DatabaseDorv", field);
    };
    Json m = Json::object();
    m["ledgers"] = jsonRecords(need(ledgers, "ledgers"));
    m["bills"] = jsonRecords(need(bills, "bills"));
    m["customers"] = jsonRecords(need(customers, "customers"));
    m["wares"] = jsonRecords(need(wares, "wares"));
    m["notes"] = jsonRecords(need(notes, "notes"));
    // Null for a document that came from readStored, as the table has no entry for the expenses;
    // fromMap always sets the list.
    m["expenses"] = expenses ? jsonRecords(*expenses) : Json(nullptr);
    m["databaseId"] = need(databaseId, "databaseId");
    return m;
}

std::string DatabaseDorv::toJson() const { return toMap().dump(); }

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

// Unlike Bill::fromJson, this hands the text to readBackupDocument instead of parsing it here and
// calling fromMap, so a change to the keys or id rules in fromMap calls for a look at that reader
// too.
DatabaseDorv DatabaseDorv::fromJson(const std::string& text) { return readBackupDocument(text); }

void DatabaseDorv::writeStored(dorv::BinaryWriter& writer) const { databaseFields().write(writer, *this); }

DatabaseDorv DatabaseDorv::readStored(dorv::BinaryReader& reader) { return databaseFields().read(reader); }

}  // namespace model
