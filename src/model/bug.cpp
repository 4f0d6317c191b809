/*
 * Writes an error log entry as JSON through toMap, and to and from the store through a field
 * table. The two list the fields separately, so a new field has to be entered in both.
 */
#include "bug.h"

#include "field_table.h"
#include "json_values.h"

namespace model {

namespace {

const FieldTable<Bug>& bugFields() {
    static const FieldTable<Bug> table("Bug", {
        field(0, "title", &Bug::title),
        field(1, "errorText", &Bug::errorText),
        field(2, "count", &Bug::count, kRequired),
        field(3, "directory", &Bug::directory),
        field(4, "bugDate", &Bug::bugDate, kRequired),
        field(5, "bugId", &Bug::bugId, kRequired),
        field(6, "stacktrace", &Bug::stacktrace),
        field(7, "device", &Bug::device),
        // 8 is free: older entries may hold a value there, which is read past.
        field(9, "appVersion", &Bug::appVersion),
    });
    return table;
}

}  // namespace

Json Bug::toMap() const {
    Json m = jsonMap(9);
    m["title"] = jsonOptional(title);
    m["errorText"] = jsonOptional(errorText);
    // This, bugDate and bugId are the fields the table marks as required. A new Bug has only the
    // count set, to 1, so the date and the id must be filled in before it is exported.
    m["count"] = requireSet(count, "Bug", "count");
    m["directory"] = jsonOptional(directory);
    m["bugDate"] = jsonDate(requireSet(bugDate, "Bug", "bugDate"));
    m["bugId"] = requireSet(bugId, "Bug", "bugId");
    m["stacktrace"] = jsonOptional(stacktrace);
    m["device"] = jsonOptional(device);
    m["appVersion"] = jsonOptional(appVersion);
    return m;
}

std::string Bug::toJson() const { return toMap().dump(); }

void Bug::writeStored(dorv::BinaryWriter& writer) const { bugFields().write(writer, *this); }

Bug Bug::readStored(dorv::BinaryReader& reader) { return bugFields().read(reader); }

}  // namespace model
