// Renders every shared button, the counter field and the choice controls in
// their states (normal, under the pointer, disabled, loading, selected) at
// three widths, in Persian and in English, into PNG files.
// Usage: controls_screenshots OUTPUT_DIR   (under xvfb-run or offscreen)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPromise>
#include <QVBoxLayout>
#include <memory>

#include "app/theme/theme.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/controls/custom_icon_button.h"
#include "common/widgets/controls/custom_radio_button.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/controls/dynamic_button.h"
#include "common/widgets/controls/icon_switcher.h"
#include "common/widgets/controls/toggle_switch.h"
#include "common/widgets/wrap_layout.h"
#include "support/screenshot_kit.h"

using namespace widgets;

namespace {

// The language of the pages being built. It is read while the widgets are made, so main sets it
// before it calls buttonsPage or inputsPage; changing it later leaves the finished captions as
// they are.
screenshots::Language current;

QString pick(const char* persian, const char* english) { return screenshots::pick(current, persian, english); }

using screenshots::settle;

// Sets the flag that QWidget::underMouse() reads, so a control can be drawn as hovered with no
// real pointer and no enter event. It returns the same widget so that the call can wrap a control
// on its way into Section::add.
QWidget* hovered(QWidget* widget) {
    widget->setAttribute(Qt::WA_UnderMouse);
    return widget;
}

// One control over the name of the state it shows.
QWidget* specimen(QWidget* control, const char* persian, const char* english) {
    // The box starts without a parent and gets one when Section::add puts it into the wrapping
    // layout; the control and the caption become its children through the column.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(6);
    // The alignment keeps the control at its own preferred width; without it the column would
    // stretch the control to the width of a longer caption.
    column->addWidget(control, 0, Qt::AlignHCenter);
    auto* caption = new QLabel(pick(persian, english));
    caption->setAlignment(Qt::AlignHCenter);
    caption->setStyleSheet(QStringLiteral("color: #78909C; font-size: 11px;"));
    column->addWidget(caption);
    return box;
}

// A titled card of specimens that wrap as the width runs out.
class Section {
public:
    // Builds the card and hands it to the page's layout, so the page owns all of it. A Section is
    // only a handle for adding specimens and may go out of scope while its card lives on.
    Section(QVBoxLayout* page, const char* persian, const char* english) : card_(new QWidget) {
        card_->setObjectName(QStringLiteral("card"));
        // The #card selector keeps the white background and rounded corners on the card itself; a
        // bare rule would reach the controls inside it as well.
        card_->setStyleSheet(QStringLiteral("#card { background: white; border-radius: 14px; }"));
        auto* column = new QVBoxLayout(card_);
        column->setContentsMargins(16, 12, 16, 12);
        auto* title = new QLabel(pick(persian, english));
        title->setStyleSheet(QStringLiteral("color: #233857; font-size: 15px; font-weight: 600;"));
        column->addWidget(title);
        // The wrapping layout gets a widget of its own, which keeps the title on a line above the
        // specimens instead of wrapping along with them.
        auto* holder = new QWidget;
        wrap_ = new WrapLayout(14, holder);
        wrap_->setContentsMargins(0, 4, 0, 0);
        column->addWidget(holder);
        page->addWidget(card_);
    }
    void add(QWidget* control, const char* persian, const char* english) {
        wrap_->addWidget(specimen(control, persian, english));
    }

private:
    // Neither pointer is owned here; both objects belong to the page's widget tree.
    QWidget* card_;
    WrapLayout* wrap_;
};

// Keeps the promises behind the busy buttons alive. Destroying an unfinished QPromise cancels and
// finishes its future, and a button waiting on it would then no longer have running work to show.
struct Keep {
    std::vector<std::unique_ptr<QPromise<void>>> promises;
};

// Builds the page of buttons and returns it as the owner of every widget on it. States that params
// or attributes can set are ready at once; a button that has to be clicked to reach its state is
// put in toTap for the caller to click after the page is shown. Those pointers are valid only
// while the page lives, and keep must outlive the page's use of the click handlers, which refer to
// it.
std::unique_ptr<QWidget> buttonsPage(Keep& keep, std::vector<QAbstractButton*>& toTap) {
    auto page = std::make_unique<QWidget>();
    page->setObjectName(QStringLiteral("page"));
    page->setStyleSheet(QStringLiteral("#page { background: #EEF2F5; }"));
    auto* column = new QVBoxLayout(page.get());
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);

    Section action(column, "دکمه عملیات", "Action button");
    action.add(new ActionButton({.onPressed = [] {}, .icon = "print", .label = pick("چاپ فاکتور", "Print bill")}),
               "عادی", "normal");
    // The same params as the normal specimen before it, so the two differ only by the hover flag.
    action.add(hovered(new ActionButton({.onPressed = [] {}, .icon = "print", .label = pick("چاپ فاکتور", "Print bill")})),
               "زیر نشانگر", "hover");
    action.add(new ActionButton({.icon = "print", .label = pick("چاپ فاکتور", "Print bill"), .isDisabled = true}),
               "غیرفعال", "disabled");
    // Here loading is a plain param, so the state needs no click, unlike the long-running button
    // further down.
    action.add(new ActionButton({.label = pick("چاپ فاکتور", "Print bill"), .isLoading = true}), "در حال کار",
               "loading");
    action.add(new ActionButton({.icon = "delete", .label = pick("حذف", "Delete"), .backgroundColor = QColor(0xC6, 0x28, 0x28),
                                 .borderColor = QColor(0xFF, 0xCD, 0xD2), .height = 35, .borderRadius = 8}),
               "با حاشیه", "outlined");
    action.add(new ActionButton({.icon = "add", .height = 40}), "فقط نماد", "icon only");
    // The label is much longer than 150 pixels can hold, so the picture shows how the button copes
    // with a lack of room.
    action.add(new ActionButton({.icon = "sell",
                                 .label = pick("ثبت فروش و چاپ رسید برای مشتری", "Record the sale and print a receipt"),
                                 .width = 150}),
               "برچسب بلند", "long label");

    Section custom(column, "دکمه رنگی", "Gradient button");
    custom.add(new CustomButton({.label = pick("ورود", "Sign in"), .onPressed = [] {}, .width = 140}), "عادی",
               "normal");
    custom.add(hovered(new CustomButton({.label = pick("ورود", "Sign in"), .onPressed = [] {}, .width = 140})),
               "زیر نشانگر", "hover");
    custom.add(new CustomButton({.label = pick("ورود", "Sign in"), .width = 140, .isLoading = true}), "در حال کار",
               "loading");
    custom.add(new CustomButton({.label = pick("ذخیره", "Save"), .height = 30, .color = QColor(0x2E, 0x7D, 0x32),
                                 .borderRadius = 20, .icon = "check"}),
               "یک رنگ با نماد", "colour and icon");
    custom.add(new CustomButton({.label = pick("پشتیبان‌گیری و اشتراک‌گذاری", "Backup and sharing"), .width = 120,
                                 .height = 30, .borderRadius = 5}),
               "کوچک‌شدن برچسب", "label shrinks");

    Section dynamic(column, "دکمه کار طولانی", "Long-running button");
    // A default-built QFuture is already finished, so it stands for work that takes no time. These
    // specimens are not clicked anyway; the handler only gives them something to run.
    dynamic.add(new DynamicButton({.onPressed = [] { return QFuture<void>(); }, .icon = "cloud_upload",
                                   .label = pick("ارسال", "Upload")}),
                "عادی", "normal");
    dynamic.add(hovered(new DynamicButton({.onPressed = [] { return QFuture<void>(); }, .icon = "cloud_upload",
                                           .label = pick("ارسال", "Upload")})),
                "زیر نشانگر", "hover");
    // The loading state of this button comes from its running work, so it is made with a handler
    // whose future does not finish while the picture is taken.
    auto* busy = new DynamicButton({.onPressed =
                                        [&keep] {
                                            // The promise is stored before its future is handed
                                            // out. As a local it would be destroyed on return,
                                            // which would finish the future at once.
                                            keep.promises.push_back(std::make_unique<QPromise<void>>());
                                            return keep.promises.back()->future();
                                        },
                                    .icon = "cloud_upload", .label = pick("ارسال", "Upload")});
    toTap.push_back(busy);
    dynamic.add(busy, "در حال کار", "loading");
    // The same params as the normal specimen plus a width of 90, so the change to an icon alone
    // comes from the width.
    dynamic.add(new DynamicButton({.onPressed = [] { return QFuture<void>(); }, .icon = "cloud_upload",
                                   .label = pick("ارسال", "Upload"), .width = 90}),
                "باریک: فقط نماد", "narrow: icon only");
    dynamic.add(new DynamicButton({.onPressed = [] { return QFuture<void>(); }, .icon = "sms",
                                   .label = pick("ارسال پیامک", "Send SMS"), .backgroundColor = Qt::white,
                                   .iconColor = QColor(0x37, 0x62, 0x81), .height = 30, .borderRadius = 15,
                                   .textColor = QColor(0x37, 0x62, 0x81), .fontSize = 12,
                                   .borderColor = QColor(0x37, 0x62, 0x81)}),
                "روشن با حاشیه", "light, outlined");

    Section small(column, "دکمه شناور و نمادها", "Floating button and icons");
    small.add(new CustomFloatActionButton({.label = pick("کالای تازه", "New ware"), .onPressed = [] {}}), "عادی",
              "normal");
    small.add(hovered(new CustomFloatActionButton(
                  {.icon = "save", .iconSize = 28, .label = pick("ذخیره", "Save"), .onPressed = [] {}})),
              "زیر نشانگر", "hover");
    small.add(new CustomIconButton({.onTap = [] {}, .icon = "edit"}), "نماد", "icon");
    small.add(hovered(new CustomIconButton({.onTap = [] {}, .icon = "edit"})), "زیر نشانگر", "hover");
    small.add(new CustomIconButton({.onTap = [] {}, .icon = "star", .color = QColor(0xFF, 0xB3, 0x00), .size = 30,
                                    .shadow = true}),
              "با سایه", "shadow");
    // No disabled param is used for this control; the ordinary QWidget enabled flag switches it to
    // its disabled look.
    auto* off = new CustomIconButton({.icon = "delete", .color = QColor(0xC6, 0x28, 0x28)});
    off->setEnabled(false);
    small.add(off, "غیرفعال", "disabled");
    // Each entry pairs a name with the icon drawn for it.
    small.add(new IconSwitcher({.icons = {{"auto", "flash_auto"}, {"on", "flash_on"}, {"off", "flash_off"}}}),
              "نماد چرخان", "icon switcher");
    // The empty optional is passed on purpose: the specimen before it leaves shadow out and so
    // gets the default, while this one asks for none.
    small.add(new IconSwitcher({.icons = {{"grid", "grid_view"}, {"list", "view_list"}}, .color = kBrandColor,
                                .shadow = std::nullopt}),
              "بی‌سایه", "no halo");
    return page;
}

// Builds the page of fields and choices. focused is an output: it is set to the counter that the
// caller gives the focus once the page is shown, and it belongs to the returned page, so it must
// not be used after that page is gone.
std::unique_ptr<QWidget> inputsPage(CounterTextfield*& focused) {
    auto page = std::make_unique<QWidget>();
    page->setObjectName(QStringLiteral("page"));
    page->setStyleSheet(QStringLiteral("#page { background: #EEF2F5; }"));
    auto* column = new QVBoxLayout(page.get());
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);

    Section counter(column, "شمارنده", "Counter field");
    // The text is no param of the call here, so it is set with setText once the field exists.
    auto* plain = new CounterTextfield({.label = pick("تعداد", "Quantity")});
    plain->setText("12");
    counter.add(plain, "عادی", "normal");
    // This field is captioned as being edited, but it only gets that look when main focuses its
    // entry after the page is shown.
    focused = new CounterTextfield({.isDecimal = true, .label = pick("درصد تخفیف", "Discount percent"), .step = 0.5});
    focused->setText("2.50");
    counter.add(focused, "در حال نوشتن", "editing");
    auto* disabled = new CounterTextfield({.enabled = false, .label = pick("موجودی", "Stock"), .width = 160});
    disabled->setText("40");
    counter.add(disabled, "غیرفعال", "disabled");

    Section chips(column, "انتخاب ساده", "Simple choices");
    chips.add(new CheckButton({.label = pick("فقط موجود", "In stock only"), .value = true}), "انتخاب‌شده", "selected");
    chips.add(new CheckButton({.label = pick("فقط موجود", "In stock only")}), "انتخاب‌نشده", "not selected");
    chips.add(hovered(new CheckButton({.label = pick("فقط موجود", "In stock only")})), "زیر نشانگر", "hover");
    chips.add(new CSwitch({.value = true, .label = pick("چاپ خودکار", "Print automatically")}), "روشن", "on");
    chips.add(new CSwitch({.value = false, .label = pick("چاپ خودکار", "Print automatically")}), "خاموش", "off");
    auto* disabledSwitch = new ToggleSwitch({.value = true});
    disabledSwitch->setEnabled(false);
    chips.add(disabledSwitch, "غیرفعال", "disabled");

    Section toggles(column, "گزینه‌ها", "Options");
    // pick chooses between two strings, so the list of names is chosen from the current language
    // directly.
    const QStringList methods = current.persian ? QStringList{"نقد", "کارت", "چک"} : QStringList{"Cash", "Card", "Cheque"};
    // The selection is given by name and not by index; taking it from the same list keeps it
    // matching in both languages.
    toggles.add(new CustomToggleButton({.names = methods, .selected = methods[1]}), "یکی انتخاب‌شده", "one selected");
    toggles.add(new CustomToggleButton({.names = methods}), "بی‌انتخاب", "none selected");
    auto* pointed = new CustomToggleButton({.names = methods, .selected = methods[0]});
    // The options are widgets of their own, so the hover flag goes on the third one alone and not
    // on the whole control.
    hovered(pointed->option(2));
    toggles.add(pointed, "زیر نشانگر", "hover");
    // labelForm changes only what is shown: the name 3 reads as Copy 3 in English, while the
    // selection still goes by the bare name.
    toggles.add(new CustomToggleButton({.names = {"1", "2", "3"}, .selected = QString("3"), .fontSize = 12,
                                        .labelForm = pick("نسخه %1", "Copy %1")}),
                "با پیشوند", "with prefix");

    Section radio(column, "وضعیت حساب", "Account balance filter");
    auto* all = new CustomRadioButton({});
    // The specimen box would leave the row at its preferred width. 380 still fits the narrowest
    // picture: 450 less 28 for the page margins, 32 for the card and 8 for the specimen leaves
    // 382.
    all->setMinimumWidth(380);
    radio.add(all, "همه", "show all");
    auto* creditor = new CustomRadioButton({.value = app::ButtonLogic::setVal(false, false, true, false)});
    creditor->setMinimumWidth(380);
    radio.add(creditor, "بستانکار", "creditor");
    return page;
}

// Shows the page, brings it into the wanted state and saves it as an image. before runs once the
// page is visible and active, since clicks and focus need that; the height is measured after it,
// so the picture fits what the page holds by then. The 400 is only a height to start with.
void shoot(QWidget* page, int width, const QString& path, const std::function<void()>& before = {}) {
    page->resize(width, 400);
    page->show();
    // An entry gets the keyboard focus only in the active window, so this comes before anything
    // that sets the focus.
    QApplication::setActiveWindow(page);
    // Showing a window may hand the focus to one of its children; it is taken away so that no
    // control looks focused unless before asks for it.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    // An empty std::function throws when called, so the default argument has to be tested first.
    if (before) before();
    settle(350);
    // The specimens wrap, so the height follows from the width: a narrow page needs more rows and
    // comes out taller.
    page->resize(width, page->layout()->totalHeightForWidth(width));
    settle(80);
    page->grab().save(path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The local variable app does not hide the namespace here, because a name in front of :: is
    // looked up among namespaces and types only.
    app::Theme().apply(app);
    screenshots::loadFonts();
    const QDir out = screenshots::outputFolder(argc, argv, "controls_screenshots");
    for (const screenshots::Language& language : screenshots::kLanguages) {
        // Both the language and the direction are set before any page of this round is built, as
        // the captions are fixed at that moment.
        current = language;
        QApplication::setLayoutDirection(language.direction);
        // Both pages are built anew for each width, so clicks and focus from one picture do not
        // show in the next.
        for (const int width : {450, 700, 1200}) {
            // Gives names such as buttons-TAG-450.png, with the language's tag in place of TAG, so
            // no picture overwrites another.
            const QString suffix = QStringLiteral("-%1-%2.png").arg(language.tag).arg(width);
            // Declared before the page so that it is destroyed after it: the buttons go first, and
            // the futures they wait on end only then.
            Keep keep;
            std::vector<QAbstractButton*> toTap;
            auto buttons = buttonsPage(keep, toTap);
            shoot(buttons.get(), width, out.filePath(QStringLiteral("buttons") + suffix), [&] {
                for (QAbstractButton* button : toTap) button->click();
            });

            // Null until inputsPage fills it in; the callback below reads it only after that.
            CounterTextfield* focused = nullptr;
            auto inputs = inputsPage(focused);
            shoot(inputs.get(), width, out.filePath(QStringLiteral("inputs") + suffix), [&] {
                focused->entry()->setFocus(Qt::MouseFocusReason);
                focused->entry()->selectAll();
            });
        }
    }
    return 0;
}
