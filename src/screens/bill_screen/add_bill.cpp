/*
 * Runs the bill editor page: every edit goes into state_, and refresh then writes the state out to
 * the widgets, so the widgets can be thrown away and made again at will. build makes the parts and
 * lays them out wide or narrow, and runs again when the window crosses a layout limit or the
 * language changes. Wares, payments and the number come back through callbacks that may arrive
 * after the page is gone. Saving checks for a customer, stores through saver_ and closes the page
 * only if a result came back.
 */
#include "add_bill.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/labels.h"
#include "app/l10n/shown_digits.h"
#include "app/provider/user_provider.h"
#include "app/shell/navigator.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "common/widgets/floating_place.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/custom_divider.h"
#include "common/widgets/back_button.h"
#include "common/widgets/wrap_layout.h"
#include "page_kit/inputs/text_controller.h"
#include "common/widgets/date/date_row.h"
#include "screens/bill_screen/shared/panels/payment_to_bill.h"
#include "panels/print_panel.h"
#include "panels/textfield_dialog.h"
#include "screens/bill_screen/shared/panels/ware_to_bill_panel.h"
#include "parts/add_bill_sidebar.h"
#include "parts/bill_totals.h"
#include "parts/bill_type_toggle.h"
#include "screens/bill_screen/shared/parts/item_selection_part.h"
#include "parts/payments_part.h"
#include "screens/bill_screen/shared/parts/shopping_list.h"
#include "screens/customer_screen/widgets/customer_info_holder.h"
#include "screens/ledger_screen/ledger_routes.h"
#include "screens/bill_screen/shared/services/bill_boxes.h"
#include "screens/bill_screen/shared/services/bill_tools.h"
#include "services/shop_data.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "page_kit/controls/description_bar.h"
#include "page_kit/controls/description_field.h"
#include "common/widgets/controls/title_button.h"
#include "common/widgets/controls/title_text.h"
#include "screens/bill_screen/services/bill_store.h"

namespace bill {

namespace {

// The route key alone tells that a book account opened the editor; closeSaved later hands the bill
// back on that ground. oldBill goes in as a raw pointer, which args keeps alive while the
// constructor runs.
BillEditorState::Opening openingOf(const bill::BillEditorArgs& args) {
    return {.oldBill = args.oldBill.get(),
            .oldCustomer = args.oldCustomer,
            .type = args.type ? std::optional(args.type->toStdString()) : std::nullopt,
            .fromBookAccount = args.key == ledger::kAddBookAccountRoute.name()};
}

// An opened bill gets 0 here, which spares the scan over the stored bills; only a new bill needs a
// number worked out from them.
int64_t nextNumber(const bill::BillEditorArgs& args, const BillBoxes& boxes) {
    return args.oldBill ? 0 : BillTools::getBillNumber(scanOf(boxes.bills));
}

// Looked up on each call and not kept, so that a build after a language change gets the new texts.
const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

QString numberText(int64_t number) { return app::shownDigits(QString::number(number)); }

QDateTime shown(const model::DateTime& date) { return common::toQDateTime(date); }

// Two boxes side by side as soon as they fit a little narrower than their
// 450, so that a 1200-wide window shows two columns beside the side bar.
constexpr int kNarrowestBox = 400;
constexpr int kBoxMargin = 12;

// The side bar stands beside the boxes only where one box keeps its
// narrowest width beside it, with its margins and the scroll bar.
common::ScreenType layoutFor(int windowWidth) {
    // With a scroll bar 16 pixels wide, for example, the boxes ask for 400 + 2 * 12 + 16 = 440
    // pixels beside the side bar. The scroll bar's width comes from the running style, so the
    // limit can differ between platforms.
    const int boxes = kNarrowestBox + 2 * kBoxMargin + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return common::screenTypeBeside(windowWidth, boxes, AddBillSidebar::widthFor(common::ScreenType::tablet),
                                    AddBillSidebar::widthFor(common::ScreenType::desktop));
}

widgets::ActionButton* formButton(const QString& label, const QString& icon, std::function<void()> action) {
    return new widgets::ActionButton({.onPressed = std::move(action), .icon = icon, .label = label, .height = 36});
}

}  // namespace

// The members are set up in the order the header declares them: setup has been moved from by the
// time saver_ and state_ are made, so they must read setup_, and descriptionText_ needs a finished
// state_.
AddBill::AddBill(bill::BillEditorArgs args, bill::BillSetup setup, QWidget* parent)
    : app::Page(bill::kAddBillRoute.name(), parent),
      setup_(std::move(setup)),
      saver_(BillStore(setup_.data).boxes(), setup_.users.operatorName()),
      state_(openingOf(args), nextNumber(args, BillStore(setup_.data).boxes()), model::now()),
      descriptionText_(std::make_unique<widgets::TextController>(QString::fromStdString(state_.description()))) {
    setObjectName(QStringLiteral("addBill"));
    // The controller belongs to the page and not to the field, so the typed text outlives a
    // rebuild. Typing goes straight to the state without a refresh, as no other part shows the
    // description.
    connect(descriptionText_.get(), &widgets::TextController::textChanged, this,
            [this](const QString& text) { state_.setDescription(text.toStdString()); });
    setBackAction([this] { leave(); });
    connect(new QShortcut(QKeySequence(Qt::Key_Back), this), &QShortcut::activated, this, [this] { leave(); });
    // This outer layout has to exist before build, which puts frame_ into it and takes the old one
    // out through layout().
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // This first build uses the default desktop layout; resizeEvent and showEvent build again if
    // the window's width asks for another.
    build();
}

AddBill::~AddBill() = default;

// The parts are made anew whenever the window crosses from one layout into
// another; everything they show lives in the state.
void AddBill::build() {
    built_ = true;
    if (frame_) {
        // The old frame takes its parts with it, but only once control is back in the event loop,
        // so a part whose handler led here is not destroyed under its own feet. Until then the old
        // parts still exist, though the fields are about to point to new ones.
        layout()->removeWidget(frame_);
        frame_->deleteLater();
    }
    // The save button is a child of the page and not of frame_, so it has to be removed by itself.
    // On the first build the pointer is null and nothing happens.
    delete save_;
    frame_ = new QWidget(this);
    auto* column = new QVBoxLayout(frame_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    back_ = new widgets::BackButton([this] { leave(); });
    back_->setVisible(isOnNavigatorStack());
    print_ = new widgets::ActionButton({.onPressed = [this] { printBill(); },
                                        .icon = QStringLiteral("print"),
                                        .label = texts().printAndView(),
                                        .backgroundColor = QColor(255, 255, 255, 50),
                                        .height = 34});
    appBar_ = new widgets::CustomAppBar(QString(), {print_, back_});
    column->addWidget(appBar_);

    makeParts();
    column->addWidget(isWide() ? wideBody() : narrowBody(), 1);
    layout()->addWidget(frame_);

    // Made after frame_, so it stacks above it and floats over the content. A child added to a
    // page that is already visible stays hidden until show is called.
    save_ = new widgets::CustomFloatActionButton(
        {.icon = QStringLiteral("save"), .label = texts().save(), .onPressed = [this] { save(); }}, this);
    save_->show();
    // The new parts are still empty or hold only their starting values; this fills them from the
    // state.
    refresh();
    placeSaveButton();
}

// Makes the parts without a parent; wideBody or narrowBody must then place each one, which gives
// it an owner. A part that only one layout has stays null in the other, and refresh tests for
// that.
void AddBill::makeParts() {
    typeToggle_ = new BillTypeToggle([this](const QString& type) { setType(type); });
    card_ = new customer::CustomerInfoHolder({}, setup_.users);
    number_ = new widgets::TitleButton({.title = texts().billNumberRow(), .onTap = [this] { editNumber(); }});
    // Each date row differs only in its title and setter. A chosen day is turned into a record
    // date, given to the setter, and shown by the refresh that follows.
    const auto dateRow = [this](const QString& title, std::function<void(const model::DateTime&)> set) {
        return new widgets::DateRow({.title = title,
                            .onChosen = [this, set](const QDateTime& day) {
                                set(common::toRecordDate(day));
                                changed();
                            },
                            .picker = setup_.picker});
    };
    // Cleared first because a former layout may have left pointers to rows that go away with the
    // old frame.
    billDate_ = deliveryDate_ = nullptr;
    registered_ = modified_ = nullptr;
    if (isWide()) {
        billDate_ = dateRow(texts().billDateRow(), [this](const auto& d) { state_.setBillDate(d); });
    } else {
        deliveryDate_ = dateRow(texts().deliveryDateRow(), [this](const auto& d) { state_.setDeliveryDate(d); });
        // A new bill has no such rows, even on a narrow window. Both are made together, so testing
        // registered_ answers for modified_ too.
        if (state_.isOpened()) {
            registered_ = new widgets::TitleText({.title = texts().registeredDateRow()});
            modified_ = new widgets::TitleText({.title = texts().editedDateRow()});
        }
    }
    dueDate_ = dateRow(texts().settlementDateRow(), [this](const auto& d) { state_.setDueDate(d); });
    addWares_ = formButton(texts().addWare(), QStringLiteral("add_shopping_cart"), [this] { addWares(); });
    addPayment_ = formButton(texts().newPayment(), QStringLiteral("payments"), [this] { addPayment(); });
    const widgets::SnippetStore snippets{setup_.users, setup_.data.shop()};
    // Whether the field is open is kept in the page, so a rebuild brings it back as the user left
    // it.
    description_ = new widgets::DescriptionField({.controller = descriptionText_.get(),
                                         .open = descriptionOpen_,
                                         .onToggle =
                                             [this] {
                                                 descriptionOpen_ = !descriptionOpen_;
                                                 description_->setOpen(descriptionOpen_);
                                             }},
                                        snippets);
    totals_ = new BillTotals;
    // The list gets a pointer to the state's own lines and not a copy. After lines change
    // elsewhere, as when picked wares are merged, a refresh of the list is enough.
    lines_ = new ShoppingList({.lines = &state_.lines(),
                               .onChanged = [this] { changed(); },
                               .isCost = state_.isCost(),
                               .editLine = [this](const model::Purchase& line, bool isCost,
                                                  std::function<void(model::Purchase)> onEdited) {
                                   WareToBillPanel::edit(this, line, isCost,
                                                         {setup_.data.wares(), &setup_.users, setup_.picker},
                                                         std::move(onEdited));
                               }});
    // Works on the state's payments through a pointer in the same way. Editing starts from the
    // payment's own amount, or 0 if it has none, whereas addPayment starts from what the bill has
    // payable.
    payments_ = new PaymentList(
        {.payments = &state_.payments(),
         .onChanged = [this] { changed(); },
         .editPayment = [this](const model::Payment& payment, std::function<void(model::Payment)> onEdited) {
             PaymentToBill::ask(this, payment.amount.value_or(0).toDouble(), payment,
                                {{setup_.users, setup_.data.shop()}, setup_.picker},
                                std::move(onEdited));
         }});
    // Only wideBody makes the picker; after a change to the narrow layout this keeps refresh away
    // from the old one.
    picker_ = nullptr;
}

// Puts the form in the side bar and the four boxes in a wrapping, scrolling area that takes the
// remaining width.
QWidget* AddBill::wideBody() {
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* buttons = new QWidget;
    auto* buttonColumn = new QVBoxLayout(buttons);
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    buttonColumn->addWidget(addWares_);
    buttonColumn->addWidget(addPayment_);
    row->addWidget(new AddBillSidebar(
        {typeToggle_, card_, number_, billDate_, dueDate_, buttons, description_}, layout_));

    // The picker works on the same lines as the list, so a change in it runs a full refresh, which
    // also brings the list and the totals up to date.
    picker_ = new ItemSelectionPart(setup_.data, setup_.wares, state_.lines(), [this] { changed(); }, state_.isCost());
    picker_->setMaximumWidth(BillTotals::kWidth);

    auto* boxes = new QWidget;
    auto* wrap = new widgets::WrapLayout(12, boxes);
    wrap->setNarrowToShare(true);
    // The extra space at the bottom lets the last box scroll clear of the floating save button.
    wrap->setContentsMargins(kBoxMargin, kBoxMargin, kBoxMargin, widgets::CustomFloatActionButton::kHeight + 32);
    for (QWidget* box : {static_cast<QWidget*>(totals_), static_cast<QWidget*>(picker_),
                         static_cast<QWidget*>(lines_), static_cast<QWidget*>(payments_)}) {
        // The horizontal scroll bar is off, so a box that does not fit would be cut off with no
        // way to reach the rest. layoutFor reckons with this same width when it decides whether
        // the side bar may stand beside the boxes; change both together.
        box->setMinimumWidth(kNarrowestBox);
        wrap->addWidget(box);
        wrap->setAlignment(box, Qt::AlignTop);
    }
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("addBillBoxes"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(boxes);
    row->addWidget(scroll, 1);
    return body;
}

// Stacks the whole form in one scrolling column, with the customer card and the dates sharing a
// row. There is no inline picker here; wares are added through the page that addWares opens.
QWidget* AddBill::narrowBody() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, widgets::CustomFloatActionButton::kHeight + 32);
    column->setSpacing(10);
    column->addWidget(typeToggle_, 0, Qt::AlignHCenter);

    auto* partyBox = new QWidget;
    partyBox->setObjectName(QStringLiteral("partyBox"));
    auto* partyRow = new QHBoxLayout(partyBox);
    partyRow->setContentsMargins(0, 0, 0, 0);
    partyRow->addWidget(card_, 1);
    auto* dates = new QVBoxLayout;
    dates->setSpacing(6);
    if (registered_) {
        dates->addWidget(registered_);
        dates->addWidget(modified_);
        dates->addWidget(widgets::customDivider(partyBox));
    }
    dates->addWidget(deliveryDate_);
    dates->addWidget(number_);
    dates->addWidget(dueDate_);
    partyRow->addLayout(dates, 1);
    column->addWidget(partyBox);
    column->addWidget(description_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addWares_);
    buttons->addWidget(addPayment_);
    column->addLayout(buttons);
    for (QWidget* box : {static_cast<QWidget*>(totals_), static_cast<QWidget*>(lines_),
                         static_cast<QWidget*>(payments_)})
        column->addWidget(box, 0, Qt::AlignHCenter);
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("addBillColumn"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

void AddBill::changed() { refresh(); }

// Writes the whole state out to the parts and takes nothing back from them. Call it after any
// change of the state that a part shows, and after the parts are made anew; the null tests cover
// the parts that the present layout lacks.
void AddBill::refresh() {
    const QString type = QString::fromStdString(state_.type());
    appBar_->setTitle(BillTypeToggle::labelOf(type));
    appBar_->setColor(state_.isCost() ? std::optional(colors::kRedAccent) : std::nullopt);
    typeToggle_->setType(type);
    // The parameters are sent on every refresh because they depend on the state: a tap shows
    // details in the wide layout or while the customer may still be changed, but not for a fixed
    // customer in the narrow one.
    card_->setParams({.customer = state_.customer(),
                      .onCustomerChanged =
                          [this](const std::shared_ptr<const model::User>& chosen) {
                              state_.setCustomer(chosen);
                              changed();
                          },
                      .showDetailsOnTap = isWide() || !state_.isCustomerFixed()});
    number_->setValue(numberText(state_.number()));
    if (billDate_) billDate_->setDate(shown(state_.billDate()));
    if (deliveryDate_) deliveryDate_->setDate(shown(state_.deliveryDate()));
    // A bill may have no settlement date, and the row is then told so, so that it does not keep an
    // earlier day.
    dueDate_->setDate(state_.dueDate() ? std::optional(shown(*state_.dueDate())) : std::nullopt);
    if (registered_) {
        registered_->setValue(app::shownDigits(common::DateTimeFormatter::formatDate(shown(state_.billDate()), true)));
        modified_->setValue(app::shownDigits(common::DateTimeFormatter::formatDate(shown(state_.modifiedDate()), true)));
    }
    // The totals get a bill built from the state at this moment, so each refresh reckons them
    // afresh from the current lines and payments.
    totals_->setBill(state_.bill(model::now()));
    lines_->setIsCost(state_.isCost());
    lines_->refresh();
    if (picker_) {
        picker_->setIsCost(state_.isCost());
        picker_->refresh();
    }
    payments_->refresh();
}

// The shop's default tax is read at the moment of the change and handed over with the type. The
// refresh then renews the title, the bar's colour and the cost setting of the lists.
void AddBill::setType(const QString& type) {
    state_.setType(type.toStdString(), setup_.data.shop().get(services::shop_options::kDefaultTax));
    changed();
}

// Returns true when the caller must stop, which is when no customer is chosen; the message has
// then been shown already.
bool AddBill::refuseWithoutCustomer(app::SnackType type) {
    if (state_.customer()) return false;
    app::showSnackBar(*this, texts().noCounterParty(), type);
    return true;
}

// The result stays empty unless the state's save came to its end, and that is how the callers
// learn of a failure. The page is not closed here, so the user's edits are still there for another
// try.
std::optional<BillSaveResult> AddBill::store() {
    std::optional<BillSaveResult> saved;
    app::guard(this, texts().billNotSaved(), [&] { saved = state_.save(saver_, model::now()); });
    return saved;
}

void AddBill::closeSaved(const BillSaveResult& saved) {
    // The null pointer is typed as a bill so that a saved close still carries a result, unlike the
    // bare closePage() of leaving without saving.
    closePage(state_.isFromBookAccount() ? saved.bill : std::shared_ptr<const model::Bill>());
}

bool AddBill::save() {
    if (refuseWithoutCustomer(app::SnackType::normal)) return false;
    const auto saved = store();
    if (!saved) return false;
    closeSaved(*saved);
    return true;
}

void AddBill::leave() {
    // With nothing to ask about, the page closes at once and without a result.
    if (!state_.asksOnLeave()) return closePage();
    auto* alert = new widgets::CustomAlert(
        {.question = texts().saveChangesQuestion(),
         .onYes =
             [this](widgets::CustomAlert& alert) {
                 // The question is closed first. If the customer is missing or storing fails, the
                 // editor then stays open with its edits, and the user can mend the bill and save
                 // again.
                 alert.closeWith(true);
                 if (refuseWithoutCustomer(app::SnackType::warning)) return;
                 if (const auto saved = store()) closeSaved(*saved);
             },
         .onNo =
             [this](widgets::CustomAlert& alert) {
                 alert.closeWith(false);
                 closePage();
             }});
    alert->open(this);
}

// Shows the bill as it stands in the editor, unsaved edits included, and stores nothing. The
// system's opener steps in when the setup brings none.
void AddBill::printBill() {
    if (refuseWithoutCustomer(app::SnackType::warning)) return;
    PrintPanel::show(*this, state_.bill(model::now()),
                      {setup_.users, setup_.open ? setup_.open : printing::PdfApi::systemOpener()});
}

void AddBill::addWares() {
    if (!navigator()) return;
    // The answer comes later, when the picker page closes, so the guarded pointer checks that this
    // editor still exists. An empty answer leaves the lines as they are.
    navigator()->push(bill::kAddPurchaseRoute, std::optional(QString::fromStdString(state_.type())),
                      [self = QPointer(this)](const std::optional<bill::PurchaseLines>& picked) {
                          if (!self || !picked) return;
                          self->state_.mergeLines(*picked);
                          self->changed();
                      });
}

void AddBill::addPayment() {
    // The payable amount is worked out once, as the panel opens, and serves as its starting
    // amount. Passing no payment marks this as a new one, where the list's edit passes the payment
    // to change.
    const double payable = state_.bill(model::now()).payable().toDouble();
    PaymentToBill::ask(this, payable, std::nullopt,
                       {{setup_.users, setup_.data.shop()}, setup_.picker},
                       [self = QPointer(this)](model::Payment payment) {
                           if (!self) return;
                           self->state_.payments().push_back(std::move(payment));
                           self->changed();
                       });
}

void AddBill::editNumber() {
    // The dialog gets the number in plain digits, not in the shown digits that the row uses. An
    // empty answer keeps the old number.
    DialogTextField::ask(this, QString::number(state_.number()), [self = QPointer(this)](std::optional<double> typed) {
        if (!self || !typed) return;
        self->state_.setTypedNumber(*typed);
        self->changed();
    });
}

void AddBill::resizeEvent(QResizeEvent* event) {
    app::Page::resizeEvent(event);
    // The width of the whole window counts, not that of the page, and the parts are made anew only
    // when the layout really changes. The save button floats outside the layouts, so it has to be
    // placed again after every resize.
    const common::ScreenType now = layoutFor(window()->width());
    if (now != layout_) {
        layout_ = now;
        build();
    }
    placeSaveButton();
}

void AddBill::showEvent(QShowEvent* event) {
    app::Page::showEvent(event);
    // Whether the page stands on a navigator's stack may have changed since build, so the back
    // button is settled again here.
    back_->setVisible(isOnNavigatorStack());
    // Before the page is put into a window, window() is the page itself and its width says little.
    // Checking again on show catches a layout picked from such a width.
    const common::ScreenType now = layoutFor(window()->width());
    if (now != layout_) {
        layout_ = now;
        build();
    }
    placeSaveButton();
}

void AddBill::placeSaveButton() {
    // A resize can arrive before the first build has made the button.
    if (!save_) return;
    widgets::placeAtStartBottom(*save_);
}

}  // namespace bill
