#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/ware.h"
#include "services/lists/letter_set.h"
#include "services/lists/search_fold.h"
#include "services/ware_index.h"

namespace ware {

using WarePtr = std::shared_ptr<const model::Ware>;
using WareList = std::vector<WarePtr>;

// A text as ware searches compare it: the one fold of every list search.
using lists::searchKey;

// A list of wares made ready for filtering: the texts a search reads
// normalised, groups and tags turned into numbers, and the sort orders. Each
// part is worked out the first time a query needs it, so a list that opens
// unfiltered pays only for its order. One ware replaced, inserted or removed
// patches the parts already made instead of making them again. The wares are
// shared, never copied or changed. Reading is safe from several threads;
// changing is not, and no one may read meanwhile.
class PreparedWares {
public:
    using Folded = services::WareIndex::Folded;

    explicit PreparedWares(WareList wares);
    // With each ware's texts folded already, as the ware index keeps them:
    // shared, not folded again.
    PreparedWares(WareList wares, std::vector<Folded> texts);
    // The wares of the index in its key order, with the texts it folded.
    static std::unique_ptr<PreparedWares> ofIndex(const services::WareIndex::Entries& entries);
    ~PreparedWares();
    PreparedWares(const PreparedWares&) = delete;
    PreparedWares& operator=(const PreparedWares&) = delete;

    const WareList& wares() const { return wares_; }
    std::size_t size() const { return wares_.size(); }

    // The ware at position i becomes this one.
    void replace(std::size_t i, WarePtr ware);
    // The ware takes position i; the wares from i on move up one place.
    void insert(std::size_t i, WarePtr ware);
    // The ware at position i leaves; the wares after it move down one place.
    void erase(std::size_t i);

    // Name, serial, description and category of ware i, each as searchKey
    // makes it, joined as the ware index joins them: a normalised search text
    // holds no line break, so no match can straddle two fields.
    std::u16string_view searchText(std::size_t i) const;
    // The normalised name alone, which the name order compares.
    std::u16string_view nameKey(std::size_t i) const;
    // By position: the letters of each search text, side by side, so that a
    // search tests them before it reads any text.
    const std::vector<lists::LetterSet>& letterSets() const;

    static constexpr uint32_t kUnknown = UINT32_MAX;
    // The number of a category or tag; kUnknown when no ware has it.
    uint32_t groupNumber(const std::string& category) const;
    uint32_t tagNumber(const std::string& tag) const;
    // How many tag numbers there are (a tag no ware carries any more may keep one).
    std::size_t tagCount() const;
    // The positions of the wares of a group, in the given order.
    const std::vector<uint32_t>& members(uint32_t group) const;
    // The tag numbers of ware i.
    std::pair<const uint32_t*, const uint32_t*> tagsOf(std::size_t i) const;

    // The order of a sort key other than the modification date, ties in the
    // given order: the positions in that order.
    enum class Order { createdDate, name, quantity, custom, price, count };
    const std::vector<uint32_t>& order(Order order) const;
    // By position: its place in the order. Made on first need, by a search
    // that passes few wares, and dropped by any change.
    const std::vector<uint32_t>& rank(Order order) const;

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

    // Makes every part now, so that no later sort or filter waits for one:
    // run on a worker while the list is shown, with no change meanwhile.
    void prepareAll() const;

private:
    // By position: the texts the ware index folded when given, else folded here.
    using Texts = std::vector<Folded>;
    struct Sets;

    // A part made once on first use, under the lock, and read without it after.
    template <class Part>
    struct Lazy {
        mutable std::unique_ptr<Part> part;
        mutable std::atomic<bool> ready{false};
    };
    template <class Part, class Make>
    Part& made(const Lazy<Part>& lazy, Make make) const;
    const Texts& texts() const;
    const Sets& sets() const;
    std::vector<uint32_t> sorted(Order order) const;
    // Whether position a comes before position b in the order.
    bool before(Order order, uint32_t a, uint32_t b) const;

    // Each made part with position i taken out, or given to the ware now there.
    void leave(std::size_t i);
    void enter(std::size_t i);
    // Every stored position from `from` on moved by `by`.
    void shift(uint32_t from, int by);
    void dropRanks();

    WareList wares_;
    mutable std::recursive_mutex lock_;
    Lazy<Texts> texts_;
    Lazy<std::vector<lists::LetterSet>> letters_;
    Lazy<Sets> sets_;
    std::array<Lazy<std::vector<uint32_t>>, size_t(Order::count)> orders_;
    std::array<Lazy<std::vector<uint32_t>>, size_t(Order::count)> ranks_;
    Lazy<ModifiedOrder> modified_;
};

}  // namespace ware
