#include "prepared_wares.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace wares {

namespace {

constexpr char16_t kBlank = u' ';

std::u16string_view view(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

QString searchKeyOf(const std::optional<std::string>& text) {
    return searchKey(QString::fromStdString(text.value_or(std::string())));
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

template <class Key, class Before>
std::vector<uint32_t> stableOrder(const std::vector<Key>& keys, Before before) {
    std::vector<uint32_t> positions(keys.size());
    std::iota(positions.begin(), positions.end(), 0u);
    std::stable_sort(positions.begin(), positions.end(),
                     [&](uint32_t a, uint32_t b) { return before(keys[a], keys[b]); });
    return positions;
}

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
    groupOf_.reserve(n);
    tagStart_.reserve(n + 1);
    for (const auto& ware : wares_) {
        textStart_.push_back(uint32_t(texts_.size()));
        const QString name = searchKeyOf(ware->wareName);
        nameLength_.push_back(uint32_t(name.size()));
        texts_ += view(name);
        for (const auto* field : {&ware->serial, &ware->description, &ware->category}) {
            texts_ += kBlank;
            texts_ += view(searchKeyOf(*field));
        }
        groupOf_.push_back(numberOf(groupNumbers_, ware->category.value_or(std::string())));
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

const std::vector<uint32_t>& PreparedWares::order(Order which) const {
    const auto slot = std::size_t(which);
    std::call_once(orderOnce_[slot], [&] { orders_[slot] = sorted(which); });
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
    std::vector<std::u16string_view> names;
    names.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) names.push_back(nameKey(i));
    return stableOrder(names, less);
}

const PreparedWares::ModifiedOrder& PreparedWares::modifiedOrder() const {
    std::call_once(modifiedOnce_, [&] {
        for (uint32_t i = 0; i < size(); ++i)
            (wares_[i]->modifiedDate ? modified_.dated : modified_.undated).push_back(i);
        std::stable_sort(modified_.dated.begin(), modified_.dated.end(),
                         [&](uint32_t a, uint32_t b) { return modifiedMicros(a) > modifiedMicros(b); });
    });
    return modified_;
}

int64_t PreparedWares::modifiedMicros(std::size_t i) const { return wares_[i]->modifiedDate->micros; }

}  // namespace wares
