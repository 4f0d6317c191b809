/*
 * Stores a TestRecord as tag, name and payload without field labels, so read and write must keep
 * the same order.
 */
#include "test_record.h"

#include <memory>

namespace fuzz {

dorv::Value TestRecordAdapter::read(dorv::BinaryReader& reader) const {
    auto record = std::make_shared<TestRecord>();
    record->tag = reader.readByte();
    record->name = reader.readString();
    // A payload holding another record leads back into this method.
    record->payload = reader.read();
    return record;
}

void TestRecordAdapter::write(dorv::BinaryWriter& writer, const dorv::Value& value) const {
    const auto& record = dynamic_cast<const TestRecord&>(*value.as<dorv::ObjectPtr>());
    writer.writeByte(record.tag);
    writer.writeString(record.name);
    writer.write(record.payload);
}

}  // namespace fuzz
