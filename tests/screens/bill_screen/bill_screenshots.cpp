// Renders the bill form's pieces at 450, 500, 700 and 1200 wide, in Persian and in
// English: the totals and title rows, the description field with its
// snippets, the line and payment lists folded, open and empty, and the bill
// number dialog. Usage: bill_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/provider/user_provider.h"
#include "app/theme/theme.h"
#include "common/widgets/wrap_layout.h"
#include "model/bill.h"
#include "model/cheque.h"
#include "page_kit/inputs/text_controller.h"
#include "screens/bill_screen/panels/textfield_dialog.h"
#include "screens/bill_screen/shared/parts/folding_list_box.h"
#include "screens/bill_screen/parts/payments_part.h"
#include "screens/bill_screen/shared/parts/shopping_list.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "page_kit/controls/description_bar.h"
#include "page_kit/controls/description_field.h"
#include "common/widgets/controls/text_data_field.h"
#include "common/widgets/controls/title_button.h"
#include "common/widgets/controls/title_text.h"
#include "services/box_names.h"
#include "services/shop_record.h"
#include "support/screenshot_kit.h"
#include "support/test_store.h"

using namespace bill;

namespace {

// Builds one bill line for the samples. The name doubles as purchaseId, so two lines on the same
// bill need different names if their ids are to differ. Passing std::nullopt as the tax leaves it
// unset, which is a different input from a tax of 0.
model::Purchase line(const char* name, model::Number quantity, model::Number sale, std::optional<model::Number> tax,
                     const char* unit = "piece") {
    model::Purchase p;
    p.wareName = name, p.unit = unit, p.quantity = quantity, p.sale = sale, p.tax = tax, p.purchaseId = name;
    return p;
}

// A null description leaves the field unset rather than empty. Only the "cheque" method also gets
// a chequeDate; any other method leaves that date unset.
model::Payment payment(const char* method, model::Number amount, const char* description = nullptr) {
    model::Payment p;
    p.method = method, p.amount = amount, p.deliveryDate = model::now();
    if (description) p.description = description;
    // The method is a C string, so it is wrapped in std::string to compare the text; a bare ==
    // would compare pointers.
    if (std::string(method) == "cheque") p.chequeDate = model::now();
    return p;
}

// Builds a description entry in the stored map form, with keys and values both wrapped as
// dorv::Value. The private flag is an integer, 0 or 1 in the samples below, not a bool.
dorv::Map snippet(const char* tag, const char* text, int64_t isPrivate) {
    return {{dorv::Value("id"), dorv::Value(tag)},
            {dorv::Value("value"), dorv::Value(text)},
            {dorv::Value("isPrivate"), dorv::Value(isPrivate)}};
}

// The totals of a bill, as its editor shows them.
QWidget* totalsBox(const std::vector<model::Purchase>& lines, const std::vector<model::Payment>& payments) {
    // A temporary bill is filled only so that the model's own sum methods produce the figures. The
    // rows receive plain doubles, so the box keeps no link to the bill or to the vectors passed
    // in.
    model::Bill bill;
    bill.purchases = lines, bill.payments = payments;
    auto* totals = new QWidget;
    totals->setMaximumWidth(FoldingListBox::kWidth);
    // Taking the smaller of the two keeps the minimum width from exceeding the maximum set just
    // above, even if kWidth were below 300.
    totals->setMinimumWidth(std::min(FoldingListBox::kWidth, 300));
    auto* rows = new QVBoxLayout(totals);
    rows->setSpacing(0);
    const std::pair<const char*, double> sums[] = {
        {"جمع خرید", bill.purchasesSum().toDouble()}, {"جمع پرداختی‌ها", bill.paymentsSum().toDouble()},
        {"پرداخت نقد", bill.cashSum().toDouble()},    {"پرداخت چک", bill.chequeSum().toDouble()},
        {"تخفیف", bill.discountSum().toDouble()},     {"مالیات", bill.taxSum().toDouble()},
    };
    for (const auto& [label, sum] : sums) rows->addWidget(new widgets::TextDataField({.label = label, .number = sum}));
    auto* payable = new widgets::TextDataField({.label = "قابل پرداخت", .number = bill.payable().toDouble(), .color = Qt::white});
    // A plain child widget does not paint its palette's Window colour unless auto-fill is on, so
    // the band colour set below depends on this.
    payable->setAutoFillBackground(true);
    QPalette band = payable->palette();
    // Red is for an amount still above zero; exactly zero or a negative amount gives teal.
    band.setColor(QPalette::Window, bill.payable().toDouble() > 0 ? colors::kRedAccent : colors::kTeal);
    payable->setPalette(band);
    rows->addWidget(payable);
    return totals;
}

// The side column of a bill: title rows and the description.
QWidget* formColumn(const widgets::SnippetStore& store, widgets::TextController& text) {
    // The column is returned without a parent and is adopted by the layout the caller adds it to.
    // The description field is given the address of text, so the controller has to outlive the
    // column.
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->addWidget(new widgets::TitleButton({.title = "شماره فاکتور:", .value = "۱۵"}));
    layout->addWidget(new widgets::TitleButton({.title = "تاریخ فاکتور:", .value = "۱۴۰۵/۰۹/۲۳"}));
    layout->addWidget(new widgets::TitleText({.title = "تاریخ ثبت:", .value = "۱۴۰۵/۰۹/۲۰ ۱۰:۴۲", .fontSize = 12}));
    bool open = true;
    widgets::DescriptionField* field = nullptr;
    field = new widgets::DescriptionField({.controller = &text, .open = true, .onToggle = [&field, open]() mutable {
                                      field->setOpen(open = !open);
                                  }},
                                 store);
    layout->addWidget(field);
    layout->addStretch();
    return column;
}

}  // namespace

// The store, settings and user are set up once, then each language and width pair builds its
// widgets afresh and saves four pictures from the same window. The steps within a pass build on
// each other: folded, then opened, then emptied, then the dialog, so reordering them changes what
// the pictures show.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "bill_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);

    // The objects from here to the snippet store lean on one another: shops wraps a box opened
    // from boxes, settings is built on shops, and users points at settings. Declaration order
    // makes them go away in reverse, users first.
    test_store::TempBoxes boxes;
    services::RecordBox<model::Shop> shops(boxes.open<model::Shop>(services::box_names::kShop).shared());
    model::Shop shop;
    // The entries mix the "public" and "payment" tags, and one of the four carries the private
    // flag.
    shop.descriptions = {snippet("public", "با تشکر از خرید شما", 0), snippet("public", "ارسال با پیک", 0),
                         snippet("payment", "واریز به حساب ملت", 1), snippet("public", "گارانتی ۱۸ ماهه", 0)};
    services::putShop(shops, shop);
    services::ShopSettings settings(shops);
    app::UserProvider users(&settings);
    users.getData(shop);
    const widgets::SnippetStore store{users, settings};

    for (const auto& language : screenshots::kLanguages) {
        // Locale and direction are set before any widget of the pass is created, so text looked up
        // during construction is already in the right language.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (const int width : screenshots::kWidths) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            // The lines cover different cases: a tax of 9, a tax of 0, no tax at all with a
            // fractional quantity and another unit, and a negative sale price for a returned item.
            std::vector<model::Purchase> lines{line("مداد مشکی", 12, 15000, 9), line("دفتر ۱۰۰ برگ", 3, 85000, 0),
                                               line("کاغذ A4", 2.5, 420000, std::nullopt, "pack"),
                                               line("خودکار آبی (برگشتی)", 1, -22000, 0)};
            // A discount is entered as a payment with its own method, beside one cash and one
            // cheque payment. The lists below hold pointers to these vectors, which are declared
            // before the window so that they outlive it.
            std::vector<model::Payment> payments{payment("cash", 500000), payment("cheque", 750000, "چک بانک ملت"),
                                                 payment("discount", 20000, "تخفیف مشتری ثابت")};
            widgets::TextController text(QStringLiteral("ارسال با پیک"));

            QWidget window;
            window.setLayoutDirection(language.direction);
            // The single-column form stacks everything and needs more height. At 450 the window is
            // 1900 high; at 500 the test is already false, so it is 1000 high and uses the
            // two-column layout below.
            window.resize(width, width < 500 ? 1900 : 1000);
            auto* scroll = new QScrollArea(&window);
            // Lets the page follow the width of the viewport; without it the page would keep its
            // own size and the boxes would not wrap to suit the window.
            scroll->setWidgetResizable(true);
            // As the bill editor lays them out: a side column beside boxes
            // that wrap on wide windows, one column on narrow ones.
            auto* page = new QWidget;
            auto* shopping = new ShoppingList({.lines = &lines});
            auto* paying = new PaymentList({.payments = &payments});
            QWidget* form = formColumn(store, text);
            QWidget* totals = totalsBox(lines, payments);
            if (width < 500) {
                auto* layout = new QVBoxLayout(page);
                // The casts give the braced list a single element type, which the loop needs
                // because the two lists have their own widget classes.
                for (QWidget* w : {form, totals, static_cast<QWidget*>(shopping), static_cast<QWidget*>(paying)})
                    layout->addWidget(w, 0, Qt::AlignTop);
                layout->addStretch();
            } else {
                auto* layout = new QHBoxLayout(page);
                form->setFixedWidth(300);
                layout->addWidget(form, 0, Qt::AlignTop);
                auto* boxes = new QWidget;
                auto* wrap = new widgets::WrapLayout(12, boxes);
                wrap->addWidget(totals);
                wrap->addWidget(shopping);
                wrap->addWidget(paying);
                // The stretch of 1 hands the boxes all the width left beside the fixed 300 column,
                // and that width decides how they wrap.
                layout->addWidget(boxes, 1);
            }
            // The page already has its layout here, as QScrollArea requires for the widget to
            // show, and the scroll area now owns it.
            scroll->setWidget(page);
            (new QVBoxLayout(&window))->addWidget(scroll);
            window.show();
            screenshots::settle(100);
            screenshots::save(window, out, QStringLiteral("bill-folded") + suffix);

            shopping->box()->toggleFolded();
            paying->box()->toggleFolded();
            // Waits 200 longer than the fold time, so the picture is not taken halfway through the
            // movement.
            screenshots::settle(FoldingListBox::kFoldMs + 200);
            screenshots::save(window, out, QStringLiteral("bill-open") + suffix);

            // The vectors are emptied in place because the lists point at them, and refresh() then
            // has them read the new contents. The totals box was built from copied numbers, so its
            // rows keep the earlier sums.
            lines.clear();
            payments.clear();
            shopping->refresh();
            paying->refresh();
            screenshots::settle(100);
            screenshots::save(window, out, QStringLiteral("bill-empty") + suffix);

            // Opened last, so that the dialog cannot appear over the three pictures of the form.
            DialogTextField::ask(&window, QStringLiteral("15"), {});
            screenshots::settle(400);
            screenshots::save(window, out, QStringLiteral("number-dialog") + suffix);
        }
    }
    return 0;
}
