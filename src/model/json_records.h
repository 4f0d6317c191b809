#pragma once

#include <vector>

#include "json_values.h"

namespace model {

// A list of records as a JSON array of their maps.
template <class T>
Json jsonRecords(const std::vector<T>& records) {
    Json out = Json::array();
    for (const auto& r : records) out.push_back(r.toMap());
    return out;
}

// The records of a JSON array of maps, each read by its own reader; an
// empty list when the key is missing or null.
// The list is read where it stands and the records made into a list of their
// exact size: a record's move may throw, so a growing list would copy every
// record it holds.
template <class T>
std::vector<T> recordsFromJson(const JsonFields& fields, const char* key) {
    std::vector<T> out;
    const auto list = fields.find({key});
    if (!list) return out;
    if (!list->isList()) fields.fail(key, "a list");
    out.reserve(list->size());
    JsonView::Cursor items(*list);
    while (items.next()) out.push_back(T::fromMap(items.value()));
    return out;
}

// As recordsFromJson, for a list the map must hold.
template <class T>
std::vector<T> requiredRecordsFromJson(const JsonFields& fields, const char* key) {
    if (!fields.has(key)) fields.fail(key, "a list");
    return recordsFromJson<T>(fields, key);
}

}  // namespace model
