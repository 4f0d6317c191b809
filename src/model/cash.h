#pragma once

#include <optional>
#include <string>

#include "dorv/dorv_object.h"
#include "json_fields.h"
#include "number.h"
#include "record_adapter.h"

namespace model {

// The older form of a cash payment, read from older bills, book accounts and
// backups and turned into a Payment; nothing makes new ones.
struct Cash : dorv::DorvObject {
    static constexpr const char* kTypeName = "Cash";

    std::optional<Number> amount;          // required
    std::optional<DateTime> deliveryDate;
    std::optional<std::string> cashId;
    std::optional<std::string> method = "";
    std::optional<bool> isChecked = false;

    Json toMap() const;
    std::string toJson() const;
    static Cash fromMap(JsonView map);

    void writeStored(dorv::BinaryWriter& writer) const;
    static Cash readStored(dorv::BinaryReader& reader);
};

class CashAdapter final : public RecordAdapter<Cash> {
public:
    CashAdapter() : RecordAdapter(24) {}
};

}  // namespace model
