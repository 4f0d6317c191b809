#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "dorv/dorv_impl.h"
#include "notice_card.h"
#include "services/shop_data.h"

namespace app {

// Shows why start-up cannot go on: a title and a text, already in the
// interface language.
using StartupFailureShow = std::function<void(const QString& title, const QString& text)>;

// Makes what the pages read the shop through, once the store is open: its
// read models are built here from every record. Whatever that throws (memory
// run out on a huge record, a box that is not open) is recorded in the error
// log and shown in the interface language through `show`; then none is given,
// and start-up ends instead of aborting.
std::unique_ptr<const services::ShopData> openShopData(dorv::DorvImpl& root,
                                                       const StartupFailureShow& show = showStartupFailure);

}  // namespace app
