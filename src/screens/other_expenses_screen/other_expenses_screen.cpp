/*
 * Keeps a searchable copy of the stored entries and shows it as a filtered, sorted list with
 * details for the tapped entry. A change in the store leads to rebuild(), which reads the entries
 * again, refilters the rows and remakes the side panel; a change of search text or sort label runs
 * just refilter() over the copy. The selection lives in the frame's query as a payment id, not as
 * a row, so it still points at the same entry after the rows have moved. showPanel() looks that id
 * up in the store, and followWidth() adds or drops the panel as the window changes.
 */
#include "other_expenses_screen.h"

#include <QHBoxLayout>
#include <QListView>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/lists/list_stack.h"
#include "page_kit/lists/list_view.h"
#include "panels/add_expense_panel.h"
#include "panels/expense_info_panel.h"
#include "parts/expense_list_model.h"
#include "services/shop_data.h"
#include "screens/other_expenses_screen/services/expense_store.h"

namespace other_expenses {

namespace {

constexpr int kListSpace = 12;
constexpr int kListWidth = 600;

}  // namespace

// The order matters: the frame comes first because the stack goes into its column, and the details
// slot must exist before rebuild(), whose showPanel() uses it at once. The virtual call to
// rebuild() at the end reaches this class's own version, since the object is already of this type
// here.
OtherExpensesScreen::OtherExpensesScreen(const ExpenseSetup& setup, QWidget* parent)
    : app::Page(kOtherExpensesRoute.name(), parent), setup_(setup) {
    const auto& texts = app::AppLocalizations::current();
    frame_ = new lists::ListFrame(
        *this, {.title = texts.expensesTitle(),
                .search = lists::ListFrame::Search{.hint = texts.searchPlain(),
                                                   .sortLabel = ExpenseTools::kModifiedSort,
                                                   .sortValues = ExpenseTools::sortLabels(),
                                                   .sortLabels = app::sortLabelsTranslate(ExpenseTools::sortLabels())},
                .add = widgets::CustomFloatActionButton::Params{.label = texts.addPlain(),
                                                                .onPressed = [this] { openAdd(); }},
                .onQuery = [this] { refilter(); },
                .onLayout = [this] { followWidth(); }});

    auto* listPart = new QWidget;
    auto* row = new QHBoxLayout(listPart);
    row->setContentsMargins(0, kListSpace, 0, kListSpace);
    model_ = new ExpenseListModel(this);
    list_ = lists::makeListView(model_, new widgets::ListRowDelegate(widgets::ListRowDelegate::Look::card), {});
    // The tapped entry keeps the view's own mark.
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMaximumWidth(kListWidth);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { tapRow(index.row()); });
    auto* panelHolder = new QWidget(listPart);
    panelHolder->setMaximumWidth(kPanelWidth);
    auto* panelColumn = new QVBoxLayout(panelHolder);
    panelColumn->setContentsMargins(8, 0, 8, 0);
    // Equal stretch splits the row evenly until a part meets its maximum: ignoring the spacing,
    // 900 pixels give list and panel 450 each. With the holder hidden the list has the row to
    // itself, up to 600.
    row->addWidget(list_, 1);
    row->addWidget(panelHolder, 1, Qt::AlignTop);
    panelHolder->hide();
    details_.emplace(*this, lists::DetailsSlot::Place{.layout = panelColumn, .holder = panelHolder});

    stack_ = new lists::ListStack(listPart, {.message = texts.noExpenseFound(),
                                             .icon = widgets::materialIcon(QStringLiteral("receipt_long"),
                                                                           QColor(0, 0, 0, 97))});
    frame_->column()->addWidget(stack_, 1);

    watch(ExpenseStore(setup_.data).entries());
    rebuild();
}

OtherExpensesScreen::~OtherExpensesScreen() = default;

// The copy is replaced after the read and the folding have both succeeded, so a failure leaves the
// former entries in place and the two steps below work on those.
void OtherExpensesScreen::rebuild() {
    app::guard(this, QStringLiteral("OtherExpensesScreen - rebuild error"), [this] {
        entries_ = ExpenseTools::searchable(ExpenseStore(setup_.data).entries().values());
    });
    refilter();
    showPanel();
}

void OtherExpensesScreen::retranslate() {
    const auto& texts = app::AppLocalizations::current();
    frame_->appBar()->setTitle(texts.expensesTitle());
    // The parameters are read, changed and set back whole, so that those without a text, such as
    // the callbacks and the sort values, stay as they were.
    auto search = frame_->searchBar()->params();
    search.hint = texts.searchPlain();
    search.sortLabels = app::sortLabelsTranslate(ExpenseTools::sortLabels());
    frame_->searchBar()->setParams(std::move(search));
    auto add = frame_->addButton()->params();
    add.label = texts.addPlain();
    frame_->addButton()->setParams(std::move(add));
    frame_->placeAddButton();
    stack_->emptyHolder()->setMessage(texts.noExpenseFound());
    scheduleRebuild();  // the rows and the side panel are made again in the new language
}

// Works on the copy in memory and reads nothing from the store, so it is cheap enough for a change
// of the search text. An empty result switches the stack to its message.
void OtherExpensesScreen::refilter() {
    const lists::ListQuery& query = frame_->query();
    model_->setEntries(ExpenseTools::filterList(entries_, query.search(), query.sortLabel()));
    stack_->showRows(model_->rowCount() > 0);
}

bool OtherExpensesScreen::showsEmpty() const { return stack_->showsEmpty(); }

void OtherExpensesScreen::setSearch(const QString& text) { frame_->setSearch(text); }

void OtherExpensesScreen::setSortLabel(const QString& label) { frame_->setSortLabel(label); }

// Checks the row first, as it is public and entryAt() throws on a row out of range. The shared
// pointer keeps the entry alive for the dialog even if the model is refilled meanwhile. The entry
// is selected on a narrow window too, so that widening the window later brings up its side panel.
void OtherExpensesScreen::tapRow(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    const ExpensePtr entry = model_->entryAt(row);
    if (!details_->wide()) (new ExpenseInfoPanel(setup_, *this, entry))->open(this);
    frame_->query().select(entry->paymentId.value_or(""));
    showPanel();
}

// The side panel shows the selected entry as it is stored now; an entry
// gone meanwhile is no longer selected.
void OtherExpensesScreen::showPanel() {
    // Cleared before anything else, so that the early return below can't leave the card of a
    // former entry standing.
    details_->clear();
    lists::ListQuery& query = frame_->query();
    ExpensePtr stored;
    if (query.hasSelection()) {
        app::guard(this, QStringLiteral("OtherExpensesScreen - selection error"),
                   [&] { stored = ExpenseStore(setup_.data).entries().get(query.selected()); });
        // A failed read ends here as well: the pointer is still null, and the selection is dropped
        // just as for an entry that was removed.
        if (!stored) query.clearSelection();
    }
    if (!stored || !details_->wide()) return;
    details_->put(new ExpenseInfoPanelDesktop(setup_, *this, stored, [this] {
        frame_->query().clearSelection();
        showPanel();
    }));
}

// Makes a panel just when none is there, so resizing within the wide range doesn't build the card
// anew at every step.
void OtherExpensesScreen::followWidth() {
    if (!details_->wide()) details_->clear();
    else if (!sidePanel() && frame_->query().hasSelection()) showPanel();
}

// Nothing is handed back from the dialog: a new entry reaches the list through the store that the
// constructor watches.
void OtherExpensesScreen::openAdd() { (new AddExpensePanel(setup_, *this))->open(this); }

ExpenseInfoPanelDesktop* OtherExpensesScreen::sidePanel() const { return details_->panel<ExpenseInfoPanelDesktop>(); }

}  // namespace other_expenses
