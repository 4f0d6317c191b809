#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "ware_sort_key.h"

namespace ware {

// The group that stands for every group whatever the interface language.
inline const QString kEveryGroup = QStringLiteral("همه");
// The group that stands for "the wares the caller passes", its selection.
inline const QString kSelectedGroup = QStringLiteral("selected");

// What a ware list asks for: which wares pass and in which order.
struct WareQuery {
    // Applied only when something other than white space is left.
    std::optional<QString> search;
    // Any text outside WareSortKey keeps the order of the wares given.
    QString sortKey = WareSortKey::modifiedDate;
    // A category, kEveryGroup, kSelectedGroup or allGroupsValue.
    QString group = kEveryGroup;
    // The word for every group in the current texts ("All" in English); the
    // caller fills it, as this layer knows no interface language.
    QString allGroupsValue = kEveryGroup;
    // A ware passes when it carries one of them exactly; none or an empty
    // list applies no tag filter.
    std::optional<QStringList> tags;
    // The whole sorted list backwards.
    bool reversed = false;

    friend bool operator==(const WareQuery&, const WareQuery&) = default;
};

// Whether the group lets every ware through rather than one category:
// every group, in either language, or the caller's selection.
bool takesEveryWare(const QString& group, const QString& allGroupsValue);

}  // namespace ware
