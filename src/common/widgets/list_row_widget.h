#pragma once

#include <QWidget>

#include "list_row.h"

namespace widgets {

// A list row as a control of its own, for short lists and panels; long lists
// paint the same row with ListRowDelegate instead.
class ListRowWidget : public QWidget {
    Q_OBJECT
public:
    const ListRow& row() const { return row_; }
    // A page's rebuild hands the row its new texts.
    void setRow(ListRow row);
    // The columns the row shows at its current width.
    RowColumns columns() const { return rowColumns(width(), row_, options_); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    ListRowWidget(ListRow row, ListRowOptions options, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ListRow row_;
    ListRowOptions options_;
};

}  // namespace widgets
