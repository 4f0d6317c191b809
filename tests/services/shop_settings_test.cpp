/*
 * Tests the settings object that reads and edits the one shop record, held at key 0 of its box.
 * Options answer with a fallback while the record or the field is missing. Edits refuse a box that
 * holds records other than that single one, and the changed signal follows the box's own events,
 * so it is heard after deliverEvents whoever made the write.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "record_store.h"
#include "services/shop_settings.h"

using model::Shop;
using services::ShopSettings;
namespace options = services::shop_options;

TEST(ShopSettings, TheShopRecordIsAlwaysTheOneAtKeyZero) {
    RecordStore store;
    auto box = store.open(services::kShopBox);
    ShopSettings shop(box);
    // With an empty box, stored gives null while current still answers with a default shop.
    EXPECT_EQ(shop.stored(), nullptr);
    EXPECT_EQ(shop.current().shopName, Shop().shopName);

    EXPECT_EQ(shop.ensureStored()->shopName, Shop().shopName);
    shop.update([](Shop& record) { record.shopName = "بقالی"; });
    // The second edit has to start from the stored record: the name set by the first must survive
    // it.
    shop.update([](Shop& record) { record.address = "تبریز"; });
    EXPECT_EQ(box.keys(), std::vector<dorv::Key>{dorv::Key(0)});
    EXPECT_EQ(shop.stored()->shopName, "بقالی");
    EXPECT_EQ(shop.stored()->address, "تبریز");
}

TEST(ShopSettings, AnOptionReadsItsFallbackUntilItIsSetAndAfterItIsCleared) {
    RecordStore store;
    ShopSettings shop(store.open(services::kShopBox));
    EXPECT_EQ(shop.get(options::kImageQuality), 30);  // no record at all
    shop.ensureStored();
    EXPECT_EQ(shop.get(options::kFontFamily), "Shabnam");
    EXPECT_EQ(shop.get(options::kMaxImageWidth), 700);
    EXPECT_EQ(shop.get(options::kCurrency), "IRR");  // the new record's own value

    // A setter takes an optional of the option's own type: a value stores it, and an empty one, as
    // further down, clears the field so that the fallback answers again.
    shop.set(options::kFontFamily, std::optional<std::string>("Vazir"));
    shop.set(options::kMaxImageWidth, std::optional<int64_t>(1000));
    shop.set(options::kUseAlternativeCurrency, std::optional<bool>(true));
    EXPECT_EQ(shop.get(options::kFontFamily), "Vazir");
    EXPECT_EQ(shop.get(options::kMaxImageWidth), 1000);
    EXPECT_TRUE(shop.get(options::kUseAlternativeCurrency));
    EXPECT_EQ(shop.stored()->fontFamily, "Vazir");

    shop.set(options::kFontFamily, std::optional<std::string>());
    EXPECT_EQ(shop.get(options::kFontFamily), "Shabnam");
    EXPECT_FALSE(shop.stored()->fontFamily);
    EXPECT_EQ(shop.get(options::kMaxImageWidth), 1000);  // the other fields stay

    // Setting what is stored writes nothing, so no page rebuilds for it.
    const auto revision = shop.box().revision();
    // Both calls repeat the present state: 1000 is already stored and the font family was cleared
    // above.
    shop.set(options::kMaxImageWidth, std::optional<int64_t>(1000));
    shop.set(options::kFontFamily, std::optional<std::string>());
    EXPECT_EQ(shop.box().revision(), revision);
}

TEST(ShopSettings, ABoxWithoutExactlyTheOneRecordIsNeverWritten) {
    const std::vector<std::pair<const char*, std::vector<int64_t>>> cases{
        {"one record elsewhere", {1}},
        {"two records", {0, 1}},
    };
    for (const auto& [name, keys] : cases) {
        RecordStore store;
        auto box = store.open(services::kShopBox);
        // Filled directly through the box, before the settings object exists, to reach states with
        // a record at key 1.
        for (const int64_t key : keys) box.put(dorv::Key(key), std::make_shared<const Shop>());
        ShopSettings shop(box);
        EXPECT_THROW(shop.update([](Shop& record) { record.shopName = "x"; }), std::runtime_error) << name;
        EXPECT_THROW(shop.set(options::kFontFamily, std::optional<std::string>("Vazir")), std::runtime_error) << name;
        // With its one record at key 1, key 0 is free, and ensureStored must throw rather than add
        // a second record there.
        if (keys.size() == 1) {
            EXPECT_THROW(shop.ensureStored(), std::runtime_error) << name;
        }
        EXPECT_EQ(box.length(), keys.size()) << name;
        for (const auto& record : box.values()) EXPECT_EQ(record->shopName, Shop().shopName) << name;
    }
}

// However many writes a turn made, they are one change, told in a later turn.
TEST(ShopSettings, ChangedFollowsTheRecordsChangesOnceInALaterTurn) {
    RecordStore store;
    auto box = store.open(services::kShopBox);
    // Held by pointer so that it can be destroyed while an event is still waiting.
    auto shop = std::make_unique<ShopSettings>(box);
    int heard = 0;
    QObject::connect(shop.get(), &ShopSettings::changed, [&heard] { ++heard; });

    shop->ensureStored();
    shop->set(options::kPrintFont, std::optional<std::string>("titr"));
    EXPECT_EQ(heard, 0);
    store.deliverEvents();
    // ensureStored and set both wrote, yet in one turn, so the signal comes once.
    EXPECT_EQ(heard, 1);

    // A write that did not go through the settings, such as a restore's.
    Shop other = *box.get(dorv::Key(0));
    other.printFont = "roya";
    box.put(dorv::Key(0), std::make_shared<const Shop>(other));
    store.deliverEvents();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(shop->get(options::kPrintFont), "roya");

    // Queued while the settings live and delivered once they are gone: the count stays at 2 only
    // if their watch ends with them.
    box.put(dorv::Key(0), std::make_shared<const Shop>(other));
    shop.reset();
    store.deliverEvents();  // gone: nothing left to tell
    EXPECT_EQ(heard, 2);
}
