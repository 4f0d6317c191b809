#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "app/shell/page.h"
#include "common/widgets/custom_dialog.h"
#include "screens/other_expenses_screen/other_expenses_routes.h"

class QAbstractButton;

namespace model {
struct Payment;
}

namespace other_expenses {

// The details of one entry as a dialog, for narrow windows: its rows, "حذف"
// and "ویرایش". Deleting closes the question and then the dialog.
class ExpenseInfoPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    ExpenseInfoPanel(const ExpenseSetup& setup, app::Page& page, std::shared_ptr<const model::Payment> entry);

    QAbstractButton* deleteButton() const { return delete_; }
    QAbstractButton* editButton() const { return edit_; }

private:
    ExpenseInfoPanel(const ExpenseSetup& setup, app::Page& page, std::shared_ptr<const model::Payment> entry,
                     QAbstractButton* remove, QAbstractButton* edit);

    QAbstractButton* delete_;
    QAbstractButton* edit_;
};

// The details of one entry as a card beside a wide list: "حذف" and "ویرایش"
// at its top end, the rows below. `onClose` runs after the entry was deleted.
class ExpenseInfoPanelDesktop final : public QWidget {
    Q_OBJECT
public:
    ExpenseInfoPanelDesktop(const ExpenseSetup& setup, app::Page& page, std::shared_ptr<const model::Payment> entry,
                            std::function<void()> onClose, QWidget* parent = nullptr);

    QAbstractButton* deleteButton() const { return delete_; }
    QAbstractButton* editButton() const { return edit_; }
    const model::Payment& entry() const { return *entry_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const model::Payment> entry_;
    QAbstractButton* delete_;
    QAbstractButton* edit_;
};

}  // namespace other_expenses
