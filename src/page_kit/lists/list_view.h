#pragma once

#include <QString>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QListView;
class QWidget;

namespace lists {

// Narrow below 500 wide, by the window's layout class: whether a list page
// shows a record in a dialog rather than beside the list. One rule for
// every list page, asked each time the page lays out.
bool isNarrow(const QWidget& page);

struct ListViewLook {
    QString name{};
    bool uniformRows = true;  // false: rows of their own heights (expanding rows)
    bool hover = false;       // the delegate paints the row under the mouse
};

// The list of a list page: rows painted by the delegate, no frame, no
// selection of the view's own (the pages mark chosen rows themselves), no
// sideways scrolling, scrolled by the pixel over the page's background.
QListView* makeListView(QAbstractItemModel* model, QAbstractItemDelegate* delegate, const ListViewLook& look);

}  // namespace lists
