#pragma once

#include <optional>
#include <string>

#include "dorv/dorv_object.h"
#include "json_fields.h"
#include "record_adapter.h"

namespace model {

// A note or task with a deadline. Kept in "note_db" under `noteId`, and
// carried in backups.
struct NoteDorv : dorv::DorvObject {
    static constexpr const char* kTypeName = "NoteDorv";

    std::optional<std::string> title;             // required
    std::optional<std::string> subTitle;          // required: the body
    std::optional<DateTime> deadline;             // required
    std::optional<DateTime> registrationDate;     // required
    std::optional<std::string> noteId;            // required
    std::optional<bool> isDone = false;           // required

    Json toMap() const;
    std::string toJson() const;
    static NoteDorv fromMap(JsonView map);

    void writeStored(dorv::BinaryWriter& writer) const;
    static NoteDorv readStored(dorv::BinaryReader& reader);
};

class NoteDorvAdapter final : public RecordAdapter<NoteDorv> {
public:
    NoteDorvAdapter() : RecordAdapter(11) {}
};

}  // namespace model
