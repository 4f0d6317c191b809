/*
 * Shows the stored customers as a searchable, sorted list and turns taps, long presses and button
 * presses into changes of one state object. An action changes state_ first and then calls
 * refreshList(), which derives the rows, the marks, the selection bar, the add button and the side
 * panel from prepared_ and state_. rebuild() reads the box again into both of them before it takes
 * the same path, and leaves the remaining sort orders to a worker. Deleting goes through
 * CustomerStore, while box_ is only read.
 */
#include "customer_list_screen.h"

#include <QHBoxLayout>
#include <QListView>
#include <QVBoxLayout>
#include <unordered_set>

#include "app/errors/error_handler.h"
#include "common/jobs/run_then_callback.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/role_check.h"
#include "app/l10n/labels.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"
#include "customer_pictures.h"
#include "customer_routes.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/lists/list_stack.h"
#include "page_kit/lists/list_view.h"
#include "panels/customer_info_panel.h"
#include "panels/customer_info_panel_desktop.h"
#include "parts/customer_list_model.h"
#include "parts/row_press_watcher.h"
#include "parts/selection_bar.h"
#include "screens/customer_screen/services/customer_store.h"

namespace customer {

namespace {

// An upper limit, not a fixed width: the list column may still shrink in a narrower window.
constexpr int kListWidth = 550;

}  // namespace

// A key makes the page a picker. box_ is made from the member setup_, not from the parameter,
// which has been moved from by then, so setup_ must stay declared before box_. build() has to come
// before rebuild(), because that ends in refreshList(), which uses the model, stack, bar and
// details slot without checking them.
CustomerListScreen::CustomerListScreen(std::optional<app::PageKey> key, CustomerSetup setup, QWidget* parent)
    : app::Page(kCustomerListRoute.name(), parent),
      setup_(std::move(setup)),
      box_(CustomerStore(setup_.data).customers()),
      state_(key.has_value()) {
    setObjectName(QStringLiteral("customerListScreen"));
    build();
    watch(box_);
    rebuild();
}

CustomerListScreen::~CustomerListScreen() = default;

// Makes the widgets once; retranslate() later changes their texts in place. The frame's callbacks
// look up selectionBar_ and details_ when they run, not when they are made, which lets the frame
// be created first.
void CustomerListScreen::build() {
    const auto& texts = app::AppLocalizations::current();
    frame_ = new lists::ListFrame(
        *this, {.title = texts.customersTitle(),
                .search = lists::ListFrame::Search{.hint = texts.searchCustomers(),
                                                   .sortLabel = sort_labels::kModifiedDate,
                                                   .sortValues = customerSortLabels(),
                                                   .sortLabels = app::sortLabelsTranslate(customerSortLabels())},
                .onBack = [this] { goBack(); },
                .add = widgets::CustomFloatActionButton::Params{.icon = QStringLiteral("person_add"),
                                                                .label = texts.addCustomer(),
                                                                .onPressed = [this] { openAddCustomer(); }},
                .addAbove = [this] { return selectionBar_->height(); },
                .onQuery = [this] { refreshList(); },
                .onLayout = [this] { refreshSidePanel(); }});

    model_ = new CustomerListModel(this);
    auto* delegate = new widgets::ListRowDelegate(widgets::ListRowDelegate::Look::card);
    delegate->setWave(QColor(0x53, 0x6D, 0xFE), 60);           // indigo
    delegate->setSelectedLook(QColor(0x1D, 0xE9, 0xB6), QColor(0x21, 0x96, 0xF3));  // teal in blue
    list_ = lists::makeListView(model_, delegate, {.name = QStringLiteral("customerList"), .hover = true});
    auto* presses = new RowPressWatcher(list_);
    connect(presses, &RowPressWatcher::tapped, this, [this](const QModelIndex& index) { tapRow(index.row()); });
    connect(presses, &RowPressWatcher::longPressed, this,
            [this](const QModelIndex& index) { longPressRow(index.row()); });
    connect(list_, &QListView::activated, this, [this](const QModelIndex& index) { tapRow(index.row()); });

    stack_ = new lists::ListStack(list_, {.message = texts.noCustomerFound(),
                                          .icon = widgets::materialIcon(QStringLiteral("person_search"), Qt::gray),
                                          .iconSize = 48,
                                          .textSize = 13});
    selectionBar_ = new SelectionBar([this] { clearSelection(); }, [this] { askBulkDelete(); });

    auto* listColumn = new QWidget;
    listColumn->setMaximumWidth(kListWidth);
    auto* column = new QVBoxLayout(listColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(stack_, 1);
    column->addWidget(selectionBar_);

    // The slot is an optional because its place is the layout that addBody() returns, and that
    // needs the finished frame and list column.
    details_.emplace(*this, lists::DetailsSlot::Place{.layout = frame_->addBody(listColumn), .at = 2});
}

// Takes the present params of the search bar and the add button, replaces only the texts and sets
// them back, so that icons, callbacks and sort values stay as they were.
void CustomerListScreen::retranslate() {
    const auto& texts = app::AppLocalizations::current();
    frame_->appBar()->setTitle(texts.customersTitle());
    auto search = frame_->searchBar()->params();
    search.hint = texts.searchCustomers();
    search.sortLabels = app::sortLabelsTranslate(customerSortLabels());
    frame_->searchBar()->setParams(std::move(search));
    auto add = frame_->addButton()->params();
    add.label = texts.addCustomer();
    frame_->addButton()->setParams(std::move(add));
    // The new label may need a different width, so the button is placed again.
    frame_->placeAddButton();
    stack_->emptyHolder()->setMessage(texts.noCustomerFound());
    selectionBar_->retranslate();
    details_->clear();  // made anew by the rebuild, in the new language
    scheduleRebuild();
}

Customers CustomerListScreen::shownCustomers() const { return model_->customers(); }

bool CustomerListScreen::showsEmptyHolder() const { return stack_->showsEmpty(); }

widgets::EmptyHolder* CustomerListScreen::emptyHolder() const { return stack_->emptyHolder(); }

// Reads the box anew and brings list and state up to date with it. The shown sort is worked out at
// once in refreshList(); the others follow from the worker.
void CustomerListScreen::rebuild() {
    // Visited in place: the box's own list of every value would cost as much again.
    Customers stored;
    stored.reserve(box_.length());
    box_.forEach([&](CustomerPtr customer) { stored.push_back(std::move(customer)); });
    prepared_ = PreparedCustomers(stored);
    // Must come before refreshList(): the marks, the selection count and the side panel are all
    // taken from the customers the state holds, which are looked up here by id among the stored
    // ones.
    state_.refresh([this](const std::string& id) { return box_.get(id); });
    refreshList();
    // The other sorts' orders on a worker while the list is shown: over
    // 100,000 customers they would double the wait for its first rows.
    jobs::runThenCallback(
        [customers = prepared_.customers(), now = prepared_.now()] {
            return std::make_shared<PreparedCustomers::Orders>(PreparedCustomers::ordersOf(*customers, now));
        },
        this,
        [this, customers = prepared_.customers()](const QFuture<std::shared_ptr<PreparedCustomers::Orders>>& done) {
            try {
                // The customers the orders were made from are handed over with them, so that
                // orders from an earlier rebuild can be told from those of the present list.
                prepared_.takeOrders(customers, std::move(*jobs::take(done)));
            } catch (...) {
                // A sort chosen later works out its own order; the failure is only recorded.
                app::ErrorHandler::errorManger(nullptr, std::current_exception(),
                                               {.title = QStringLiteral("CustomerListScreen - orders error")});
            }
        });
}

void CustomerListScreen::setSearch(const QString& text) { frame_->setSearch(text); }

void CustomerListScreen::setSortLabel(const QString& label) { frame_->setSortLabel(label); }

// Brings every visible part in line with prepared_ and state_. The add button and a selection
// exclude each other: with two customers selected the bar is given 2 and the button is hidden,
// with none it is given 0 and the button returns.
void CustomerListScreen::refreshList() {
    prepared_.sort(customerSortOf(sortLabel()));
    model_->setCustomers(prepared_.matching(frame_->query().search()));
    // Needs the new rows in place, because marks are set by row index.
    syncMarks();
    stack_->showRows(model_->rowCount() > 0);
    selectionBar_->setCount(int(state_.selection().size()));
    addButton()->setVisible(state_.selection().empty());
    frame_->refreshSearchBar();
    refreshSidePanel();
}

// Marks the rows of the selected customers and of the one shown, compared by id because a record
// read again may be another object. With A and B selected, C shown and the rows A, C, D, rows 0
// and 1 are marked; B is filtered out but stays in the state.
void CustomerListScreen::syncMarks() {
    std::unordered_set<std::string> marked;
    for (const auto& c : state_.selection()) marked.insert(c->userId.value_or(""));
    if (state_.shown()) marked.insert(state_.shown()->userId.value_or(""));
    QItemSelection selection;
    if (!marked.empty()) {
        for (int i = 0; i < model_->rowCount(); ++i)
            if (marked.count(model_->customerAt(i)->userId.value_or("")))
                selection.select(model_->index(i), model_->index(i));
    }
    // Replaces whatever the view had selected itself, so an empty selection simply clears the
    // marks.
    list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// Runs after each list refresh and on the frame's layout callback. With nobody shown or too little
// width the slot is emptied; an existing panel gets the customer in place; otherwise a panel is
// made. Narrowing leaves state_.shown() alone, so the panel can come back when the page is wide
// again.
void CustomerListScreen::refreshSidePanel() {
    if (!state_.shown() || !details_->wide()) return details_->clear();
    if (auto* panel = sidePanel()) return panel->setCustomer(state_.shown());
    details_->put(new CustomerInfoPanelDesktop(state_.shown(), *this, setup_.users, setup_.data, [this] {
        // Cleared first, because refreshList() comes back to refreshSidePanel() and removes the
        // panel only when nobody is shown.
        state_.clearShown();
        refreshList();
    }));
}

// The state decides what a tap means, and this carries out the outcome. A row without a customer
// is ignored.
void CustomerListScreen::tapRow(int row) {
    const CustomerPtr customer = model_->customerAt(row);
    if (!customer) return;
    switch (state_.tap(customer)) {
        case TapOutcome::picked:
            closePage(app::RouteResult(customer));
            return;
        case TapOutcome::shown:
            refreshList();
            // On a wide page refreshList() has already filled the side panel, so the dialog is for
            // narrow ones only.
            if (!details_->wide()) openDetailsDialog(customer);
            return;
        case TapOutcome::selectionChanged:
            refreshList();
            return;
    }
}

void CustomerListScreen::longPressRow(int row) {
    const CustomerPtr customer = model_->customerAt(row);
    if (!customer) return;
    state_.longPress(customer);
    refreshList();
}

// Lets the state use up the step first. If it had nothing to undo, the page closes, but only when
// it is on the navigator's stack; the result is false either way.
bool CustomerListScreen::goBack() {
    if (state_.back()) {
        refreshList();
        return true;
    }
    if (isOnNavigatorStack()) closePage();
    return false;
}

void CustomerListScreen::clearSelection() {
    state_.clearSelection();
    refreshList();
}

void CustomerListScreen::openDetailsDialog(const CustomerPtr& customer) {
    auto* dialog = new CustomerInfoPanel(customer, CustomerInfoPanel::Buttons::list, *this, setup_.users, &setup_.data);
    dialog->open(this);
}

// The null customer opens the editor as an empty form for adding. Without a navigator nothing
// happens.
void CustomerListScreen::openAddCustomer() {
    if (auto* nav = navigator()) app::goTo(*nav, setup_.users, kAddCustomerRoute, nullptr, true);
}

void CustomerListScreen::askBulkDelete() {
    if (state_.selection().empty() || !app::userPermission(this, setup_.users, QStringLiteral("deleteUser"))) return;
    const auto& texts = app::AppLocalizations::current();
    auto* alert = new widgets::CustomAlert({.question = texts.deleteQuestion(texts.selectedItems()),
                                            .onYes = [this](widgets::CustomAlert& alert) {
                                                // The question closes only after a successful
                                                // delete; after a failure it stays open and the
                                                // selection is kept, so "yes" can be pressed again.
                                                if (bulkDelete()) alert.closeWith(true);
                                            }});
    alert->open(this);
}

// Looks each selected customer up again by id and collects keys and picture paths before the
// delete, since the box can't supply the paths afterwards. The pictures are those of the stored
// records, not of the possibly older selected ones.
bool CustomerListScreen::bulkDelete() {
    const std::size_t count = state_.selection().size();
    std::vector<dorv::Key> keys;
    std::vector<std::optional<std::string>> pictures;
    bool shownGoes = false;
    for (const auto& selected : state_.selection()) {
        const std::string id = selected->userId.value_or("");
        const CustomerPtr stored = box_.get(id);
        if (!stored) continue;  // gone meanwhile: nothing to delete
        keys.emplace_back(id);
        pictures.push_back(stored->image);
        shownGoes = shownGoes || (state_.shown() && state_.shown()->userId == selected->userId);
    }
    const bool deleted = app::guard(this, app::AppLocalizations::current().customersNotDeleted(), [&] { CustomerStore(setup_.data).removeAll(keys); });
    // Leaves before any file is touched, so a customer whose delete failed keeps the picture.
    if (!deleted) return false;
    for (const auto& picture : pictures) CustomerPictures::deleteOwn(picture);
    const auto& texts = app::AppLocalizations::current();
    app::showSnackBar(*this, QString::number(count) + u' ' + texts.selectedItems() + u' ' + texts.deleted(),
                      app::SnackType::success);
    // A side panel over a deleted customer would show a record that is gone.
    if (shownGoes) state_.clearShown();
    state_.clearSelection();
    refreshList();
    return true;
}

// Null while the slot holds no such panel, which refreshSidePanel() takes as the sign to make one.
CustomerInfoPanelDesktop* CustomerListScreen::sidePanel() const { return details_->panel<CustomerInfoPanelDesktop>(); }

}  // namespace customer
