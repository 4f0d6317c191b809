#include "quick_add_tools.h"

#include "common/number_format.h"

namespace bill {

QStringList QuickAddTools::shownGroups(const QStringList& groups, const QString& search) {
    QStringList shown;
    for (const QString& group : QStringList{kAllGroups} + groups)
        if (group.contains(search)) shown << group;
    return shown;
}

QuickAddTools::WareList QuickAddTools::shownWares(const WareList& wares, const QString& group, const QString& search) {
    // Valid UTF-8 holds a text inside another exactly where the texts do, so
    // the stored names are searched without converting each of them.
    const std::string wanted = search.toStdString();
    const std::string groupName = group.toStdString();
    const bool everyGroup = group == kAllGroups;
    WareList shown;
    for (const auto& ware : wares) {
        if (!everyGroup && ware->category.value_or("") != groupName) continue;
        if (ware->wareName.value_or("").find(wanted) == std::string::npos) continue;
        shown.push_back(ware);
    }
    return shown;
}

double QuickAddTools::rowQuantity(const QString& text) {
    if (text.trimmed().isEmpty()) return 1;
    try {
        return common::stringToDouble(text);
    } catch (const common::NumberFormatError&) {
        return 1;
    }
}

}  // namespace bill
