#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "form_number.h"
#include "model/payment.h"

namespace bill {

// What the payment dialog shows of a payment and makes of it. The cheque
// texts and date are kept whatever the method, so switching a cheque to
// another method and back loses nothing.
struct PaymentForm {
    // The methods in the order of their buttons; the first is the default.
    static const QStringList kMethodLabels;
    static const QString kChequeLabel;

    QString methodLabel = kMethodLabels.front();
    FormNumber amount;
    QString chequeOwner, chequeSerial, chequePhone, description;
    std::optional<QDateTime> chequeDate;
    QDateTime deliveryDate;

    // A new payment of `payable`, or the given payment to edit; a payment
    // without a delivery date shows `now`.
    static PaymentForm of(double payable, const model::Payment* edited, const QDateTime& now);

    bool isCheque() const { return methodLabel == kChequeLabel; }
    // The amount's error: none, a number missing or not a number, or zero.
    std::optional<QString> amountError() const;
    // The payment the form describes, or none when amountError() has one.
    // An edit keeps its id and the fields the form does not show; a new
    // payment takes `newId`.
    std::optional<model::Payment> write(const model::Payment* edited, const std::string& newId) const;
};

}  // namespace bill
