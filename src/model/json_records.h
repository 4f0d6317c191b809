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
template <class T>
std::vector<T> recordsFromJson(const JsonFields& fields, const char* key) {
    std::vector<T> out;
    for (const Json& map : fields.objectList(key)) out.push_back(T::fromMap(map));
    return out;
}

// As recordsFromJson, for a list the map must hold.
template <class T>
std::vector<T> requiredRecordsFromJson(const JsonFields& fields, const char* key) {
    if (!fields.has(key)) fields.fail(key, "a list");
    return recordsFromJson<T>(fields, key);
}

}  // namespace model
