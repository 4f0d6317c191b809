/*
 * Keeps a list of picked lines and an index from ware name to the first line of that name. Lookups
 * go through find, which rebuilds the index when it sees that the list has moved on; changes made
 * here either update the index or rebuild it.
 */
#include "chosen_lines.h"

namespace bill {

namespace {

const std::string& nameOf(const model::Purchase& line) {
    static const std::string none;
    return line.wareName ? *line.wareName : none;
}

model::Number quantityOf(const model::Purchase& line) { return line.quantity.value_or(0); }

}  // namespace

ChosenLines::ChosenLines(Lines lines) : own_(std::move(lines)), lines_(&own_) { reindex(); }

ChosenLines::ChosenLines(Lines* shared) : lines_(shared) { reindex(); }

void ChosenLines::reindex() const {
    first_.clear();
    const Lines& lines = *lines_;
    // try_emplace leaves an existing entry alone, so the earliest line of a repeated name keeps
    // the index.
    for (std::size_t i = 0; i < lines.size(); ++i) first_.try_emplace(nameOf(lines[i]), i);
    indexedSize_ = lines.size();
}

// Compares sizes only, which is cheap but cannot see a rename or a swap; find therefore also
// checks the name of the line it lands on.
bool ChosenLines::current() const { return indexedSize_ == lines_->size(); }

std::optional<std::size_t> ChosenLines::find(const std::string& name) const {
    if (!current()) reindex();
    auto found = first_.find(name);
    // A line renamed or moved outside leaves the index pointing at another.
    if (found != first_.end() && nameOf((*lines_)[found->second]) != name) {
        reindex();
        found = first_.find(name);
    }
    return found == first_.end() ? std::nullopt : std::optional(found->second);
}

const model::Purchase* ChosenLines::firstOf(const std::string& name) const {
    const auto place = find(name);
    return place ? &(*lines_)[*place] : nullptr;
}

std::size_t ChosenLines::addOne(const std::string& name, const std::function<model::Purchase()>& candidate) {
    if (const auto place = find(name)) {
        (*lines_)[*place].quantity = quantityOf((*lines_)[*place]) + model::Number(1);
        return *place;
    }
    // find has just brought the index up to date, so adding this one entry and the new size keeps
    // it current without a rebuild.
    lines_->push_back(candidate());
    first_.try_emplace(nameOf(lines_->back()), lines_->size() - 1);
    indexedSize_ = lines_->size();
    return lines_->size() - 1;
}

std::optional<model::Purchase> ChosenLines::removeOne(const std::string& name) {
    const auto place = find(name);
    if (!place) return std::nullopt;
    model::Purchase& line = (*lines_)[*place];
    // A quantity of 1.5 shrinks to 0.5, while 1, 0.5 or a missing one, read as 0, takes the line
    // out.
    if (quantityOf(line).toDouble() > 1) {
        line.quantity = quantityOf(line) - model::Number(1);
        return line;
    }
    // Copied first, because the erase leaves the reference invalid.
    model::Purchase gone = line;
    remove(*place);
    return gone;
}

void ChosenLines::setQuantity(std::size_t place, double quantity) {
    if (place >= lines_->size()) return;
    if (quantity < 1) return remove(place);
    (*lines_)[place].quantity = quantity;
}

void ChosenLines::replace(std::size_t place, model::Purchase line) {
    if (place >= lines_->size()) return;
    // Compared before the move overwrites the old name; with the name unchanged, the index still
    // holds.
    const bool renamed = nameOf(line) != nameOf((*lines_)[place]);
    (*lines_)[place] = std::move(line);
    if (renamed) reindex();
}

void ChosenLines::remove(std::size_t place) {
    if (place >= lines_->size()) return;
    lines_->erase(lines_->begin() + std::ptrdiff_t(place));
    // Every later line has shifted down by one, and another line of the same name may now be the
    // first.
    reindex();
}

void ChosenLines::merge(const Lines& picked) {
    // Each line is looked up afresh, so a name picked twice is appended once and then grows.
    for (const auto& line : picked) {
        if (const auto place = find(nameOf(line)))
            (*lines_)[*place].quantity = quantityOf((*lines_)[*place]) + quantityOf(line);
        else
            addOne(nameOf(line), [&] { return line; });
    }
}

}  // namespace bill
