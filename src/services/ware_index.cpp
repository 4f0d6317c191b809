#include "ware_index.h"

#include <algorithm>

namespace services {

namespace {

// Appends the folded text of an optional field, read in place.
template <class Text>
void appendKey(std::u16string& out, const Text& text) {
    if (text) lists::appendSearchKey(out, *text);
}

const std::vector<std::string>& tagsOf(const model::Ware& ware) {
    static const std::vector<std::string> none;
    return ware.tags ? *ware.tags : none;
}

WareIndex::Entry entryOf(std::shared_ptr<const model::Ware> ware) {
    auto [text, nameLength] = WareIndex::folded(*ware);
    return {std::move(ware), std::move(text), nameLength};
}

// Whether every field the entry is made of is the same in both; no tags and
// an empty list of them make the same entry.
bool sameTexts(const model::Ware& a, const model::Ware& b) {
    return a.wareName == b.wareName && a.serial == b.serial && a.description == b.description &&
           a.category == b.category && tagsOf(a) == tagsOf(b);
}

}  // namespace

const std::string& WareIndex::Entry::group() const {
    static const std::string none;
    return ware->category ? *ware->category : none;
}

const std::vector<std::string>& WareIndex::Entry::tags() const { return tagsOf(*ware); }

WareIndex::Folded WareIndex::folded(const model::Ware& ware) {
    std::u16string text;
    appendKey(text, ware.wareName);
    const auto nameLength = qsizetype(text.size());
    const auto then = [&](const auto& field) {
        text += u'\n';
        appendKey(text, field);
    };
    then(ware.serial);
    then(ware.description);
    then(ware.category);
    return {QString::fromUtf16(text.data(), qsizetype(text.size())), nameLength};
}

WareIndex::WareIndex(const RecordBox<model::Ware>& wares) {
    for (auto& [key, ware] : wares.entries()) insert(key, std::move(ware));
    watch_ = wares.watchChanges([this](const RecordChange<model::Ware>& change) { apply(change); });
}

void WareIndex::apply(const RecordChange<model::Ware>& change) {
    const auto at = entries_.find(change.key);
    if (at != entries_.end() && change.record && sameTexts(*at->second.ware, *change.record)) {
        // A new price, stock or place: the ready texts, the group and the
        // tags still hold, so a batch over every ware costs one lookup each.
        at->second.ware = change.record;
        return;
    }
    if (at != entries_.end()) erase(at);
    if (change.record) insert(change.key, change.record);
}

void WareIndex::insert(const dorv::Key& key, std::shared_ptr<const model::Ware> ware) {
    const auto [at, inserted] = entries_.emplace(key, entryOf(std::move(ware)));
    const dorv::Key* stored = &at->first;
    groups_[at->second.group()].insert(stored);
    for (const auto& tag : at->second.tags()) tags_[tag].insert(stored);
}

void WareIndex::erase(Entries::iterator at) {
    const auto leave = [key = &at->first](Members& members, const std::string& text) {
        const auto found = members.find(text);
        if (found == members.end()) return;
        found->second.erase(key);
        if (found->second.empty()) members.erase(found);
    };
    leave(groups_, at->second.group());
    for (const auto& tag : at->second.tags()) leave(tags_, tag);
    entries_.erase(at);
}

WareList WareIndex::all() const {
    WareList wares;
    wares.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) wares.push_back(entry.ware);
    return wares;
}

WareList WareIndex::withNameContaining(QStringView text) const {
    WareList found;
    if (text.isEmpty()) return found;
    const QString query = lists::searchKey(text);
    for (const auto& [key, entry] : entries_)
        if (entry.name().contains(query)) found.push_back(entry.ware);
    return found;
}

std::vector<std::string> WareIndex::groups() const {
    std::vector<std::pair<const dorv::Key*, const std::string*>> firsts;
    for (const auto& [group, keys] : groups_) firsts.emplace_back(*keys.begin(), &group);
    std::sort(firsts.begin(), firsts.end(), [](const auto& a, const auto& b) { return KeyPtrLess()(a.first, b.first); });
    std::vector<std::string> ordered;
    for (const auto& [key, group] : firsts) ordered.push_back(*group);
    return ordered;
}

std::vector<std::string> WareIndex::tags() const {
    struct First {
        const dorv::Key* key;
        std::ptrdiff_t place;
        const std::string* tag;
    };
    std::vector<First> firsts;
    for (const auto& [tag, keys] : tags_) {
        const dorv::Key* key = *keys.begin();
        const auto& listed = entries_.at(*key).tags();
        firsts.push_back({key, std::find(listed.begin(), listed.end(), tag) - listed.begin(), &tag});
    }
    std::sort(firsts.begin(), firsts.end(), [](const First& a, const First& b) {
        if (KeyPtrLess()(a.key, b.key)) return true;
        return !KeyPtrLess()(b.key, a.key) && a.place < b.place;
    });
    std::vector<std::string> ordered;
    for (const auto& first : firsts) ordered.push_back(*first.tag);
    return ordered;
}

std::size_t WareIndex::countIn(const Members& members, const std::string& text) {
    const auto found = members.find(text);
    return found == members.end() ? 0 : found->second.size();
}

std::size_t WareIndex::groupCount(const std::string& group) const { return countIn(groups_, group); }

std::size_t WareIndex::tagCount(const std::string& tag) const { return countIn(tags_, tag); }

}  // namespace services
