/*
 * Turns a payment, or the sum still to pay, into dialog texts and back into a payment record.
 * Methods are shown as Persian labels and translated to and from their stored names on the way.
 * The amount check guards the write, which gives no payment while the amount has an error.
 */
#include "payment_form.h"

#include "app/l10n/pay_method.h"
#include "app/l10n/app_localizations.h"
#include "common/number_format.h"
#include "common/time/record_date.h"

namespace bill {

namespace {

// The reverse of textOf(): a missing text is shown as empty and an empty one is stored as missing,
// so an untouched blank field stays missing.
std::optional<std::string> unlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text.toStdString());
}

QString textOf(const std::optional<std::string>& text) { return QString::fromStdString(text.value_or("")); }

constexpr std::optional<double> kAmountRequired = std::nullopt;

}  // namespace

// The order matters beyond looks: the dialog turns a button's index into a label through this
// list, and a new form starts with the first one.
const QStringList PaymentForm::kMethodLabels{QStringLiteral("کارت\u200Cخوان"), QStringLiteral("نقدی"),
                                             QStringLiteral("چک"), QStringLiteral("به کارت"),
                                             QStringLiteral("تخفیف")};
// Must equal the cheque entry of kMethodLabels to the letter, since isCheque() compares the chosen
// label with it.
const QString PaymentForm::kChequeLabel = QStringLiteral("چک");

PaymentForm PaymentForm::of(double payable, const model::Payment* edited, const QDateTime& now) {
    PaymentForm form;
    form.deliveryDate = now;
    // An edit shows its own amount and `payable` is ignored; a payment without an amount shows 0,
    // which amountError() then refuses.
    const double amount = edited ? edited->amount.value_or(0).toDouble() : payable;
    form.amount = FormNumber::showing(amount, common::addSeparator(amount));
    // A new payment stops here with the default method and blank cheque fields.
    if (!edited) return form;
    form.description = textOf(edited->description);
    form.chequeSerial = textOf(edited->chequeSerial);
    form.chequeOwner = textOf(edited->ownerName);
    form.chequePhone = textOf(edited->ownerPhone);
    form.methodLabel = app::PayMethod::eToP(textOf(edited->method));
    if (edited->deliveryDate) form.deliveryDate = common::toQDateTime(*edited->deliveryDate);
    if (edited->chequeDate) form.chequeDate = common::toQDateTime(*edited->chequeDate);
    return form;
}

std::optional<QString> PaymentForm::amountError() const {
    if (const auto error = amount.error(kAmountRequired)) return error;
    // A payment of nothing pays nothing: it is refused rather than listed.
    if (*amount.value(kAmountRequired) == 0) return app::AppLocalizations::current().zeroAmount();
    return std::nullopt;
}

std::optional<model::Payment> PaymentForm::write(const model::Payment* edited, const std::string& newId) const {
    // This check is what makes dereferencing `value` below valid.
    if (amountError()) return std::nullopt;
    const auto value = amount.value(kAmountRequired);
    // An edit starts from the payment it edits, so its done and checked
    // marks, its creation and its type stay.
    model::Payment payment = edited ? *edited : model::Payment{};
    if (!edited) payment.paymentId = newId;
    payment.method = app::PayMethod::pToE(methodLabel).toStdString();
    payment.amount = sameOr(payment.amount, *value);
    payment.deliveryDate = common::toRecordDate(deliveryDate);
    // The cheque fields are written whatever the method, and clearing one removes the value the
    // edited payment had.
    payment.chequeDate = chequeDate ? std::optional(common::toRecordDate(*chequeDate)) : std::nullopt;
    payment.chequeSerial = unlessEmpty(chequeSerial);
    payment.ownerName = unlessEmpty(chequeOwner);
    payment.ownerPhone = unlessEmpty(chequePhone);
    payment.description = unlessEmpty(description);
    return payment;
}

}  // namespace bill
