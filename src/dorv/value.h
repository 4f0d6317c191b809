#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "date_time.h"
#include "dorv_list.h"
#include "dorv_object.h"

namespace dorv {

class Value;

using Bytes = std::vector<uint8_t>;
using IntList = std::vector<int64_t>;
using DoubleList = std::vector<double>;
using BoolList = std::vector<bool>;
using StringList = std::vector<std::string>;
using List = std::vector<Value>;                      // elements of any kind
using Map = std::vector<std::pair<Value, Value>>;     // insertion order kept
using DorvListPtr = std::shared_ptr<DorvListImpl>;

// One encodable value. The alternative held is what the encoding depends on:
// whole versus real numbers, a list's declared element type (an empty integer
// list is still an integer list), local versus UTC dates.
class Value {
public:
    using Variant = std::variant<std::monostate, int64_t, double, bool, std::string, Bytes, IntList,
                                 DoubleList, BoolList, StringList, List, Map, DorvListPtr, DateTime,
                                 DateTimeWithoutTZ, BigInt, ObjectPtr>;

    Value() = default;
    Value(std::nullptr_t) {}                              // NOLINT(implicit)
    Value(int i) : v_(int64_t{i}) {}                      // NOLINT(implicit)
    Value(int64_t i) : v_(i) {}                           // NOLINT(implicit)
    Value(double d) : v_(d) {}                            // NOLINT(implicit)
    Value(bool b) : v_(b) {}                              // NOLINT(implicit)
    Value(const char* s) : v_(std::string(s)) {}          // NOLINT(implicit)
    Value(std::string s) : v_(std::move(s)) {}            // NOLINT(implicit)
    Value(Bytes b) : v_(std::move(b)) {}                  // NOLINT(implicit)
    Value(IntList l) : v_(std::move(l)) {}                // NOLINT(implicit)
    Value(DoubleList l) : v_(std::move(l)) {}             // NOLINT(implicit)
    Value(BoolList l) : v_(std::move(l)) {}               // NOLINT(implicit)
    Value(StringList l) : v_(std::move(l)) {}             // NOLINT(implicit)
    Value(List l) : v_(std::move(l)) {}                   // NOLINT(implicit)
    Value(Map m) : v_(std::move(m)) {}                    // NOLINT(implicit)
    Value(DorvListPtr l) : v_(std::move(l)) {}            // NOLINT(implicit)
    Value(DateTime d) : v_(d) {}                          // NOLINT(implicit)
    Value(DateTimeWithoutTZ d) : v_(d) {}                 // NOLINT(implicit)
    Value(BigInt b) : v_(std::move(b)) {}                 // NOLINT(implicit)
    Value(ObjectPtr o) : v_(std::move(o)) {}              // NOLINT(implicit)
    template <class T>
        requires std::is_base_of_v<DorvObject, T>
    Value(std::shared_ptr<T> o) : v_(ObjectPtr(std::move(o))) {}  // NOLINT(implicit)

    const Variant& variant() const { return v_; }

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    template <class T>
    bool is() const { return std::holds_alternative<T>(v_); }
    template <class T>
    const T& as() const { return std::get<T>(v_); }
    template <class T>
    const T* getIf() const { return std::get_if<T>(&v_); }

    // The value's run-time type, as the type registry matches adapters: the
    // dynamic type of a record, otherwise the held alternative's type.
    std::type_index runtimeType() const;

    // The map entry under a key, or nullptr (maps are small; a linear walk).
    const Value* find(const Value& key) const;

    // Text form: numbers, "null", "[a, b]", "{k: v}".
    std::string toString() const;
    std::size_t hash() const;

    // Records compare by identity, everything else by content and kind.
    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

private:
    Variant v_;
};

}  // namespace dorv

template <>
struct std::hash<dorv::Value> {
    std::size_t operator()(const dorv::Value& v) const { return v.hash(); }
};
