#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "model/bill.h"
#include "model/payment.h"
#include "model/purchase.h"

class QListView;

namespace widgets {
class CustomSearchBar;
class EmptyHolder;
}

namespace ledger {

class BookItemsModel;

// The list inside the book-account editor: the account's payments, loose
// lines and bills in one searchable, sortable list. A tap on a line edits it
// in the line dialog; a row's actions (right click, long press or the menu
// key) offer "جزئیات" on a bill, which opens the bill editor, and "حذف",
// which removes that very item at once (the Delete key does too). Works on
// the editor's lists and calls back after each change; stores nothing.
class BookPart final : public QWidget {
    Q_OBJECT
public:
    // Opens the line dialog on a line; calls back with the edited line, or
    // not at all when the dialog is closed without one.
    using LineEditor = std::function<void(const model::Purchase& line, bool isCost,
                                          std::function<void(model::Purchase)> onEdited)>;
    // Opens the bill editor on a bill; calls back with the bill it saved, or
    // not at all when it closed without saving.
    using BillEditor = std::function<void(const model::Bill& bill, std::function<void(model::Bill)> onSaved)>;

    struct Params {
        std::vector<model::Payment>* payments = nullptr;  // the editor's, changed in place
        std::vector<model::Purchase>* lines = nullptr;
        std::vector<model::Bill>* bills = nullptr;
        std::function<void()> onChanged{};
        bool isCost = false;
        LineEditor editLine{};
        BillEditor editBill{};
    };

    static constexpr int kWidth = 450;
    static const QStringList& sortLabels();

    explicit BookPart(Params params, QWidget* parent = nullptr);

    // The editor's redraw: the rows from the lists as they are.
    void refresh();
    void setIsCost(bool isCost) { params_.isCost = isCost; }

    BookItemsModel* itemsModel() const { return model_; }
    QListView* view() const { return view_; }
    widgets::EmptyHolder* placeholder() const { return placeholder_; }
    widgets::CustomSearchBar* searchBar() const { return searchBar_; }

    // What the row at `row` (as shown) does when tapped, asked for details
    // or removed.
    void tapRow(int row);
    void openDetails(int row);
    void removeRow(int row);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showActions(int row, const QPoint& globalPosition);
    void changed();

    Params params_;
    BookItemsModel* model_;
    widgets::CustomSearchBar* searchBar_;
    QListView* view_;
    widgets::EmptyHolder* placeholder_;
};

}  // namespace ledger
