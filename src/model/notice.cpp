/*
 * Converts a notice to and from JSON and its stored form, and makes the copy that counts as seen.
 * Title, flags and id must be set before a notice can be written as JSON, while the other fields
 * may be missing.
 */
#include "notice.h"

#include "field_table.h"
#include "json_values.h"

namespace model {

namespace {

// One table serves `writeStored` and `readStored`, so a field added here is both written and read.
const FieldTable<Notice>& noticeFields() {
    static const FieldTable<Notice> table("Notice", {
        field(0, "title", &Notice::title, kRequired),
        field(1, "content", &Notice::content),
        field(2, "link", &Notice::link),
        field(3, "linkTitle", &Notice::linkTitle),
        field(4, "image", &Notice::image),
        field(5, "noticeDate", &Notice::noticeDate),
        field(6, "seen", &Notice::seen, kRequired),
        field(7, "important", &Notice::important, kRequired),
        field(8, "noticeId", &Notice::noticeId, kRequired),
    });
    return table;
}

}  // namespace

// Takes no changes, whatever the name suggests: it copies every field and sets `seen`. The
// original stays unseen, so the mark lasts only if the caller keeps the copy.
Notice Notice::copyWith() const {
    Notice n = *this;
    n.seen = true;
    return n;
}

Json Notice::toMap() const {
    const auto need = [](const auto& v, const char* name) -> decltype(auto) { return requireSet(v, "Notice", name); };
    Json m = jsonMap(9);
    m["title"] = need(title, "title");
    m["content"] = jsonOptional(content);
    m["link"] = jsonOptional(link);
    m["linkTitle"] = jsonOptional(linkTitle);
    m["image"] = jsonOptional(image);
    m["seen"] = jsonFlag(need(seen, "seen"));
    m["important"] = jsonFlag(need(important, "important"));
    m["noticeDate"] = jsonDate(noticeDate);
    m["noticeId"] = need(noticeId, "noticeId");
    return m;
}

std::string Notice::toJson() const { return toMap().dump(); }

Notice Notice::fromMap(JsonView map) {
    const JsonFields f(map, "Notice");
    Notice n;
    n.title = f.text({"title"});
    n.content = f.text({"content"});
    n.link = f.text({"link"});
    n.linkTitle = f.text({"linkTitle"});
    n.image = f.text({"image"});
    // A notice without a date is dated at the moment of reading, so reading the same JSON twice
    // can give different dates.
    n.noticeDate = f.has("noticeDate") ? f.requiredDate("noticeDate") : now();
    n.seen = f.flag("seen");
    n.important = f.flag("important");
    // A notice without an id reads as "0", not as the empty id that a new `Notice` starts with.
    n.noticeId = f.text({"noticeId"}, "0");
    return n;
}

Notice Notice::fromJson(const std::string& text) { return fromMap(parseJsonObject(text, "Notice")); }

void Notice::writeStored(dorv::BinaryWriter& writer) const { noticeFields().write(writer, *this); }

Notice Notice::readStored(dorv::BinaryReader& reader) { return noticeFields().read(reader); }

}  // namespace model
