#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "dorv/dorv_object.h"
#include "dorv/value.h"
#include "iso_date.h"
#include "number.h"
#include "record_codec.h"
#include "stored_maps.h"
#include "user.h"

namespace model {

// How a field's value of type V goes into the store's value model and back:
// `store` gives the value to write, `load` the value read from a field's
// stored value (none when the field is none or missing), failing on a value
// of another type. Chosen by the field's type alone, so a record's field table names
// nothing but its fields.
template <class V>
struct StoredCodec;

template <>
struct StoredCodec<std::string> {
    static dorv::Value store(const std::string& v) { return v; }
    static auto load(StoredValue& v) { return v.text(); }
    static auto loadShared(StoredValue& v) { return v.sharedText(); }
};

// Whole or real, keeping the kind.
template <>
struct StoredCodec<Number> {
    static dorv::Value store(const Number& v) { return v.isWhole() ? dorv::Value(v.whole()) : dorv::Value(v.toDouble()); }
    static auto load(StoredValue& v) { return v.number(); }
};

template <>
struct StoredCodec<double> {
    static dorv::Value store(double v) { return v; }
    static auto load(StoredValue& v) { return v.real(); }
};

template <>
struct StoredCodec<int64_t> {
    static dorv::Value store(int64_t v) { return v; }
    static auto load(StoredValue& v) { return v.whole(); }
};

template <>
struct StoredCodec<bool> {
    static dorv::Value store(bool v) { return v; }
    static auto load(StoredValue& v) { return v.flag(); }
};

template <>
struct StoredCodec<DateTime> {
    static dorv::Value store(const DateTime& v) { return v; }
    static auto load(StoredValue& v) { return v.date(); }
};

template <>
struct StoredCodec<std::vector<std::string>> {
    static dorv::Value store(const std::vector<std::string>& v) { return dorv::StringList(v); }
    static auto load(StoredValue& v) { return v.textList(); }
    static auto loadShared(StoredValue& v) { return v.sharedTextList(); }
};

// Plain values of any kind; a typed list is read as a list of its values.
template <>
struct StoredCodec<dorv::List> {
    static dorv::Value store(const dorv::List& v) { return v; }
    static auto load(StoredValue& v) { return v.anyList(); }
};

// The older cash amounts of a bill keep their kinds, so they are stored as a
// list of single values rather than a list of reals.
template <>
struct StoredCodec<std::vector<Number>> {
    static dorv::Value store(const std::vector<Number>& v);
    static std::optional<std::vector<Number>> load(StoredValue& v);
};

// A map with text keys and values of any kind: a printer.
template <>
struct StoredCodec<dorv::Map> {
    static dorv::Value store(const dorv::Map& v) { return v; }
    static auto load(StoredValue& v) { return readTextKeyedMap(v); }
};

template <>
struct StoredCodec<std::vector<dorv::Map>> {
    static dorv::Value store(const std::vector<dorv::Map>& v) { return storedMapList(v); }
    static auto load(StoredValue& v) { return readMapList(v); }
};

template <>
struct StoredCodec<FlagMap> {
    static dorv::Value store(const FlagMap& v) { return storedFlagMap(v); }
    static auto load(StoredValue& v) { return readFlagMap(v); }
};

template <>
struct StoredCodec<RateMap> {
    static dorv::Value store(const RateMap& v) { return storedRateMap(v); }
    static auto load(StoredValue& v) { return readRateMap(v); }
};

template <>
struct StoredCodec<IndexedReals> {
    static dorv::Value store(const IndexedReals& v) { return storedIndexedReals(v); }
    static auto load(StoredValue& v) { return readIndexedReals(v); }
};

// Nested records are held by value in their parent and stored through their
// own adapters.
template <class T>
    requires std::is_base_of_v<dorv::DorvObject, T>
struct StoredCodec<T> {
    static dorv::Value store(const T& v) { return dorv::Value(std::make_shared<const T>(v)); }
    static auto load(StoredValue& v) { return v.record<T>(); }
};

// A person may still be stored in the older customer form.
template <>
struct StoredCodec<User> {
    static dorv::Value store(const User& v) { return dorv::Value(std::make_shared<const User>(v)); }
    static auto load(StoredValue& v) { return storedPerson(v); }
    static auto loadShared(StoredValue& v) { return v.shared<User>([&] { return *storedPerson(v); }); }
};

template <class T>
    requires std::is_base_of_v<dorv::DorvObject, T>
struct StoredCodec<std::vector<T>> {
    static dorv::Value store(const std::vector<T>& v) {
        dorv::List list;
        list.reserve(v.size());
        for (const auto& r : v) list.emplace_back(std::make_shared<const T>(r));
        return list;
    }
    static auto load(StoredValue& v) { return v.records<T>(); }
};

}  // namespace model
