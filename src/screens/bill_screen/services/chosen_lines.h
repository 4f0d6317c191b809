#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/purchase.h"

namespace bill {

// The lines a ware picker has collected, in order of first adding, found by
// ware name through an index so that a chip finds its line at once however
// many lines there are. Two lines belong to the same ware when their names
// are equal; only the first line of a name grows or shrinks by a pick, the
// others (which an edit or a merge may have made) are left alone.
//
// It keeps a list of its own, or works on a list its owner keeps (the bill
// editor's lines, which the editor also changes by other ways). Such a list
// is indexed again whenever it no longer matches the index: a line removed,
// added or renamed outside is then found all the same.
class ChosenLines {
public:
    using Lines = std::vector<model::Purchase>;

    explicit ChosenLines(Lines lines = {});
    // Works on the caller's list, which must outlive it.
    explicit ChosenLines(Lines* shared);
    // A copy would point into the list of the one it came from.
    ChosenLines(const ChosenLines&) = delete;
    ChosenLines& operator=(const ChosenLines&) = delete;

    const Lines& lines() const { return *lines_; }
    bool empty() const { return lines_->empty(); }
    // The owner changed the list by other ways: the index is made again.
    void sync() const { reindex(); }
    // The place of the first line of that name.
    std::optional<std::size_t> find(const std::string& name) const;
    const model::Purchase* firstOf(const std::string& name) const;

    // One more of the ware: its first line grows by one, or the candidate
    // (made only then) is appended. The place of the line that changed.
    std::size_t addOne(const std::string& name, const std::function<model::Purchase()>& candidate);
    // One less of the ware: its first line shrinks by one, or goes when it
    // held one or less. The line as it stands (or stood, when it went);
    // none when no line has that name.
    std::optional<model::Purchase> removeOne(const std::string& name);
    // The quantity a row's counter reports; a line below one goes.
    void setQuantity(std::size_t place, double quantity);
    // The line at that place replaced by an edited copy of it.
    void replace(std::size_t place, model::Purchase line);
    void remove(std::size_t place);
    // Lines handed back by a picker, merged by name: each adds its quantity
    // to the first line of its name, or is appended.
    void merge(const Lines& picked);

private:
    void reindex() const;
    // Whether the index still matches the list.
    bool current() const;

    Lines own_;
    Lines* lines_;
    mutable std::unordered_map<std::string, std::size_t> first_;
    mutable std::size_t indexedSize_ = 0;
};

}  // namespace bill
