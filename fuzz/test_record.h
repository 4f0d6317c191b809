#pragma once

#include <cstdint>
#include <string>

#include "dorv/dorv_object.h"
#include "dorv/type_adapter.h"

namespace fuzz {

// A record shaped like the application's: a byte, a text and one value of any
// kind, so that record fields and the nesting through them get decoded too.
struct TestRecord : dorv::DorvObject {
    uint8_t tag = 0;
    std::string name;
    dorv::Value payload;
};

// Record adapter of type id 0, stored under type byte 32.
class TestRecordAdapter final : public dorv::TypeAdapter {
public:
    int typeId() const override { return 0; }
    dorv::Value read(dorv::BinaryReader& reader) const override;
    void write(dorv::BinaryWriter& writer, const dorv::Value& value) const override;
};

}  // namespace fuzz
