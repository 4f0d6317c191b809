// Renders the invoice picture and text pages, and the text page's filter.
// Usage: invoice_page_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>
#include <QDir>

#include "app/provider/user_provider.h"
#include "app/shell/navigator.h"
#include "app/theme/theme.h"
#include "printing/invoice_fixtures.h"
#include "screens/invoice_screen/invoice_routes.h"
#include "screens/invoice_screen/invoice_text_page.h"
#include "support/screenshot_kit.h"

namespace {

// Lets the window settle before it is grabbed, and adds the file extension, so callers pass the
// bare name.
void save(QWidget& window, const QDir& out, const QString& name) {
    screenshots::settle(400);
    window.grab().save(out.filePath(name + QStringLiteral(".png")));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "invoice_page_screenshots");
    app::Theme().apply(application);
    // No language is chosen in this program, so the right-to-left direction is set by hand, before
    // any page is built.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    app::UserProvider users;
    app::RouteTable routes;
    invoice::registerInvoiceRoutes(routes, users);
    static constexpr app::Route<> kBillRoute{"/bill"};
    // A plain page to lie at the bottom of the stack, under the invoice pages.
    routes.add(kBillRoute, [] { return std::make_unique<app::Page>(kBillRoute.name()); });
    for (int width : {420, 900}) {
        // A new navigator for each width starts with an empty stack. Three pictures are taken at
        // each of two widths, six in all.
        app::Navigator navigator(routes);
        navigator.resize(width, 800);
        navigator.push(kBillRoute);
        navigator.setVisible(true);
        navigator.push(invoice::kInvoicePictureRoute, invoice_fixtures::twoLineBill());
        save(navigator, out, QStringLiteral("invoice-picture-page-%1").arg(width));
        navigator.push(invoice::kInvoiceTextRoute, invoice_fixtures::twoLineBill());
        save(navigator, out, QStringLiteral("invoice-text-page-%1").arg(width));
        // The cast needs the text page on top, so the filter comes after that page has been pushed
        // and pictured.
        qobject_cast<invoice::InvoiceTextPage*>(navigator.currentPage())->showFilterDialog();
        save(navigator, out, QStringLiteral("invoice-text-filter-%1").arg(width));
    }
    return 0;
}
