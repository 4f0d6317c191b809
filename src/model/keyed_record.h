#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "json_fields.h"
#include "uuid.h"

namespace model {

// True when the id can key a record in its box.
bool usableAsKey(const std::optional<std::string>& id);

// Reads one record of a backup list. Restoring puts each record into its box
// under its own id: a record that came without one (some readers fill in a
// placeholder such as "0") or with one no key can hold would be merged onto
// another record or refused by the box, so it gets a new time-based id and is
// kept. The records' own readers leave ids alone: deep copies must keep them.
template <class T, class Id>
T keyedRecord(JsonView map, Id T::*id, std::initializer_list<const char*> idKeys) {
    T record = T::fromMap(map);
    if (!JsonFields(map, T::kTypeName).find(idKeys) || !usableAsKey(record.*id)) record.*id = Uuid::v1();
    return record;
}

}  // namespace model
