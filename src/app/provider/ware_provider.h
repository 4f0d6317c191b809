#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "state_holder.h"

namespace model {
struct Ware;
}

namespace services {
class ShopData;
class WareIndex;
template <class T>
class RecordBox;
}

namespace app {

// The ware groups and tags the ware pages offer, and the group in view.
// Loading from the wares reports nothing: it runs before the pages build.
class WareProvider final : public StateHolder {
    Q_OBJECT

public:
    // The group offered while no ware has one: a stored value once a ware
    // takes it, so it keeps its Persian name in either language.
    inline static const QString kDefaultGroup = QStringLiteral("گروه پیشفرض");

    using StateHolder::StateHolder;

    const QStringList& categories() const { return categories_; }
    const QString& selectedGroup() const { return selectedGroup_; }
    const QStringList& tags() const { return tags_; }

    // The wares' groups in first-seen order; the default group when there are none.
    void loadCategories(const services::WareIndex& wares);
    // The same from the shop's wares, without making their index when no
    // page has made it yet.
    void loadCategories(const services::ShopData& data);
    // The same read afresh from the box, as a write just left it.
    void loadCategories(const services::RecordBox<model::Ware>& wares);
    // Every tag of every ware, each once.
    void loadTags(const services::WareIndex& wares);
    void updateSelectedGroup(const QString& group);
    // Puts a new group first; a repeat is the caller's to avoid.
    void addGroup(const QString& group);

private:
    void takeCategories(const std::vector<std::string>& groups);

    QStringList categories_{QStringLiteral("default")};
    QString selectedGroup_ = QStringLiteral("default");
    QStringList tags_;
};

}  // namespace app
