/*
 * Sets up the list view that list pages share and decides by window width whether a page is
 * narrow.
 */
#include "list_view.h"

#include <QListView>

#include "common/screen_type.h"

namespace lists {

bool isNarrow(const QWidget& page) {
    return common::screenType(page.window()->width()) == common::ScreenType::mobile;
}

QListView* makeListView(QAbstractItemModel* model, QAbstractItemDelegate* delegate, const ListViewLook& look) {
    auto* list = new QListView;
    if (!look.name.isEmpty()) list->setObjectName(look.name);
    list->setModel(model);
    if (delegate) {
        // setItemDelegate() takes no ownership, so the parent makes the delegate go with the list;
        // the model's ownership is left as it was.
        delegate->setParent(list);
        list->setItemDelegate(delegate);
    }
    list->setUniformItemSizes(look.uniformRows);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->viewport()->setAutoFillBackground(false);
    list->setMouseTracking(look.hover);
    return list;
}

}  // namespace lists
