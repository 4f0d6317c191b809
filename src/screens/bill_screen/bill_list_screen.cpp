/*
 * Shows the stored bills of one type as a searched and sorted list, with a side panel where there
 * is room. state_ holds what is selected and expanded, bills_ the prepared bills, and the frame
 * the search and sort. A tap, a new query, a type change or a stored change leads to
 * refreshList(), which fills the model from these and then redoes the highlight, the row buttons
 * and the side panel. In a picker a tap closes the page with the bill instead.
 */
#include "bill_list_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/constants/enums.h"
#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/shell/navigator.h"
#include "app/shell/role_check.h"
#include "bill_routes.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/material_icon.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/lists/list_stack.h"
#include "page_kit/lists/list_view.h"
#include "panels/bill_info_panel.h"
#include "parts/bill_list_model.h"
#include "parts/bill_row_actions.h"
#include "parts/bill_row_delegate.h"
#include "parts/shared_bills.h"
#include "screens/bill_screen/shared/services/bill_boxes.h"
#include "screens/bill_screen/services/bill_store.h"
#include "services/shop_data.h"
#include "common/widgets/plain_label.h"

namespace bill {

// setup_ is declared, and so initialised, before the members that read it. setup.bills must not be
// null here, as bills_ is bound to what it points to; registerBillRoutes() sees to that, and the
// copy in setup_ keeps the shared bills alive.
BillListScreen::BillListScreen(std::optional<app::PageKey> key, BillSetup setup, QWidget* parent)
    : app::Page(kBillListRoute.name(), parent),
      setup_(setup),
      box_(bill::BillStore(setup_.data).bills()),
      bills_(*setup_.bills),
      actions_(*this, setup_),
      state_(key.has_value()),
      type_(bill::kSaleType) {
    setObjectName(QStringLiteral("billListScreen"));
    build();
    watch(box_);
    connect(&bills_, &SharedBills::prepared, this, [this] { refreshList(); });
    // The list is refreshed first, then the stored exception is thrown again inside guard(), which
    // so meets it like an error raised on this page.
    connect(&bills_, &SharedBills::failed, this, [this](const std::exception_ptr& failure) {
        refreshList();
        app::guard(this, app::AppLocalizations::current().billsNotRead(), [&] { std::rethrow_exception(failure); });
    });
    rebuild();
}

BillListScreen::~BillListScreen() = default;

QStringList BillListScreen::sortLabels() {
    namespace labels = bill::sort_labels;
    return {labels::kModifiedDate, labels::kAlphabet, labels::kDueDate, labels::kBillDate};
}

namespace {

// A Persian text reads right to left in a window of either direction.
QString rightToLeft(const QString& text) {
    if (app::AppLocalizations::current().language() != QLocale::Persian) return text;
    // U+202B opens a right-to-left embedding and U+202C closes it, so text put after the result is
    // not affected. The result is two characters longer than the text.
    return QChar(0x202B) + text + QChar(0x202C);
}

}  // namespace

QString BillListScreen::title() const {
    return rightToLeft(app::AppLocalizations::current().billsOf(app::billTypeTranslate(type_)));
}

QString BillListScreen::typeLabel(const QString& type) {
    return rightToLeft(app::AppLocalizations::current().billOf(app::billTypeTranslate(type)));
}

void BillListScreen::build() {
    const auto back = [this] {
        if (isOnNavigatorStack()) closePage();
    };
    const auto& texts = app::AppLocalizations::current();
    frame_ = new lists::ListFrame(
        *this, {.title = title(),
                .search = lists::ListFrame::Search{.hint = texts.searchBills(),
                                                   .sortLabel = sortLabels().front(),
                                                   .sortValues = sortLabels(),
                                                   .sortLabels = app::sortLabelsTranslate(sortLabels())},
                .onBack = back,
                .add = widgets::CustomFloatActionButton::Params{.icon = QStringLiteral("note_add"),
                                                                .label = texts.addBill(),
                                                                .onPressed = [this] { openAddBill(); }},
                .onQuery = [this] { refreshList(); },
                .onLayout = [this] { refreshSidePanel(); }});

    model_ = new bill::BillListModel(this);
    list_ = lists::makeListView(model_, new bill::BillRowDelegate, {.name = QStringLiteral("billList")});
    // Qt sends a list view's mouse events to its viewport and its key events to the view itself,
    // so the filter sits on both.
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);
    stack_ = new lists::ListStack(list_, {.message = texts.noBillFound(),
                                          .icon = widgets::materialIcon(QStringLiteral("receipt_long"), Qt::gray),
                                          .iconSize = 48,
                                          .textSize = 13});
    stack_->setMaximumWidth(kListWidth);
    stack_->setMinimumWidth(kListMinimumWidth);

    frame_->column()->addWidget(buildTypeBar());
    // The slot needs the layout that addBody() returns, so it can only be made here, which an
    // optional member allows. Its room is worked out from the least widths of the list and the
    // panel.
    details_.emplace(*this, lists::DetailsSlot::Place{
                                .layout = frame_->addBody(stack_),
                                .at = 2,
                                .room = lists::ListFrame::sideBySide(kListMinimumWidth, BillInfoPanelDesktop::kMinimumWidth)});
}

QWidget* BillListScreen::buildTypeBar() {
    const QStringList names = app::namesList<app::BillType>();
    std::vector<QWidget*> views;
    for (const QString& name : names) {
        auto* label = new widgets::PlainLabel(typeLabel(name));
        label->setAlignment(Qt::AlignCenter);
        views.push_back(label);
        typeLabels_.push_back(label);
    }
    // The labels stand in the order of names, and retranslate() counts on that. names is captured
    // by value because the local list is gone when a button is pressed; an empty press leaves the
    // type as it is.
    typeToggle_ = new widgets::CustomToggleButton({.names = names,
                                                   .views = views,
                                                   .selected = type_,
                                                   .onChanged = [this, names](std::optional<int> pressed) {
                                                       if (pressed) setType(names[*pressed]);
                                                   }});
    typeToggle_->setObjectName(QStringLiteral("billTypeToggle"));
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 8, 8, 0);
    row->addWidget(typeToggle_, 0, Qt::AlignHCenter);
    return bar;
}

void BillListScreen::retranslate() {
    const auto& texts = app::AppLocalizations::current();
    frame_->appBar()->setTitle(title());
    auto search = frame_->searchBar()->params();
    search.hint = texts.searchBills();
    search.sortLabels = app::sortLabelsTranslate(sortLabels());
    frame_->searchBar()->setParams(std::move(search));
    auto add = frame_->addButton()->params();
    add.label = texts.addBill();
    frame_->addButton()->setParams(std::move(add));
    frame_->placeAddButton();
    stack_->emptyHolder()->setMessage(texts.noBillFound());
    const QStringList names = app::namesList<app::BillType>();
    for (std::size_t i = 0; i < typeLabels_.size(); ++i) typeLabels_[i]->setText(typeLabel(names.at(qsizetype(i))));
    details_->clear();  // made anew by the rebuild, in the new language
    scheduleRebuild();
}

bool BillListScreen::showsEmptyHolder() const { return stack_->showsEmpty(); }

void BillListScreen::rebuild() {
    // state_ is refreshed from the box first, because refreshList() reads the selected bill from
    // it.
    state_.refresh([this](const std::string& id) { return box_.get(id); });
    refreshList();
}

void BillListScreen::setSearch(const QString& text) { frame_->setSearch(text); }

void BillListScreen::setSortLabel(const QString& label) { frame_->setSortLabel(label); }

void BillListScreen::setType(const QString& type) {
    // title() reads type_, so type_ is set first. state_ is left alone: a bill selected under the
    // other type stays selected and can stay in the side panel.
    type_ = type;
    typeToggle_->setSelected(type_);
    frame_->appBar()->setTitle(title());
    refreshList();
}

void BillListScreen::refreshList() {
    bill::BillListModel::IsOpened isOpened;
    if (state_.anyExpanded()) isOpened = [this](const std::string& id) { return state_.isExpanded(id); };
    // A change heard before its rebuild came shows already.
    const bill::PreparedBills* prepared = bills_.bills();
    model_->setBills(prepared ? prepared->matching(frame_->query().searchText(), sortLabel(), type_)
                              : BillSearch::Bills(),
                     isOpened);
    // While the bills are being prepared the list shows even with 0 rows, so the empty message
    // waits until the preparing is over. The highlight and the row buttons belong to model rows,
    // so they follow setBills().
    stack_->showRows(bills_.isPreparing() || model_->rowCount() > 0);
    markSelected();
    placeRowActions();
    refreshSidePanel();
}

void BillListScreen::markSelected() {
    QItemSelection selection;
    if (state_.selected()) {
        // The row is found by id because sorting and searching move it. A bill that is filtered
        // out has no row; the empty selection then clears the highlight while state_ keeps the
        // bill.
        const int row = model_->rowOf(bill::idOf(*state_.selected()));
        if (row >= 0) selection.select(model_->index(row), model_->index(row));
    }
    list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void BillListScreen::placeRowActions() {
    for (const int row : model_->actionRows()) {
        // The id is captured by value, since the row may hold another bill by the time a button is
        // pressed.
        const std::string id = bill::idOf(*model_->billAt(row));
        auto* actions = new bill::BillRowActions([this, id] { actions_.edit(id); }, [this, id] { actions_.print(id); },
                                                  [this, id] { deleteBill(id); });
        list_->setIndexWidget(model_->index(row), actions);
    }
}

void BillListScreen::refreshSidePanel() {
    if (!state_.selected() || !details_->wide()) return details_->clear();
    // A panel already in place gets the new bill; one is made only when the slot has none. Its
    // callback therefore asks for the selected bill when it runs, as setBill() may have changed it
    // since.
    if (auto* panel = sidePanel()) return panel->setBill(state_.selected());
    details_->put(new BillInfoPanelDesktop(state_.selected(), actions_, [this] {
        if (state_.selected()) state_.forget(bill::idOf(*state_.selected()));
        refreshList();
    }));
}

void BillListScreen::tapRow(int row) {
    const auto bill = model_->billAt(row);
    // billAt() gives a bill for an actions row too, as placeRowActions() relies on, so those rows
    // need a test of their own.
    if (!bill || model_->isActionsRow(row)) return;
    if (state_.tap(bill, !details_->wide()) == bill::BillTap::picked) {
        closePage(app::RouteResult(bill));
        return;
    }
    refreshList();
}

void BillListScreen::toggleRow(int row) {
    const auto bill = model_->billAt(row);
    if (!bill || model_->isActionsRow(row)) return;
    // The arrow goes past state_.tap(), so in a picker it toggles the row without closing the
    // page.
    state_.toggleExpanded(bill::idOf(*bill));
    refreshList();
}

void BillListScreen::deleteRow(int row) {
    if (const auto bill = model_->billAt(row)) deleteBill(bill::idOf(*bill));
}

void BillListScreen::deleteBill(const std::string& id) {
    // state_ forgets the bill only in the callback, not when the question is asked. id is copied
    // because the callback may run after the caller's string is gone.
    actions_.confirmDelete(id, [this, id] {
        state_.forget(id);
        refreshList();
    });
}

void BillListScreen::openAddBill() {
    if (auto* navigator = this->navigator())
        app::goTo(*navigator, setup_.users, kAddBillRoute, BillEditorArgs{.type = type_}, true);
}

bool BillListScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint point = mouse->position().toPoint();
        const QModelIndex index = list_->indexAt(point);
        if (mouse->button() == Qt::LeftButton && index.isValid()) {
            // The arrow's place depends on the layout direction. The click is not consumed here
            // and goes on to the base filter below.
            const QRect arrow = bill::BillRowDelegate::arrowRect(list_->visualRect(index), list_->layoutDirection());
            if (arrow.contains(point))
                toggleRow(index.row());
            else
                tapRow(index.row());
        }
    } else if (watched == list_ && event->type() == QEvent::KeyPress) {
        // The keyboard's tap; the view's own activation would come on a
        // double click as a third tap.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && list_->currentIndex().isValid()) {
            tapRow(list_->currentIndex().row());
            // The key is consumed, so the view does not act on it a second time.
            return true;
        }
    }
    return app::Page::eventFilter(watched, event);
}

BillInfoPanelDesktop* BillListScreen::sidePanel() const { return details_->panel<BillInfoPanelDesktop>(); }

}  // namespace bill
