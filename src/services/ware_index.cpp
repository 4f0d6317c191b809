#include "ware_index.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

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
    // One buffer for every call of the thread: it grows to the longest text
    // once, instead of growing through each ware's fields.
    thread_local std::u16string text;
    text.clear();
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
    // Each key is moved in as it comes: a list of every ware and key beside
    // the box would stand at start-up's highest point.
    byKey_.reserve(wares.length(), hashOfEntry);
    wares.forEachEntry([&](dorv::Key& key, std::shared_ptr<const model::Ware> ware) {
        insert(entries_.end(), std::move(key), std::move(ware));
    });
    watch_ = wares.watchChanges([this](const RecordChanges<model::Ware>& changes) {
        for (const auto& change : changes) apply(change);
    });
}

void WareIndex::apply(const RecordChange<model::Ware>& change) {
    const auto* found = byKey_.find(change.key.hash(), [&](Entries::iterator at) { return at->first == change.key; });
    const auto at = found ? *found : entries_.end();
    if (at != entries_.end() && change.record && sameTexts(*at->second.ware, *change.record)) {
        // A new price, stock or place: the ready texts, the group and the
        // tags still hold, so a batch over every ware costs one lookup each.
        addWorth(*at->second.ware, -1);
        addWorth(*change.record, +1);
        at->second.ware = change.record;
        return;
    }
    if (at != entries_.end()) erase(at);
    if (change.record) insert(entries_.lower_bound(change.key), change.key, change.record);
}

void WareIndex::insert(Entries::const_iterator hint, dorv::Key key, std::shared_ptr<const model::Ware> ware) {
    const auto at = entries_.emplace_hint(hint, std::move(key), entryOf(std::move(ware)));
    byKey_.insert(at->first.hash(), at, hashOfEntry);
    count(at->second, +1);
}

void WareIndex::erase(Entries::iterator at) {
    count(at->second, -1);
    byKey_.erase(at->first.hash(), [at](Entries::iterator held) { return held == at; }, hashOfEntry);
    entries_.erase(at);
}

void WareIndex::addWorth(const model::Ware& ware, int sign) {
    model::CentSum worth;
    worth.add(ware.saleSum());
    if (sign > 0) stockWorth_.add(worth);
    else stockWorth_.subtract(worth);
}

void WareIndex::count(const Entry& entry, int by) {
    addWorth(*entry.ware, by);
    listed_.reset();
    const auto add = [by](Counts& counts, const std::string& text) {
        const auto at = counts.try_emplace(text, 0).first;
        at->second += std::size_t(by);
        if (at->second == 0) counts.erase(at);
    };
    add(groupCounts_, entry.group());
    // A ware that lists a tag twice carries it once.
    const auto& tags = entry.tags();
    for (auto tag = tags.begin(); tag != tags.end(); ++tag)
        if (std::find(tags.begin(), tag, *tag) == tag) add(tagCounts_, *tag);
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

const WareIndex::Listed& WareIndex::listed() const {
    if (listed_) return *listed_;
    Listed listed;
    std::unordered_set<std::string_view> groups, tags;
    const auto see = [](std::unordered_set<std::string_view>& seen, std::vector<std::string>& list,
                        const std::string& text) {
        if (seen.insert(text).second) list.push_back(text);
    };
    // Key order, so each comes at its first ware; done once all are seen.
    for (const auto& [key, entry] : entries_) {
        if (listed.groups.size() == groupCounts_.size() && listed.tags.size() == tagCounts_.size()) break;
        see(groups, listed.groups, entry.group());
        for (const auto& tag : entry.tags()) see(tags, listed.tags, tag);
    }
    listed_ = std::move(listed);
    return *listed_;
}

std::vector<std::string> WareIndex::groups() const { return listed().groups; }

std::vector<std::string> WareIndex::groupsOf(const RecordBox<model::Ware>& wares) {
    std::vector<std::string> groups;
    std::unordered_set<std::string> seen;
    wares.forEach([&](const std::shared_ptr<const model::Ware>& ware) {
        std::string group = ware->category.value_or("");
        if (seen.insert(group).second) groups.push_back(std::move(group));
    });
    return groups;
}

std::vector<std::string> WareIndex::tags() const { return listed().tags; }

std::size_t WareIndex::countIn(const Counts& counts, const std::string& text) {
    const auto found = counts.find(text);
    return found == counts.end() ? 0 : found->second;
}

std::size_t WareIndex::groupCount(const std::string& group) const { return countIn(groupCounts_, group); }

std::size_t WareIndex::tagCount(const std::string& tag) const { return countIn(tagCounts_, tag); }

}  // namespace services
