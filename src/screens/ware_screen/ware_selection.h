#pragma once

#include <QString>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "services/ware_index.h"

namespace ware {

// The wares a list has selected, by id, in the order of selecting, and the
// state of the action bar's group and tag chips. The chips compare how many
// selected wares a group or tag holds with how many stored wares do (counts
// the index keeps per box change), so a chip never scans the stored wares.
class WareSelection {
public:
    const std::vector<std::string>& ids() const { return ids_; }
    bool contains(const std::string& id) const { return members_.contains(id); }
    bool empty() const { return ids_.empty(); }
    std::size_t size() const { return ids_.size(); }

    // Removes the ware when selected, else adds it at the end.
    void toggle(const std::string& id);
    // Adds the ware at the end unless it is selected.
    void add(const std::string& id);
    void clear();
    // Keeps only the wares still stored; true when one was dropped.
    bool dropGone(const services::WareIndex& stored);

    // A group chip is on when the selection holds every stored ware of the
    // group (so a group no stored ware has is on); a tag chip when some
    // stored ware carries the tag and the selection holds all of them.
    bool groupOn(const std::string& group, const services::WareIndex& stored) const;
    bool tagOn(const std::string& tag, const services::WareIndex& stored) const;
    // A tap on a chip: its wares leave the selection; when it was off, every
    // stored ware of it joins again at the end, in key order, whatever the
    // list shows.
    void tapGroup(const std::string& group, const services::WareIndex& stored);
    void tapTag(const std::string& tag, const services::WareIndex& stored);

private:
    struct Counts {
        std::unordered_map<std::string, std::size_t> groups;
        std::unordered_map<std::string, std::size_t> tags;
    };
    const Counts& counts(const services::WareIndex& stored) const;
    template <class Leaves>
    bool removeWhere(Leaves leaves);
    template <class Belongs>
    void tap(bool on, const services::WareIndex& stored, Belongs belongs);
    void changed() { countsValid_ = false; }

    std::vector<std::string> ids_;
    std::unordered_set<std::string> members_;
    // The selected wares per group and per tag, made again after a change.
    mutable Counts counts_;
    mutable bool countsValid_ = false;
};

}  // namespace ware
