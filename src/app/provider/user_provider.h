#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dorv/value.h"
#include "model/shop.h"
#include "model/stored_maps.h"
#include "model/user.h"
#include "printer_description.h"
#include "services/shop_settings.h"
#include "state_holder.h"

namespace app {

// The shop record's values as every page shows them, with the operator now
// signed in and the program's version. Most changes live in memory only:
// the pages that own a setting store it in the shop record themselves and
// hand that record to `getData`. Only the sign-in and `removeDescription`
// write the record through, into the shop settings it was given; the role
// check reads the user types there too.
//
// The signed-in operator is the run's: the shop record keeps them only for a
// remembered sign-in, so reading the record back never signs anybody in or out.
inline QString optionText(const services::ShopOption<std::string>& option) {
    return QString::fromStdString(option.fallback);
}

class UserProvider final : public StateHolder {
    Q_OBJECT

public:
    // Before the first `getData`, the values of a shop that was never set up.
    struct Values {
        std::optional<model::User> activeUser;
        std::optional<QString> appMode;
        std::optional<QString> backupDirectory;
        QString appVersion = QStringLiteral("0");
        std::vector<dorv::Map> descriptions;  // snippets: "id", "value", "isPrivate"
        QString shopName = QStringLiteral("نام فروشگاه");
        QString address = QStringLiteral("آدرس فروشگاه");
        QString phoneNumber = QStringLiteral("شماره تلفن اول");
        QString phoneNumber2 = QStringLiteral("شماره تلفن دوم");
        QString description = QStringLiteral("توضیحات");
        std::optional<QString> logoPath;
        std::optional<QString> signaturePath;
        std::optional<QString> stampPath;
        QString shopCode;
        QString mainCurrency = optionText(services::shop_options::kCurrency);  // the record's `currency`
        QString alternativeCurrency = optionText(services::shop_options::kCurrency);
        int64_t defaultTax = int64_t(services::shop_options::kDefaultTax.fallback);
        std::optional<model::RateMap> currencyRates;
        QString fontFamily = optionText(services::shop_options::kFontFamily);
        bool useAlternativeCurrency = services::shop_options::kUseAlternativeCurrency.fallback;
        QString listViewMode = optionText(services::shop_options::kListViewMode);
        int64_t imageQuality = services::shop_options::kImageQuality.fallback;
        int64_t maxImageWidth = services::shop_options::kMaxImageWidth.fallback;
        std::optional<PrinterDescription> printer;
        std::optional<PrinterDescription> printer2;
        std::optional<QString> printTemplate = optionText(services::shop_options::kPrintTemplate);
    };

    // Whether any operator is stored, asked at each role check.
    using OperatorsExist = std::function<bool()>;

    // Without shop settings the holder only keeps values: the writes
    // through fail, and the shop's user types read as none. Without
    // `operatorsExist` the shop counts as one with no operator yet.
    explicit UserProvider(services::ShopSettings* shop = nullptr, OperatorsExist operatorsExist = {},
                          QObject* parent = nullptr)
        : StateHolder(parent), shop_(shop), operatorsExist_(std::move(operatorsExist)) {}

    const Values& values() const { return values_; }
    // The code every price shows: the alternative currency when it is in use.
    const QString& currency() const;

    // Takes the record's values without reporting: the caller is about to
    // store the record, or start-up has not built any page yet. The
    // signed-in operator stays as they are.
    void getData(const model::Shop& shop);
    // Start-up: the operator the record remembers becomes the signed-in one,
    // without reporting.
    void restoreSignIn(const model::Shop& shop);
    // Takes the values of a record just stored and reports them, so that what
    // shows them (the side bar's shop name and logo) follows at once.
    void takeStored(const model::Shop& shop);
    // The stored display font, when the shop record has one. Reports nothing.
    void setFontFromDorv();

    void setAppVersion(const QString& version);
    void setCurrency(const QString& code);
    void setFontFamily(const QString& family);
    void setListViewMode(const QString& mode);

    // Sign an operator in (or out, with none) for the run; the shop record
    // keeps them for the next start when `remember` is set, and forgets
    // whoever it kept otherwise, in one write. The holder changes and reports
    // first; a shop box that does not hold exactly the one record at key 0
    // (or no shop settings) then fails the write with a std::runtime_error,
    // leaving the record as it was.
    void setUser(const std::optional<model::User>& user, bool remember = true);
    // The signed-in operator's own record changed: the holder takes it, and
    // the shop record too when it remembers the sign-in. Fails as `setUser`.
    void updateSignedIn(const model::User& user);
    bool operatorsExist() const { return operatorsExist_ && operatorsExist_(); }

    // The description bar stores the snippets itself, without repeats.
    void addDescription(const dorv::Map& snippet);
    // Drops the first snippet equal to the given one and stores the list in
    // the shop record; fails as `setUser` does.
    void removeDescription(const dorv::Map& snippet);
    // Moves the snippets of the given description field to the front, each
    // group keeping its order. Reports nothing: the bar calls it as it builds.
    void sortDescription(const QString& id);

    // The name the signed-in operator's work is recorded under (their login
    // name, else their name); empty when nobody is signed in.
    std::string operatorName() const;

    // The stored shop record's user types, which the role check asks.
    std::optional<std::vector<dorv::Map>> userTypes() const;

private:
    // Edits the stored shop record; throws as ShopSettings::update does,
    // or without shop settings.
    void rewriteShop(const std::function<void(model::Shop&)>& change);

    services::ShopSettings* shop_;
    OperatorsExist operatorsExist_;
    Values values_;
    // Whether the shop record keeps the signed-in operator.
    bool remembered_ = false;
};

}  // namespace app
