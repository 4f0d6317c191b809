/*
 * Turns dates and big integers into bytes of a store record and back. Reading and writing go
 * through the same checks, checkedMillis for both date types and isDecimalText for integers, so a
 * value out of range or a text that is no number throws DorvError in either direction. Each read
 * takes its fields in the order the matching write puts them.
 */
#include "builtin_adapters.h"

#include "dorv_error.h"
#include "encoding_limits.h"

namespace dorv {

namespace {

int64_t checkedMillis(int64_t ms) {
    if (ms > limits::kMaxDateMillis || ms < -limits::kMaxDateMillis)
        throw DorvError("Date out of range: " + std::to_string(ms) + " ms since 1970.");
    return ms;
}

// At least one digit must follow an optional minus: "-12" and "007" pass, while "", "-" and "+5"
// do not.
bool isDecimalText(const std::string& s) {
    const std::size_t digitsFrom = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (s.size() == digitsFrom) return false;
    for (std::size_t i = digitsFrom; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

}  // namespace

Value DateTimeAdapter::read(BinaryReader& reader) const {
    // The bytes hold milliseconds, the value a thousand times finer: 1500 becomes 1500000.
    return DateTimeWithoutTZ{checkedMillis(reader.readInt()) * 1000};
}

void DateTimeAdapter::write(BinaryWriter& writer, const Value& value) const {
    writer.writeInt(checkedMillis(value.as<DateTimeWithoutTZ>().millis()));
}

Value BigIntAdapter::read(BinaryReader& reader) const {
    const uint8_t n = reader.readByte();
    std::string text = reader.readString(n);
    if (!isDecimalText(text)) throw DorvError("Cannot read big integer: \"" + text + "\" is not a number.");
    return BigInt{std::move(text)};
}

void BigIntAdapter::write(BinaryWriter& writer, const Value& value) const {
    const std::string& text = value.as<BigInt>().decimal;
    if (!isDecimalText(text)) throw DorvError("Cannot write big integer: \"" + text + "\" is not a number.");
    // The count is written as one byte, so 256 characters would be cast to 0 and the reader would
    // take no text. A minus sign counts too.
    if (text.size() > limits::kMaxBigIntDigits)
        throw DorvError("Cannot write big integer: its text is longer than 255 characters.");
    writer.writeByte(static_cast<uint8_t>(text.size()));
    writer.writeString(text, false);
}

Value DateTimeWithTimezoneAdapter::read(BinaryReader& reader) const { return readDate(reader); }

DateTime DateTimeWithTimezoneAdapter::readDate(BinaryReader& reader) {
    const int64_t ms = checkedMillis(reader.readInt());
    const bool utc = reader.readBool();
    return DateTime::fromMillis(ms, utc);
}

void DateTimeWithTimezoneAdapter::write(BinaryWriter& writer, const Value& value) const {
    const auto& d = value.as<DateTime>();
    writer.writeInt(checkedMillis(d.millis()));
    writer.writeBool(d.isUtc);
}

void registerBuiltinAdapters(TypeRegistryImpl& registry) {
    registry.registerAdapter<DateTime>(std::make_shared<DateTimeWithTimezoneAdapter>(), true);
    registry.registerAdapter<DateTimeWithoutTZ>(std::make_shared<DateTimeAdapter>(), true);
    registry.registerAdapter<BigInt>(std::make_shared<BigIntAdapter>(), true);
}

}  // namespace dorv
