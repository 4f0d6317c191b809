#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "dorv/binary_reader.h"
#include "dorv/binary_writer.h"
#include "record_codec.h"
#include "record_error.h"
#include "stored_codecs.h"

namespace model {

enum class Presence { optional, required };
inline constexpr Presence kRequired = Presence::required;

// The stored form of one record type, written once: each field's number,
// name and presence in the order the fields are written. Writing, reading
// and the field count all come from it, so they cannot disagree.
template <class R>
class FieldTable {
public:
    struct Field {
        uint8_t number;
        const char* name;
        Presence presence;
        std::function<dorv::Value(const R&)> store;  // none for a field that is not set
        // Sets the field from its stored value (none when missing). Empty
        // for a field that is written only.
        std::function<void(R&, StoredValue&)> load;
    };

    FieldTable(const char* record, std::initializer_list<Field> fields) : record_(record), fields_(fields) {
        read_.fill(nullptr);
        for (const Field& f : fields_)
            if (f.load) read_[f.number] = &f;
    }

    int count() const { return static_cast<int>(fields_.size()); }

    // Every field is written, a field that is none as none; a required field
    // that is not set fails the write.
    void write(dorv::BinaryWriter& writer, const R& record) const {
        RecordWriter out(writer, record_, count());
        for (const Field& f : fields_) {
            dorv::Value value = f.store(record);
            if (value.isNull() && f.presence == Presence::required)
                throw RecordError(record_ + "." + f.name + " is not set");
            out.field(f.number, f.name, value);
        }
    }

    // A new record whose every field is set from its number: a missing field
    // gives none, not the record's default, and a missing required field
    // fails the read. Each value is decoded straight into its field; a
    // repeated number keeps the later value; numbers no field reads (older
    // or written only) are passed over unbuilt.
    R read(dorv::BinaryReader& reader) const {
        R record = [] {
            if constexpr (std::is_constructible_v<R, FieldsUnset>)
                return R(FieldsUnset{});
            else
                return R();
        }();
        std::bitset<256> seen;
        const uint8_t count = reader.readByte();
        for (uint8_t i = 0; i < count; ++i) {
            const uint8_t number = reader.readByte();
            const Field* f = read_[number];
            if (!f) {
                reader.skipValue();
                continue;
            }
            StoredValue value(reader, record_, f->name);
            f->load(record, value);
            seen.set(number);
        }
        for (const Field& f : fields_) {
            if (!f.load || seen.test(f.number)) continue;
            StoredValue missing(record_, f.name);
            f.load(record, missing);
        }
        return record;
    }

private:
    std::string record_;
    std::vector<Field> fields_;
    // The field each number is read into, if any.
    std::array<const Field*, 256> read_;
};

// A field held in the record member (a std::optional, an Apart, a Packed or
// a Shared), stored by the codec of its value type; a Shared field is read
// shared with the records of the same load that stored it alike.
template <class R, class M>
typename FieldTable<R>::Field field(uint8_t number, const char* name, M R::*member,
                                    Presence presence = Presence::optional) {
    using V = typename M::value_type;
    return {number, name, presence,
            [member](const R& record) {
                const auto& value = record.*member;
                return value ? StoredCodec<V>::store(*value) : dorv::Value();
            },
            [presence, member](R& record, StoredValue& stored) {
                auto value = [&] {
                    if constexpr (kIsShared<M>)
                        return StoredCodec<V>::loadShared(stored);
                    else if constexpr (std::is_same_v<M, PackedId>)
                        return stored.textView();  // packed from the bytes, with no text made between
                    else
                        return StoredCodec<V>::load(stored);
                }();
                if (!value && presence == Presence::required) stored.fail("a value");
                record.*member = std::move(value);
            }};
}

// A field derived from the others: written for the readers of older
// versions, never read back.
template <class R>
typename FieldTable<R>::Field writtenOnly(uint8_t number, const char* name, dorv::Value (*store)(const R&)) {
    return {number, name, Presence::optional, store, {}};
}

}  // namespace model
