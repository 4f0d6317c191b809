#pragma once

#include <QLayout>
#include <QList>

namespace widgets {

// Lays its widgets out in a row that wraps onto further rows when the width
// runs out; each row keeps to the end side, the gaps `spacing` wide and high.
class WrapLayout final : public QLayout {
    Q_OBJECT
public:
    explicit WrapLayout(int spacing, QWidget* parent = nullptr);
    ~WrapLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

    // Which side the rows keep to: Qt::AlignTrailing (the end side, unless
    // changed), Qt::AlignLeading or Qt::AlignHCenter.
    void setRowAlignment(Qt::Alignment alignment) { rowAlignment_ = alignment; }

private:
    // The height the items take in `rect`; places them when `apply` is set.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int gap_;
    Qt::Alignment rowAlignment_ = Qt::AlignTrailing;
};

}  // namespace widgets
