#include "note_dorv.h"

#include "record_codec.h"

namespace model {

namespace {

// A note without a date gets this fixed one, not the time of reading, so that
// the same backup always reads as the same notes.
DateTime dateOrDefault(const JsonFields& f, const char* key) {
    if (f.has(key)) return f.requiredDate(key);
    return *parseIso8601("2000-03-18T22:01:05.238");
}

}  // namespace

Json NoteDorv::toMap() const {
    const auto need = [](const auto& v, const char* name) -> const auto& { return requireSet(v, "NoteDorv", name); };
    Json m = jsonMap();
    m["title"] = need(title, "title");
    m["subTitle"] = need(subTitle, "subTitle");
    m["deadline"] = jsonDate(need(deadline, "deadline"));
    m["registrationDate"] = jsonDate(need(registrationDate, "registrationDate"));
    m["noteId"] = need(noteId, "noteId");
    m["isDone"] = jsonFlag(need(isDone, "isDone"));
    return m;
}

NoteDorv NoteDorv::fromMap(const Json& map) {
    const JsonFields f(map, "NoteDorv");
    NoteDorv n;
    n.title = f.text({"title"});
    n.subTitle = f.text({"subTitle"});
    n.deadline = dateOrDefault(f, "deadline");
    n.registrationDate = dateOrDefault(f, "registrationDate");
    n.noteId = f.text({"noteId"});
    n.isDone = f.flag("isDone");
    return n;
}

void NoteDorv::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "NoteDorv", 6);
    w.text(0, "title", w.required(title, "title"));
    w.text(1, "subTitle", w.required(subTitle, "subTitle"));
    w.date(2, "deadline", w.required(deadline, "deadline"));
    w.date(3, "registrationDate", w.required(registrationDate, "registrationDate"));
    w.text(4, "noteId", w.required(noteId, "noteId"));
    w.flag(5, "isDone", w.required(isDone, "isDone"));
}

NoteDorv NoteDorv::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "NoteDorv");
    NoteDorv n;
    n.title = f.required(f.optText(0, "title"), "title");
    n.subTitle = f.required(f.optText(1, "subTitle"), "subTitle");
    n.deadline = f.required(f.optDate(2, "deadline"), "deadline");
    n.registrationDate = f.required(f.optDate(3, "registrationDate"), "registrationDate");
    n.noteId = f.required(f.optText(4, "noteId"), "noteId");
    n.isDone = f.required(f.optFlag(5, "isDone"), "isDone");
    return n;
}

}  // namespace model
