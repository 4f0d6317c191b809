/*
 * Converts a note to and from JSON and its stored binary form. On the way out to JSON all six
 * fields must be set; on the way in, absent dates are filled with a fixed one. Storage goes
 * through a single field table used by both directions.
 */
#include "note_dorv.h"

#include "field_table.h"
#include "json_values.h"

namespace model {

namespace {

// The numbers identify the fields in stored notes, so changing one would break the reading of
// notes already written.
const FieldTable<NoteDorv>& noteFields() {
    static const FieldTable<NoteDorv> table("NoteDorv", {
        field(0, "title", &NoteDorv::title, kRequired),
        field(1, "subTitle", &NoteDorv::subTitle, kRequired),
        field(2, "deadline", &NoteDorv::deadline, kRequired),
        field(3, "registrationDate", &NoteDorv::registrationDate, kRequired),
        field(4, "noteId", &NoteDorv::noteId, kRequired),
        field(5, "isDone", &NoteDorv::isDone, kRequired),
    });
    return table;
}

// A note without a date gets this fixed one, not the time of reading, so that
// the same backup always reads as the same notes.
DateTime dateOrDefault(const JsonFields& f, const char* key) {
    // Only an absent key gets the default; a value that is there goes to `requiredDate`, so a
    // malformed date is not covered up.
    if (f.has(key)) return f.requiredDate(key);
    // Dereferenced without a check, so the text must stay a date that `parseIso8601` accepts.
    return *parseIso8601("2000-03-18T22:01:05.238");
}

}  // namespace

Json NoteDorv::toMap() const {
    const auto need = [](const auto& v, const char* name) -> decltype(auto) { return requireSet(v, "NoteDorv", name); };
    Json m = jsonMap(6);
    m["title"] = need(title, "title");
    m["subTitle"] = need(subTitle, "subTitle");
    m["deadline"] = jsonDate(need(deadline, "deadline"));
    m["registrationDate"] = jsonDate(need(registrationDate, "registrationDate"));
    m["noteId"] = need(noteId, "noteId");
    m["isDone"] = jsonFlag(need(isDone, "isDone"));
    return m;
}

std::string NoteDorv::toJson() const { return toMap().dump(); }

NoteDorv NoteDorv::fromMap(JsonView map) {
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

void NoteDorv::writeStored(dorv::BinaryWriter& writer) const { noteFields().write(writer, *this); }

NoteDorv NoteDorv::readStored(dorv::BinaryReader& reader) { return noteFields().read(reader); }

}  // namespace model
