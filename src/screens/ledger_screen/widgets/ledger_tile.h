#pragma once

#include <QStyledItemDelegate>

namespace ledger {

// The row of one book account in the list, painted for the rows in view: the
// expand arrow and the number at its start, the nick name and full name, the
// due date and the payable, and a band in the standing's colour. A selected
// row stands out with more room, an outline in its colour and a shadow. An
// expanded row shows "مشاهده" and "حذف" under it, as real buttons.
class LedgerTile final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;
    static constexpr int kActionsHeight = 42;
    static constexpr int kArrowWidth = 36;

    explicit LedgerTile(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The action row of an expanded tile.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The card of a row within the item's rectangle.
    static QRect cardRect(const QRect& item, bool selected, bool expanded);
    // The arrow's part of a card, at its start side.
    static QRect arrowRect(const QRect& card, Qt::LayoutDirection direction);

signals:
    void tapped(const QString& ledgerId);
    void arrowTapped(const QString& ledgerId);
    void viewRequested(const QString& ledgerId);
    void deleteRequested(const QString& ledgerId);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

}  // namespace ledger
