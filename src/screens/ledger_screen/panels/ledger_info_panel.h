#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "app/shell/page.h"
#include "common/widgets/custom_dialog.h"
#include "screens/ledger_screen/ledger_routes.h"

class QAbstractButton;

namespace model {
struct Ledger;
}

namespace ledger {

// The details of one book account as a dialog, opened from the reminders:
// its rows, "حذف" and "ویرایش". After a delete the dialog closes with false.
class LedgerInfoPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    LedgerInfoPanel(const LedgerAccess& setup, app::Page& page, std::shared_ptr<const model::Ledger> ledger);

    QAbstractButton* deleteButton() const { return delete_; }
    QAbstractButton* editButton() const { return edit_; }

private:
    LedgerInfoPanel(const LedgerAccess& setup, app::Page& page, std::shared_ptr<const model::Ledger> ledger,
                    QAbstractButton* remove, QAbstractButton* edit);

    QAbstractButton* delete_;
    QAbstractButton* edit_;
};

// The details of the selected book account beside a wide list: "حذف" and
// "ویرایش" at its top end, the rows scrolling below. `onClose` runs after the
// account was deleted.
class LedgerInfoPanelDesktop final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 500;

    LedgerInfoPanelDesktop(const LedgerAccess& setup, app::Page& page, std::shared_ptr<const model::Ledger> ledger,
                           std::function<void()> onClose, QWidget* parent = nullptr);

    const model::Ledger& ledger() const { return *ledger_; }
    QAbstractButton* deleteButton() const { return delete_; }
    QAbstractButton* editButton() const { return edit_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const model::Ledger> ledger_;
    QAbstractButton* delete_;
    QAbstractButton* edit_;
};

}  // namespace ledger
