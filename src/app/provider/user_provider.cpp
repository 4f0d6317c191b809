/*
 * Keeps the shop's values in memory for the pages and writes a few of them through to the stored
 * shop record. Loading a record replaces the values in one step but leaves the signed-in operator
 * alone, which has its own way in. Setters change memory first and then report, so listeners
 * already read the new value; where a write follows, it comes last, and its failure does not undo
 * the change in memory.
 */
#include "user_provider.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "map_entry.h"
#include "model/record_error.h"

namespace app {

namespace {

QString required(const std::optional<std::string>& field, const char* name) {
    return QString::fromStdString(model::requireSet(field, "Shop", name));
}

std::optional<QString> optionalText(const std::optional<std::string>& field) {
    return field ? std::optional(QString::fromStdString(*field)) : std::nullopt;
}

std::optional<PrinterDescription> printerFrom(const std::optional<dorv::Map>& map) {
    // A map that cannot be read throws from here and so leaves getData before the held values are
    // replaced.
    return map ? std::optional(PrinterDescription::fromMap(*map)) : std::nullopt;
}

}  // namespace

const QString& UserProvider::currency() const {
    return values_.useAlternativeCurrency ? values_.alternativeCurrency : values_.mainCurrency;
}

// A record that fails to load throws before the signal, so pages are not told of a change that did
// not happen.
void UserProvider::takeStored(const model::Shop& shop) {
    getData(shop);
    emit changed();
}

// The copy starts from the held values, so what is not assigned below, such as the operator and
// the program version, carries over.
void UserProvider::getData(const model::Shop& shop) {
    // Built aside so that a record that cannot be read changes nothing.
    Values v = values_;
    v.shopName = required(shop.shopName, "shopName");
    v.address = required(shop.address, "address");
    v.phoneNumber = required(shop.phoneNumber, "phoneNumber");
    v.phoneNumber2 = required(shop.phoneNumber2, "phoneNumber2");
    v.description = required(shop.description, "description");
    v.logoPath = optionalText(shop.logoPath);
    v.signaturePath = optionalText(shop.signaturePath);
    v.stampPath = optionalText(shop.stampPath);
    v.shopCode = required(shop.shopCode, "shopCode");
    v.mainCurrency = QString::fromStdString(services::optionValue(shop, services::shop_options::kCurrency));
    // The fraction is cut towards zero, not rounded: a stored 9.7 becomes 9.
    v.defaultTax = static_cast<int64_t>(std::trunc(services::optionValue(shop, services::shop_options::kDefaultTax)));
    v.fontFamily = QString::fromStdString(services::optionValue(shop, services::shop_options::kFontFamily));
    v.printer = printerFrom(shop.printer);
    v.printer2 = printerFrom(shop.printer2);
    v.printTemplate = optionalText(shop.printTemplate);
    v.appMode = optionalText(shop.appMode);
    v.backupDirectory = optionalText(shop.backupDirectory);
    // A record without snippets keeps those already held, whereas an absent logo, printer or
    // backup directory clears the held one.
    if (shop.descriptions) v.descriptions = *shop.descriptions;
    // Without a stored alternative, one already in use stays; otherwise the
    // alternative follows the main currency. Read before the flag below.
    if (shop.alternativeCurrency)
        v.alternativeCurrency = QString::fromStdString(*shop.alternativeCurrency);
    else if (!v.useAlternativeCurrency)
        v.alternativeCurrency = v.mainCurrency;
    v.currencyRates = shop.currencyRates;
    v.useAlternativeCurrency = services::optionValue(shop, services::shop_options::kUseAlternativeCurrency);
    v.listViewMode = QString::fromStdString(services::optionValue(shop, services::shop_options::kListViewMode));
    v.imageQuality = services::optionValue(shop, services::shop_options::kImageQuality);
    v.maxImageWidth = services::optionValue(shop, services::shop_options::kMaxImageWidth);
    values_ = std::move(v);
}

// Sets the flag together with the operator, because updateSignedIn later relies on it to decide
// whether the record is written. A record without an operator clears both.
void UserProvider::restoreSignIn(const model::Shop& shop) {
    values_.activeUser = shop.activeUser;
    remembered_ = shop.activeUser.has_value();
}

void UserProvider::rewriteShop(const std::function<void(model::Shop&)>& change) {
    // A shop record that was never stored would be written here as new,
    // hiding that start-up went wrong.
    if (!shop_ || !shop_->stored()) throw std::runtime_error("shop_db must hold exactly one shop record, at key 0");
    shop_->update(change);
}

// Read from the stored record at each call, not from the held values, so a change to the types
// counts without another getData.
std::optional<std::vector<dorv::Map>> UserProvider::userTypes() const {
    const auto shop = shop_ ? shop_->stored() : nullptr;
    return shop ? shop->userTypes : std::nullopt;
}

void UserProvider::setFontFromDorv() {
    const auto shop = shop_ ? shop_->stored() : nullptr;
    // A record without a font leaves the current family in place.
    if (shop && shop->fontFamily) values_.fontFamily = QString::fromStdString(*shop->fontFamily);
}

void UserProvider::setAppVersion(const QString& version) {
    values_.appVersion = version;
    emit changed();
}

void UserProvider::setCurrency(const QString& code) {
    // Changes the main currency only: while the alternative is in use, currency() goes on
    // returning that one.
    values_.mainCurrency = code;
    emit changed();
}

void UserProvider::setFontFamily(const QString& family) {
    values_.fontFamily = family;
    emit changed();
}

void UserProvider::setListViewMode(const QString& mode) {
    values_.listViewMode = mode;
    emit changed();
}

void UserProvider::setUser(const std::optional<model::User>& user, bool remember) {
    values_.activeUser = user;
    // Signing out gives false even though remember defaults to true, so a later updateSignedIn
    // does not write to the record.
    remembered_ = user && remember;
    emit changed();
    const std::optional<model::User> kept = remembered_ ? user : std::nullopt;
    rewriteShop([&kept](model::Shop& shop) { shop.activeUser = kept; });
}

void UserProvider::updateSignedIn(const model::User& user) {
    values_.activeUser = user;
    emit changed();
    // An operator signed in for this run only must not reach the record, or the next start would
    // sign them in.
    if (remembered_) rewriteShop([&user](model::Shop& shop) { shop.activeUser = user; });
}

void UserProvider::addDescription(const dorv::Map& snippet) {
    values_.descriptions.push_back(snippet);
    emit changed();
}

void UserProvider::removeDescription(const dorv::Map& snippet) {
    auto& list = values_.descriptions;
    // Equal snippets further on stay. When none matches, the unchanged list is still reported and
    // written.
    if (const auto found = std::find(list.begin(), list.end(), snippet); found != list.end()) list.erase(found);
    emit changed();
    rewriteShop([&list](model::Shop& shop) { shop.descriptions = list; });
}

void UserProvider::sortDescription(const QString& id) {
    const dorv::Value wanted(id.toStdString());
    // For example, snippets with ids b, a, c, a and the wanted id a end up as a, a, b, c. A
    // snippet without an id goes with the rest. The held list itself is reordered, so a later
    // removeDescription stores this order.
    std::stable_partition(values_.descriptions.begin(), values_.descriptions.end(), [&wanted](const dorv::Map& snippet) {
        const dorv::Value* snippetId = mapEntry(snippet, "id");
        return snippetId && *snippetId == wanted;
    });
}

std::string UserProvider::operatorName() const {
    if (!values_.activeUser) return {};
    const model::User& user = *values_.activeUser;
    // An empty login name counts as missing, so the name is used instead; without that either, the
    // result is empty.
    if (user.userName && !user.userName->empty()) return *user.userName;
    return user.name.value_or("");
}

}  // namespace app
