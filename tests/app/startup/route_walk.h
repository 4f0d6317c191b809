#pragma once

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <QTemporaryDir>
#include <tuple>

#include "app/paths/address.h"
#include "app/startup/family_table.h"
#include "screens/analytics_screen/analytics_routes.h"
#include "screens/backup_screen/backup_routes.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/cheque_screen/cheque_routes.h"
#include "screens/customer_screen/customer_routes.h"
#include "screens/home_screen/home_routes.h"
#include "screens/image_editor_screen/image_editor_routes.h"
#include "screens/invoice_screen/invoice_routes.h"
#include "screens/ledger_screen/ledger_routes.h"
#include "screens/note_screen/note_routes.h"
#include "screens/notice_screen/notice_routes.h"
#include "screens/other_expenses_screen/other_expenses_routes.h"
#include "screens/photo_screen/photo_routes.h"
#include "screens/settings_screen/settings_routes.h"
#include "screens/splash_screen/splash_routes.h"
#include "screens/user_screen/user_routes.h"
#include "screens/ware_screen/print_routes.h"
#include "screens/ware_screen/ware_routes.h"
#include "support/started_services.h"

// Every route of the application opened from a small shop: what the route
// walk test and the screenshots of the pages stand on.
namespace route_walk {

// The page every walk starts from and comes back to.
inline constexpr app::Route<> kWalkRoot{"/walk-root"};

// Pages that only ever replace the whole stack (start-up, the home page and
// choosing the operator): there is nothing under them to go back to.
inline const QSet<QString> kRootPages{app::kSplashRoute.name(), splash::kSliderRoute.name(), home::kHomeRoute.name(),
                               user::kChooseUserRoute.name()};

// A small shop with a ware and a bill, a picture and a PDF file, and what
// each route that needs an argument is opened with.
class WalkShop {
    QTemporaryDir folder_;  // first made, last gone: the pages' files live in it

public:
    WalkShop() {
        app::AppPaths::setDocumentsRoot(folder_.path());
        model::Ware ware;
        ware.wareName = "چای";
        ware.unit = "عدد";
        ware.category = "نوشیدنی";
        ware.cost = 10;
        ware.sale = 20;
        ware.quantity = 3;
        ware.date = model::now();
        ware.wareID = "w1";
        s.fixture.wareBox.put("w1", std::make_shared<const model::Ware>(ware));
        wares_ = {s.fixture.wareBox.get("w1")};

        model::User customer;
        customer.name = "علی";
        customer.lastName = "رضایی";
        customer.userType = "customer";
        customer.userId = "c1";
        customer.createDate = model::now();
        s.fixture.customerBox.put("c1", std::make_shared<const model::User>(customer));
        bill_.customer = customer;
        bill_.billId = "b1";
        bill_.billNumber = 1;
        bill_.billDate = model::now();
        bill_.type = "sale";
        model::Purchase line;
        line.wareName = "چای";
        line.unit = "عدد";
        line.sale = 20;
        line.quantity = 2;
        bill_.purchases = std::vector<model::Purchase>{line};
        s.fixture.billBox.put("b1", std::make_shared<const model::Bill>(bill_));

        picture_ = folder_.filePath("picture.png");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(picture_);
        pdf_ = folder_.filePath("list.pdf");
        QPdfWriter writer(pdf_);
        writer.setPageSize(QPageSize(QPageSize::A6));
        QPainter(&writer).drawText(QPointF(20, 20), QStringLiteral("tarvo"));
    }

    StartedServices s;

    template <class Argument, class Result>
    Argument argumentOf(const app::Route<Argument, Result>& route) const {
        if constexpr (std::is_same_v<Argument, bill::BillEditorArgs>) {
            return {.type = QStringLiteral("sale")};
        } else if constexpr (std::is_same_v<Argument, ledger::LedgerEditorArgs>) {
            return {};
        } else if constexpr (std::is_same_v<Argument, model::Bill>) {
            return bill_;
        } else if constexpr (std::is_same_v<Argument, print::PrintRequest>) {
            return {.wares = wares_, .subGroup = QString()};
        } else if constexpr (std::is_same_v<Argument, ware::WareRecords>) {
            return wares_;
        } else if constexpr (std::is_same_v<Argument, QString>) {
            return route.name() == print::kPdfPreviewRoute.name() ? pdf_ : picture_;
        } else {
            static_assert(app::kMayBeOmitted<Argument>, "a route of a new kind of argument: make one here");
            return Argument{};
        }
    }

protected:
    // What the routes that take a bill or wares are opened with.
    model::Bill bill_;
    ware::WareRecords wares_;

private:
    QString picture_;
    QString pdf_;
};

// Calls `visit` with every route of every family.
template <class Visit>
void forEveryRoute(Visit visit) {
    static constexpr std::tuple kEveryFamily{
        splash::kSplashRoutes, image_editor::kImageEditorRoutes, home::kHomeRoutes, photo::kPhotoRoutes,
        invoice::kInvoiceRoutes, ware::kWareRoutes, customer::kCustomerRoutes, print::kPrintRoutes,
        other_expenses::kOtherExpensesRoutes, note::kNoteRoutes, bill::kBillRoutes, cheque::kChequeRoutes,
        ledger::kLedgerRoutes, backup::kBackupRoutes, user::kUserRoutes, settings::kSettingsRoutes,
        notice::kNoticeRoutes, analytics::kAnalyticsRoutes};
    const auto family = [&visit](const auto& routes) {
        std::apply([&visit](const auto&... route) { (visit(route), ...); }, routes);
    };
    std::apply([&family](const auto&... routes) { (family(routes), ...); }, kEveryFamily);
}

// A window over the shop whose navigator knows every route and starts at
// the root page.
inline app::Navigator& openOver(WalkShop& shop, QSize size) {
    app::RouteTable& routes = shop.s.fixture.routes();
    routes.add(kWalkRoot, [] { return std::make_unique<app::Page>(kWalkRoot.name()); });
    app::registerFamilies(routes, shop.s.services);
    return shop.s.fixture.open(kWalkRoot, size);
}

}  // namespace route_walk
