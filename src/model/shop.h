#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dorv/dorv_object.h"
#include "dorv/value.h"
#include "record_adapter.h"
#include "stored_maps.h"
#include "user.h"

namespace model {

// The shop's own details and every stored setting of the program. Exactly one
// record, kept in "shop_db" under the integer key 0. Has no JSON form.
//
// A printer map holds "url", "name", "model", "location", "comment",
// "default" and "available"; a description snippet "id", "value" and
// "isPrivate" (1 or 0); a user type "name" and "routes" (the routes and
// actions its operators may not use).
struct Shop : dorv::DorvObject {
    static constexpr const char* kTypeName = "Shop";

    std::optional<std::string> shopName = "نام فروشگاه";           // required
    std::optional<std::string> address = "آدرس فروشگاه";          // required
    std::optional<std::string> phoneNumber = "شماره تلفن اول";     // required
    std::optional<std::string> phoneNumber2 = "شماره تلفن دوم";    // required
    std::optional<std::string> description = "توضیحات";          // required
    std::optional<std::string> logoPath;
    std::optional<std::string> signaturePath;
    std::optional<std::string> stampPath;
    std::optional<std::string> shopCode = "";                    // required
    std::optional<std::string> currency = "IRR";                 // required: the main currency's code
    std::optional<double> defaultTax = 0.0;                      // required: percent for new sale lines
    std::optional<int64_t> spareNumber11 = 0;                    // required; stored and carried
    std::optional<dorv::Map> printer;                            // the first chosen system printer
    std::optional<dorv::Map> printer2;
    std::optional<std::string> printerIp = "192.168.1.1";        // network printers
    std::optional<std::string> printerIp2;
    std::optional<std::string> printTemplate;                    // default invoice frame, such as "p80mm"
    std::optional<std::string> spareText17;
    std::optional<std::string> fontFamily;                       // display font
    std::optional<User> activeUser;                              // the operator signed in
    std::optional<std::string> appMode;
    std::optional<int64_t> spareNumber22;
    std::optional<std::string> spareText23;
    std::optional<std::string> spareText24;
    std::optional<std::string> backupDirectory;
    std::optional<std::vector<dorv::Map>> descriptions = std::vector<dorv::Map>{};  // saved snippets
    std::optional<FlagMap> spareFlags28;
    std::optional<std::string> listViewMode;                     // ware list style
    std::optional<RateMap> currencyRates;                        // currency code to rate
    std::optional<std::string> printFont;
    std::optional<bool> useAlternativeCurrency;
    std::optional<int64_t> imageQuality;                         // 1 to 100
    std::optional<int64_t> maxImageWidth;                        // pixels
    std::optional<std::string> spareText35;
    std::optional<std::vector<dorv::Map>> userTypes;
    std::optional<DateTime> spareDate37;
    std::optional<std::string> saleLabel1;                       // own labels of the three sale prices
    std::optional<std::string> saleLabel2;
    std::optional<std::string> saleLabel3;
    std::optional<std::string> appLanguage;                      // "fa" or "en"
    std::optional<std::string> alternativeCurrency;              // code of the alternative currency
    std::optional<std::string> textDirection;                    // "rtl" or "ltr"

    // The fields the currency screen sets, all at once: a none given stores none.
    struct CurrencySettings {
        std::string currency;
        double defaultTax;
        std::optional<RateMap> currencyRates;
        std::optional<bool> useAlternativeCurrency;
        std::optional<std::string> saleLabel1;
        std::optional<std::string> saleLabel2;
        std::optional<std::string> saleLabel3;
        std::optional<std::string> alternativeCurrency;
    };
    // This record with the currency settings replaced and every other field kept.
    Shop copyWith(const CurrencySettings& settings) const;

    void writeStored(dorv::BinaryWriter& writer) const;
    static Shop readStored(dorv::BinaryReader& reader);
};

class ShopAdapter final : public RecordAdapter<Shop> {
public:
    ShopAdapter() : RecordAdapter(6) {}
};

}  // namespace model
