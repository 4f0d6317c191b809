#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace widgets {

// The texts and icon of a dense list row, in the order the callers give them.
struct ListRow {
    QIcon icon{};
    QString subtitle{};
    QString title{};
    QString trailingValue{};
    QString trailingLabel{};
    QString trailingSecondLine{};  // a phone number, usually
    QString caption{};           // under the icon
    QColor iconColor{};          // none: the icon's own colours
    bool selected = false;
};

// How the two row controls differ.
struct ListRowOptions {
    bool leadingNeedsIcon = false;       // no leading column without an icon
    bool secondLineLeftToRight = false;  // phone numbers read left to right
};

// Which columns a row shows beside its title: narrow rows drop the icon
// column below 200 and the trailing column below 300.
struct RowColumns {
    bool leading = false;
    bool trailing = false;
    bool operator==(const RowColumns&) const = default;
};

RowColumns rowColumns(int width, const ListRow& row, const ListRowOptions& options);

}  // namespace widgets
