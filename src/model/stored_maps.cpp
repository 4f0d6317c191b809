/*
 * Converts the small maps of settings records between their typed forms and the store's maps.
 * Writing keeps an unset map apart from an empty one: the first becomes a default Value, the
 * second an empty map or list. Reading checks the type of a field before it gives a result, so one
 * wrong entry fails the whole field through StoredValue::fail, with a text that says what was
 * expected.
 */
#include "stored_maps.h"

namespace model {

namespace {

// The stored map of a field, or nullptr when the field is none.
const dorv::Map* storedMap(StoredValue& stored, const char* expected) {
    const dorv::Value& v = stored.value();
    if (v.isNull()) return nullptr;
    const auto* map = v.getIf<dorv::Map>();
    // `fail` must not return: callers take nullptr to mean an unset field, and a value of another
    // type may not pass for one.
    if (!map) stored.fail(expected);
    return map;
}

// A whole number is read as real too, as in a plain real field.
std::optional<double> realOf(const dorv::Value& v) {
    // A stored whole 3 gives 3.0; beyond 2^53 the conversion may round.
    if (const auto* d = v.getIf<double>()) return *d;
    if (const auto* i = v.getIf<int64_t>()) return static_cast<double>(*i);
    return std::nullopt;
}

// Serves flag and rate maps, which differ in `convert`: it gives none for a value it cannot take.
// Entries are appended in stored order and a repeated key is not merged, in which case findKey
// finds the first.
template <class V, class Convert>
std::optional<TextKeyed<V>> readTextKeyed(StoredValue& stored, const char* expected, Convert convert) {
    const dorv::Map* map = storedMap(stored, expected);
    if (!map) return std::nullopt;
    TextKeyed<V> out;
    for (const std::pair<dorv::Value, dorv::Value>& entry : *map) {
        const auto* key = entry.first.getIf<std::string>();
        const std::optional<V> value = convert(entry.second);
        // `!value` asks whether the conversion gave something, not what it gave, so a stored false
        // or 0.0 passes.
        if (!key || !value) stored.fail(expected);
        out.emplace_back(*key, *value);
    }
    return out;
}

}  // namespace

dorv::Value storedFlagMap(const std::optional<FlagMap>& map) {
    if (!map) return {};
    dorv::Map out;
    for (const auto& [k, v] : *map) out.emplace_back(k, v);
    return out;
}

dorv::Value storedRateMap(const std::optional<RateMap>& map) {
    if (!map) return {};
    dorv::Map out;
    for (const auto& [k, v] : *map) out.emplace_back(k, v);
    return out;
}

dorv::Value storedIndexedReals(const std::optional<IndexedReals>& map) {
    if (!map) return {};
    dorv::Map out;
    for (const auto& [k, v] : *map) out.emplace_back(k, v);
    return out;
}

dorv::Value storedMapList(const std::optional<std::vector<dorv::Map>>& maps) {
    if (!maps) return {};
    return dorv::List(maps->begin(), maps->end());
}

std::optional<FlagMap> readFlagMap(StoredValue& stored) {
    return readTextKeyed<bool>(stored, "a map from texts to flags", [](const dorv::Value& v) {
        const auto* b = v.getIf<bool>();
        return b ? std::optional<bool>(*b) : std::nullopt;
    });
}

std::optional<RateMap> readRateMap(StoredValue& stored) {
    return readTextKeyed<double>(stored, "a map from texts to numbers", realOf);
}

std::optional<IndexedReals> readIndexedReals(StoredValue& stored) {
    const char* expected = "a map from whole numbers to numbers";
    const dorv::Map* map = storedMap(stored, expected);
    if (!map) return std::nullopt;
    IndexedReals out;
    for (const auto& [k, v] : *map) {
        const auto* index = k.getIf<int64_t>();
        const auto width = realOf(v);
        if (!index || !width) stored.fail(expected);
        // A later entry with the same index replaces the earlier one, and std::map sorts the
        // result by index, so the stored order is not kept.
        out[*index] = *width;
    }
    return out;
}

std::optional<dorv::Map> readTextKeyedMap(StoredValue& stored) {
    const dorv::Map* map = storedMap(stored, "a map with text keys");
    if (!map) return std::nullopt;
    // Just the keys of this map are checked; its values, nested maps included, pass as they are.
    for (const auto& entry : *map)
        if (!entry.first.is<std::string>()) stored.fail("a map with text keys");
    return *map;
}

std::optional<std::vector<dorv::Map>> readMapList(StoredValue& stored) {
    const char* expected = "a list of maps with text keys";
    const dorv::Value& v = stored.value();
    if (v.isNull()) return std::nullopt;
    const auto* list = v.getIf<dorv::List>();
    if (!list) stored.fail(expected);
    std::vector<dorv::Map> out;
    out.reserve(list->size());
    for (const auto& e : *list) {
        const auto* map = e.getIf<dorv::Map>();
        if (!map) stored.fail(expected);
        // One key of another type in one map fails the whole list; an empty map or an empty list
        // is accepted.
        for (const auto& entry : *map)
            if (!entry.first.is<std::string>()) stored.fail(expected);
        out.push_back(*map);
    }
    return out;
}

}  // namespace model
