#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dorv/dorv_object.h"
#include "json_fields.h"
#include "record_adapter.h"

namespace model {

// One entry of the error log, kept in "bug_db" under `bugId`. Exported as
// JSON; never read back from JSON.
struct Bug : dorv::DorvObject {
    static constexpr const char* kTypeName = "Bug";

    std::optional<std::string> title;            // what the failing operation called itself
    std::optional<std::string> errorText;
    std::optional<int64_t> count = 1;            // required
    std::optional<std::string> directory;        // route name of the page
    std::optional<DateTime> bugDate;             // required
    std::optional<std::string> bugId;            // required
    std::optional<std::string> stacktrace;
    std::optional<std::string> device;
    std::optional<std::string> appVersion;

    Json toMap() const;
    std::string toJson() const;

    void writeStored(dorv::BinaryWriter& writer) const;
    static Bug readStored(dorv::BinaryReader& reader);
};

class BugAdapter final : public RecordAdapter<Bug> {
public:
    BugAdapter() : RecordAdapter(10) {}
};

}  // namespace model
