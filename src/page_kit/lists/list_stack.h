#pragma once

#include <QStackedWidget>

#include "common/widgets/empty_holder.h"

namespace lists {

// The list (or the part of the page that holds it), or its empty text when
// no row is shown.
class ListStack final : public QStackedWidget {
    Q_OBJECT
public:
    ListStack(QWidget* rows, widgets::EmptyHolder::Params empty, QWidget* parent = nullptr);

    void showRows(bool any);
    bool showsEmpty() const { return currentWidget() == empty_; }
    widgets::EmptyHolder* emptyHolder() const { return empty_; }

private:
    QWidget* rows_;
    widgets::EmptyHolder* empty_;
};

}  // namespace lists
