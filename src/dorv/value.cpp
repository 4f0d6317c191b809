/*
 * Implements the operations on a value that depend on which variant alternative it holds: its
 * run-time type, map lookup, text form and hash. Text and hash each visit the variant with one
 * overload per kind and recurse through nested lists and maps. The hash has to agree with the
 * variant's own equality, so a change to how a kind compares needs a matching change here.
 */
#include "value.h"

#include <charconv>

#include "overloaded.h"
#include <cmath>

namespace dorv {

namespace {

std::string doubleText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    std::string s(buf, res.ptr);
    // A whole number gets ".0" so that it still reads as a real: 3.0 comes out of to_chars as "3"
    // and becomes "3.0", while "1e+30" is left alone.
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

template <class Seq, class F>
std::string joined(const Seq& seq, F&& text) {
    std::string out = "[";
    bool first = true;
    for (const auto& e : seq) {
        if (!first) out += ", ";
        first = false;
        out += text(e);
    }
    return out + "]";
}

// The result depends on the order of mixing, so [1, 2] and [2, 1] normally hash differently;
// overflow just wraps, being unsigned.
std::size_t mix(std::size_t h, std::size_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

}  // namespace

std::type_index Value::runtimeType() const {
    // A non-null record reports its dynamic class, which lets the registry match it exactly. A
    // null record pointer falls through and reports the pointer type itself.
    if (const auto* o = std::get_if<ObjectPtr>(&v_); o && *o) return std::type_index(typeid(**o));
    return std::visit([](const auto& x) { return std::type_index(typeid(x)); }, v_);
}

// Returns nullptr both when this value is not a map and when the key is absent; a key stored with
// a null value gives a pointer to that null. With duplicate keys the first entry wins. Keys match
// by kind as well as content, so integer 1 does not find 1.0. The pointer refers into this value's
// own map.
const Value* Value::find(const Value& key) const {
    const auto* m = std::get_if<Map>(&v_);
    if (!m) return nullptr;
    for (const auto& [k, v] : *m)
        if (k == key) return &v;
    return nullptr;
}

// Strings are written without quotes or escapes, so the text cannot tell the string "1" from the
// integer 1.
std::string Value::toString() const {
    return std::visit(
        Overloaded{
            [](std::monostate) -> std::string { return "null"; },
            [](int64_t i) { return std::to_string(i); },
            [](double d) { return doubleText(d); },
            [](bool b) -> std::string { return b ? "true" : "false"; },
            [](const std::string& s) { return s; },
            [](const Bytes& b) { return joined(b, [](uint8_t x) { return std::to_string(x); }); },
            [](const IntList& l) { return joined(l, [](int64_t x) { return std::to_string(x); }); },
            [](const DoubleList& l) { return joined(l, doubleText); },
            [](const BoolList& l) {
                return joined(l, [](bool x) -> std::string { return x ? "true" : "false"; });
            },
            [](const StringList& l) { return joined(l, [](const std::string& x) { return x; }); },
            [](const List& l) { return joined(l, [](const Value& x) { return x.toString(); }); },
            [](const Map& m) {
                std::string out = "{";
                bool first = true;
                for (const auto& [k, v] : m) {
                    if (!first) out += ", ";
                    first = false;
                    out += k.toString() + ": " + v.toString();
                }
                return out + "}";
            },
            [](const DorvListPtr& l) -> std::string {
                if (!l) return "null";
                // Shows the list's keys only, not the records behind them.
                return joined(l->keys(), [](const Key& k) { return k.toString(); });
            },
            [](const DateTime& d) { return std::to_string(d.millis()) + (d.isUtc ? "Z" : ""); },
            [](const DateTimeWithoutTZ& d) { return std::to_string(d.millis()); },
            [](const BigInt& b) { return b.decimal; },
            [](const ObjectPtr& o) -> std::string {
                return o ? std::string("Instance of '") + typeid(*o).name() + "'" : "null";
            },
        },
        v_);
}

std::size_t Value::hash() const {
    // The kind seeds the hash, so an empty integer list and an empty string list start from
    // different numbers, just as they compare unequal. Record and DorvListPtr values hash by
    // address, because shared pointers compare by address.
    const std::size_t kind = v_.index();
    return std::visit(
        Overloaded{
            [&](std::monostate) { return kind; },
            [&](int64_t i) { return mix(kind, std::hash<int64_t>{}(i)); },
            [&](double d) { return mix(kind, std::hash<double>{}(d)); },
            [&](bool b) { return mix(kind, b); },
            [&](const std::string& s) { return mix(kind, std::hash<std::string>{}(s)); },
            [&](const DateTime& d) { return mix(mix(kind, std::hash<int64_t>{}(d.micros)), d.isUtc); },
            [&](const DateTimeWithoutTZ& d) { return mix(kind, std::hash<int64_t>{}(d.micros)); },
            [&](const BigInt& b) { return mix(kind, std::hash<std::string>{}(b.decimal)); },
            [&](const DorvListPtr& l) { return mix(kind, std::hash<const void*>{}(l.get())); },
            [&](const ObjectPtr& o) { return mix(kind, std::hash<const void*>{}(o.get())); },
            [&](const Map& m) {
                std::size_t h = kind;
                // Entries are mixed in stored order, which matches equality: maps with the same
                // entries in another order are not equal.
                for (const auto& [k, v] : m) h = mix(mix(h, k.hash()), v.hash());
                return h;
            },
            [&](const BoolList& l) {
                std::size_t h = kind;
                for (bool b : l) h = mix(h, b);
                return h;
            },
            [&](const List& l) {
                std::size_t h = kind;
                for (const auto& e : l) h = mix(h, e.hash());
                return h;
            },
            [&](const auto& seq) {
                // Takes the remaining sequences: bytes, integers, doubles and strings.
                std::size_t h = kind;
                for (const auto& e : seq) h = mix(h, std::hash<std::decay_t<decltype(e)>>{}(e));
                return h;
            },
        },
        v_);
}

int64_t DateTime::millis() const {
    // Floor, not truncation: dates before 1970 round toward the past too.
    int64_t q = micros / 1000;
    // Division truncates toward zero, so a negative remainder means one step more: -1500 gives -1,
    // then -2, while -2000 divides evenly and stays -2.
    if (micros % 1000 < 0) --q;
    return q;
}

}  // namespace dorv
