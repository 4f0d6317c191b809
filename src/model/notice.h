#pragma once

#include <optional>
#include <string>

#include "dorv/dorv_object.h"
#include "json_fields.h"
#include "record_adapter.h"

namespace model {

// A notice from the notice service, kept in "notice_db" under `noticeId` so
// that it can be marked seen. The service sends the JSON form of this record.
struct Notice : dorv::DorvObject {
    static constexpr const char* kTypeName = "Notice";

    std::optional<std::string> title = "";        // required
    std::optional<std::string> content;
    std::optional<std::string> link;
    std::optional<std::string> linkTitle;         // the link's caption
    std::optional<std::string> image;             // address of its picture
    std::optional<DateTime> noticeDate = now();
    std::optional<bool> seen = false;             // required
    std::optional<bool> important = false;        // required
    std::optional<std::string> noticeId = "";     // required

    // The same notice, opened.
    Notice copyWith() const;

    Json toMap() const;
    std::string toJson() const;
    static Notice fromMap(JsonView map);
    static Notice fromJson(const std::string& text);

    void writeStored(dorv::BinaryWriter& writer) const;
    static Notice readStored(dorv::BinaryReader& reader);
};

class NoticeAdapter final : public RecordAdapter<Notice> {
public:
    NoticeAdapter() : RecordAdapter(9) {}
};

}  // namespace model
