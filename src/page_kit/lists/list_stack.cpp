/*
 * Stacks the rows and the empty text as two pages, of which showRows() brings one forward.
 */
#include "list_stack.h"

namespace lists {

ListStack::ListStack(QWidget* rows, widgets::EmptyHolder::Params empty, QWidget* parent)
    : QStackedWidget(parent), rows_(rows), empty_(new widgets::EmptyHolder(std::move(empty))) {
    addWidget(rows_);
    addWidget(empty_);
}

void ListStack::showRows(bool any) { setCurrentWidget(any ? rows_ : empty_); }

}  // namespace lists
