#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/ware.h"

namespace ware {

using WarePtr = std::shared_ptr<const model::Ware>;
using WareList = std::vector<WarePtr>;

// A text as ware searches compare it: lower case, without the blank U+0020.
// Other spaces stay, the Persian half-space U+200C among them.
QString searchKey(QStringView text);

// A list of wares made ready for filtering: the texts a search reads
// normalised once, groups and tags turned into numbers, and each sort order
// worked out the first time it is asked for. Build it once per change of the
// wares (a box change), not per keystroke. The wares are shared, never copied
// or changed. Safe to read from several threads.
class PreparedWares {
public:
    explicit PreparedWares(WareList wares);
    PreparedWares(const PreparedWares&) = delete;
    PreparedWares& operator=(const PreparedWares&) = delete;

    const WareList& wares() const { return wares_; }
    std::size_t size() const { return wares_.size(); }

    // Name, serial, description and category of ware i, each as searchKey
    // makes it, joined by U+0020: a normalised search text holds no blank, so
    // no match can straddle two fields.
    std::u16string_view searchText(std::size_t i) const;
    // The normalised name alone, which the name order compares.
    std::u16string_view nameKey(std::size_t i) const;

    static constexpr uint32_t kUnknown = UINT32_MAX;
    // The number of a category or tag; kUnknown when no ware has it.
    uint32_t groupNumber(const std::string& category) const;
    uint32_t tagNumber(const std::string& tag) const;
    std::size_t tagCount() const { return tagNumbers_.size(); }
    // The positions of the wares of a group, in the given order.
    const std::vector<uint32_t>& members(uint32_t group) const { return members_[group]; }
    // The tag numbers of ware i.
    std::pair<const uint32_t*, const uint32_t*> tagsOf(std::size_t i) const;

    // The order of a sort key other than the modification date, ties in the
    // given order: the positions in that order, and each position's place in it.
    enum class Order { createdDate, name, quantity, custom, price, count };
    struct Sorted {
        std::vector<uint32_t> positions;
        std::vector<uint32_t> rank;
    };
    const Sorted& order(Order order) const;

    // Newest first, ties in the given order: the wares with a modification
    // date, and apart from them those without one, in the given order. The
    // place of the undated among the dated depends on the moment of asking.
    static constexpr int64_t kUndated = INT64_MIN;
    struct ModifiedOrder {
        std::vector<uint32_t> dated;
        std::vector<uint32_t> undated;
        std::vector<int64_t> micros;  // by position; kUndated for a ware without a date
    };
    const ModifiedOrder& modifiedOrder() const;

private:
    std::vector<uint32_t> sorted(Order order) const;

    WareList wares_;
    std::u16string texts_;
    std::vector<uint32_t> textStart_;   // size()+1 entries
    std::vector<uint32_t> nameLength_;
    std::vector<std::vector<uint32_t>> members_;
    std::vector<uint32_t> tagStart_;    // size()+1 entries
    std::vector<uint32_t> tagIds_;
    std::unordered_map<std::string, uint32_t> groupNumbers_;
    std::unordered_map<std::string, uint32_t> tagNumbers_;

    mutable std::array<std::once_flag, size_t(Order::count)> orderOnce_;
    mutable std::array<Sorted, size_t(Order::count)> orders_;
    mutable std::once_flag modifiedOnce_;
    mutable ModifiedOrder modified_;
};

}  // namespace ware
