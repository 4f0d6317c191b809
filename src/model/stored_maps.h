#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dorv/value.h"
#include "record_codec.h"

namespace model {

// Settings records keep small maps. The store holds maps of any values; these
// are the typed forms the records work with, and their conversions. Reading
// refuses a key or value of another type, as for any other field.

// Text keys in the order they were stored: the print columns keep theirs.
template <class V>
using TextKeyed = std::vector<std::pair<std::string, V>>;
using FlagMap = TextKeyed<bool>;
using RateMap = TextKeyed<double>;
// Values by a column index.
using IndexedReals = std::map<int64_t, double>;

template <class V>
const V* findKey(const TextKeyed<V>& map, const std::string& key) {
    for (const auto& [k, v] : map)
        if (k == key) return &v;
    return nullptr;
}

// Writing. The record writer refuses a number inside a map that is not
// finite, as in any field.
dorv::Value storedFlagMap(const std::optional<FlagMap>& map);
dorv::Value storedRateMap(const std::optional<RateMap>& map);
dorv::Value storedIndexedReals(const std::optional<IndexedReals>& map);
dorv::Value storedMapList(const std::optional<std::vector<dorv::Map>>& maps);

// Reading.
std::optional<FlagMap> readFlagMap(StoredValue& stored);
std::optional<RateMap> readRateMap(StoredValue& stored);
std::optional<IndexedReals> readIndexedReals(StoredValue& stored);
// A map with text keys and values of any kind.
std::optional<dorv::Map> readTextKeyedMap(StoredValue& stored);
// A list whose elements are maps with text keys.
std::optional<std::vector<dorv::Map>> readMapList(StoredValue& stored);

}  // namespace model
