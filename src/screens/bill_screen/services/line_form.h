#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <string>

#include "form_number.h"
#include "model/purchase.h"
#include "model/ware.h"

namespace bill {

// The errors a line form shows, one per field; none where the field is fine.
struct LineFormErrors {
    std::optional<QString> price, quantity, tax, discount;
    bool any() const { return price || quantity || tax || discount; }
};

// What the line dialog shows of one bill line and writes back into it. A
// returned line is a sale line of negative price: the form shows the price
// positive and carries the sign in `returned`.
struct LineForm {
    QString name;
    FormNumber price, quantity, tax, discount;
    QString unit = QStringLiteral("piece");
    QDateTime deliveryDate;
    bool returned = false;
    // The ware the line moves stock on: the line's own, or the picked ware's.
    std::optional<std::string> serial, wareId;

    // The form filled from a line; a line without a delivery date shows `now`.
    static LineForm of(const model::Purchase& line, const QDateTime& now);

    // A ware picked from the name suggestions: its name, the price the line
    // is priced by (its cost on a cost line, its sale price in use
    // otherwise), quantity 1, its unit, serial and id.
    void pickWare(const model::Ware& ware, bool isCost);
    // Turning the returned switch either way clears the tax.
    void setReturned(bool on);

    LineFormErrors errors() const;
    // The line with the form written into it, or none when errors() has one.
    // The fields the form does not show are the line's own.
    std::optional<model::Purchase> writeInto(model::Purchase line, bool isCost, const QDateTime& now) const;
};

}  // namespace bill
