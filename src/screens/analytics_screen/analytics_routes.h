#pragma once

#include <memory>
#include <tuple>

#include "app/shell/route.h"
#include "common/widgets/date/date_clock.h"

namespace app {
class RouteTable;
class UserProvider;
}  // namespace app
namespace common {
class JalaliRangePicker;
}
namespace services {
class ShopData;
}

namespace analytics {

class SeriesKeeper;

inline constexpr app::Route<> kAnalyticsRoute{"/analyticsScreen"};

inline constexpr std::tuple kAnalyticsRoutes{kAnalyticsRoute};

// What the analytics screen reads: the bills, book accounts, other expenses
// and wares, and the currency its amounts are shown in. Tests hand in a
// fixed clock and a picker of their own.
struct AnalyticsSetup {
    const services::ShopData& data;
    const app::UserProvider& users;
    widgets::DateClock now{};
    std::shared_ptr<common::JalaliRangePicker> picker{};  // none: the Jalali range picker dialog
    // The shop's series, kept between openings; none: one is made at registration.
    std::shared_ptr<SeriesKeeper> keeper{};
};

void registerAnalyticsRoutes(app::RouteTable& routes, AnalyticsSetup setup);

// The shop's series for the run, not yet made.
std::shared_ptr<SeriesKeeper> makeSeriesKeeper(const services::ShopData& data);
// Starts making them on a worker, so the first opening finds them made. A
// failure here waits for the page: its opening starts again and says so.
void startSeriesKeeper(SeriesKeeper& keeper);

}  // namespace analytics
