/*
 * Checks how a UserProvider takes a shop record into its values and how its writes reach the
 * stored record. The GetData tests build Shop values in memory and need no store. The
 * UserProviderStore tests put a record in the box, change the holder, then read the record again
 * through storedShop, so that holder and store are checked separately. The sign-in takes its own
 * path: getData leaves it alone, restoreSignIn takes it from the record, and setUser and
 * updateSignedIn keep it in the record only when it is remembered.
 */
#include <gtest/gtest.h>

#include "app/provider/user_provider.h"
#include "holder_test_support.h"
#include "model/record_error.h"

using app::PrinterDescription;
using app::UserProvider;
using model::Shop;

namespace {

// The tests compare these maps whole, so two snippets with the same id and value are equal; the
// removal test depends on that.
dorv::Map snippet(const std::string& id, const std::string& value) {
    return {{"id", id}, {"value", value}, {"isPrivate", 0}};
}

dorv::Map printerMap(const std::string& url) { return {{"url", url}, {"name", url + " printer"}}; }

// createDate is the time of the call, so two operators made with the same name need not be equal
// as a whole. The tests compare single fields such as name and userName.
model::User operatorNamed(const std::string& name) {
    model::User user;
    user.name = name;
    user.userName = name;
    user.userType = "admin";
    user.createDate = model::now();
    user.userId = name + "-id";
    return user;
}

// A record with every field the holder reads set to something other than its default.
Shop fullShop() {
    Shop shop;
    shop.shopName = "بقالی";
    shop.address = "تهران";
    shop.phoneNumber = "021";
    shop.phoneNumber2 = "0912";
    shop.description = "باز تا شب";
    shop.logoPath = "/logo.png";
    shop.signaturePath = "/sign.png";
    shop.stampPath = "/stamp.png";
    shop.shopCode = "S1";
    shop.currency = "EUR";
    // The fraction matters: the holder keeps the tax as a whole number, and 9 instead of 10 shows
    // that it cuts and does not round.
    shop.defaultTax = 9.7;
    shop.printer = printerMap("ipp://first");
    shop.printer2 = printerMap("ipp://second");
    shop.printTemplate = "pA4";
    shop.fontFamily = "Vazirmatn";
    // The record names an operator so that a test can show getData passing over it.
    shop.activeUser = operatorNamed("sara");
    shop.appMode = "waiter";
    shop.backupDirectory = "/backups";
    shop.descriptions = std::vector<dorv::Map>{snippet("public", "a")};
    shop.listViewMode = "classic";
    shop.currencyRates = model::RateMap{{"USD", 60000.0}};
    shop.useAlternativeCurrency = true;
    shop.imageQuality = 80;
    shop.maxImageWidth = 1200;
    shop.alternativeCurrency = "USD";
    return shop;
}

}  // namespace

TEST(UserProviderGetData, ANewRecordLeavesTheDefaultsButForThePrintFrame) {
    UserProvider users;
    EXPECT_EQ(users.currency(), "IRR");
    users.getData(Shop());
    const auto& v = users.values();
    EXPECT_EQ(v.shopName, "نام فروشگاه");
    EXPECT_EQ(v.address, "آدرس فروشگاه");
    EXPECT_EQ(v.phoneNumber, "شماره تلفن اول");
    EXPECT_EQ(v.phoneNumber2, "شماره تلفن دوم");
    EXPECT_EQ(v.description, "توضیحات");
    // These are optionals, so the line asks whether a value is present at all; an empty text would
    // count as present and fail it.
    EXPECT_FALSE(v.logoPath || v.signaturePath || v.stampPath || v.appMode || v.backupDirectory);
    EXPECT_EQ(v.shopCode, "");
    EXPECT_EQ(v.mainCurrency, "IRR");
    EXPECT_EQ(v.alternativeCurrency, "IRR");
    EXPECT_EQ(v.defaultTax, 0);
    EXPECT_EQ(v.fontFamily, "Shabnam");
    EXPECT_FALSE(v.printer || v.printer2 || v.activeUser || v.currencyRates);
    EXPECT_EQ(v.printTemplate, std::nullopt);  // readers show "p80mm" for none
    EXPECT_TRUE(v.descriptions.empty());
    EXPECT_FALSE(v.useAlternativeCurrency);
    EXPECT_EQ(v.listViewMode, "modern");
    EXPECT_EQ(v.imageQuality, 30);
    EXPECT_EQ(v.maxImageWidth, 700);
    EXPECT_EQ(v.appVersion, "0");
    EXPECT_EQ(users.currency(), "IRR");
}

TEST(UserProviderGetData, AFullRecordIsTakenFieldByField) {
    UserProvider users;
    users.getData(fullShop());
    const auto& v = users.values();
    EXPECT_EQ(v.shopName, "بقالی");
    EXPECT_EQ(v.address, "تهران");
    EXPECT_EQ(v.phoneNumber, "021");
    EXPECT_EQ(v.phoneNumber2, "0912");
    EXPECT_EQ(v.description, "باز تا شب");
    EXPECT_EQ(v.logoPath, "/logo.png");
    EXPECT_EQ(v.signaturePath, "/sign.png");
    EXPECT_EQ(v.stampPath, "/stamp.png");
    EXPECT_EQ(v.shopCode, "S1");
    EXPECT_EQ(v.mainCurrency, "EUR");
    EXPECT_EQ(v.defaultTax, 9);
    EXPECT_EQ(v.fontFamily, "Vazirmatn");
    // Stops the test when a printer is absent, since the next lines dereference both.
    ASSERT_TRUE(v.printer && v.printer2);
    EXPECT_EQ(v.printer->url, "ipp://first");
    EXPECT_EQ(v.printer2->url, "ipp://second");
    EXPECT_EQ(v.printTemplate, "pA4");
    EXPECT_FALSE(v.activeUser);  // only start-up takes the remembered sign-in
    EXPECT_EQ(v.appMode, "waiter");
    EXPECT_EQ(v.backupDirectory, "/backups");
    EXPECT_EQ(v.descriptions, std::vector<dorv::Map>{snippet("public", "a")});
    EXPECT_EQ(v.alternativeCurrency, "USD");
    EXPECT_EQ(v.currencyRates, (model::RateMap{{"USD", 60000.0}}));
    EXPECT_TRUE(v.useAlternativeCurrency);
    EXPECT_EQ(v.listViewMode, "classic");
    EXPECT_EQ(v.imageQuality, 80);
    EXPECT_EQ(v.maxImageWidth, 1200);
    // useAlternativeCurrency is on in this record, so currency() answers with the alternative and
    // not with the main "EUR".
    EXPECT_EQ(users.currency(), "USD");
}

TEST(UserProviderGetData, TheTaxIsCutTowardZero) {
    // Floor would turn -9.7 into -10 and rounding would turn 9.7 into 10; cutting gives -9 and 9.
    for (const auto& [tax, expected] : std::vector<std::pair<double, int64_t>>{{9.7, 9}, {-9.7, -9}, {0.2, 0}, {12.0, 12}}) {
        Shop shop;
        shop.defaultTax = tax;
        UserProvider users;
        users.getData(shop);
        EXPECT_EQ(users.values().defaultTax, expected) << tax;
    }
}

TEST(UserProviderGetData, AMissingAlternativeKeepsTheOneInUseOrFollowsTheMainCurrency) {
    Shop withoutAlternative;
    withoutAlternative.currency = "EUR";

    // A new holder has the flag off, so its starting alternative "IRR" is not kept but replaced by
    // the record's main currency.
    UserProvider notInUse;
    notInUse.getData(withoutAlternative);
    EXPECT_EQ(notInUse.values().alternativeCurrency, "EUR");

    UserProvider inUse;
    inUse.getData(fullShop());  // alternative "USD" in use
    // The holder still has the flag on from the first record when it meets the absent alternative,
    // which is why "USD" survives. Taking the new record's flag first would give "EUR" here.
    inUse.getData(withoutAlternative);
    EXPECT_EQ(inUse.values().alternativeCurrency, "USD");
    // The flag is read after the alternative: the record turns it off.
    EXPECT_FALSE(inUse.values().useAlternativeCurrency);
    // With the flag now off, currency() goes back to the main currency, although "USD" is still
    // held as the alternative.
    EXPECT_EQ(inUse.currency(), "EUR");
}

// Every option reads as the one the settings pages declare for it, the
// currency and the tax included: a record without them is not an error.
TEST(UserProviderGetData, MissingOptionsReadAsTheShopsDeclaredFallbacks) {
    Shop shop = fullShop();
    shop.currency.reset();
    shop.defaultTax.reset();
    shop.fontFamily.reset();
    shop.listViewMode.reset();
    shop.imageQuality.reset();
    shop.maxImageWidth.reset();
    UserProvider users;
    users.getData(shop);
    namespace o = services::shop_options;
    const auto& v = users.values();
    EXPECT_EQ(v.mainCurrency.toStdString(), o::kCurrency.fallback);
    // The cast cuts the declared tax the way getData cuts a stored one, so a fallback with a
    // fraction would still compare equal.
    EXPECT_EQ(v.defaultTax, int64_t(o::kDefaultTax.fallback));
    EXPECT_EQ(v.fontFamily.toStdString(), o::kFontFamily.fallback);
    EXPECT_EQ(v.listViewMode.toStdString(), o::kListViewMode.fallback);
    EXPECT_EQ(v.imageQuality, o::kImageQuality.fallback);
    EXPECT_EQ(v.maxImageWidth, o::kMaxImageWidth.fallback);
    // A holder that never read a record shows the same.
    EXPECT_EQ(UserProvider().values().fontFamily, v.fontFamily);
}

TEST(UserProviderGetData, MissingSnippetsKeepTheListHeld) {
    UserProvider users;
    users.addDescription(snippet("public", "a"));
    Shop shop;
    // reset makes the list absent, which is not the same as empty: the record says nothing about
    // snippets, so the one added before stays.
    shop.descriptions.reset();
    users.getData(shop);
    EXPECT_EQ(users.values().descriptions.size(), 1u);
}

TEST(UserProviderGetData, APrinterMapWithoutAnAddressChangesNothing) {
    Shop shop = fullShop();
    // The first printer is valid and the second fails. shopName still at its default afterwards
    // shows that both printers are converted before the name is taken, so a bad record does not
    // leave a half-changed holder.
    shop.printer2 = dorv::Map{{"name", "no url"}};
    UserProvider users;
    EXPECT_THROW(users.getData(shop), model::RecordError);
    EXPECT_EQ(users.values().shopName, "نام فروشگاه");
}

TEST(PrinterDescription, MissingEntriesReadAsTheirDefaults) {
    // A null name counts as missing, and the name then falls back to the url. The two flags differ
    // in their defaults: false for default, true for available.
    const auto bare = PrinterDescription::fromMap({{"url", "ipp://p"}, {"name", nullptr}});
    EXPECT_EQ(bare, (PrinterDescription{"ipp://p", "ipp://p", std::nullopt, std::nullopt, std::nullopt, false, true}));

    const auto full = PrinterDescription::fromMap({{"url", "ipp://p"}, {"name", "Office"}, {"model", "M"},
                                                   {"location", "L"}, {"comment", "C"}, {"default", true},
                                                   {"available", false}});
    EXPECT_EQ(full, (PrinterDescription{"ipp://p", "Office", "M", "L", "C", true, false}));

    // The url is the one entry without a fallback, so a number in its place is an error and is not
    // turned into text.
    EXPECT_THROW(PrinterDescription::fromMap({{"url", 5}}), model::RecordError);
}

TEST(UserProvider, SortDescriptionMovesTheFieldsSnippetsFirstKeepingEachGroupsOrder) {
    UserProvider users;
    for (const auto& [id, value] : std::vector<std::pair<std::string, std::string>>{
             {"expense", "a"}, {"public", "b"}, {"expense", "c"}, {"public", "d"}})
        users.addDescription(snippet(id, value));
    // A snippet without an id must not break the sort. It counts as one of the others and stays
    // last, where it was added.
    users.addDescription({{"value", "no id"}});
    const std::vector<dorv::Map> expected{snippet("public", "b"), snippet("public", "d"), snippet("expense", "a"),
                                          snippet("expense", "c"), {{"value", "no id"}}};
    // The values go in as a, b, c, d and come out as b, d, a, c: the "public" pair moves up, and
    // neither group changes its inner order. Sorting again must change nothing.
    users.sortDescription("public");
    EXPECT_EQ(users.values().descriptions, expected);
    users.sortDescription("public");
    EXPECT_EQ(users.values().descriptions, expected);
}

TEST(UserProvider, TheCurrencySetIsTheMainOne) {
    UserProvider users;
    // Only the main currency moves. currency() follows it because the alternative is not in use on
    // a new holder.
    users.setCurrency("EUR");
    EXPECT_EQ(users.values().mainCurrency, "EUR");
    EXPECT_EQ(users.values().alternativeCurrency, "IRR");
    EXPECT_EQ(users.currency(), "EUR");
}

// The operations that write the shop record through.
class UserProviderStore : public HolderStore {
protected:
    // Reopens the box first, so the record comes from what was written and not from an object
    // still held in memory. The key check catches a write that added a second record or used
    // another key.
    std::shared_ptr<const Shop> storedShop() {
        reopenShops();
        EXPECT_EQ(shops_.keys(), std::vector<dorv::Key>{dorv::Key(0)});
        // The qualifier is needed: the bare name would find this method again and recurse without
        // end.
        return shared_store::storedShop();
    }
};

TEST_F(UserProviderStore, SetUserStoresTheOperatorInTheRecordAtKeyZero) {
    Shop shop;
    shop.shopName = "بقالی";
    shared_store::putShop(shop);
    UserProvider users(settings());

    // Without a second argument the operator is remembered, so the record must hold it as well as
    // the holder.
    users.setUser(operatorNamed("sara"));
    EXPECT_EQ(users.values().activeUser->name, "sara");
    auto stored = storedShop();
    ASSERT_TRUE(stored && stored->activeUser);
    EXPECT_EQ(stored->activeUser->userName, "sara");
    // The name stored before the write is still there: setUser changes the operator within the
    // record and keeps its other fields.
    EXPECT_EQ(stored->shopName, "بقالی");

    users.setUser(std::nullopt);
    EXPECT_FALSE(storedShop()->activeUser);
}

// A page that stores the shop record reads it back: the run's sign-in
// stays whatever the record remembers, and the record keeps an operator only
// for a remembered sign-in.
TEST_F(UserProviderStore, TheSignInIsTheRunsAndTheRecordKeepsOnlyARememberedOne) {
    shared_store::putShop(Shop());
    UserProvider users(settings());
    users.restoreSignIn(*storedShop());
    EXPECT_FALSE(users.values().activeUser);

    // Passing false signs in for this run only: the holder has the operator, the record does not.
    users.setUser(operatorNamed("sara"), false);
    EXPECT_FALSE(storedShop()->activeUser);
    // The record read here has no operator. getData must not take that as a sign-out, or storing
    // any settings page would end the session.
    users.getData(*storedShop());
    ASSERT_TRUE(users.values().activeUser);
    EXPECT_EQ(users.values().activeUser->name, "sara");
    model::User renamed = operatorNamed("sara");
    renamed.name = "sara2";
    // An edit of the signed-in operator reaches the holder either way, but must not turn an
    // unremembered sign-in into a remembered one.
    users.updateSignedIn(renamed);
    EXPECT_EQ(users.values().activeUser->name, "sara2");
    EXPECT_FALSE(storedShop()->activeUser);

    users.setUser(operatorNamed("ali"), true);
    renamed = operatorNamed("ali");
    renamed.name = "ali2";
    users.updateSignedIn(renamed);
    ASSERT_TRUE(storedShop()->activeUser);
    EXPECT_EQ(storedShop()->activeUser->name, "ali2");

    // A second holder over the same settings plays the next start of the program, with nothing
    // carried over but the record.
    UserProvider nextRun(settings());
    nextRun.restoreSignIn(*storedShop());
    ASSERT_TRUE(nextRun.values().activeUser);
    EXPECT_EQ(nextRun.values().activeUser->name, "ali2");
    nextRun.setUser(std::nullopt);
    EXPECT_FALSE(storedShop()->activeUser);
    nextRun.getData(fullShop());  // a record naming an operator signs nobody in
    EXPECT_FALSE(nextRun.values().activeUser);
}

TEST_F(UserProviderStore, RemoveDescriptionStoresTheShortenedListAndAddDescriptionStoresNothing) {
    shared_store::putShop(Shop());
    UserProvider users(settings());
    users.addDescription(snippet("public", "a"));
    users.addDescription(snippet("expense", "b"));
    users.addDescription(snippet("public", "a"));
    EXPECT_EQ(storedShop()->descriptions, std::vector<dorv::Map>{});

    // Removes the first equal snippet and not its twin: a, b, a becomes b, a. Dropping the last
    // match would leave a, b, and dropping both would leave b.
    users.removeDescription(snippet("public", "a"));
    const std::vector<dorv::Map> left{snippet("expense", "b"), snippet("public", "a")};
    EXPECT_EQ(users.values().descriptions, left);
    EXPECT_EQ(storedShop()->descriptions, left);
}

TEST_F(UserProviderStore, AWriteWithoutTheOneRecordFailsAfterTheHolderChanged) {
    // A write needs exactly one record, at key 0. Each entry breaks that in its own way: no
    // record, one too many, or a single one under key 1.
    const std::vector<std::pair<const char*, std::function<void()>>> boxes{
        {"empty", [] {}},
        {"two records", [this] {
             shared_store::putShop(Shop());
             shops_.put(dorv::Key(1), std::make_shared<const Shop>());
         }},
        {"one record elsewhere", [this] { shops_.put(dorv::Key(1), std::make_shared<const Shop>()); }},
    };
    for (const auto& [name, fill] : boxes) {
        shops_.clear();
        fill();
        // Compared after the failed writes, to show that they neither create a missing record nor
        // remove a surplus one.
        const auto keysBefore = shops_.keys();
        UserProvider users(settings());
        ChangeCounter changes(users);
        users.addDescription(snippet("public", "a"));

        // The holder is changed before the store is written, so the exception does not undo the
        // sign-in. A caller that catches it has a holder ahead of the record.
        EXPECT_THROW(users.setUser(operatorNamed("sara")), std::runtime_error) << name;
        EXPECT_THROW(users.removeDescription(snippet("public", "a")), std::runtime_error) << name;
        EXPECT_TRUE(users.values().activeUser) << name;
        EXPECT_TRUE(users.values().descriptions.empty()) << name;
        // addDescription, setUser and removeDescription add up to three notices, so listeners hear
        // of the two changes whose writes failed as well.
        EXPECT_EQ(changes.count(), 3) << name;
        EXPECT_EQ(shops_.keys(), keysBefore) << name;
        for (const auto& stored : shops_.values()) EXPECT_FALSE(stored->activeUser) << name;
    }
}

TEST_F(UserProviderStore, TheStoredFontIsTakenOnlyWhenThereIsOne) {
    UserProvider users(settings());
    // Neither an absent record nor an absent font may throw or clear the font; the default has to
    // outlast both calls.
    users.setFontFromDorv();  // no record yet
    shared_store::putShop(Shop());
    users.setFontFromDorv();  // a record without a font
    EXPECT_EQ(users.values().fontFamily, "Shabnam");

    Shop shop;
    shop.fontFamily = "Vazirmatn";
    shared_store::putShop(shop);
    users.setFontFromDorv();
    EXPECT_EQ(users.values().fontFamily, "Vazirmatn");
}
