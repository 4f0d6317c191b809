#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dorv/value.h"
#include "iso_date.h"
#include "json_view.h"
#include "lean_optional.h"
#include "number.h"

namespace model {

// The largest amount a record's number may hold either way (a price, a
// quantity, a percent, a payment): a million million. Sums of whole amounts
// stay exact in a double up to 2^53 (about 9 * 10^15): some nine thousand
// amounts at this bound still sum exactly, and a large shop's own, far below
// it, over millions of lines; beyond it lie no shop's amounts, only sums
// that show rounded digits, "inf" or "nan".
inline constexpr double kMostAmount = 1e12;

// Reads the fields of one record's JSON map. A value of the wrong JSON type
// fails the read with a RecordError naming the record and key; a missing key
// or JSON null gives the caller's default. Older key names are consulted
// only when the newer key is missing or null.
class JsonFields {
public:
    JsonFields(JsonView map, std::string record);

    // The value under the first of the keys that is present and not null.
    std::optional<JsonView> find(std::initializer_list<const char*> keys) const;
    bool has(const char* key) const { return find({key}).has_value(); }

    std::optional<std::string> optText(std::initializer_list<const char*> keys) const;
    // As optText, viewed where the JSON holds it, for a field that keeps it
    // in a form of its own (a packed id): no text is made only to be let go.
    std::optional<std::string_view> optTextView(std::initializer_list<const char*> keys) const;
    std::string text(std::initializer_list<const char*> keys, std::string fallback = "") const;
    std::string requiredText(const char* key) const;
    // Whole or real, keeping the kind.
    std::optional<Number> optNumber(const char* key) const;
    Number number(const char* key, Number fallback = 0) const;
    Number requiredNumber(const char* key) const;
    // Any number, as a real number.
    std::optional<double> optReal(const char* key) const;
    // An integral number.
    std::optional<int64_t> optWhole(const char* key) const;
    // A number the map holds under `key` (in a list there), whole or real,
    // keeping the kind. Every number read here is an amount: a
    // ValueOutOfRange when it is not finite or beyond kMostAmount.
    Number numberOf(JsonView value, const char* key) const;
    // Set by the number 1 or the literal true.
    bool flag(const char* key) const;
    // ISO 8601 text; anything else (missing, not text, not a date) gives
    // none, but a ValueOutOfRange for a text that names no real date
    // (readRecordDate).
    std::optional<DateTime> optDate(std::initializer_list<const char*> keys) const;
    // ISO 8601 text that must be there, naming a real date.
    DateTime requiredDate(const char* key) const;
    std::optional<std::vector<std::string>> optTextList(const char* key) const;
    // As text, optText and optTextList, the value shared with the records
    // read alike before it (AlikeValues).
    Shared<std::string> sharedText(std::initializer_list<const char*> keys) const;
    Shared<std::string> optSharedText(std::initializer_list<const char*> keys) const;
    Shared<std::vector<std::string>> optSharedTextList(const char* key) const;
    // The elements of an array of records, or an empty list when missing.
    std::vector<JsonView> objectList(const char* key) const;

    [[noreturn]] void fail(const std::string& key, const std::string& expected) const;

private:
    double amount(double value, const char* key) const;
    std::optional<DateTime> dateOf(JsonView text, const char* key) const;

    JsonView map_;
    std::string record_;
};

// An empty JSON map with room for a record's keys. A map is a list of pairs
// whose keys cannot be moved, so every time it grows it copies what it holds,
// nested lists and maps included: a record's map is made once at full size.
Json jsonMap(std::size_t keys = 40);

// Parses text that must hold a JSON object.
Json parseJsonObject(const std::string& text, const std::string& record);

Json jsonDate(const std::optional<DateTime>& date);
// Numbers refuse to be written when they are not finite, as the stored form
// does: JSON would write null, which reads back as another value.
Json jsonReal(double value);
Json jsonNumber(const std::optional<Number>& number);
// The deepest nesting of lists and maps a record's JSON form may hold; the
// records themselves need fewer than a dozen levels.
inline constexpr int kMaxJsonNesting = 64;

// Plain values (null, flags, numbers, texts, lists, maps with text keys)
// between the store's value model and JSON. A value nested deeper than
// kMaxJsonNesting fails with a RecordError before it is built: every JSON
// form of a record passes through here, and none may exhaust the stack.
Json jsonFromValue(const dorv::Value& value);
dorv::Value valueFromJson(JsonView json);

}  // namespace model
