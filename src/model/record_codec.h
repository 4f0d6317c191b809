#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dorv/binary_reader.h"
#include "dorv/binary_writer.h"
#include "dorv/type_adapter.h"
#include "iso_date.h"
#include "lean_optional.h"
#include "number.h"
#include "record_error.h"

namespace model {

// Writes a record's stored form: the field count, then per field its number
// and its value. Refuses a number that is not finite, however deep in the
// value, which could not be read back the same from a backup.
class RecordWriter {
public:
    RecordWriter(dorv::BinaryWriter& writer, std::string record, int fieldCount);

    void field(uint8_t number, const char* name, const dorv::Value& value);

private:
    dorv::BinaryWriter& writer_;
    std::string record_;
};

// Passes over a whole stored record.
void skipStoredRecord(dorv::BinaryReader& reader);

// Asks a record for none in the fields whose defaults cost something (a
// shared value counted up and back down, the clock read, a default person
// made): a read sets every field anyway (see FieldTable::read).
struct FieldsUnset {};

// The value of one field of a stored record while the record is read: its
// type byte is read, the value itself not yet. Each field's codec takes it
// with exactly one of the typed reads below, which decode the kind expected
// straight from the reader into the record (texts, nested records and lists
// of them are never built as store values first) and fail on any other kind.
// A missing field is a value that is none.
class StoredValue {
public:
    StoredValue(dorv::BinaryReader& reader, const std::string& record, const char* name);
    // A field the stored record does not have.
    StoredValue(const std::string& record, const char* name);

    bool isNone() const { return type_ == kNone; }
    // The value built whole, for the kinds records keep as store values.
    const dorv::Value& value();

    std::optional<std::string> text();
    // The text as a view of the reader's bytes, valid while they are.
    std::optional<std::string_view> textView();
    std::optional<Number> number();
    std::optional<double> real();
    std::optional<int64_t> whole();
    std::optional<bool> flag();
    std::optional<DateTime> date();
    std::optional<std::vector<std::string>> textList();
    // A text or list of texts that the records of one load share when stored
    // alike (see Shared).
    Shared<std::string> sharedText();
    Shared<std::vector<std::string>> sharedTextList();
    // Plain values of any kind; a typed list gives a list of its values.
    std::optional<dorv::List> anyList();

    // Whether the value is a record of type T.
    template <class T>
    bool holdsRecord() const {
        if (isNone() || !reader_) return false;
        const dorv::TypeAdapter* adapter = reader_->adapterFor(type_);
        const std::type_info* type = adapter ? adapter->recordType() : nullptr;
        return type && *type == typeid(T);
    }
    // A nested record; a record of another type fails the read.
    template <class T>
    std::optional<T> record() {
        if (isNone()) return std::nullopt;
        if (!holdsRecord<T>()) fail("a record");
        return T::readStored(*reader_);
    }
    // A value that the records of one load share when stored alike: `read`,
    // which reads this value as a T, runs once per distinct stored value.
    template <class T, class Read>
    Shared<T> shared(Read read) {
        if (isNone()) return std::nullopt;
        const void* node = reader_->readShared(SharedHolder<T>::kKind, start_,
                                               [&] { return SharedHolder<T>::make(read()); });
        return Shared<T>(SharedHolder<T>::adopt(node));
    }
    // A list of records; elements of another record type fail the read.
    template <class T>
    std::optional<std::vector<T>> records() {
        if (isNone()) return std::nullopt;
        if (type_ != kList) fail("a list of records");
        const uint32_t count = listCount();
        std::vector<T> out;
        out.reserve(reservable(count));
        for (uint32_t i = 0; i < count; ++i) {
            StoredValue element(*reader_, record_, name_);
            if (!element.holdsRecord<T>()) fail("a list of records");
            out.push_back(T::readStored(*reader_));
        }
        return out;
    }

    [[noreturn]] void fail(const char* expected) const;

private:
    // Type bytes of the store encoding.
    static constexpr uint8_t kNone = 0;
    static constexpr uint8_t kText = 4;
    static constexpr uint8_t kTextList = 9;
    static constexpr uint8_t kList = 10;

    // The element count of a list, checked against the bytes left.
    uint32_t listCount();
    // How many elements to make room for at once: a damaged count must not
    // have a few bytes claim a great deal of memory before they fail.
    static uint32_t reservable(uint32_t count) { return std::min<uint32_t>(count, 1024); }

    dorv::BinaryReader* reader_ = nullptr;
    const std::string& record_;
    const char* name_;
    std::size_t start_ = 0;  // where the type byte stands
    uint8_t type_ = kNone;
    std::optional<dorv::Value> value_;
};

}  // namespace model
