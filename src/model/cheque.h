#pragma once

#include <optional>
#include <string>

#include "dorv/dorv_object.h"
#include "json_fields.h"
#include "number.h"
#include "record_adapter.h"

namespace model {

// The older form of a cheque, read from older bills, book accounts and
// backups and turned into a Payment; nothing makes new ones.
struct Cheque : dorv::DorvObject {
    static constexpr const char* kTypeName = "Cheque";

    std::optional<std::string> bankName;       // required
    std::optional<Number> amount;              // required
    std::optional<DateTime> chequeDate;        // required
    std::optional<std::string> ownerName;      // required
    std::optional<std::string> description;    // required
    std::optional<std::string> chequeId;
    std::optional<DateTime> deliveryDate;
    std::optional<bool> isChecked = false;
    std::optional<bool> isDone = false;
    std::optional<std::string> chequeSerial = "";

    Json toMap() const;
    std::string toJson() const;
    static Cheque fromMap(JsonView map);

    void writeStored(dorv::BinaryWriter& writer) const;
    static Cheque readStored(dorv::BinaryReader& reader);
};

class ChequeAdapter final : public RecordAdapter<Cheque> {
public:
    ChequeAdapter() : RecordAdapter(4) {}
};

}  // namespace model
