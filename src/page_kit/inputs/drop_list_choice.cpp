/*
 * Resolves a value to a position and a position to its text, falling back instead of failing.
 */
#include "drop_list_choice.h"

namespace widgets {

DropListChoice::DropListChoice(QStringList items, std::optional<QStringList> labels, QString value)
    : items_(std::move(items)), labels_(std::move(labels)), value_(std::move(value)) {}

QString DropListChoice::label(int index) const {
    if (labels_ && index < labels_->size() && !labels_->at(index).isEmpty()) return labels_->at(index);
    return items_.value(index);
}

std::optional<int> DropListChoice::selectedIndex() const {
    if (items_.isEmpty()) return std::nullopt;
    // indexOf() gives -1 for an unknown value, which max() turns into 0, the first item. Of
    // duplicates, the first counts.
    return std::max<int>(0, int(items_.indexOf(value_)));
}

std::optional<QString> DropListChoice::shownLabel() const {
    const auto index = selectedIndex();
    return index ? std::optional(label(*index)) : std::nullopt;
}

}  // namespace widgets
