#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace widgets {

// The values of a drop list with their labels, and which one it shows.
class DropListChoice {
public:
    DropListChoice(QStringList items, std::optional<QStringList> labels, QString value);

    const QStringList& items() const { return items_; }
    int count() const { return int(items_.size()); }
    // The label at the value's position; a label list too short for it (or
    // none at all, or an empty label) leaves the value itself to be shown.
    QString label(int index) const;
    // The value when it is among the items, else the first item; none when
    // there are no items.
    std::optional<int> selectedIndex() const;
    // What the button shows: the selected entry's label; none with no items.
    std::optional<QString> shownLabel() const;

private:
    QStringList items_;
    std::optional<QStringList> labels_;
    QString value_;
};

}  // namespace widgets
