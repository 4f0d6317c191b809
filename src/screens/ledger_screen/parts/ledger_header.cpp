/*
 * Builds the column of controls over a book account and shows an editor state in them. What the
 * user does goes outward: the controls call the functions in Params, where an unset one is
 * skipped, and the state object is not touched. The state comes inward through refresh(), which
 * sets the type, the counter-party card and the dates. The constructor fills in no account values,
 * so the owner has to call refresh() before the header shows an account and again after each
 * change of the state.
 */
#include "ledger_header.h"

#include <QBoxLayout>

#include "app/constants/enums.h"
#include "app/l10n/labels.h"
#include "app/l10n/shown_digits.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/date/date_row.h"
#include "common/widgets/controls/title_text.h"
#include "screens/customer_screen/widgets/customer_info_holder.h"
#include "screens/ledger_screen/services/ledger_editor_state.h"

namespace ledger {

namespace {

// The order matters: the toggle reports an index into typeLabels(), which is built from this list
// item by item, and the same index picks the untranslated name here.
QStringList typeNames() {
    QStringList names;
    for (const char* type : app::EnumNames<app::LedgerType>::values) names << QString::fromLatin1(type);
    return names;
}

QStringList typeLabels() {
    QStringList labels;
    for (const QString& type : typeNames()) labels << app::ledgerTypeTranslate(type);
    return labels;
}

// The time, a blank and the Jalali day, in the interface's digits.
QString timeAndDay(const model::DateTime& date) {
    // Converted to local time once, before both parts are made, so that hour and day belong
    // together. For example, 22:30 UTC on one day in a zone of +03:30 gives 02:00 and the
    // following day.
    const QDateTime local = common::toQDateTime(date).toLocalTime();
    return app::shownDigits(local.toString(QStringLiteral("HH:mm")) + u' ' + common::DateTimeFormatter::formatDate(local));
}

}  // namespace

LedgerHeader::LedgerHeader(Params params, const app::UserProvider& users, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("ledgerHeader"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(10);

    typeToggle_ = new widgets::CustomToggleButton(
        {.names = typeLabels(),
         .onChanged =
             [this](std::optional<int> index) {
                 // An empty index reports nothing. The callback hands on the untranslated type
                 // name, not the label the user sees.
                 if (index && params_.onTypePressed) params_.onTypePressed(typeNames().at(*index).toStdString());
             },
         .labelForm = QStringLiteral(" %1")},
        this);
    column->addWidget(typeToggle_, 0, Qt::AlignHCenter);

    // Starts with empty params; the first refresh() supplies the customer and the callback.
    card_ = new customer::CustomerInfoHolder({}, users, this);
    column->addWidget(card_);

    const auto& texts = app::AppLocalizations::current();
    ledgerDate_ = new widgets::TitleText({.title = texts.registeredDateRow()}, this);
    modifiedDate_ = new widgets::TitleText({.title = texts.ledgerChangedDateRow()}, this);
    dueDate_ = new widgets::DateRow({.title = texts.settlementDateRow(),
                                   .onChosen = [this](const QDateTime& day) {
                                       if (params_.onDueDateChosen) params_.onDueDateChosen(day);
                                   },
                                   .picker = params_.picker},
                                  this);
    for (QWidget* row : std::initializer_list<QWidget*>{ledgerDate_, modifiedDate_, dueDate_}) column->addWidget(row);

    // Must exist before the buttons are made, because actionButton() adds each one to it. It joins
    // the column only after all three are in.
    buttons_ = new QBoxLayout(QBoxLayout::TopToBottom);
    buttons_->setSpacing(8);
    addWares_ = actionButton(QStringLiteral("add_shopping_cart"), texts.addWare(), params_.onAddWares);
    addBill_ = actionButton(QStringLiteral("receipt_long"), texts.addBill(), params_.onAddBill);
    addPayment_ = actionButton(QStringLiteral("payments"), texts.ledgerPay(), params_.onAddPayment);
    column->addLayout(buttons_);
}

// The function is copied into the button's handler, so the handler does not depend on the
// reference passed in. An unset function leaves a button that does nothing, where calling it
// unchecked would throw.
widgets::ActionButton* LedgerHeader::actionButton(const QString& icon, const QString& label,
                                                  const std::function<void()>& onPressed) {
    auto* button = new widgets::ActionButton(
        {.onPressed = [onPressed] { if (onPressed) onPressed(); }, .icon = icon, .label = label, .height = 36, .fontSize = 13},
        this);
    buttons_->addWidget(button);
    return button;
}

void LedgerHeader::setNarrow(bool narrow) {
    // Only the direction changes; the same buttons stay in the layout in their order.
    buttons_->setDirection(narrow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// The toggle was built from translated labels, so its selection is given as a label from the same
// translation. The card gets new params for another customer, or while it has no callback yet; the
// second test makes the first refresh set it up even for an account without a counter-party.
void LedgerHeader::refresh(const LedgerEditorState& state) {
    typeToggle_->setSelected(app::ledgerTypeTranslate(QString::fromStdString(state.ledgerType())));
    // The card is built anew only for another counter-party: it reads the
    // picture again each time.
    if (card_->params().customer != state.counterParty() || !card_->params().onCustomerChanged)
        card_->setParams({.customer = state.counterParty(),
                          .onCustomerChanged =
                              [this](const std::shared_ptr<const model::User>& chosen) {
                                  if (params_.onCounterPartyChanged) params_.onCounterPartyChanged(chosen);
                              },
                          .showDetailsOnTap = true});
    ledgerDate_->setValue(timeAndDay(state.ledgerDate()));
    modifiedDate_->setValue(timeAndDay(state.modifiedDate()));
    // A missing due date is passed on as nullopt and not skipped, so the row also hears of a date
    // that was taken away.
    dueDate_->setDate(state.dueDate() ? std::optional(common::toQDateTime(*state.dueDate())) : std::nullopt);
}

}  // namespace ledger
