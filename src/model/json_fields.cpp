#include "json_fields.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "alike_values.h"
#include "record_error.h"

namespace model {

JsonFields::JsonFields(JsonView map, std::string record) : map_(map), record_(std::move(record)) {
    if (!map_.isMap()) throw RecordError(record_ + ": expected a JSON object");
}

void JsonFields::fail(const std::string& key, const std::string& expected) const {
    throw RecordError(record_ + "." + key + ": expected " + expected);
}

std::optional<JsonView> JsonFields::find(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) {
        auto found = map_.find(key);
        if (found && !found->isNull()) return found;
    }
    return std::nullopt;
}

std::optional<std::string> JsonFields::optText(std::initializer_list<const char*> keys) const {
    const auto v = optTextView(keys);
    if (!v) return std::nullopt;
    return std::string(*v);
}

std::optional<std::string_view> JsonFields::optTextView(std::initializer_list<const char*> keys) const {
    const auto v = find(keys);
    if (!v) return std::nullopt;
    if (!v->isText()) fail(*keys.begin(), "text");
    return v->text();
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
    const auto v = find({key});
    if (!v) return std::nullopt;
    return numberOf(*v, key);
}

Number JsonFields::numberOf(JsonView value, const char* key) const {
    if (!value.isNumber()) fail(key, "a number");
    // Weighed as a real: a whole number beyond 64 bits would wrap.
    const double real = amount(value.real(), key);
    return value.isWhole() ? Number(value.whole()) : Number(real);
}

double JsonFields::amount(double value, const char* key) const {
    if (std::isfinite(value) && std::abs(value) <= kMostAmount) return value;
    char written[32];
    const auto end = std::to_chars(written, written + sizeof written, value).ptr;
    throw ValueOutOfRange(ValueOutOfRange::Kind::amount, record_, key,
                          std::string(written, end) + " is not an amount a shop holds (at most 10^12 either way)");
}

Number JsonFields::number(const char* key, Number fallback) const { return optNumber(key).value_or(fallback); }

std::optional<double> JsonFields::optReal(const char* key) const {
    const auto v = find({key});
    if (!v) return std::nullopt;
    if (!v->isNumber()) fail(key, "a number");
    return amount(v->real(), key);
}

std::optional<int64_t> JsonFields::optWhole(const char* key) const {
    const auto v = find({key});
    if (!v) return std::nullopt;
    if (!v->isNumber()) fail(key, "a whole number");
    const double d = amount(v->real(), key);
    if (v->isWhole()) return v->whole();
    if (std::trunc(d) == d) return static_cast<int64_t>(d);
    fail(key, "a whole number");
}

bool JsonFields::flag(const char* key) const {
    const auto v = find({key});
    if (!v) return false;
    if (v->isBoolean()) return v->flag();
    return v->isNumber() && v->real() == 1.0;
}

std::optional<DateTime> JsonFields::optDate(std::initializer_list<const char*> keys) const {
    const auto v = find(keys);
    if (!v || !v->isText()) return std::nullopt;
    return dateOf(*v, *keys.begin());
}

DateTime JsonFields::requiredDate(const char* key) const {
    const auto v = find({key});
    if (!v || !v->isText()) fail(key, "a date text");
    auto date = dateOf(*v, key);
    if (!date) fail(key, "a date text");
    return *date;
}

std::optional<DateTime> JsonFields::dateOf(JsonView text, const char* key) const {
    RecordDate read = readRecordDate(text.text());
    if (read.impossible)
        throw ValueOutOfRange(ValueOutOfRange::Kind::date, record_, key,
                              Json(text.text()).dump() + " names no date a calendar has, in the years 1 to 9999");
    return read.date;
}

std::optional<std::vector<std::string>> JsonFields::optTextList(const char* key) const {
    const auto v = find({key});
    if (!v) return std::nullopt;
    if (!v->isList()) fail(key, "a list of texts");
    std::vector<std::string> out;
    out.reserve(v->size());
    JsonView::Cursor items(*v);
    while (items.next()) {
        if (!items.value().isText()) fail(key, "a list of texts");
        out.emplace_back(items.value().text());
    }
    return out;
}

Shared<std::string> JsonFields::sharedText(std::initializer_list<const char*> keys) const {
    return AlikeValues::text(optTextView(keys).value_or(""));
}

Shared<std::string> JsonFields::optSharedText(std::initializer_list<const char*> keys) const {
    const auto text = optTextView(keys);
    if (!text) return {};
    return AlikeValues::text(*text);
}

Shared<std::vector<std::string>> JsonFields::optSharedTextList(const char* key) const {
    const auto v = find({key});
    if (!v) return {};
    return AlikeValues::textList(*v, [&] { return *optTextList(key); });
}

std::vector<JsonView> JsonFields::objectList(const char* key) const {
    const auto v = find({key});
    if (!v) return {};
    if (!v->isList()) fail(key, "a list");
    std::vector<JsonView> out;
    out.reserve(v->size());
    JsonView::Cursor items(*v);
    while (items.next()) out.push_back(items.value());
    return out;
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
dorv::Value valueAt(JsonView json, int depth) {
    if (json.isNull()) return {};
    if (json.isBoolean()) return json.flag();
    if (json.isWhole()) return json.whole();
    if (json.isReal()) return json.real();
    if (json.isText()) return std::string(json.text());
    if (++depth > kMaxJsonNesting)
        throw RecordError("a value is nested deeper than " + std::to_string(kMaxJsonNesting) + " levels");
    JsonView::Cursor items(json);
    if (json.isList()) {
        dorv::List out;
        while (items.next()) out.push_back(valueAt(items.value(), depth));
        return out;
    }
    dorv::Map out;
    while (items.next()) out.emplace_back(std::string(items.key()), valueAt(items.value(), depth));
    return out;
}

}  // namespace

dorv::Value valueFromJson(JsonView json) { return valueAt(json, 0); }

}  // namespace model
