/*
 * Lists the book accounts of one type at a time, with search, sorting, a filter and an optional
 * details panel. A change in the ledger box leads to rebuild(), which makes rows_ from the stored
 * accounts. Changes of query, type, filter, selection or expansion go to refreshList(), which only
 * picks from rows_ and fills the model again. That in turn calls refreshSidePanel(), so list and
 * panel follow the same selection. Taps on the tile come back as ledger ids and are handled after
 * the event that caused them.
 */
#include "book_account_screen.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/provider/filter_provider.h"
#include "app/shell/role_check.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/material_icon.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/lists/list_stack.h"
#include "page_kit/lists/list_view.h"
#include "app/provider/user_provider.h"
#include "panels/filter_screen.h"
#include "panels/ledger_actions.h"
#include "panels/ledger_info_panel.h"
#include "parts/ledger_list_model.h"
#include "services/shop_data.h"
#include "widgets/ledger_tile.h"
#include "screens/ledger_screen/services/ledger_store.h"

namespace ledger {

namespace {

// The order matters: the toggle's labels are made from this list, and the index it reports is used
// to look up the type here.
const QStringList kTypes{kCustomerType, kSupplierType};
const QStringList kSortLabels{sort_labels::kModifiedDate, sort_labels::kAlphabet, sort_labels::kDueDate,
                              sort_labels::kLedgerDate};

const app::AppLocalizations& accountTexts() { return app::AppLocalizations::current(); }


QString titleOf(const QString& type) { return accountTexts().bookAccountsOf().arg(app::ledgerTypeTranslate(type)); }

}  // namespace

// The widgets must exist before rebuild(), which fills the model and shows or hides the list.
// rows_ is empty until then.
BookAccountScreen::BookAccountScreen(LedgerSetup setup, QWidget* parent)
    : app::Page(kBookAccountListRoute.name(), parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("bookAccountScreen"));
    build();
    watch(LedgerStore(setup_.data).ledgers());
    rebuild();
}

// A filter lasts only while the list is open.
BookAccountScreen::~BookAccountScreen() { setup_.filter.cleanFilterProvider(); }

void BookAccountScreen::build() {
    filterButton_ = new QToolButton;
    filterButton_->setObjectName(QStringLiteral("filter"));
    filterButton_->setAccessibleName(accountTexts().filter());
    filterButton_->setAutoRaise(true);
    filterButton_->setIconSize(QSize(24, 24));
    filterButton_->setIcon(widgets::materialIcon(QStringLiteral("filter_alt"), Qt::white));
    filterButton_->setCursor(Qt::PointingHandCursor);
    connect(filterButton_, &QToolButton::clicked, this, [this] { openFilter(); });
    // The frame reports a changed search or sort through onQuery and a changed layout through
    // onLayout. A layout change needs no new rows, only a fresh decision on whether the panel has
    // room.
    frame_ = new lists::ListFrame(
        *this, {.title = titleOf(type_),
                .actions = {filterButton_},
                .search = lists::ListFrame::Search{.hint = accountTexts().searchAccounts(),
                                                   .sortLabel = sort_labels::kModifiedDate,
                                                   .sortValues = kSortLabels,
                                                   .sortLabels = app::sortLabelsTranslate(kSortLabels)},
                .add = widgets::CustomFloatActionButton::Params{.icon = QStringLiteral("library_add"),
                                                                .label = accountTexts().addAccount(),
                                                                .onPressed = [this] { openAdd(); }},
                .onQuery = [this] { refreshList(); },
                .onLayout = [this] { refreshSidePanel(); }});

    toggle_ = new widgets::CustomToggleButton({.names = typeLabels(),
                                               .selected = app::ledgerTypeTranslate(type_),
                                               .onChanged =
                                                   [this](std::optional<int> index) {
                                                       // The toggle may report no selection, which leaves
                                                       // the type as it is. Otherwise index 0 is the
                                                       // customer type and 1 the supplier type.
                                                       if (index) setType(kTypes[*index]);
                                                   },
                                               .labelForm = accountTexts().accountsOfType()});
    auto* toggleBar = new QHBoxLayout;
    toggleBar->setContentsMargins(12, 8, 12, 4);
    toggleBar->addWidget(toggle_, 0, Qt::AlignHCenter);

    model_ = new LedgerListModel(this);
    tile_ = new LedgerTile;
    list_ = lists::makeListView(model_, tile_, {.name = QStringLiteral("ledgerList"), .uniformRows = false, .hover = true});
    // Queued: a tap or button may reset the rows, and with them the button pressed.
    connect(tile_, &LedgerTile::tapped, this, [this](const QString& id) { tapLedger(id.toStdString()); },
            Qt::QueuedConnection);
    connect(tile_, &LedgerTile::arrowTapped, this, [this](const QString& id) { toggleExpanded(id.toStdString()); },
            Qt::QueuedConnection);
    connect(tile_, &LedgerTile::viewRequested, this,
            [this](const QString& id) { openLedgerEditor(setup_.access(), *this, id.toStdString()); }, Qt::QueuedConnection);
    connect(tile_, &LedgerTile::deleteRequested, this, [this](const QString& id) { askDelete(id.toStdString()); },
            Qt::QueuedConnection);

    stack_ = new lists::ListStack(list_, {.message = app::AppLocalizations::current().noAccountFound(),
                                          .icon = widgets::materialIcon(QStringLiteral("menu_book"), Qt::gray),
                                          .iconSize = 48,
                                          .textSize = 13});
    stack_->setMaximumWidth(kListWidth);

    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(8, 4, 8, 8);
    row->setSpacing(8);
    row->addWidget(stack_, 1);
    // The details slot gets the same row as the list, so a panel stands beside it. It is filled
    // and emptied by refreshSidePanel() alone, apart from the clearing on a language change.
    details_.emplace(*this, lists::DetailsSlot::Place{.layout = row});

    frame_->column()->addLayout(toggleBar);
    frame_->column()->addWidget(body, 1);
}

QStringList BookAccountScreen::typeLabels() const {
    QStringList labels;
    for (const QString& type : kTypes) labels << app::ledgerTypeTranslate(type);
    return labels;
}

// Changes the texts in place instead of building the page again. Each control's parameters are
// read, given new texts and set back, which keeps its other settings and callbacks.
void BookAccountScreen::retranslate() {
    appBar()->setTitle(titleOf(type_));
    filterButton_->setAccessibleName(accountTexts().filter());
    auto search = frame_->searchBar()->params();
    search.hint = accountTexts().searchAccounts();
    search.sortLabels = app::sortLabelsTranslate(kSortLabels);
    frame_->searchBar()->setParams(std::move(search));
    auto add = frame_->addButton()->params();
    add.label = accountTexts().addAccount();
    frame_->addButton()->setParams(std::move(add));
    // The button is placed again because its new label may have another width.
    frame_->placeAddButton();
    auto toggle = toggle_->params();
    toggle.names = typeLabels();
    toggle.labelForm = accountTexts().accountsOfType();
    toggle_->setParams(std::move(toggle));
    // The toggle is selected by label, not by index, so the old selection has to be named again in
    // the new language.
    toggle_->setSelected(app::ledgerTypeTranslate(type_));
    stack_->emptyHolder()->setMessage(app::AppLocalizations::current().noAccountFound());
    details_->clear();  // made anew by the rebuild, in the new language
    scheduleRebuild();
}

bool BookAccountScreen::showsEmptyHolder() const { return stack_->showsEmpty(); }

// The accounts are searched and sorted from what is made here, once per
// change of the box; payables are summed as rows are painted or filtered.
void BookAccountScreen::rebuild() {
    // The new rows are complete before rows_ is touched. If reading the accounts throws, the rows
    // made last time stay.
    app::guard(this, QStringLiteral("BookAccountScreen - rebuild error"),
               [this] {
                   // Made before the old list goes, so it can take over the old payables.
                   LedgerRows next(LedgerStore(setup_.data).ledgers().values(), rows_ ? &*rows_ : nullptr);
                   rows_.emplace(std::move(next));
               });
    refreshList();
}

// Every refill passes the selected id and the expanded ids along, so both survive a new search,
// order or type.
void BookAccountScreen::refreshList() {
    std::vector<LedgerRow> rows;
    if (rows_) rows = rows_->rows(frame_->query().searchText(), sortLabel(), type_, setup_.filter);
    // The flags are copied out first, because the rows are moved into the model and can't be read
    // here afterwards.
    std::vector<bool> hidden;
    hidden.reserve(rows.size());
    for (const LedgerRow& row : rows) hidden.push_back(!row.shown);
    model_->setRows(std::move(rows), rows_ ? &*rows_ : nullptr, selectedId(), expanded_);
    for (int i = 0; i < int(hidden.size()); ++i) {
        // Rows not marked as shown stay in the model and are hidden in the view, so row numbers
        // match in both. With three rows and the second one not shown, the model still has three
        // and row 1 is hidden.
        list_->setRowHidden(i, hidden[std::size_t(i)]);
        // An expanded row needs a live editor widget, not just a painted tile, and gets it again
        // at each refresh. Hidden rows are left without one.
        if (!hidden[std::size_t(i)] && model_->index(i).data(ExpandedRole).toBool())
            list_->openPersistentEditor(model_->index(i));
    }
    stack_->showRows(model_->rowCount() > 0);
    refreshSidePanel();
}

// The panel shows the selected account as stored now; one gone meanwhile
// is no longer selected and its panel closes.
void BookAccountScreen::refreshSidePanel() {
    std::shared_ptr<const model::Ledger> stored;
    if (frame_->query().hasSelection()) {
        app::guard(this, QStringLiteral("BookAccountScreen - selection error"),
                   [&] { stored = LedgerStore(setup_.data).byId(selectedId()); });
        // No account found under the selected id ends the selection, so the next refresh doesn't
        // look for it again.
        if (!stored) frame_->query().clearSelection();
    }
    const bool wanted = stored && details_->wide();
    // The panel's account is compared by address, not by id. A panel that shows another object,
    // even one with the same id, is cleared and made anew below. One that already shows this very
    // object is left alone.
    if (sidePanel() && (!wanted || &sidePanel()->ledger() != stored.get())) details_->clear();
    if (!wanted || sidePanel()) return;
    // Closing the panel only drops the selection; the refresh then finds nothing selected and
    // clears the panel.
    details_->put(new LedgerInfoPanelDesktop(setup_.access(), *this, stored, [this] {
        frame_->query().clearSelection();
        refreshList();
    }));
}

// rows_ holds the accounts of both types, so a switch needs no new reading from the store.
void BookAccountScreen::setType(const QString& type) {
    type_ = type;
    appBar()->setTitle(titleOf(type_));
    toggle_->setSelected(app::ledgerTypeTranslate(type_));
    refreshList();
}

void BookAccountScreen::setSearch(const QString& text) { frame_->setSearch(text); }

void BookAccountScreen::setSortLabel(const QString& label) { frame_->setSortLabel(label); }

// A tap selects in any layout. Where there is room for the panel it shows the account there;
// otherwise the row itself opens or closes. toggleExpanded() refreshes the list, hence the early
// return.
void BookAccountScreen::tapLedger(const std::string& ledgerId) {
    frame_->query().select(ledgerId);
    if (!details_->wide()) {
        toggleExpanded(ledgerId);
        return;
    }
    refreshList();
}

void BookAccountScreen::toggleExpanded(const std::string& ledgerId) {
    // erase() returns how many ids it removed: 1 means the row was open and is now closed, 0 means
    // it was closed and its id is added.
    if (!expanded_.erase(ledgerId)) expanded_.insert(ledgerId);
    refreshList();
}

void BookAccountScreen::askDelete(const std::string& ledgerId) {
    // The row may be gone by the time the queued request arrives. The question then has an empty
    // name, but the id is still passed on.
    const int row = model_->rowOf(ledgerId);
    const QString name = row < 0 ? QString() : model_->index(row).data(FullNameRole).toString();
    confirmLedgerDelete(setup_.access(), *this, ledgerId,
                        accountTexts().deleteAccountQuestion().arg(name));
}

// The search is emptied first, so the filter is not combined with an old search text. The list is
// redrawn once the dialog is closed, if the page still exists.
void BookAccountScreen::openFilter() {
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    setSearch(QString());
    QPointer<BookAccountScreen> self(this);
    const auto closed = [self] {
        if (self) self->refreshList();
    };
    // An opener given in the setup takes the place of the built-in dialog and must call closed
    // itself when it is done.
    if (setup_.openFilter) {
        setup_.openFilter(*this, closed);
        return;
    }
    app::guard(this, QStringLiteral("BookAccountScreen - filter error"), [&] {
        auto* dialog = new FilterScreen({.ledgers = LedgerStore(setup_.data).ledgers().values(),
                                         .filter = &setup_.filter,
                                         .currency = setup_.users.currency()});
        // The dialog's result is ignored: it works on the shared filter through the pointer, and
        // the list reads that filter again however the dialog was closed.
        dialog->open(this, [closed](const widgets::DialogResult&) { closed(); });
    });
}

// The filter is cleared even if there is no navigator to open the editor with. The new account
// starts with the type that is listed now.
void BookAccountScreen::openAdd() {
    setup_.filter.cleanFilterProvider();
    refreshList();
    if (auto* navigator = this->navigator())
        app::goTo(*navigator, setup_.users, kAddBookAccountRoute, LedgerEditorArgs(nullptr, type_),
                  true);
}

LedgerInfoPanelDesktop* BookAccountScreen::sidePanel() const { return details_->panel<LedgerInfoPanelDesktop>(); }

}  // namespace ledger
