#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "model/bill.h"

class QAbstractButton;
class QScrollArea;

namespace widgets {
class LabelValueRows;
}

namespace bill {

class BillActions;

// The selected bill beside the list on wider windows: "حذف", "ویرایش" and
// "چاپ" at its top end over the bill's details. Every button acts on the
// bill as stored now; after its delete the panel calls `onClose`.
class BillInfoPanelDesktop final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 500;
    // Its rows still read; the buttons wrap onto a second line.
    static constexpr int kMinimumWidth = 240;

    BillInfoPanelDesktop(std::shared_ptr<const model::Bill> bill, const BillActions& actions,
                         std::function<void()> onClose, QWidget* parent = nullptr);

    // Shows the bill as stored now.
    void setBill(std::shared_ptr<const model::Bill> bill);
    const model::Bill& bill() const { return *bill_; }

    QAbstractButton* deleteButton() const { return delete_; }
    QAbstractButton* editButton() const { return edit_; }
    QAbstractButton* printButton() const { return print_; }
    widgets::LabelValueRows* rows() const { return rows_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const model::Bill> bill_;
    QAbstractButton* delete_;
    QAbstractButton* edit_;
    QAbstractButton* print_;
    QScrollArea* scroll_;
    widgets::LabelValueRows* rows_ = nullptr;
};

}  // namespace bill
