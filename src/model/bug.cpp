#include "bug.h"

#include "record_codec.h"

namespace model {

Json Bug::toMap() const {
    Json m = jsonMap();
    m["title"] = jsonOptional(title);
    m["errorText"] = jsonOptional(errorText);
    m["count"] = requireSet(count, "Bug", "count");
    m["directory"] = jsonOptional(directory);
    m["bugDate"] = jsonDate(requireSet(bugDate, "Bug", "bugDate"));
    m["bugId"] = requireSet(bugId, "Bug", "bugId");
    m["stacktrace"] = jsonOptional(stacktrace);
    m["device"] = jsonOptional(device);
    m["appVersion"] = jsonOptional(appVersion);
    return m;
}

void Bug::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "Bug", 9);
    w.text(0, "title", title);
    w.text(1, "errorText", errorText);
    w.whole(2, "count", w.required(count, "count"));
    w.text(3, "directory", directory);
    w.date(4, "bugDate", w.required(bugDate, "bugDate"));
    w.text(5, "bugId", w.required(bugId, "bugId"));
    w.text(6, "stacktrace", stacktrace);
    w.text(7, "device", device);
    // 8 is free: older entries may hold a value there, which is read past.
    w.text(9, "appVersion", appVersion);
}

Bug Bug::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "Bug");
    Bug b;
    b.title = f.optText(0, "title");
    b.errorText = f.optText(1, "errorText");
    b.count = f.required(f.optWhole(2, "count"), "count");
    b.directory = f.optText(3, "directory");
    b.bugDate = f.required(f.optDate(4, "bugDate"), "bugDate");
    b.bugId = f.required(f.optText(5, "bugId"), "bugId");
    b.stacktrace = f.optText(6, "stacktrace");
    b.device = f.optText(7, "device");
    b.appVersion = f.optText(9, "appVersion");
    return b;
}

}  // namespace model
