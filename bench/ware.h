#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dorv/date_time.h"
#include "dorv/dorv_object.h"
#include "dorv/type_adapter.h"
#include "dorv/value.h"

namespace bench {

// A record shaped like the shop's ware: texts, prices, a tag list and two
// dates under a UUID id, about 300 bytes once encoded.
struct Ware : dorv::DorvObject {
    std::string id;
    std::string name;
    std::string unit;
    std::string category;
    std::string description;
    std::string serial;
    double cost = 0;
    double sale = 0;
    double quantity = 0;
    double discount = 0;
    dorv::DateTime created;
    dorv::DateTime modified;
    dorv::StringList tags;
};

using WarePtr = std::shared_ptr<const Ware>;

// Numbered fields, each a field byte and a typed value, the way the shop's
// record adapters write them.
class WareAdapter final : public dorv::TypeAdapter {
public:
    int typeId() const override { return 2; }
    dorv::Value read(dorv::BinaryReader& reader) const override;
    void write(dorv::BinaryWriter& writer, const dorv::Value& value) const override;
};

// n distinct version-4 UUID texts, the same for the same seed.
std::vector<std::string> uuidKeys(std::size_t n, uint64_t seed);

// The ware stored under `id`; a higher revision is the same ware edited
// (new prices, stock and change date).
WarePtr makeWare(const std::string& id, std::size_t number, int revision = 0);

}  // namespace bench
