/*
 * Shows the rows of one entry with a delete and an edit button, once as a dialog and once as a
 * painted card. Both pass their clicks to the same two helpers: deleteExpense() asks first,
 * removes by id and then calls back, and openEditor() reads the entry again before it opens the
 * form. The page is held through a QPointer in the click handlers, which do nothing once it is
 * gone. The rows are computed when a panel is built, so changed values need a new panel.
 */
#include "expense_info_panel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "add_expense_panel.h"
#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/label_value_rows.h"
#include "page_kit/inputs/confirm_action.h"
#include "screens/other_expenses_screen/services/expense_tools.h"
#include "services/shop_data.h"
#include "screens/other_expenses_screen/services/expense_store.h"

namespace other_expenses {

namespace {

// Red marks deletion in both panels; the edit button is orange in the dialog and amber on the
// card.
const QColor kRed(0xF4, 0x43, 0x36);
const QColor kOrangeAccent(0xFF, 0xAB, 0x40);
const QColor kAmber(0xFF, 0xC1, 0x07);

// Made without a parent; the dialog or the card's layout takes the button in.
widgets::ActionButton* button(const QString& label, const QString& icon, const QColor& colour) {
    return new widgets::ActionButton({.icon = icon, .label = label, .backgroundColor = colour, .height = 36, .fontSize = 13});
}

QWidget* rowsOf(const model::Payment& entry) { return new widgets::LabelValueRows(ExpenseTools::infoRows(entry)); }

// Deletes by key once the question is answered; the entry stays listed when the removal fails.
void deleteExpense(const ExpenseSetup& setup, app::Page& page, const std::string& id, const QString& question,
                   std::function<void()> removed) {
    // The answer comes after this function may have returned, so the id is captured by value. The
    // shop data is captured by reference, which holds because it outlives the dialogs, and it is
    // bound directly so that the lambda doesn't depend on the caller's `setup`.
    widgets::confirmAction(page, question, QStringLiteral("OtherExpensesScreen - delete error"),
                           [&data = setup.data, id] { ExpenseStore(data).remove(id); },
                           std::move(removed));
}

// The editor opens on the entry as it is stored now.
void openEditor(const ExpenseSetup& setup, app::Page& page, const std::shared_ptr<const model::Payment>& entry) {
    // Capturing by reference is enough here, as the guard runs the lambda before it returns.
    app::guard(&page, QStringLiteral("ExpenseInfoPanel - edit error"), [&] {
        auto current = ExpenseStore(setup.data).entries().get(entry->paymentId.value_or(""));
        // An entry deleted since the panel was built ends in the guard, and no editor opens. The
        // editor repeats this check when saving, which covers the time it stands open.
        if (!current) throw std::runtime_error("the entry is no longer stored");
        (new AddExpensePanel(setup, page, std::move(current)))->open(&page);
    });
}

}  // namespace

// The buttons are made here so that the same two pointers can go to the base class as actions and
// into the members.
ExpenseInfoPanel::ExpenseInfoPanel(const ExpenseSetup& setup, app::Page& page,
                                   std::shared_ptr<const model::Payment> entry)
    : ExpenseInfoPanel(setup, page, std::move(entry), button(app::AppLocalizations::current().deleteItem(), QStringLiteral("delete"), kRed),
                       button(app::AppLocalizations::current().edit(), QStringLiteral("edit"), kOrangeAccent)) {}

// The entry must not be null, as its rows are built at once. The click handlers capture the shared
// pointer and so keep the record alive.
ExpenseInfoPanel::ExpenseInfoPanel(const ExpenseSetup& setup, app::Page& page,
                                   std::shared_ptr<const model::Payment> entry, QAbstractButton* remove,
                                   QAbstractButton* edit)
    : widgets::CustomDialog(
          {.title = app::AppLocalizations::current().expenseDetails(), .body = rowsOf(*entry), .actions = {remove, edit}}),
      delete_(remove),
      edit_(edit) {
    // The dialog can be gone by the time the question is answered. The callback then finds a null
    // pointer and skips the closing, while the deletion itself has been done.
    QPointer<ExpenseInfoPanel> self(this);
    QPointer<app::Page> onPage(&page);
    connect(remove, &QAbstractButton::clicked, this, [self, onPage, setup, entry] {
        if (!onPage) return;
        deleteExpense(setup, *onPage, entry->paymentId.value_or(""), app::AppLocalizations::current().deleteExpenseQuestion(),
                      [self] {
                          if (self) self->closeWith(QString());
                      });
    });
    connect(edit, &QAbstractButton::clicked, this, [onPage, setup, entry] {
        if (onPage) openEditor(setup, *onPage, entry);
    });
}

// The parameter is moved into `entry_` first, so everything after that must read the member:
// `entry` is empty in the body.
ExpenseInfoPanelDesktop::ExpenseInfoPanelDesktop(const ExpenseSetup& setup, app::Page& page,
                                                 std::shared_ptr<const model::Payment> entry,
                                                 std::function<void()> onClose, QWidget* parent)
    : QWidget(parent),
      entry_(std::move(entry)),
      delete_(button(app::AppLocalizations::current().deleteItem(), QStringLiteral("delete"), kRed)),
      edit_(button(app::AppLocalizations::current().edit(), QStringLiteral("edit"), kAmber)) {
    // The screen's holder is at most 500 wide with margins of 8 on both sides, which leaves the
    // card 484 there; this limit counts where it is placed elsewhere.
    setMaximumWidth(500);
    setFixedHeight(400);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(delete_);
    actions->addWidget(edit_);
    column->addLayout(actions);
    column->addWidget(rowsOf(*entry_));
    column->addStretch(1);

    QPointer<app::Page> onPage(&page);
    // Takes the id and `onClose` by value instead of using the card, which may be replaced while
    // the question is open. The callback can then still run after the removal.
    connect(delete_, &QAbstractButton::clicked, this, [onPage, setup, id = entry_->paymentId.value_or(""), onClose] {
        if (onPage) deleteExpense(setup, *onPage, id, app::AppLocalizations::current().deleteItemQuestion(), onClose);
    });
    connect(edit_, &QAbstractButton::clicked, this, [onPage, setup, entry = entry_] {
        if (onPage) openEditor(setup, *onPage, entry);
    });
}

void ExpenseInfoPanelDesktop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0, 30), 1));
    painter.setBrush(Qt::white);
    // A pen one pixel wide is drawn half to either side of its path. Moving the path in by half a
    // pixel puts the border on whole pixels and inside the widget: a width of 484 gives edges at
    // 0.5 and 483.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
}

}  // namespace other_expenses
