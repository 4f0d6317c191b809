#include "record_codec.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

const dorv::Value kNone;

// Every number a value holds, however deep in its lists and maps: JSON has
// no form for the others, so a backup would change them without a word.
// Nested records are written, and checked, by their own adapters.
bool allFinite(const dorv::Value& value) {
    const auto finite = [](double d) { return std::isfinite(d); };
    if (const auto* d = value.getIf<double>()) return finite(*d);
    if (const auto* l = value.getIf<dorv::DoubleList>()) return std::all_of(l->begin(), l->end(), finite);
    if (const auto* l = value.getIf<dorv::List>()) return std::all_of(l->begin(), l->end(), allFinite);
    if (const auto* m = value.getIf<dorv::Map>())
        return std::all_of(m->begin(), m->end(),
                           [](const auto& entry) { return allFinite(entry.first) && allFinite(entry.second); });
    return true;
}

}  // namespace

RecordWriter::RecordWriter(dorv::BinaryWriter& writer, std::string record, int fieldCount)
    : writer_(writer), record_(std::move(record)) {
    writer_.writeByte(static_cast<uint8_t>(fieldCount));
}

void RecordWriter::field(uint8_t number, const char* name, const dorv::Value& value) {
    if (!allFinite(value)) throw RecordError(record_ + "." + name + ": cannot store a number that is not finite");
    writer_.writeByte(number);
    writer_.write(value);
}

RecordFields::RecordFields(dorv::BinaryReader& reader, std::string record, const std::vector<uint8_t>& passedOver)
    : record_(std::move(record)) {
    const uint8_t count = reader.readByte();
    fields_.reserve(count);
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t number = reader.readByte();
        if (std::find(passedOver.begin(), passedOver.end(), number) != passedOver.end())
            reader.skipValue();
        else
            fields_.emplace_back(number, reader.read());
    }
}

void RecordFields::skip(dorv::BinaryReader& reader) {
    const uint8_t count = reader.readByte();
    for (uint8_t i = 0; i < count; ++i) {
        reader.readByte();
        reader.skipValue();
    }
}

const dorv::Value& RecordFields::at(uint8_t number) const {
    for (auto it = fields_.rbegin(); it != fields_.rend(); ++it)
        if (it->first == number) return it->second;
    return kNone;
}

void RecordFields::fail(const char* name, const char* expected) const {
    throw RecordError(record_ + "." + name + ": expected " + expected);
}

std::optional<std::string> RecordFields::optText(uint8_t n, const char* name) const {
    const auto& v = at(n);
    if (v.isNull()) return std::nullopt;
    if (const auto* s = v.getIf<std::string>()) return *s;
    fail(name, "text");
}

std::optional<Number> RecordFields::optNumber(uint8_t n, const char* name) const {
    const auto& v = at(n);
    if (v.isNull()) return std::nullopt;
    if (const auto* i = v.getIf<int64_t>()) return Number(*i);
    if (const auto* d = v.getIf<double>()) return Number(*d);
    fail(name, "a number");
}

std::optional<double> RecordFields::optReal(uint8_t n, const char* name) const {
    // A whole number is read as real too: a box must never become unreadable
    // over the kind of a number.
    auto number = optNumber(n, name);
    if (!number) return std::nullopt;
    return number->toDouble();
}

std::optional<int64_t> RecordFields::optWhole(uint8_t n, const char* name) const {
    const auto& v = at(n);
    if (v.isNull()) return std::nullopt;
    if (const auto* i = v.getIf<int64_t>()) return *i;
    fail(name, "a whole number");
}

std::optional<bool> RecordFields::optFlag(uint8_t n, const char* name) const {
    const auto& v = at(n);
    if (v.isNull()) return std::nullopt;
    if (const auto* b = v.getIf<bool>()) return *b;
    fail(name, "a flag");
}

std::optional<DateTime> RecordFields::optDate(uint8_t n, const char* name) const {
    const auto& v = at(n);
    if (v.isNull()) return std::nullopt;
    if (const auto* d = v.getIf<dorv::DateTime>()) return *d;
    if (const auto* d = v.getIf<dorv::DateTimeWithoutTZ>()) return DateTime{d->micros, false};
    fail(name, "a date");
}

std::optional<std::vector<std::string>> RecordFields::optTextList(uint8_t n, const char* name) const {
    const auto& v = at(n);
    if (v.isNull()) return std::nullopt;
    if (const auto* l = v.getIf<dorv::StringList>()) return *l;
    if (const auto* l = v.getIf<dorv::List>()) {
        std::vector<std::string> out;
        for (const auto& e : *l) {
            const auto* s = e.getIf<std::string>();
            if (!s) fail(name, "a list of texts");
            out.push_back(*s);
        }
        return out;
    }
    fail(name, "a list of texts");
}

std::optional<dorv::List> RecordFields::optAnyList(uint8_t n, const char* name) const {
    const auto& v = at(n);
    if (v.isNull()) return std::nullopt;
    const auto copy = [](const auto& typed) { return dorv::List(typed.begin(), typed.end()); };
    if (const auto* l = v.getIf<dorv::List>()) return *l;
    if (const auto* l = v.getIf<dorv::StringList>()) return copy(*l);
    if (const auto* l = v.getIf<dorv::IntList>()) return copy(*l);
    if (const auto* l = v.getIf<dorv::DoubleList>()) return copy(*l);
    if (const auto* l = v.getIf<dorv::BoolList>()) {
        dorv::List out;
        for (bool b : *l) out.emplace_back(b);
        return out;
    }
    fail(name, "a list");
}

}  // namespace model
