#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

namespace widgets {
class ListRowDelegate;
}

namespace bill {

// Paints a bill row as the shared card in its payable colour, with the arrow
// that opens the row's actions at its start side; the actions row under an
// opened bill holds buttons of its own and paints nothing.
class BillRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kArrowWidth = 30;
    static constexpr int kRowHeight = 60;

    explicit BillRowDelegate(QObject* parent = nullptr);

    // Where a row's arrow stands within the row's rectangle.
    static QRect arrowRect(const QRect& row, Qt::LayoutDirection direction);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    widgets::ListRowDelegate* card_;
    QIcon expandMore_;
    QIcon expandLess_;
};

}  // namespace bill
