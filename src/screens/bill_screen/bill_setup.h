#pragma once

#include <memory>

#include "printing/output/pdf_api.h"
#include "services/shop_data.h"

namespace app {
class UserProvider;
}
namespace common {
class JalaliDatePicker;
}

namespace bills {

// What the bill pages need from start-up: the boxes, the shop's settings
// holder (snippets, currency, printer), and the platform's date picker and
// file opener (tests answer in their place).
struct BillSetup {
    app::UserProvider& users;
    const services::ShopData& data;
    std::shared_ptr<common::JalaliDatePicker> picker{};  // none: the Jalali picker dialog
    printing::PdfApi::Opener open = printing::PdfApi::systemOpener();
};

}  // namespace bills
