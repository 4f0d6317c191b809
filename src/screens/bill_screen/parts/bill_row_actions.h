#pragma once

#include <QWidget>
#include <functional>

class QAbstractButton;

namespace bill {

// The actions under an opened bill row, at its end: "ویرایش", "پی‌دی‌اف"
// and "حذف" (in the interface language).
class BillRowActions final : public QWidget {
    Q_OBJECT
public:
    BillRowActions(std::function<void()> edit, std::function<void()> print, std::function<void()> remove,
                   QWidget* parent = nullptr);

    QAbstractButton* editButton() const { return edit_; }
    QAbstractButton* printButton() const { return print_; }
    QAbstractButton* deleteButton() const { return delete_; }

private:
    QAbstractButton* edit_;
    QAbstractButton* print_;
    QAbstractButton* delete_;
};

}  // namespace bill
