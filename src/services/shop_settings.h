#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "box_watch.h"
#include "model/shop.h"
#include "record_box.h"

namespace services {

// One setting of the shop record: the field it is kept in and what it reads
// as while the field holds none.
template <class T>
struct ShopOption {
    std::optional<T> model::Shop::*field;
    T fallback;
};

namespace shop_options {
inline const ShopOption<std::string> kFontFamily{&model::Shop::fontFamily, "Shabnam"};
inline const ShopOption<std::string> kPrintFont{&model::Shop::printFont, "mitra"};
inline const ShopOption<std::string> kPrintTemplate{&model::Shop::printTemplate, "p80mm"};
inline const ShopOption<std::string> kPrinterIp{&model::Shop::printerIp, "192.168.1.1"};
inline const ShopOption<std::string> kPrinterIp2{&model::Shop::printerIp2, "192.168.1.2"};
inline const ShopOption<std::string> kAppLanguage{&model::Shop::appLanguage, "fa"};
inline const ShopOption<std::string> kListViewMode{&model::Shop::listViewMode, "modern"};
inline const ShopOption<std::string> kCurrency{&model::Shop::currency, "IRR"};
inline const ShopOption<double> kDefaultTax{&model::Shop::defaultTax, 0.0};
inline const ShopOption<bool> kUseAlternativeCurrency{&model::Shop::useAlternativeCurrency, false};
inline const ShopOption<int64_t> kImageQuality{&model::Shop::imageQuality, 30};
inline const ShopOption<int64_t> kMaxImageWidth{&model::Shop::maxImageWidth, 700};
}  // namespace shop_options

// What `option` reads as in `shop`: the stored value, or the option's fallback.
template <class T>
T optionValue(const model::Shop& shop, const ShopOption<T>& option) {
    return (shop.*option.field).value_or(option.fallback);
}

// The shop record (key 0 of "shop_db") as the pages and settings screens
// read and write it: the only writer of that box. A change starts from the
// record stored now and is one write; a failed write throws with nothing
// changed. `changed` follows every change of the record, whoever made it,
// so a screen bound to an option shows what is stored.
class ShopSettings : public QObject {
    Q_OBJECT
public:
    explicit ShopSettings(RecordBox<model::Shop> box, QObject* parent = nullptr);

    // None before the first start put one.
    std::shared_ptr<const model::Shop> stored() const;
    // The stored record, or a new record's values while there is none.
    model::Shop current() const;

    template <class T>
    T get(const ShopOption<T>& option) const {
        const auto shop = stored();
        return shop ? optionValue(*shop, option) : option.fallback;
    }
    // None clears the field, so that it reads as the option's fallback. A
    // value already stored writes nothing, so no page rebuilds for it.
    template <class T>
    void set(const ShopOption<T>& option, std::optional<T> value) {
        if (const auto shop = stored(); shop && (*shop).*option.field == value) return;
        update([&](model::Shop& shop) { shop.*option.field = std::move(value); });
    }

    // Lets `change` edit a copy of the stored record (a new record while the
    // box is empty) and puts it at key 0. Throws, writing nothing, when the
    // box holds anything but that one record: start-up went wrong, and a
    // write would make a second record or hide the real one.
    void update(const std::function<void(model::Shop&)>& change);
    // The stored record; a new one is put first while the box is empty.
    // Throws when the box holds records but none at key 0.
    std::shared_ptr<const model::Shop> ensureStored();

    // For a page that rebuilds when the record changes.
    const RecordBox<model::Shop>& box() const { return box_; }

signals:
    // In a later turn of the event loop than the changes, once for those of one turn.
    void changed();

private:
    RecordBox<model::Shop> box_;
    BoxWatch watch_;
};

}  // namespace services
