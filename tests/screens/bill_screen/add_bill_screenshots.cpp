// Renders the bill editor (a sale and a purchase bill with lines and
// payments) at 450, 500, 700 and 1200 wide, in Persian and in English, and
// a save that fails on a full disk, with its message.
// Usage: add_bill_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>

#include "app/l10n/app_localizations.h"
#include "app/qt_executor.h"
#include "app/theme/theme.h"
#include "bill_fixtures.h"
#include "dorv/dorv_impl.h"
#include "dorv/fault_file_system.h"
#include "printing/invoice_fixtures.h"
#include "screens/bill_screen/add_bill.h"
#include "screens/bill_screen/bill_routes.h"
#include "support/screen_fixture.h"
#include "support/screenshot_kit.h"
#include "support/test_store.h"

namespace {

constexpr app::Route<> kHome{"/home"};

// Opens the bill editor over a few wares, on the navigator's page.
app::Navigator& openEditor(ScreenFixture& fixture, const screenshots::Language& language, int width) {
    int n = 0;
    for (const char* name : {"چای سبز", "عسل طبیعی", "قهوه ترک", "زعفران", "خرما", "گلاب"}) {
        model::Ware ware = *bill_fixtures::ware(name, {}, 12, "w-" + std::to_string(n++));
        ware.sale = 125000 + 10000 * n, ware.cost = 90000;
        fixture.wareBox.put(*ware.wareID, std::make_shared<const model::Ware>(ware));
    }
    fixture.routes().add(kHome, [] { return std::make_unique<app::Page>(kHome.name()); });
    bill::registerBillRoutes(fixture.routes(), bill::BillSetup{fixture.data(), fixture.users});
    app::Navigator& navigator = fixture.open(kHome, {width, 900});
    fixture.window().setLayoutDirection(language.direction);
    return navigator;
}

model::Bill aBill(const std::string& type) {
    model::Bill bill = invoice_fixtures::twoLineBill();
    bill.type = type;
    auto returned = invoice_fixtures::line("قهوه ترک", -90000, 1);
    returned.purchaseId = "p-3";
    bill.purchases->push_back(returned);
    bill.payments->push_back(invoice_fixtures::payment("cash", 150000));
    bill.description = "تحویل درب مغازه";
    // More phones than a narrow card holds: the ones that do not fit go whole.
    model::User customer = *bill.customer;
    customer.phoneNumbers = std::vector<std::string>{"02188776655", "09351234567", "09127654321"};
    bill.customer = customer;
    return bill;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "add_bill_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);

    for (const auto& language : screenshots::kLanguages) {
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (const int width : screenshots::kWidths) {
            for (const std::string type : {"sale", "cost"}) {
                ScreenFixture fixture;
                app::Navigator& navigator = openEditor(fixture, language, width);
                auto stored = std::make_shared<const model::Bill>(aBill(type));
                navigator.push(bill::kAddBillRoute, bill::BillEditorArgs{.oldBill = stored});
                screenshots::settle(700);
                screenshots::save(fixture.window(), out,
                                  QStringLiteral("add-bill-%1-%2-%3").arg(QString::fromStdString(type), language.tag).arg(width));
            }
        }
    }

    // A save on a full disk: the bar names the cause, and the editor stays
    // open with the bill as it was typed.
    dorv::test::FaultFileSystem disk(dorv::FileSystem::native());
    test_store::prepare();
    dorv::Dorv().init(std::make_shared<app::QtExecutor>(qApp), &disk);
    for (const auto& language : screenshots::kLanguages) {
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        ScreenFixture fixture;
        app::Navigator& navigator = openEditor(fixture, language, 700);
        navigator.push(bill::kAddBillRoute, bill::BillEditorArgs{.oldBill = std::make_shared<const model::Bill>(aBill("sale"))});
        screenshots::settle(700);
        auto* editor = qobject_cast<bill::AddBill*>(navigator.currentPage());
        if (!editor) return 1;
        disk.limitRoom(0);
        editor->save();
        screenshots::settle(900);
        screenshots::save(fixture.window(), out, QStringLiteral("add-bill-full-disk-%1").arg(language.tag));
        disk.unlimitRoom();
    }
    dorv::Dorv().init(std::make_shared<app::QtExecutor>(qApp), &dorv::FileSystem::native());
    return 0;
}
