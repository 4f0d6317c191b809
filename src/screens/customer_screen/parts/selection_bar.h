#pragma once

#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QVariantAnimation;

namespace customer {

// The bar under the list while customers are selected: a button that
// empties the selection, the count in the interface's digits and the delete button.
// It grows to 50 high when customers are selected and folds away when none
// are, over 200 ms.
class SelectionBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    SelectionBar(std::function<void()> onClear, std::function<void()> onDelete, QWidget* parent = nullptr);

    void setCount(int count);
    // The buttons' names and the count in the language now in use.
    void retranslate();
    int count() const { return count_; }
    QAbstractButton* clearButton() const { return clear_; }
    QAbstractButton* deleteButton() const { return delete_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int count_ = 0;
    QAbstractButton* clear_;
    QAbstractButton* delete_;
    QLabel* countLabel_;
    QVariantAnimation* fold_;
};

}  // namespace customer
