/*
 * Lists the payments of the bill being edited and changes them in place through a pointer to the
 * owner's vector. Rows are made from the vector by refresh and carry the place of their payment,
 * which taps and removals use to find it again. Each edit or removal made here ends in changed,
 * which makes the rows anew before telling the owner.
 */
#include "payments_part.h"

#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/l10n/pay_method.h"
#include "app/l10n/shown_digits.h"
#include "common/number_format.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "common/widgets/custom_tile.h"
#include "common/widgets/material_icon.h"
#include "screens/bill_screen/shared/parts/folding_list_box.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "screens/bill_screen/shared/parts/tapped_item.h"

namespace bill {

namespace {

const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

// A method not named here, an empty one included, gets the offer icon.
QString iconOf(const std::string& method) {
    if (method == "atm") return QStringLiteral("point_of_sale");
    if (method == "cash") return QStringLiteral("payments");
    if (method == "card") return QStringLiteral("credit_card");
    if (method == "cheque") return QStringLiteral("account_balance");
    return QStringLiteral("local_offer");
}

}  // namespace

PaymentList::PaymentList(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    box_ = new FoldingListBox({.name = texts().paymentsAndDiscounts(),
                               .foldedShare = 0.2,
                               .emptyText = texts().noPaymentYet(),
                               .emptyIcon = QStringLiteral("money_off")},
                              this);
    column->addWidget(box_);
    refresh();
}

QString PaymentList::titleOf(const model::Payment& payment) {
    return app::PayMethod::title(QString::fromStdString(payment.method.value_or("")));
}

void PaymentList::refresh() {
    const auto& payments = *params_.payments;
    double total = 0;
    QList<widgets::CustomTile*> rows;
    // Counts down so the last payment comes first: with three payments k is 2, 1, 0. The test
    // comes before the decrement takes effect in the body, so an empty list makes no rows.
    for (std::size_t k = payments.size(); k-- > 0;) {
        const model::Payment& p = payments[k];
        const double amount = p.amount.value_or(0).toDouble();
        // Adds up whatever the method, so discounts count too; a payment without an amount adds 0.
        total += amount;
        const QString chequeDate =
            p.chequeDate ? app::shownDigits(common::DateTimeFormatter::formatDate(common::toQDateTime(*p.chequeDate))) : QString();
        // The row's handlers hold k itself, which is right only while the list keeps its order and
        // length. Code that changes the list elsewhere must call refresh afterwards. The caption
        // shows k + 1, so the numbers run downwards from the newest.
        rows.push_back(new widgets::CustomTile(
            {.onDelete = [this, k] { removePayment(int(k)); },
             .color = colors::kTeal,
             .subtitle = QString::fromStdString(p.description.value_or("")),
             .title = titleOf(p),
             .trailingValue = chequeDate,
             .trailingSecondLine = app::shownDigits(common::addSeparator(amount)),
             .caption = app::shownDigits(QString::number(k + 1)),
             .icon = widgets::materialIcon(iconOf(p.method.value_or("")), colors::kTeal),
             .onTap = [this, k] { tapPayment(int(k)); }}));
    }
    box_->setHeader(total, int(payments.size()));
    box_->setRows(rows);
}

void PaymentList::tapPayment(int place) {
    auto& payments = *params_.payments;
    if (place < 0 || std::size_t(place) >= payments.size() || !params_.editPayment) return;
    // Kept by value, since the list may change before the editor answers.
    const auto id = payments[std::size_t(place)].paymentId;
    params_.editPayment(payments[std::size_t(place)], [this, place, id](model::Payment edited) {
        auto& current = *params_.payments;
        // The place is looked up again when the answer comes, from the tapped place and the id; if
        // none is found, the edited payment is dropped and the owner is not called.
        const auto at = tappedPlace(current, std::size_t(place), id, [](const model::Payment& p) { return p.paymentId; });
        if (!at) return;
        current[*at] = std::move(edited);
        changed();
    });
}

void PaymentList::removePayment(int place) {
    auto& payments = *params_.payments;
    if (place < 0 || std::size_t(place) >= payments.size()) return;
    payments.erase(payments.begin() + place);
    changed();
}

// The rows are renewed first, so the owner's callback finds the list and its rows in agreement.
void PaymentList::changed() {
    refresh();
    if (params_.onChanged) params_.onChanged();
}

}  // namespace bill
