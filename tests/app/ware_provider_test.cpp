/*
 * Checks that WareProvider builds its group and tag lists from the stored wares, naming each once,
 * and that groups can be added by hand.
 */
#include <gtest/gtest.h>

#include "app/provider/ware_provider.h"
#include "holder_test_support.h"

using app::WareProvider;

namespace {

class WareProviderStore : public HolderStore {
protected:
    // The id doubles as ware name and box key, so putting the same id again would replace the
    // ware.
    void putWare(const std::string& id, const std::string& group, std::vector<std::string> tags = {}) {
        model::Ware ware;
        ware.wareName = id, ware.unit = "", ware.category = group, ware.cost = 0, ware.sale = 0, ware.quantity = 0;
        ware.date = model::now();
        ware.wareID = id;
        ware.tags = std::move(tags);
        wares_.put(id, std::make_shared<const model::Ware>(std::move(ware)));
    }
};

}  // namespace

TEST_F(WareProviderStore, GroupsComeFromTheWaresWithTheDefaultGroupWhenThereAreNone) {
    WareProvider groups;
    EXPECT_EQ(groups.categories(), QStringList{"default"});
    groups.loadCategories(storedWares());
    // Loading from an empty box replaces the starting "default" with the Persian default group, so
    // the list does not end up empty.
    EXPECT_EQ(groups.categories(), QStringList{"گروه پیشفرض"});

    putWare("1", "A");
    putWare("2", "B");
    putWare("3", "A");
    groups.loadCategories(storedWares());
    EXPECT_EQ(groups.categories(), (QStringList{"A", "B"}));
    // Read straight from the box, as a write just left it, without an index.
    WareProvider fresh;
    fresh.loadCategories(services::Boxes(dorv::Dorv()).box(services::kWareBox));
    EXPECT_EQ(fresh.categories(), groups.categories());
    groups.addGroup("C");
    groups.addGroup("A");  // repeats are the caller's to avoid
    // addGroup puts the new group in front: C, then A before it, ahead of the loaded A and B.
    EXPECT_EQ(groups.categories(), (QStringList{"A", "C", "A", "B"}));
}

TEST_F(WareProviderStore, TagsComeFromEveryWareEachOnce) {
    putWare("1", "A", {"x", "y"});
    putWare("2", "A", {"y", "z"});
    WareProvider groups;
    EXPECT_TRUE(groups.tags().isEmpty());
    groups.loadTags(storedWares());
    // "y" is on both wares but listed once, where it was first met.
    EXPECT_EQ(groups.tags(), (QStringList{"x", "y", "z"}));
}
