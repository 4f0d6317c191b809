#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace lists {

// What a list page shows of its records, kept apart from the page: the
// search as typed, the sort label and the record chosen (by id, so that a
// record saved again stays chosen and one deleted can be let go). The
// lists' own services fold the search (search_fold.h) and sort by the label
// with a stable order (sort_keys.h).
class ListQuery {
public:
    explicit ListQuery(QString sortLabel) : sortLabel_(std::move(sortLabel)) {}

    // None before the first keystroke: some lists show every record then
    // and a match of the empty text after.
    const std::optional<QString>& search() const { return search_; }
    QString searchText() const { return search_.value_or(QString()); }
    void setSearch(const QString& text) { search_ = text; }

    const QString& sortLabel() const { return sortLabel_; }
    void setSortLabel(const QString& label) { sortLabel_ = label; }

    // The chosen record's id; empty for none.
    const std::string& selected() const { return selected_; }
    bool hasSelection() const { return !selected_.empty(); }
    void select(std::string id) { selected_ = std::move(id); }
    void clearSelection() { selected_.clear(); }
    // Lets the chosen record go when `stored` no longer finds it; true while
    // one stays chosen.
    bool keepSelectionIf(const std::function<bool(const std::string&)>& stored);

private:
    std::optional<QString> search_;
    QString sortLabel_;
    std::string selected_;
};

}  // namespace lists
