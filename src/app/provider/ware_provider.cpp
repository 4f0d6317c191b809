/*
 * Fills the group and tag lists that the ware pages offer. The three ways of loading groups differ
 * only in their source and meet in one method, which replaces the whole list. Loading is silent,
 * while choosing or adding a group is reported.
 */
#include "ware_provider.h"

#include "services/shop_data.h"
#include "services/ware_index.h"

namespace app {

namespace {

QStringList toStringList(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const auto& text : texts) list.append(QString::fromStdString(text));
    return list;
}

}  // namespace

void WareProvider::loadCategories(const services::WareIndex& wares) { takeCategories(wares.groups()); }

void WareProvider::loadCategories(const services::ShopData& data) { takeCategories(data.wareGroups()); }

void WareProvider::loadCategories(const services::RecordBox<model::Ware>& wares) {
    takeCategories(services::WareIndex::groupsOf(wares));
}

void WareProvider::takeCategories(const std::vector<std::string>& groups) {
    categories_ = toStringList(groups);
    if (categories_.isEmpty()) categories_.append(kDefaultGroup);
}

void WareProvider::loadTags(const services::WareIndex& wares) { tags_ = toStringList(wares.tags()); }

void WareProvider::updateSelectedGroup(const QString& group) {
    selectedGroup_ = group;
    emit changed();
}

void WareProvider::addGroup(const QString& group) {
    // Held in memory only: the next load drops the group unless its source lists it.
    categories_.prepend(group);
    emit changed();
}

}  // namespace app
