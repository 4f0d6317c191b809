#pragma once

#include <memory>
#include <typeinfo>

#include "dorv/type_adapter.h"
#include "record_codec.h"

namespace model {

// The adapter of one record type T: T writes and reads its own stored form
// (`writeStored`, `readStored`); the adapter only carries the type id.
template <class T>
class RecordAdapter : public dorv::TypeAdapter {
public:
    explicit RecordAdapter(int typeId) : typeId_(typeId) {}

    int typeId() const override { return typeId_; }

    dorv::Value read(dorv::BinaryReader& reader) const override {
        return dorv::ObjectPtr(std::make_shared<const T>(T::readStored(reader)));
    }

    void write(dorv::BinaryWriter& writer, const dorv::Value& value) const override {
        static_cast<const T&>(*value.as<dorv::ObjectPtr>()).writeStored(writer);
    }

    // Every stored record is a field count and numbered values.
    void skip(dorv::BinaryReader& reader) const override { skipStoredRecord(reader); }

    const std::type_info* recordType() const override { return &typeid(T); }

    // Equal for adapters of exactly the same class and type id.
    friend bool operator==(const dorv::TypeAdapter& a, const RecordAdapter& b) {
        return &a == &b || (typeid(a) == typeid(b) && a.typeId() == b.typeId());
    }

private:
    int typeId_;
};

}  // namespace model
