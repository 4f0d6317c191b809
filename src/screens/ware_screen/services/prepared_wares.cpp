#include "prepared_wares.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace ware {

namespace {

constexpr char16_t kBlank = u' ';

std::u16string_view view(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

// Letters with no case: the Arabic script (Persian among it) and the joiners
// and marks of general punctuation. ASCII is lowered by hand.
bool caseless(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x2000 && c <= 0x206F) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

// Appends searchKey of UTF-8 text. Most names are Persian or ASCII, which
// need no case tables, so they skip the trip through QString; any other
// letter, or text that is not clean UTF-8, takes the QString route.
void appendSearchKey(std::u16string& out, const std::optional<std::string>& text) {
    if (!text) return;
    const std::size_t start = out.size();
    const auto* p = reinterpret_cast<const unsigned char*>(text->data());
    const auto* end = p + text->size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            if (c != ' ') out += char16_t(c >= 'A' && c <= 'Z' ? c + 32 : c);
            ++p;
            continue;
        }
        if ((c & 0xE0) == 0xC0 && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            const char32_t code = char32_t(c & 0x1F) << 6 | (p[1] & 0x3F);
            if (code >= 0x80 && caseless(code)) {
                out += char16_t(code);
                p += 2;
                continue;
            }
        } else if ((c & 0xF0) == 0xE0 && end - p >= 3 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            const char32_t code = char32_t(c & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
            if (code >= 0x800 && caseless(code)) {
                out += char16_t(code);
                p += 3;
                continue;
            }
        }
        out.resize(start);
        out += view(searchKey(QString::fromStdString(*text)));
        return;
    }
}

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
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    std::vector<uint32_t> positions;
    positions.reserve(keyed.size());
    for (const auto& entry : keyed) positions.push_back(entry.second);
    return positions;
}

// A name in code-unit order; its first four units packed into one number
// settle most comparisons without reading the text.
struct NameKey {
    uint64_t head = 0;
    std::u16string_view name;

    explicit NameKey(std::u16string_view text) : name(text) {
        for (std::size_t i = 0; i < 4; ++i) head = head << 16 | (i < text.size() ? text[i] : 0);
    }
    friend bool operator<(const NameKey& a, const NameKey& b) {
        return a.head != b.head ? a.head < b.head : a.name < b.name;
    }
};

template <class Key, class Of>
std::vector<Key> keysOf(const WareList& wares, Of of) {
    std::vector<Key> keys;
    keys.reserve(wares.size());
    for (const auto& ware : wares) keys.push_back(of(*ware));
    return keys;
}

}  // namespace

QString searchKey(QStringView text) { return text.toString().toLower().remove(QChar(kBlank)); }

PreparedWares::PreparedWares(WareList wares) : wares_(std::move(wares)) {
    const std::size_t n = wares_.size();
    textStart_.reserve(n + 1);
    nameLength_.reserve(n);
    tagStart_.reserve(n + 1);
    // UTF-16 never takes more units than UTF-8 takes bytes.
    std::size_t bound = 0;
    for (const auto& ware : wares_)
        for (const auto* field : {&ware->wareName, &ware->serial, &ware->description, &ware->category})
            bound += (*field ? (*field)->size() : 0) + 1;
    texts_.reserve(bound);
    for (const auto& ware : wares_) {
        textStart_.push_back(uint32_t(texts_.size()));
        appendSearchKey(texts_, ware->wareName);
        nameLength_.push_back(uint32_t(texts_.size() - textStart_.back()));
        for (const auto* field : {&ware->serial, &ware->description, &ware->category}) {
            texts_ += kBlank;
            appendSearchKey(texts_, *field);
        }
        const uint32_t group = numberOf(groupNumbers_, ware->category.value_or(std::string()));
        if (group == members_.size()) members_.emplace_back();
        members_[group].push_back(uint32_t(textStart_.size() - 1));
        tagStart_.push_back(uint32_t(tagIds_.size()));
        if (ware->tags)
            for (const auto& tag : *ware->tags) tagIds_.push_back(numberOf(tagNumbers_, tag));
    }
    textStart_.push_back(uint32_t(texts_.size()));
    tagStart_.push_back(uint32_t(tagIds_.size()));
}

std::u16string_view PreparedWares::searchText(std::size_t i) const {
    return std::u16string_view(texts_).substr(textStart_[i], textStart_[i + 1] - textStart_[i]);
}

std::u16string_view PreparedWares::nameKey(std::size_t i) const {
    return std::u16string_view(texts_).substr(textStart_[i], nameLength_[i]);
}

uint32_t PreparedWares::groupNumber(const std::string& category) const {
    const auto found = groupNumbers_.find(category);
    return found == groupNumbers_.end() ? kUnknown : found->second;
}

uint32_t PreparedWares::tagNumber(const std::string& tag) const {
    const auto found = tagNumbers_.find(tag);
    return found == tagNumbers_.end() ? kUnknown : found->second;
}

std::pair<const uint32_t*, const uint32_t*> PreparedWares::tagsOf(std::size_t i) const {
    return {tagIds_.data() + tagStart_[i], tagIds_.data() + tagStart_[i + 1]};
}

const PreparedWares::Sorted& PreparedWares::order(Order which) const {
    const auto slot = std::size_t(which);
    std::call_once(orderOnce_[slot], [&] {
        Sorted& sorted = orders_[slot];
        sorted.positions = this->sorted(which);
        sorted.rank.resize(size());
        for (uint32_t place = 0; place < size(); ++place) sorted.rank[sorted.positions[place]] = place;
    });
    return orders_[slot];
}

std::vector<uint32_t> PreparedWares::sorted(Order which) const {
    const auto greater = [](auto a, auto b) { return a > b; };
    const auto less = [](auto a, auto b) { return a < b; };
    switch (which) {
        case Order::createdDate:
            return stableOrder(keysOf<int64_t>(wares_, createdMicros), greater);
        case Order::quantity:
            return stableOrder(keysOf<double>(wares_,
                                              [](const model::Ware& w) {
                                                  return orderable(w.quantity.value_or(0).toDouble());
                                              }),
                               greater);
        case Order::custom:
            return stableOrder(keysOf<int64_t>(wares_, customPlace), less);
        case Order::price:
            return stableOrder(keysOf<double>(wares_, finalPrice), greater);
        case Order::name:
        case Order::count:
            break;
    }
    std::vector<NameKey> names;
    names.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) names.emplace_back(nameKey(i));
    return stableOrder(names, less);
}

const PreparedWares::ModifiedOrder& PreparedWares::modifiedOrder() const {
    std::call_once(modifiedOnce_, [&] {
        auto& micros = modified_.micros;
        micros.reserve(size());
        std::vector<int64_t> datedMicros;
        for (uint32_t i = 0; i < size(); ++i) {
            const auto& date = wares_[i]->modifiedDate;
            micros.push_back(date ? date->micros : kUndated);
            if (date) {
                modified_.dated.push_back(i);
                datedMicros.push_back(date->micros);
            } else {
                modified_.undated.push_back(i);
            }
        }
        std::vector<uint32_t> byDate = stableOrder(datedMicros, [](int64_t a, int64_t b) { return a > b; });
        for (uint32_t& position : byDate) position = modified_.dated[position];
        modified_.dated = std::move(byDate);
    });
    return modified_;
}

}  // namespace ware
