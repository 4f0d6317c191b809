#include "stored_maps.h"

namespace model {

namespace {

// The stored map of a field, or nullptr when the field is none.
const dorv::Map* storedMap(const RecordFields& f, uint8_t n, const char* name, const char* expected) {
    const dorv::Value& v = f.at(n);
    if (v.isNull()) return nullptr;
    const auto* map = v.getIf<dorv::Map>();
    if (!map) f.fail(name, expected);
    return map;
}

// A whole number is read as real too, as in a plain real field.
std::optional<double> realOf(const dorv::Value& v) {
    if (const auto* d = v.getIf<double>()) return *d;
    if (const auto* i = v.getIf<int64_t>()) return static_cast<double>(*i);
    return std::nullopt;
}

template <class V, class Convert>
std::optional<TextKeyed<V>> readTextKeyed(const RecordFields& f, uint8_t n, const char* name, const char* expected,
                                          Convert convert) {
    const dorv::Map* map = storedMap(f, n, name, expected);
    if (!map) return std::nullopt;
    TextKeyed<V> out;
    for (const std::pair<dorv::Value, dorv::Value>& entry : *map) {
        const auto* key = entry.first.getIf<std::string>();
        const std::optional<V> value = convert(entry.second);
        if (!key || !value) f.fail(name, expected);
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

std::optional<FlagMap> readFlagMap(const RecordFields& f, uint8_t n, const char* name) {
    return readTextKeyed<bool>(f, n, name, "a map from texts to flags", [](const dorv::Value& v) {
        const auto* b = v.getIf<bool>();
        return b ? std::optional<bool>(*b) : std::nullopt;
    });
}

std::optional<RateMap> readRateMap(const RecordFields& f, uint8_t n, const char* name) {
    return readTextKeyed<double>(f, n, name, "a map from texts to numbers", realOf);
}

std::optional<IndexedReals> readIndexedReals(const RecordFields& f, uint8_t n, const char* name) {
    const char* expected = "a map from whole numbers to numbers";
    const dorv::Map* map = storedMap(f, n, name, expected);
    if (!map) return std::nullopt;
    IndexedReals out;
    for (const auto& [k, v] : *map) {
        const auto* index = k.getIf<int64_t>();
        const auto width = realOf(v);
        if (!index || !width) f.fail(name, expected);
        out[*index] = *width;
    }
    return out;
}

std::optional<dorv::Map> readTextKeyedMap(const RecordFields& f, uint8_t n, const char* name) {
    const dorv::Map* map = storedMap(f, n, name, "a map with text keys");
    if (!map) return std::nullopt;
    for (const auto& entry : *map)
        if (!entry.first.is<std::string>()) f.fail(name, "a map with text keys");
    return *map;
}

std::optional<std::vector<dorv::Map>> readMapList(const RecordFields& f, uint8_t n, const char* name) {
    const char* expected = "a list of maps with text keys";
    const dorv::Value& v = f.at(n);
    if (v.isNull()) return std::nullopt;
    const auto* list = v.getIf<dorv::List>();
    if (!list) f.fail(name, expected);
    std::vector<dorv::Map> out;
    out.reserve(list->size());
    for (const auto& e : *list) {
        const auto* map = e.getIf<dorv::Map>();
        if (!map) f.fail(name, expected);
        for (const auto& entry : *map)
            if (!entry.first.is<std::string>()) f.fail(name, expected);
        out.push_back(*map);
    }
    return out;
}

}  // namespace model
