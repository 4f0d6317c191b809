#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "model/payment.h"

namespace bill {

class FoldingListBox;

// The payments of the bill being edited, newest on top, in a folding box
// with the total of every method (discounts too) and the count. A tap edits
// a payment in the payment dialog, whose answer takes the tapped payment's
// place; sliding a row aside removes it. Works on the editor's list and
// calls back after each change; stores nothing.
class PaymentList final : public QWidget {
    Q_OBJECT
public:
    // Opens the payment dialog with the payment's amount as the payable;
    // calls back with the edited payment, or not at all.
    using PaymentEditor = std::function<void(const model::Payment& payment,
                                             std::function<void(model::Payment)> onEdited)>;

    struct Params {
        std::vector<model::Payment>* payments = nullptr;  // the editor's, changed in place
        std::function<void()> onChanged{};
        PaymentEditor editPayment{};
    };

    explicit PaymentList(Params params, QWidget* parent = nullptr);

    void refresh();

    FoldingListBox* box() const { return box_; }
    // By place in the payments list (the top row is the last payment).
    void tapPayment(int place);
    void removePayment(int place);

    static QString titleOf(const model::Payment& payment);

private:
    void changed();

    Params params_;
    FoldingListBox* box_;
};

}  // namespace bill
