#include "ware_suggestions.h"

#include "services/dorv_boxes.h"

namespace widgets {

WareList allWares() {
    WareList wares;
    for (auto& ware : services::DorvBoxes::getWares().values())
        if (ware) wares.push_back(std::move(ware));
    return wares;
}

QString suggestionKey(QStringView name) {
    QString key = name.toString().toLower();
    key.remove(u' ');
    return key;
}

WareList wareSuggestions(const WareList& wares, QStringView text) {
    WareList found;
    if (text.isEmpty()) return found;
    const QString query = suggestionKey(text);
    for (const auto& ware : wares) {
        const QString name = ware->wareName ? QString::fromStdString(*ware->wareName) : QString();
        if (suggestionKey(name).contains(query)) found.push_back(ware);
    }
    return found;
}

}  // namespace widgets
