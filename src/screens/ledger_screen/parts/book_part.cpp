/*
 * Shows the editor's payments, lines and bills as one list and applies edits and removals straight
 * to the editor's vectors. A tap, a menu choice or a key names a shown row, the model resolves it
 * to a kind and an index, and the handler works on the vector of that kind. Edited lines and bills
 * come back through callbacks, so their place is looked up again with the id before anything is
 * written. Each change made here ends in changed(), which rebuilds the rows and then tells the
 * owner.
 */
#include "book_part.h"

#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "book_items_model.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "screens/bill_screen/shared/parts/tapped_item.h"
#include "screens/ledger_screen/services/ledger_items.h"

namespace ledger {

namespace {

using Kind = LedgerItem::Kind;

// A null list and an index past the end both give false, so a caller may dereference the list once
// this returned true.
template <class T>
bool inRange(const std::vector<T>* list, std::size_t index) {
    return list && index < list->size();
}

}  // namespace

const QStringList& BookPart::sortLabels() {
    static const QStringList labels{item_sort_labels::kModifiedDate, item_sort_labels::kDeliveryDate,
                                    item_sort_labels::kDueDate, item_sort_labels::kCreateDate};
    return labels;
}

BookPart::BookPart(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    // The model comes first because the search bar below reads its sort label as the starting
    // value.
    model_ = new BookItemsModel({params_.payments, params_.lines, params_.bills}, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // setSearch() and setSortLabel() already rebuild the rows; the refresh() of this widget
    // follows because the row count may have reached or left zero, which decides whether the list
    // or the placeholder shows.
    searchBar_ = new widgets::CustomSearchBar(
        {.hint = app::AppLocalizations::current().searchPlain(),
         .onChanged = [this](const QString& text) { model_->setSearch(text), refresh(); },
         .sortValue = model_->sortLabel(),
         .onSort = [this](const QString& label) { model_->setSortLabel(label), refresh(); },
         .sortValues = sortLabels(),
         .sortLabels = app::sortLabelsTranslate(sortLabels())},
        this);
    column->addWidget(searchBar_, 0, Qt::AlignLeading);

    view_ = new QListView(this);
    view_->setModel(model_);
    // A view does not take ownership of its delegate, so the delegate gets the view as its parent
    // and is deleted with it.
    view_->setItemDelegate(new widgets::ListRowDelegate(widgets::ListRowDelegate::Look::card, view_));
    view_->setFrameShape(QFrame::NoFrame);
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Row heights follow the width, so the rows are laid out again when it changes.
    view_->setResizeMode(QListView::Adjust);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->installEventFilter(this);
    connect(view_, &QListView::clicked, this, [this](const QModelIndex& index) { tapRow(index.row()); });
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // For a scroll area this position is in viewport coordinates, which is why the viewport
        // maps it to the screen. A click below the last row has no valid index and opens no menu.
        const QModelIndex index = view_->indexAt(at);
        if (index.isValid()) showActions(index.row(), view_->viewport()->mapToGlobal(at));
    });
    column->addWidget(view_, 1);

    placeholder_ = new widgets::EmptyHolder(
        {.message = app::AppLocalizations::current().ledgerEmpty(), .icon = widgets::materialIcon(QStringLiteral("inbox"), Qt::gray)},
        this);
    column->addWidget(placeholder_);
    // Takes what the rows leave, so that an empty part keeps its bar on top.
    column->addStretch();
    refresh();
}

QSize BookPart::sizeHint() const { return {kWidth, QWidget::sizeHint().height()}; }

// Exactly one of list and placeholder is left visible. Empty means no shown rows, so a search
// without matches brings up the placeholder as well.
void BookPart::refresh() {
    model_->refresh();
    const bool empty = model_->rowCount() == 0;
    view_->setVisible(!empty);
    placeholder_->setVisible(empty);
}

// The rows are rebuilt before the owner is told, so that a callback looking at this widget finds
// the new state.
void BookPart::changed() {
    refresh();
    if (params_.onChanged) params_.onChanged();
}

void BookPart::tapRow(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    const LedgerItem item = model_->itemAt(row);
    // Only lines react to a tap; for a payment or a bill, or without a line editor, nothing
    // happens.
    if (item.kind != Kind::line || !params_.editLine || !inRange(params_.lines, item.index)) return;
    const model::Purchase& line = (*params_.lines)[item.index];
    // The editor may answer after this widget was destroyed; the QPointer is null by then, and the
    // callback returns before it touches a member.
    QPointer<BookPart> self(this);
    // The id is copied into the callback because `line` refers into the vector, whose elements may
    // move or go before the answer arrives. The old index and the id together are used to find the
    // place again, and if none is found the edit is dropped.
    params_.editLine(line, params_.isCost, [self, item, id = line.purchaseId](model::Purchase edited) {
        if (!self) return;
        auto& lines = *self->params_.lines;
        const auto at = bill::tappedPlace(lines, item.index, id, [](const model::Purchase& l) { return l.purchaseId; });
        if (!at) return;
        lines[*at] = std::move(edited);
        self->changed();
    });
}

// Works for bills as tapRow() does for lines: the id is copied, the place is searched again when
// the saved bill arrives, and a bill without a place is not written.
void BookPart::openDetails(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    const LedgerItem item = model_->itemAt(row);
    if (item.kind != Kind::bill || !params_.editBill || !inRange(params_.bills, item.index)) return;
    const model::Bill& bill = (*params_.bills)[item.index];
    QPointer<BookPart> self(this);
    params_.editBill(bill, [self, item, id = bill.billId](model::Bill saved) {
        if (!self) return;
        auto& bills = *self->params_.bills;
        const auto at = bill::tappedPlace(bills, item.index, id, [](const model::Bill& b) { return b.billId; });
        if (!at) return;
        bills[*at] = std::move(saved);
        self->changed();
    });
}

void BookPart::removeRow(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    const LedgerItem item = model_->itemAt(row);
    // Erasing shifts the later items of the same list down: after index 2 is removed, the former
    // index 3 is index 2. The model's entries are out of step until changed() rebuilds them.
    const auto erase = [&](auto* list) {
        if (!inRange(list, item.index)) return false;
        list->erase(list->begin() + std::ptrdiff_t(item.index));
        return true;
    };
    bool removed = false;
    switch (item.kind) {
        case Kind::payment: removed = erase(params_.payments); break;
        case Kind::line: removed = erase(params_.lines); break;
        case Kind::bill: removed = erase(params_.bills); break;
    }
    // When the index no longer fits its list nothing was erased, and the owner gets no call.
    if (removed) changed();
}

// The row must be a valid one, since itemAt() throws otherwise; both callers take it from a valid
// index. The details entry appears just for a bill with an editor set, the case openDetails() acts
// on.
void BookPart::showActions(int row, const QPoint& globalPosition) {
    QMenu menu(this);
    if (model_->itemAt(row).kind == Kind::bill && params_.editBill)
        connect(menu.addAction(app::AppLocalizations::current().details()), &QAction::triggered, this, [this, row] { openDetails(row); });
    connect(menu.addAction(app::AppLocalizations::current().deleteItem()), &QAction::triggered, this, [this, row] { removeRow(row); });
    menu.exec(globalPosition);
}

// Sees the view's key presses before the view handles them. Returning true for Delete and Menu
// ends their handling here; other keys, and these two without a current row, go on to the view.
bool BookPart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex current = view_->currentIndex();
        if (current.isValid() && key->key() == Qt::Key_Delete) {
            removeRow(current.row());
            return true;
        }
        if (current.isValid() && key->key() == Qt::Key_Menu) {
            // A key press has no pointer position, so the menu opens at the centre of the current
            // row.
            showActions(current.row(), view_->viewport()->mapToGlobal(view_->visualRect(current).center()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ledger
