#include "json_fields.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "record_error.h"

namespace model {

JsonFields::JsonFields(const Json& map, std::string record) : map_(map), record_(std::move(record)) {
    if (!map_.is_object()) throw RecordError(record_ + ": expected a JSON object");
}

void JsonFields::fail(const std::string& key, const std::string& expected) const {
    throw RecordError(record_ + "." + key + ": expected " + expected);
}

const Json* JsonFields::find(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) {
        auto it = map_.find(key);
        if (it != map_.end() && !it->is_null()) return &*it;
    }
    return nullptr;
}

std::optional<std::string> JsonFields::optText(std::initializer_list<const char*> keys) const {
    const Json* v = find(keys);
    if (!v) return std::nullopt;
    if (!v->is_string()) fail(*keys.begin(), "text");
    return v->get<std::string>();
}

std::string JsonFields::text(std::initializer_list<const char*> keys, std::string fallback) const {
    return optText(keys).value_or(std::move(fallback));
}

std::string JsonFields::requiredText(const char* key) const {
    auto v = optText({key});
    if (!v) fail(key, "text");
    return *v;
}

Number JsonFields::requiredNumber(const char* key) const {
    auto v = optNumber(key);
    if (!v) fail(key, "a number");
    return *v;
}

std::optional<Number> JsonFields::optNumber(const char* key) const {
    const Json* v = find({key});
    if (!v) return std::nullopt;
    if (v->is_number_integer()) return Number(v->get<int64_t>());
    if (v->is_number_float()) return Number(v->get<double>());
    fail(key, "a number");
}

Number JsonFields::number(const char* key, Number fallback) const { return optNumber(key).value_or(fallback); }

std::optional<double> JsonFields::optReal(const char* key) const {
    const Json* v = find({key});
    if (!v) return std::nullopt;
    if (!v->is_number()) fail(key, "a number");
    return v->get<double>();
}

std::optional<int64_t> JsonFields::optWhole(const char* key) const {
    const Json* v = find({key});
    if (!v) return std::nullopt;
    if (v->is_number_integer()) return v->get<int64_t>();
    if (v->is_number_float()) {
        const double d = v->get<double>();
        if (std::trunc(d) == d && std::abs(d) < 9.2e18) return static_cast<int64_t>(d);
    }
    fail(key, "a whole number");
}

bool JsonFields::flag(const char* key) const {
    const Json* v = find({key});
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    return v->is_number() && v->get<double>() == 1.0;
}

std::optional<DateTime> JsonFields::optDate(std::initializer_list<const char*> keys) const {
    const Json* v = find(keys);
    if (!v || !v->is_string()) return std::nullopt;
    return parseIso8601(v->get<std::string>());
}

DateTime JsonFields::requiredDate(const char* key) const {
    const Json* v = find({key});
    if (!v || !v->is_string()) fail(key, "a date text");
    auto date = parseIso8601(v->get<std::string>());
    if (!date) fail(key, "a date text");
    return *date;
}

std::optional<std::vector<std::string>> JsonFields::optTextList(const char* key) const {
    const Json* v = find({key});
    if (!v) return std::nullopt;
    if (!v->is_array()) fail(key, "a list of texts");
    std::vector<std::string> out;
    for (const auto& e : *v) {
        if (!e.is_string()) fail(key, "a list of texts");
        out.push_back(e.get<std::string>());
    }
    return out;
}

std::vector<Json> JsonFields::objectList(const char* key) const {
    const Json* v = find({key});
    if (!v) return {};
    if (!v->is_array()) fail(key, "a list");
    return std::vector<Json>(v->begin(), v->end());
}

Json parseJsonObject(const std::string& text, const std::string& record) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        throw RecordError(record + ": not JSON text (" + e.what() + ")");
    }
    if (!json.is_object()) throw RecordError(record + ": expected a JSON object");
    return json;
}

Json jsonMap(std::size_t keys) {
    Json map = Json::object();
    map.get_ref<Json::object_t&>().reserve(keys);
    return map;
}

Json jsonDate(const std::optional<DateTime>& date) { return date ? Json(toIso8601(*date)) : Json(nullptr); }

Json jsonReal(double value) {
    if (!std::isfinite(value)) throw RecordError("JSON has no form for a number that is not finite");
    return value;
}

Json jsonNumber(const std::optional<Number>& number) {
    if (!number) return nullptr;
    return number->isWhole() ? Json(number->whole()) : jsonReal(number->toDouble());
}

Json jsonFromValue(const dorv::Value& value) {
    if (value.isNull()) return nullptr;
    if (const auto* b = value.getIf<bool>()) return *b;
    if (const auto* i = value.getIf<int64_t>()) return *i;
    if (const auto* d = value.getIf<double>()) return jsonReal(*d);
    if (const auto* s = value.getIf<std::string>()) return *s;
    if (const auto* l = value.getIf<dorv::List>()) {
        Json out = Json::array();
        for (const auto& e : *l) out.push_back(jsonFromValue(e));
        return out;
    }
    if (const auto* m = value.getIf<dorv::Map>()) {
        Json out = Json::object();
        for (const auto& [k, v] : *m) out[k.toString()] = jsonFromValue(v);
        return out;
    }
    if (const auto* d = value.getIf<dorv::DateTime>()) return toIso8601(*d);
    throw RecordError("a value of this kind has no JSON form: " + value.toString());
}

namespace {

// `depth` counts the lists and maps around `json`.
dorv::Value valueAt(const Json& json, int depth) {
    if (json.is_null()) return {};
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) return json.get<int64_t>();
    if (json.is_number_float()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (++depth > kMaxJsonNesting)
        throw RecordError("a value is nested deeper than " + std::to_string(kMaxJsonNesting) + " levels");
    if (json.is_array()) {
        dorv::List out;
        for (const auto& e : json) out.push_back(valueAt(e, depth));
        return out;
    }
    dorv::Map out;
    for (const auto& [k, v] : json.items()) out.emplace_back(k, valueAt(v, depth));
    return out;
}

}  // namespace

dorv::Value valueFromJson(const Json& json) { return valueAt(json, 0); }

}  // namespace model
