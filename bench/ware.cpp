/*
 * Generates repeatable test wares and converts them to numbered binary fields and back. makeWare
 * derives a whole record from an id, a number and a revision, and uuidKeys draws ids from a seeded
 * generator. WareAdapter::write puts out a field count, then a number and a value per field; read
 * follows that count and places values by number, so their order may differ. Both share the Field
 * numbers.
 */
#include "ware.h"

#include <array>
#include <random>
#include <unordered_set>

namespace bench {

namespace {

// A name's position is the byte written before its value, so moving one makes bytes already
// written read back as another field. A new field goes just before kFieldCount, which then grows
// by one.
enum Field : uint8_t {
    kName,
    kUnit,
    kCategory,
    kDescription,
    kCost,
    kSale,
    kQuantity,
    kCreated,
    kId,
    kModified,
    kSerial,
    kDiscount,
    kTags,
    kFieldCount
};

// Shop vocabulary in Persian, so texts carry two-byte UTF-8 like the real data.
constexpr std::array kNameWords = {"پیچ گوشتی دوسو", "لامپ کم مصرف", "کابل برق افشان", "چسب حرارتی",
                                   "دریل شارژی", "سیم لحیم", "کلید مینیاتوری", "پریز ارت دار"};
constexpr std::array kUnitWords = {"عدد", "متر", "بسته", "کارتن"};
constexpr std::array kCategoryWords = {"ابزار دستی", "روشنایی", "سیم و کابل", "یراق آلات"};
constexpr std::array kTagWords = {"پرفروش", "وارداتی", "تخفیف", "جدید", "عمده", "انبار دو"};

constexpr int64_t kFirstDayMillis = 1'700'000'000'000;
constexpr int64_t kDayMillis = 86'400'000;

template <std::size_t N>
const char* pick(const std::array<const char*, N>& words, std::size_t i) {
    return words[i % N];
}

}  // namespace

dorv::Value WareAdapter::read(dorv::BinaryReader& reader) const {
    auto ware = std::make_shared<Ware>();
    const uint8_t fields = reader.readByte();
    for (uint8_t i = 0; i < fields; ++i) {
        const uint8_t field = reader.readByte();
        // The value is read before its number is examined, so an unknown field is still consumed
        // and the next field byte is found. A field that never comes keeps its default from Ware.
        const dorv::Value v = reader.read();
        switch (field) {
            case kName: ware->name = v.as<std::string>(); break;
            case kUnit: ware->unit = v.as<std::string>(); break;
            case kCategory: ware->category = v.as<std::string>(); break;
            case kDescription: ware->description = v.as<std::string>(); break;
            case kCost: ware->cost = v.as<double>(); break;
            case kSale: ware->sale = v.as<double>(); break;
            case kQuantity: ware->quantity = v.as<double>(); break;
            case kCreated: ware->created = v.as<dorv::DateTime>(); break;
            case kId: ware->id = v.as<std::string>(); break;
            case kModified: ware->modified = v.as<dorv::DateTime>(); break;
            case kSerial: ware->serial = v.as<std::string>(); break;
            case kDiscount: ware->discount = v.as<double>(); break;
            case kTags: ware->tags = v.as<dorv::StringList>(); break;
            default: break;  // a field of a later version
        }
    }
    return dorv::ObjectPtr(std::move(ware));
}

void WareAdapter::write(dorv::BinaryWriter& writer, const dorv::Value& value) const {
    // The cast is unchecked: the value must hold a non-null Ware.
    const auto& ware = static_cast<const Ware&>(*value.as<dorv::ObjectPtr>());
    const auto field = [&writer](Field number, const dorv::Value& v) {
        writer.writeByte(number);
        writer.write(v);
    };
    // Must equal the number of field calls below, now 13, since read loops by it.
    writer.writeByte(kFieldCount);
    field(kName, ware.name);
    field(kUnit, ware.unit);
    field(kCategory, ware.category);
    field(kDescription, ware.description);
    field(kCost, ware.cost);
    field(kSale, ware.sale);
    field(kQuantity, ware.quantity);
    field(kCreated, ware.created);
    field(kId, ware.id);
    field(kModified, ware.modified);
    field(kSerial, ware.serial);
    field(kDiscount, ware.discount);
    field(kTags, ware.tags);
}

std::vector<std::string> uuidKeys(std::size_t n, uint64_t seed) {
    std::mt19937_64 random(seed);
    std::unordered_set<std::string> seen;
    std::vector<std::string> keys;
    keys.reserve(n);
    while (keys.size() < n) {
        std::array<uint8_t, 16> bytes;
        for (std::size_t i = 0; i < 16; i += 8) {
            const uint64_t r = random();
            // Each draw fills eight bytes, lowest first; shifting keeps the keys independent of
            // the machine's byte order.
            for (std::size_t b = 0; b < 8; ++b) bytes[i + b] = static_cast<uint8_t>(r >> (8 * b));
        }
        // Sets the version and variant bits: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8
        // becomes 0xBF.
        bytes[6] = (bytes[6] & 0x0F) | 0x40;
        bytes[8] = (bytes[8] & 0x3F) | 0x80;
        static constexpr char kHex[] = "0123456789abcdef";
        std::string key;
        for (std::size_t i = 0; i < 16; ++i) {
            if (i == 4 || i == 6 || i == 8 || i == 10) key += '-';
            key += kHex[bytes[i] >> 4];
            key += kHex[bytes[i] & 0x0F];
        }
        // A repeated key is dropped and the loop draws again, so exactly n come back.
        if (seen.insert(key).second) keys.push_back(std::move(key));
    }
    return keys;
}

WarePtr makeWare(const std::string& id, std::size_t number, int revision) {
    auto ware = std::make_shared<Ware>();
    ware->id = id;
    ware->name = std::string(pick(kNameWords, number)) + " " + std::to_string(number % 997);
    ware->unit = pick(kUnitWords, number);
    // Units and categories have four words each; dividing by 7 first keeps a unit from being tied
    // to one category.
    ware->category = pick(kCategoryWords, number / 7);
    ware->description = "مدل " + std::to_string(number % 113) + " با گارانتی یک ساله";
    ware->serial = "SN-" + std::to_string(1'000'000 + number);
    // Number 1234 at revision 2 costs 10,000 + 308,500 + 1,000 = 319,500 and sells for 383,400.
    ware->cost = 10'000.0 + static_cast<double>(number % 5000) * 250 + revision * 500;
    ware->sale = ware->cost * 1.2;
    ware->quantity = static_cast<double>((number * 7 + static_cast<std::size_t>(revision)) % 1000);
    ware->discount = static_cast<double>(number % 4) * 2.5;
    const int64_t created = kFirstDayMillis + static_cast<int64_t>(number % 1000) * kDayMillis;
    ware->created = dorv::DateTime::fromMillis(created, false);
    ware->modified = dorv::DateTime::fromMillis(created + revision * kDayMillis, false);
    ware->tags = {pick(kTagWords, number), pick(kTagWords, number / 3 + 1), pick(kTagWords, number / 5 + 2)};
    return ware;
}

}  // namespace bench
