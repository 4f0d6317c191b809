#include "notice.h"

#include "record_codec.h"

namespace model {

Notice Notice::copyWith() const {
    Notice n = *this;
    n.seen = true;
    return n;
}

Json Notice::toMap() const {
    const auto need = [](const auto& v, const char* name) -> const auto& { return requireSet(v, "Notice", name); };
    Json m = jsonMap();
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

Notice Notice::fromMap(const Json& map) {
    const JsonFields f(map, "Notice");
    Notice n;
    n.title = f.text({"title"});
    n.content = f.text({"content"});
    n.link = f.text({"link"});
    n.linkTitle = f.text({"linkTitle"});
    n.image = f.text({"image"});
    n.noticeDate = f.has("noticeDate") ? f.requiredDate("noticeDate") : now();
    n.seen = f.flag("seen");
    n.important = f.flag("important");
    n.noticeId = f.text({"noticeId"}, "0");
    return n;
}

Notice Notice::fromJson(const std::string& text) { return fromMap(parseJsonObject(text, "Notice")); }

void Notice::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "Notice", 9);
    w.text(0, "title", w.required(title, "title"));
    w.text(1, "content", content);
    w.text(2, "link", link);
    w.text(3, "linkTitle", linkTitle);
    w.text(4, "image", image);
    w.date(5, "noticeDate", noticeDate);
    w.flag(6, "seen", w.required(seen, "seen"));
    w.flag(7, "important", w.required(important, "important"));
    w.text(8, "noticeId", w.required(noticeId, "noticeId"));
}

Notice Notice::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "Notice");
    Notice n;
    n.title = f.required(f.optText(0, "title"), "title");
    n.content = f.optText(1, "content");
    n.link = f.optText(2, "link");
    n.linkTitle = f.optText(3, "linkTitle");
    n.image = f.optText(4, "image");
    n.noticeDate = f.optDate(5, "noticeDate");
    n.seen = f.required(f.optFlag(6, "seen"), "seen");
    n.important = f.required(f.optFlag(7, "important"), "important");
    n.noticeId = f.required(f.optText(8, "noticeId"), "noticeId");
    return n;
}

}  // namespace model
