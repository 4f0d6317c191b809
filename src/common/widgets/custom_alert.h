#pragma once

#include <QString>
#include <functional>

#include "modal_card.h"

class QAbstractButton;
class QHBoxLayout;
class QLabel;

namespace widgets {

class CustomAlert;

// An answer of the alert. It gets the alert, so that an action that is done
// can close it (usually with closeWith(true)).
using AlertAction = std::function<void(CustomAlert& alert)>;

struct CustomAlertOptions {
    QString question{};
    QString description{};    // none when empty
    AlertAction onYes{};
    AlertAction onNo{};       // none: "خیر" closes the alert with the result false
    QWidget* extra = nullptr; // shown under the texts; the alert takes it
};

// The yes/no confirmation: a white card with a close button at the top right
// (closes without a result), the question, the description in small
// blue-grey text, the extra control, and the answers "بله" and "خیر" from
// right to left. "بله" only runs its action: the caller closes the alert.
class CustomAlert : public ModalCard {
    Q_OBJECT
public:
    explicit CustomAlert(CustomAlertOptions options, QWidget* parent = nullptr);

    QString question() const;
    QString description() const;
    QAbstractButton* yesButton() const { return yes_; }
    QAbstractButton* noButton() const { return no_; }
    QAbstractButton* closeButton() const { return close_; }

    int preferredWidth() const override { return 420; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void orderRows();

    QLabel* question_;
    QLabel* description_ = nullptr;
    QAbstractButton* yes_;
    QAbstractButton* no_;
    QAbstractButton* close_;
    QHBoxLayout* top_;
    QHBoxLayout* answers_;
};

}  // namespace widgets
