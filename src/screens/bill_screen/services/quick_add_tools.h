#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "model/ware.h"

namespace bill {

// What the quick add menu shows: group chips, ware chips and the quantity a
// row's text stands for. Its searches are plain substring tests in which
// letter case and spaces count, as the menu has always matched.
class QuickAddTools {
public:
    using WareList = std::vector<std::shared_ptr<const model::Ware>>;

    static inline const QString kAllGroups = QStringLiteral("همه");

    // "همه" and then the groups, each only when its name contains the search.
    static QStringList shownGroups(const QStringList& groups, const QString& search);
    // The wares of the group ("همه": every group) whose names contain the
    // search, in the order given.
    static WareList shownWares(const WareList& wares, const QString& group, const QString& search);
    // A row's quantity text read in any digits; an empty or unreadable text
    // stands for 1.
    static double rowQuantity(const QString& text);
};

}  // namespace bill
