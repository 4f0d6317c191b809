#pragma once

#include <functional>
#include <memory>

#include "services/shop_data.h"

namespace app {
class FilterProvider;
class Page;
class UserProvider;
}  // namespace app
namespace common {
class JalaliDatePicker;
}
namespace ware {
class PreparedWareSource;
}

namespace ledger {

// Opens the book-account filter dialog over the page; `closed` runs however
// it closes.
using FilterOpener = std::function<void(app::Page& page, std::function<void()> closed)>;

// What a book account's panels read and write through: the boxes and the
// role check's holder. It outlives them.
struct LedgerAccess {
    const services::ShopData& data;
    const app::UserProvider& users;
};

// What the book-account pages need from start-up: the boxes, the holder of
// the role check and the description snippets, the list's filter and the
// way to its dialog, the date picker (tests answer in its place; none is
// the Jalali picker dialog) and the wares prepared for the pickers.
struct LedgerSetup {
    app::UserProvider& users;
    const services::ShopData& data;
    app::FilterProvider& filter;
    std::shared_ptr<common::JalaliDatePicker> picker{};
    FilterOpener openFilter{};  // none: the filter dialog over the stored accounts
    // The wares prepared for the editor's picker, shared with the bill pages;
    // none: the routes make one.
    std::shared_ptr<ware::PreparedWareSource> wares{};

    LedgerAccess access() const { return {data, users}; }
};

}  // namespace ledger
