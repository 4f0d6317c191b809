/*
 * Keeps a list of wares together with parts built from it on demand: folded texts, letter sets,
 * numbered groups and tags, and sorted lists of positions. Readers reach a part through made,
 * which builds it under the lock on first use. A change patches the parts that exist: leave takes
 * a position out while the old ware can still be read, shift renumbers the positions behind it,
 * and enter files the new ware. Full sorts and patches take the keys of an Order from byKey, so a
 * patched order equals one sorted afresh.
 */
#include "prepared_wares.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace ware {

namespace {

// Room for wares put later, kept by each list by position: a list made
// exactly full would be copied whole by the first insert, on the turn that
// shows it. The room is small: the heap lies on huge pages, where room
// reserved beside used memory is mostly resident too.
std::size_t roomFor(std::size_t n) { return n + n / 32 + 16; }

template <class List>
void sized(List& list, std::size_t n) {
    list.reserve(roomFor(n));
    list.resize(n);
}

// Hands out numbers in order of first sight: the map's size before the insert is the next free
// number, so the first text gets 0, the second 1, and a text seen before keeps its own.
uint32_t numberOf(std::unordered_map<std::string, uint32_t>& numbers, const std::string& text) {
    return numbers.try_emplace(text, uint32_t(numbers.size())).first->second;
}

// A ware stored without a creation date sorts as made at the start of
// 1 January 1999, local time: older than anything the shop has made.
int64_t createdMicros(const model::Ware& ware) {
    static const int64_t fallback =
        QDateTime(QDate(1999, 1, 1), QTime(0, 0)).toMSecsSinceEpoch() * 1000;
    return ware.date ? ware.date->micros : fallback;
}

// A value that is not a number would break the ordering; it sorts lowest.
double orderable(double value) { return std::isnan(value) ? -std::numeric_limits<double>::infinity() : value; }

double finalPrice(const model::Ware& ware) {
    // selectedSale reads `sale` unchecked; a record made without it is priced 0.
    if (!ware.sale && ware.saleIndex.value_or(0) == 0) return 0;
    return orderable(ware.saleConverted().toDouble());
}

// Wares without a place in the custom order (older data) sort after the
// ware at place 0 and before the one at place 1.
int64_t customPlace(const model::Ware& ware) { return ware.sortIndex ? *ware.sortIndex * 2 : 1; }

// The positions sorted by their keys, ties in position order. Keys sit
// beside their positions so the sort never looks elsewhere.
template <class Key, class Before>
std::vector<uint32_t> stableOrder(const std::vector<Key>& keys, Before before) {
    std::vector<std::pair<Key, uint32_t>> keyed;
    keyed.reserve(keys.size());
    for (uint32_t i = 0; i < keys.size(); ++i) keyed.emplace_back(keys[i], i);
    // Each position once, so ties broken by position give the stable order
    // without the stable sort's buffer.
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        if (before(a.first, b.first)) return true;
        if (before(b.first, a.first)) return false;
        return a.second < b.second;
    });
    std::vector<uint32_t> positions;
    positions.reserve(roomFor(keyed.size()));
    for (const auto& entry : keyed) positions.push_back(entry.second);
    return positions;
}

// A name in code-unit order; its first four units packed into one number
// settle most comparisons without reading the text.
struct NameKey {
    uint64_t head = 0;
    std::u16string_view name;

    explicit NameKey(std::u16string_view text) : name(text) {
        // A name shorter than four units is padded with zeros, so "ab" packs to 0x0061006200000000
        // and sorts before "abc", 0x0061006200630000, as the texts themselves do. Equal heads, as
        // of "abcd" and "abcde", leave it to the full comparison.
        for (std::size_t i = 0; i < 4; ++i) head = head << 16 | (i < text.size() ? text[i] : 0);
    }
    friend bool operator<(const NameKey& a, const NameKey& b) {
        return a.head != b.head ? a.head < b.head : a.name < b.name;
    }
};

// Calls f with the key of a position in the order and the comparison of two
// keys that puts the earlier first.
template <class F>
auto byKey(const PreparedWares& prepared, PreparedWares::Order order, F f) {
    using Order = PreparedWares::Order;
    const WareList& wares = prepared.wares();
    switch (order) {
        case Order::createdDate:
            return f([&](uint32_t i) { return createdMicros(*wares[i]); }, std::greater<>());
        case Order::quantity:
            return f([&](uint32_t i) { return orderable(wares[i]->quantity.value_or(0).toDouble()); }, std::greater<>());
        case Order::custom:
            return f([&](uint32_t i) { return customPlace(*wares[i]); }, std::less<>());
        case Order::price:
            return f([&](uint32_t i) { return finalPrice(*wares[i]); }, std::greater<>());
        case Order::name:
        case Order::count:
            break;
    }
    return f([&](uint32_t i) { return NameKey(prepared.nameKey(i)); }, std::less<>());
}

// Adds in int64_t so that a `by` of -1 is a plain subtraction. With from = 3 and by = +1, {1, 3,
// 5} becomes {1, 4, 6}.
void shiftAll(std::vector<uint32_t>& positions, uint32_t from, int by) {
    for (uint32_t& p : positions)
        if (p >= from) p = uint32_t(int64_t(p) + by);
}

// Puts the position into an ordered list at its place, or takes it out.
template <class Before>
void place(std::vector<uint32_t>& list, uint32_t position, Before before) {
    list.insert(std::lower_bound(list.begin(), list.end(), position, before), position);
}
// The binary search needs the keys `position` was placed with, so it runs before they change. A
// position that is not found leaves the list as it is.
template <class Before>
void unplace(std::vector<uint32_t>& list, uint32_t position, Before before) {
    const auto at = std::lower_bound(list.begin(), list.end(), position, before);
    if (at != list.end() && *at == position) list.erase(at);
}

}  // namespace

// Groups and tags by number; a ware's tag numbers as a span of one list.
struct PreparedWares::Sets {
    std::vector<std::vector<uint32_t>> members;
    std::unordered_map<std::string, uint32_t> groupNumbers;
    std::unordered_map<std::string, uint32_t> tagNumbers;
    std::vector<uint32_t> tagStart, tagLength;  // by position
    std::vector<uint32_t> tagIds;

    uint32_t group(const model::Ware& ware) {
        const uint32_t number = numberOf(groupNumbers, ware.category.value_or(std::string()));
        if (number == members.size()) members.emplace_back();
        return number;
    }
    // Appends the tag numbers and points the ware's span at them: ware 0 with tags a, b and ware 1
    // with b give tagIds {0, 1, 1}, and ware 1 starts at 2 with length 1. A ware written again
    // gets a new span at the end; its old numbers stay unread.
    void writeTags(std::size_t i, const model::Ware& ware) {
        tagStart[i] = uint32_t(tagIds.size());
        if (ware.tags)
            for (const auto& tag : *ware.tags) tagIds.push_back(numberOf(tagNumbers, tag));
        tagLength[i] = uint32_t(tagIds.size() - tagStart[i]);
    }
};

PreparedWares::PreparedWares(WareList wares) : wares_(std::move(wares)) {}

PreparedWares::PreparedWares(WareList wares, std::vector<Folded> texts) : wares_(std::move(wares)) {
    if (texts.size() != wares_.size()) throw std::invalid_argument("PreparedWares: a text for every ware");
    // The part is put in place as `made` would leave it, so texts() returns these and folds
    // nothing.
    texts_.part = std::make_unique<Texts>(std::move(texts));
    texts_.ready.store(true, std::memory_order_release);
}

std::unique_ptr<PreparedWares> PreparedWares::ofIndex(const services::WareIndex::Entries& entries) {
    WareList wares;
    std::vector<Folded> texts;
    wares.reserve(roomFor(entries.size()));
    texts.reserve(roomFor(entries.size()));
    for (const auto& [key, entry] : entries) {
        wares.push_back(entry.ware);
        texts.push_back({entry.searchText, entry.nameLength});
    }
    return std::make_unique<PreparedWares>(std::move(wares), std::move(texts));
}

// Defined here, where Sets is complete: the unique_ptr in Lazy<Sets> needs the whole type to
// delete it.
PreparedWares::~PreparedWares() = default;

// Once `ready` is seen with acquire, the part is complete and read without the lock. Under the
// lock `part` is tested again, since another thread may have made it meanwhile. The lock is
// recursive because make() may come back here for another part, as rank does for order. If make()
// throws, nothing is stored and the next reader tries again.
template <class Part, class Make>
Part& PreparedWares::made(const Lazy<Part>& lazy, Make make) const {
    if (!lazy.ready.load(std::memory_order_acquire)) {
        std::lock_guard guard(lock_);
        if (!lazy.part) {
            lazy.part = std::make_unique<Part>(make());
            lazy.ready.store(true, std::memory_order_release);
        }
    }
    return *lazy.part;
}

const PreparedWares::Texts& PreparedWares::texts() const {
    return made(texts_, [&] {
        Texts texts;
        texts.reserve(roomFor(size()));
        for (const auto& ware : wares_) texts.push_back(services::WareIndex::folded(*ware));
        return texts;
    });
}

const PreparedWares::Sets& PreparedWares::sets() const {
    return made(sets_, [&] {
        Sets sets;
        sized(sets.tagStart, size());
        sized(sets.tagLength, size());
        for (uint32_t i = 0; i < size(); ++i) {
            sets.members[sets.group(*wares_[i])].push_back(i);
            sets.writeTags(i, *wares_[i]);
        }
        return sets;
    });
}

// The view points into the QString held by the texts part, so it must not be kept across a change
// of the wares.
std::u16string_view PreparedWares::searchText(std::size_t i) const {
    const QString& text = texts()[i].text;
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

std::u16string_view PreparedWares::nameKey(std::size_t i) const {
    return searchText(i).substr(0, std::size_t(texts()[i].nameLength));
}

const std::vector<lists::LetterSet>& PreparedWares::letterSets() const {
    return made(letters_, [&] {
        std::vector<lists::LetterSet> letters;
        letters.reserve(roomFor(size()));
        for (std::size_t i = 0; i < size(); ++i) letters.emplace_back(searchText(i));
        return letters;
    });
}

uint32_t PreparedWares::groupNumber(const std::string& category) const {
    const Sets& s = sets();
    const auto found = s.groupNumbers.find(category);
    return found == s.groupNumbers.end() ? kUnknown : found->second;
}

uint32_t PreparedWares::tagNumber(const std::string& tag) const {
    const Sets& s = sets();
    const auto found = s.tagNumbers.find(tag);
    return found == s.tagNumbers.end() ? kUnknown : found->second;
}

std::size_t PreparedWares::tagCount() const { return sets().tagNumbers.size(); }

// `group` must be a number from groupNumber other than kUnknown: it is used as an index unchecked.
const std::vector<uint32_t>& PreparedWares::members(uint32_t group) const { return sets().members[group]; }

std::pair<const uint32_t*, const uint32_t*> PreparedWares::tagsOf(std::size_t i) const {
    const Sets& s = sets();
    const uint32_t* first = s.tagIds.data() + s.tagStart[i];
    return {first, first + s.tagLength[i]};
}

const std::vector<uint32_t>& PreparedWares::order(Order which) const {
    return made(orders_[std::size_t(which)], [&] { return sorted(which); });
}

// The inverse of the order: with positions {2, 0, 1} ware 2 is at place 0, ware 0 at 1 and ware 1
// at 2, so rank is {1, 2, 0}.
const std::vector<uint32_t>& PreparedWares::rank(Order which) const {
    return made(ranks_[std::size_t(which)], [&] {
        const std::vector<uint32_t>& positions = order(which);
        std::vector<uint32_t> rank(positions.size());
        for (uint32_t place = 0; place < positions.size(); ++place) rank[positions[place]] = place;
        return rank;
    });
}

void PreparedWares::dropRanks() {
    for (auto& lazy : ranks_) {
        // Relaxed is enough, as no reader may run during a change. `ready` must fall with the
        // part, or made would dereference a null pointer.
        lazy.ready.store(false, std::memory_order_relaxed);
        lazy.part.reset();
    }
}

std::vector<uint32_t> PreparedWares::sorted(Order which) const {
    return byKey(*this, which, [&](auto key, auto earlier) {
        std::vector<decltype(key(0u))> keys;
        keys.reserve(size());
        for (uint32_t i = 0; i < size(); ++i) keys.push_back(key(i));
        return stableOrder(keys, earlier);
    });
}

// Breaks ties as stableOrder does; enter's binary search finds the right place only while the two
// agree.
bool PreparedWares::before(Order which, uint32_t a, uint32_t b) const {
    return byKey(*this, which, [&](auto key, auto earlier) {
        const auto ka = key(a);
        const auto kb = key(b);
        if (earlier(ka, kb)) return true;
        if (earlier(kb, ka)) return false;
        return a < b;
    });
}

const PreparedWares::ModifiedOrder& PreparedWares::modifiedOrder() const {
    return made(modified_, [&] {
        ModifiedOrder modified;
        modified.micros.reserve(roomFor(size()));
        modified.undated.reserve(roomFor(0));
        std::vector<int64_t> datedMicros;
        for (uint32_t i = 0; i < size(); ++i) {
            const auto& date = wares_[i]->modifiedDate;
            modified.micros.push_back(date ? date->micros : kUndated);
            if (date) {
                modified.dated.push_back(i);
                datedMicros.push_back(date->micros);
            } else {
                modified.undated.push_back(i);
            }
        }
        // byDate first holds indexes into `dated`, then is turned into positions. Dates 5, none,
        // 9, 5 give dated {0, 2, 3} with micros {5, 9, 5}, so byDate is {1, 0, 2} and becomes {2,
        // 0, 3}. `dated` ascends here, so ties by index are ties by position too.
        std::vector<uint32_t> byDate = stableOrder(datedMicros, [](int64_t a, int64_t b) { return a > b; });
        for (uint32_t& position : byDate) position = modified.dated[position];
        modified.dated = std::move(byDate);  // with room, as stableOrder makes it
        return modified;
    });
}

void PreparedWares::prepareAll() const {
    texts();
    letterSets();
    sets();
    modifiedOrder();
    for (std::size_t which = 0; which < orders_.size(); ++which) order(Order(which));
}

namespace {

// The dated in the modified order: newest first, ties by position.
auto newestFirst(const std::vector<int64_t>& micros) {
    // Holds `micros` by reference and must order as the sort in modifiedOrder does; a position's
    // entry has to be set before it is compared.
    return [&micros](uint32_t a, uint32_t b) { return micros[a] != micros[b] ? micros[a] > micros[b] : a < b; };
}

}  // namespace

// Runs while wares_[i] and micros[i] still describe the old ware, since its group and its place
// among the dated are found from them.
void PreparedWares::leave(std::size_t i) {
    const auto position = uint32_t(i);
    if (sets_.part) {
        Sets& s = *sets_.part;
        unplace(s.members[s.group(*wares_[i])], position, std::less<>());
    }
    for (std::size_t o = 0; o < orders_.size(); ++o) {
        if (!orders_[o].part) continue;
        std::vector<uint32_t>& positions = *orders_[o].part;
        // A rank already made tells the place at once; without one the list is scanned. Each
        // position stands in an order exactly once, so the scan finds it. The ranks are dropped
        // only after this loop has read them.
        const auto at = ranks_[o].part ? positions.begin() + (*ranks_[o].part)[i]
                                       : std::find(positions.begin(), positions.end(), position);
        positions.erase(at);
    }
    dropRanks();
    if (modified_.part) {
        ModifiedOrder& m = *modified_.part;
        if (m.micros[i] == kUndated) unplace(m.undated, position, std::less<>());
        else unplace(m.dated, position, newestFirst(m.micros));
    }
}

// Expects wares_[i] to be the new ware and position i to be in none of the sorted lists. The text
// goes first, because the letter set and the name order read it.
void PreparedWares::enter(std::size_t i) {
    const auto position = uint32_t(i);
    const model::Ware& ware = *wares_[i];
    if (texts_.part) (*texts_.part)[i] = services::WareIndex::folded(ware);
    if (letters_.part) (*letters_.part)[i] = lists::LetterSet(searchText(i));
    if (sets_.part) {
        Sets& s = *sets_.part;
        place(s.members[s.group(ware)], position, std::less<>());
        s.writeTags(i, ware);
    }
    for (std::size_t o = 0; o < orders_.size(); ++o)
        if (orders_[o].part)
            place(*orders_[o].part, position, [&](uint32_t a, uint32_t b) { return before(Order(o), a, b); });
    if (modified_.part) {
        ModifiedOrder& m = *modified_.part;
        m.micros[i] = ware.modifiedDate ? ware.modifiedDate->micros : kUndated;
        if (m.micros[i] == kUndated) place(m.undated, position, std::less<>());
        else place(m.dated, position, newestFirst(m.micros));
    }
}

// Moving all positions from a point on by the same amount keeps their relative order, ties
// included, so no list needs sorting again. For by = -1, position from - 1 must have left already,
// or two wares would share a number.
void PreparedWares::shift(uint32_t from, int by) {
    dropRanks();
    if (sets_.part)
        for (auto& group : sets_.part->members) shiftAll(group, from, by);
    for (auto& lazy : orders_)
        if (lazy.part) shiftAll(*lazy.part, from, by);
    if (modified_.part) {
        shiftAll(modified_.part->dated, from, by);
        shiftAll(modified_.part->undated, from, by);
    }
}

// leave needs the old ware and enter the new one, so the assignment stands between them.
void PreparedWares::replace(std::size_t i, WarePtr ware) {
    leave(i);
    wares_[i] = std::move(ware);
    enter(i);
}

// The shift comes first and leaves number i free in the lists of positions; then each list by
// position gets an empty slot at i, which enter fills. An i equal to size() appends.
void PreparedWares::insert(std::size_t i, WarePtr ware) {
    shift(uint32_t(i), +1);
    wares_.insert(wares_.begin() + std::ptrdiff_t(i), std::move(ware));
    const auto open = [i](auto& byPosition) {
        byPosition.insert(byPosition.begin() + std::ptrdiff_t(i), typename std::decay_t<decltype(byPosition)>::value_type{});
    };
    if (texts_.part) open(*texts_.part);
    if (letters_.part) open(*letters_.part);
    if (sets_.part) {
        open(sets_.part->tagStart);
        open(sets_.part->tagLength);
    }
    if (modified_.part) open(modified_.part->micros);
    enter(i);
}

// Position i is taken out first, while its data is there; then the slots close and the positions
// above move down. Erasing 2 from the order {4, 0, 2, 3, 1} leaves {4, 0, 3, 1}, which the shift
// turns into {3, 0, 2, 1}.
void PreparedWares::erase(std::size_t i) {
    leave(i);
    wares_.erase(wares_.begin() + std::ptrdiff_t(i));
    const auto close = [i](auto& byPosition) { byPosition.erase(byPosition.begin() + std::ptrdiff_t(i)); };
    if (texts_.part) close(*texts_.part);
    if (letters_.part) close(*letters_.part);
    if (sets_.part) {
        close(sets_.part->tagStart);
        close(sets_.part->tagLength);
    }
    if (modified_.part) close(modified_.part->micros);
    shift(uint32_t(i) + 1, -1);
}

}  // namespace ware
