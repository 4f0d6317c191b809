#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bill.h"
#include "dorv/dorv_object.h"
#include "json_fields.h"
#include "ledger.h"
#include "note_dorv.h"
#include "payment.h"
#include "record_adapter.h"
#include "user.h"
#include "ware.h"

namespace model {

// The document of a backup: the shop's book accounts, bills, customers and
// suppliers, wares, notes and other expenses and income, written as one JSON
// text. Registered with the store like every record, though no box keeps one.
struct DatabaseDorv : dorv::DorvObject {
    static constexpr const char* kTypeName = "DatabaseDorv";

    std::optional<std::vector<Ledger>> ledgers = std::vector<Ledger>{};    // required
    std::optional<std::vector<Bill>> bills = std::vector<Bill>{};          // required
    std::optional<std::vector<User>> customers = std::vector<User>{};      // required
    std::optional<std::vector<Ware>> wares = std::vector<Ware>{};          // required
    std::optional<std::vector<NoteDorv>> notes = std::vector<NoteDorv>{};  // required
    std::optional<std::string> databaseId = "09000000000";                 // required
    // Only in the JSON form: the stored form has no field for it.
    std::optional<std::vector<Payment>> expenses;

    Json toMap() const;
    std::string toJson() const;
    // Every record comes out with an id its box can key it by: one read
    // without an id, or with one too long for a key, gets a new one.
    static DatabaseDorv fromMap(const Json& map);
    static DatabaseDorv fromJson(const std::string& text);

    void writeStored(dorv::BinaryWriter& writer) const;
    static DatabaseDorv readStored(dorv::BinaryReader& reader);
};

class DatabaseDorvAdapter final : public RecordAdapter<DatabaseDorv> {
public:
    DatabaseDorvAdapter() : RecordAdapter(12) {}
};

}  // namespace model
