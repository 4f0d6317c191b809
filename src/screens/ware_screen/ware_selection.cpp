/*
 * Keeps the selection twice, as a vector for the order and a set for quick lookup, and changes
 * both together. Each change drops the cached counts, which are made again when a chip's state is
 * next asked for. A chip tap reads that state first, then removes the chip's wares and, if the
 * chip was off, adds them back from the index.
 */
#include "ware_selection.h"

#include <algorithm>

namespace ware {

void WareSelection::toggle(const std::string& id) {
    if (members_.erase(id)) {
        ids_.erase(std::find(ids_.begin(), ids_.end(), id));
    } else {
        members_.insert(id);
        ids_.push_back(id);
    }
    changed();
}

void WareSelection::add(const std::string& id) {
    // A ware already selected keeps its place, and the cached counts stay valid.
    if (!members_.insert(id).second) return;
    ids_.push_back(id);
    changed();
}

void WareSelection::clear() {
    ids_.clear();
    members_.clear();
    changed();
}

template <class Leaves>
bool WareSelection::removeWhere(Leaves leaves) {
    // The leaving ids are struck from the members as they are found: after
    // remove_if the tail holds moved-from strings.
    const auto end = std::remove_if(ids_.begin(), ids_.end(), [&](const std::string& id) {
        if (!leaves(id)) return false;
        members_.erase(id);
        return true;
    });
    // When nothing left, the cached counts are kept and the caller learns that the selection is
    // unchanged.
    if (end == ids_.end()) return false;
    ids_.erase(end, ids_.end());
    changed();
    return true;
}

bool WareSelection::dropGone(const services::WareIndex& stored) {
    return removeWhere([&](const std::string& id) { return !stored.entries().contains(dorv::Key(id)); });
}

const WareSelection::Counts& WareSelection::counts(const services::WareIndex& stored) const {
    if (countsValid_) return counts_;
    counts_ = {};
    for (const std::string& id : ids_) {
        const auto it = stored.entries().find(dorv::Key(id));
        // A selected id that is no longer stored counts towards no group or tag.
        if (it == stored.entries().end()) continue;
        ++counts_.groups[it->second.group()];
        std::vector<std::string> tags = it->second.tags();
        // Sorting brings repeats together for unique, so a ware tagged a, b, a adds one to a and
        // one to b.
        std::sort(tags.begin(), tags.end());
        tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
        for (const auto& tag : tags) ++counts_.tags[tag];
    }
    countsValid_ = true;
    return counts_;
}

bool WareSelection::groupOn(const std::string& group, const services::WareIndex& stored) const {
    const auto& groups = counts(stored).groups;
    const auto it = groups.find(group);
    // A group missing from the counts is taken as zero selected wares.
    return (it == groups.end() ? 0 : it->second) == stored.groupCount(group);
}

bool WareSelection::tagOn(const std::string& tag, const services::WareIndex& stored) const {
    const std::size_t all = stored.tagCount(tag);
    const auto& tags = counts(stored).tags;
    const auto it = tags.find(tag);
    return all > 0 && it != tags.end() && it->second == all;
}

template <class Belongs>
void WareSelection::tap(bool on, const services::WareIndex& stored, Belongs belongs) {
    const auto member = [&](const std::string& id) {
        const auto it = stored.entries().find(dorv::Key(id));
        return it != stored.entries().end() && belongs(it->second);
    };
    // Members leave even when the chip was off, so that they rejoin in key order. With 3, 1, 7
    // selected and a group of 1, 2, 3, the selection shrinks to 7 and then becomes 7, 1, 2, 3.
    removeWhere(member);
    if (!on)
        for (const auto& [key, entry] : stored.entries())
            if (belongs(entry) && entry.ware->wareID) add(*entry.ware->wareID);
    changed();
}

void WareSelection::tapGroup(const std::string& group, const services::WareIndex& stored) {
    // The state is worked out before the removal starts, since removing the members would change
    // the answer.
    tap(groupOn(group, stored), stored, [&](const services::WareIndex::Entry& e) { return e.group() == group; });
}

void WareSelection::tapTag(const std::string& tag, const services::WareIndex& stored) {
    tap(tagOn(tag, stored), stored, [&](const services::WareIndex::Entry& e) {
        return std::ranges::find(e.tags(), tag) != e.tags().end();
    });
}

}  // namespace ware
