#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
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
        // Empty for a field that is written only.
        std::function<void(R&, const RecordFields&)> load;
    };

    FieldTable(const char* record, std::initializer_list<Field> fields) : record_(record), fields_(fields) {
        for (const Field& f : fields_)
            if (!f.load) writtenOnly_.push_back(f.number);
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
    // fails the read.
    R read(dorv::BinaryReader& reader) const {
        // A field written only for older readers is passed over unbuilt.
        const RecordFields stored(reader, record_, writtenOnly_);
        R record;
        for (const Field& f : fields_)
            if (f.load) f.load(record, stored);
        return record;
    }

private:
    std::string record_;
    std::vector<Field> fields_;
    std::vector<uint8_t> writtenOnly_;
};

// A field held in the record member, stored by the codec of its type.
template <class R, class V>
typename FieldTable<R>::Field field(uint8_t number, const char* name, std::optional<V> R::*member,
                                    Presence presence = Presence::optional) {
    return {number, name, presence,
            [member](const R& record) {
                const auto& value = record.*member;
                return value ? StoredCodec<V>::store(*value) : dorv::Value();
            },
            [number, name, presence, member](R& record, const RecordFields& stored) {
                auto value = StoredCodec<V>::load(stored, number, name);
                if (!value && presence == Presence::required) stored.fail(name, "a value");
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
