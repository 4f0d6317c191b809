#include "record_codec.h"

#include <algorithm>
#include <cmath>

#include "dorv/builtin_adapters.h"
#include "dorv/dorv_error.h"

namespace model {

namespace {

// Type bytes of the store encoding for a whole number, a real and a flag.
constexpr uint8_t kWhole = 1;
constexpr uint8_t kReal = 2;
constexpr uint8_t kFlag = 3;

// Every number a value holds, however deep in its lists and maps: JSON has
// no form for the others, so a backup would change them without a word.
// Nested records are written, and checked, by their own adapters.
bool allFinite(const dorv::Value& value) {
    const auto finite = [](double d) { return std::isfinite(d); };
    if (const auto* d = value.getIf<double>()) return finite(*d);
    if (const auto* l = value.getIf<dorv::DoubleList>()) return std::all_of(l->begin(), l->end(), finite);
    if (const auto* l = value.getIf<dorv::List>()) return std::all_of(l->begin(), l->end(), allFinite);
    if (const auto* m = value.getIf<dorv::Map>())
        return std::all_of(m->begin(), m->end(),
                           [](const auto& entry) { return allFinite(entry.first) && allFinite(entry.second); });
    return true;
}

}  // namespace

RecordWriter::RecordWriter(dorv::BinaryWriter& writer, std::string record, int fieldCount)
    : writer_(writer), record_(std::move(record)) {
    writer_.writeByte(static_cast<uint8_t>(fieldCount));
}

void RecordWriter::field(uint8_t number, const char* name, const dorv::Value& value) {
    if (!allFinite(value)) throw RecordError(record_ + "." + name + ": cannot store a number that is not finite");
    writer_.writeByte(number);
    writer_.write(value);
}

void skipStoredRecord(dorv::BinaryReader& reader) {
    const uint8_t count = reader.readByte();
    for (uint8_t i = 0; i < count; ++i) {
        reader.readByte();
        reader.skipValue();
    }
}

StoredValue::StoredValue(dorv::BinaryReader& reader, const std::string& record, const char* name)
    : reader_(&reader), record_(record), name_(name), start_(reader.usedBytes()), type_(reader.readByte()) {}

StoredValue::StoredValue(const std::string& record, const char* name) : record_(record), name_(name) {}

const dorv::Value& StoredValue::value() {
    if (!value_) value_ = isNone() ? dorv::Value() : reader_->readValue(type_);
    return *value_;
}

void StoredValue::fail(const char* expected) const {
    throw RecordError(record_ + "." + name_ + ": expected " + expected);
}

uint32_t StoredValue::listCount() {
    uint32_t count = 0;
    for (int shift = 0; shift < 32; shift += 8) count |= uint32_t{reader_->readByte()} << shift;
    // Every element takes at least its type byte.
    if (count > reader_->availableBytes()) throw dorv::DorvRangeError("Not enough bytes available.");
    return count;
}

std::optional<std::string> StoredValue::text() {
    if (isNone()) return std::nullopt;
    if (type_ != kText) fail("text");
    return reader_->readString();
}

std::optional<std::string_view> StoredValue::textView() {
    if (isNone()) return std::nullopt;
    if (type_ != kText) fail("text");
    return reader_->readStringView();
}

// Numbers and flags are read straight from their bytes: they are most of a
// record's fields, and building each as a store value first costs more than
// reading it.
std::optional<Number> StoredValue::number() {
    if (isNone()) return std::nullopt;
    if (type_ == kWhole) return Number(reader_->readInt());
    if (type_ == kReal) return Number(reader_->readDouble());
    fail("a number");
}

std::optional<double> StoredValue::real() {
    // A whole number is read as real too: a box must never become unreadable
    // over the kind of a number.
    auto n = number();
    if (!n) return std::nullopt;
    return n->toDouble();
}

std::optional<int64_t> StoredValue::whole() {
    if (isNone()) return std::nullopt;
    if (type_ == kWhole) return reader_->readInt();
    fail("a whole number");
}

std::optional<bool> StoredValue::flag() {
    if (isNone()) return std::nullopt;
    if (type_ == kFlag) return reader_->readBool();
    fail("a flag");
}

std::optional<DateTime> StoredValue::date() {
    // The date most records keep is read straight from its bytes, not built
    // as a store value first: a bill holds dozens of them.
    if (isNone()) return std::nullopt;
    if (const dorv::TypeAdapter* adapter = reader_->adapterFor(type_);
        adapter && typeid(*adapter) == typeid(dorv::DateTimeWithTimezoneAdapter))
        return dorv::DateTimeWithTimezoneAdapter::readDate(*reader_);
    const auto& v = value();
    if (v.isNull()) return std::nullopt;
    if (const auto* d = v.getIf<dorv::DateTime>()) return *d;
    if (const auto* d = v.getIf<dorv::DateTimeWithoutTZ>()) return DateTime{d->micros, false};
    fail("a date");
}

std::optional<std::vector<std::string>> StoredValue::textList() {
    if (isNone()) return std::nullopt;
    if (type_ == kTextList) return reader_->readStringList();
    if (type_ != kList) fail("a list of texts");
    const uint32_t count = listCount();
    std::vector<std::string> out;
    out.reserve(reservable(count));
    for (uint32_t i = 0; i < count; ++i) {
        StoredValue element(*reader_, record_, name_);
        if (element.type_ != kText) fail("a list of texts");
        out.push_back(reader_->readString());
    }
    return out;
}

Shared<std::string> StoredValue::sharedText() {
    if (!isNone() && type_ != kText) fail("text");
    return shared<std::string>([&] { return reader_->readString(); });
}

Shared<std::vector<std::string>> StoredValue::sharedTextList() {
    return shared<std::vector<std::string>>([&] { return *textList(); });
}

std::optional<dorv::List> StoredValue::anyList() {
    const auto& v = value();
    if (v.isNull()) return std::nullopt;
    const auto copy = [](const auto& typed) { return dorv::List(typed.begin(), typed.end()); };
    if (const auto* l = v.getIf<dorv::List>()) return *l;
    if (const auto* l = v.getIf<dorv::StringList>()) return copy(*l);
    if (const auto* l = v.getIf<dorv::IntList>()) return copy(*l);
    if (const auto* l = v.getIf<dorv::DoubleList>()) return copy(*l);
    if (const auto* l = v.getIf<dorv::BoolList>()) {
        dorv::List out;
        for (bool b : *l) out.emplace_back(b);
        return out;
    }
    fail("a list");
}

}  // namespace model
