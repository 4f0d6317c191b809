/*
 * Shows a searchable, sortable list of cheques and opens a details panel for a tapped row. Work is
 * split by cost: rebuild has the index gather the cheques from the boxes into a new search, while
 * refreshList only filters that search by the frame's text and sort label. The model holds
 * pointers to cheques kept by the search, so each new search must be followed by refreshList
 * before the rows are read again.
 */
#include "cheque_list_screen.h"

#include <QListView>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"
#include "page_kit/lists/list_frame.h"
#include "page_kit/lists/list_stack.h"
#include "page_kit/lists/list_view.h"
#include "panels/cheque_info_panel.h"
#include "parts/cheque_list_model.h"
#include "services/shop_data.h"
#include "screens/cheque_screen/services/cheque_store.h"

namespace cheque {

namespace {

// The untranslated labels are the sort values; the translated ones shown to the user are made from
// this same list, so both keep one order.
const QStringList kSortLabels{sort_labels::kDeliveryDate, sort_labels::kChequeDate, sort_labels::kAlphabet};
const QColor kPink(0xF4, 0x8F, 0xB1);

}  // namespace

ChequeListScreen::ChequeListScreen(ChequeSetup setup, QWidget* parent)
    : app::Page(kChequeListRoute.name(), parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("chequeListScreen"));
    const auto& texts = app::AppLocalizations::current();
    frame_ = new lists::ListFrame(*this, {.title = texts.chequeListTitle(),
                                          .search = lists::ListFrame::Search{.hint = texts.searchCheques(),
                                                                             .sortLabel = sort_labels::kDeliveryDate,
                                                                             .sortValues = kSortLabels,
                                                                             .sortLabels = app::sortLabelsTranslate(kSortLabels)},
                                          .onQuery = [this] { refreshList(); }});

    model_ = new ChequeListModel(this);
    auto* delegate = new widgets::ListRowDelegate(widgets::ListRowDelegate::Look::card);
    delegate->setWave(kPink, 50);
    list_ = lists::makeListView(model_, delegate, {.name = QStringLiteral("chequeList")});
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { tapRow(index.row()); });
    connect(list_, &QListView::activated, this, [this](const QModelIndex& index) { tapRow(index.row()); });

    stack_ = new lists::ListStack(list_, {.message = texts.noChequeFound(),
                                          .icon = widgets::materialIcon(QStringLiteral("payments"), Qt::gray),
                                          .iconSize = 48,
                                          .textSize = 13});
    stack_->setMaximumWidth(kListWidth);

    frame_->addBody(stack_);

    const ChequeStore store(setup_.data);
    watch(store.bills());
    watch(store.ledgers());
    // Comes last because it fills the model and switches the stack, which must both exist by then.
    rebuild();
}

ChequeListScreen::~ChequeListScreen() = default;

// The cheques are gathered once per change of the boxes, each with its
// holder, so neither a row nor a keystroke looks a holder up again; the
// index prepares again only the records that changed.
void ChequeListScreen::rebuild() {
    app::guard(this, QStringLiteral("ChequeListScreen - rebuild error"), [this] {
        // The index finishes the new search before emplace destroys the old one, so if the index
        // throws, the old search stays and refreshList below shows its cheques again.
        search_.emplace(index_.rebuild(setup_.data.boxes()));
    });
    refreshList();
}

void ChequeListScreen::retranslate() {
    const auto& texts = app::AppLocalizations::current();
    frame_->setTexts({.title = texts.chequeListTitle(),
                      .hint = texts.searchCheques(),
                      .sortLabels = app::sortLabelsTranslate(kSortLabels)});
    stack_->emptyHolder()->setMessage(texts.noChequeFound());
    // The rebuild ends in a reset of the model, which makes the view ask for the row texts again
    // in the new language.
    scheduleRebuild();
}

// Runs on every change of the query as well as after a rebuild. Until a first search exists the
// model gets no rows, and the stack shows its empty message.
void ChequeListScreen::refreshList() {
    model_->setCheques(search_ ? search_->filter(frame_->query().searchText(), sortLabel())
                               : std::vector<const HeldCheque*>{});
    stack_->showRows(model_->rowCount() > 0);
}

bool ChequeListScreen::showsEmptyHolder() const { return stack_->showsEmpty(); }

const QString& ChequeListScreen::sortLabel() const { return frame_->query().sortLabel(); }

widgets::CustomSearchBar* ChequeListScreen::searchBar() const { return frame_->searchBar(); }

void ChequeListScreen::setSearch(const QString& text) { frame_->setSearch(text); }

void ChequeListScreen::setSortLabel(const QString& label) { frame_->setSortLabel(label); }

// Returns null for a row outside the list. The panel takes its own copy of the cheque, because a
// rebuild while it is open may replace the search that the model's pointer leads into.
ChequeInfoPanel* ChequeListScreen::tapRow(int row) {
    const HeldCheque* cheque = model_->chequeAt(row);
    if (!cheque) return nullptr;
    auto* panel = new ChequeInfoPanel(setup_, *this, *cheque);
    panel->open(this);
    return panel;
}

}  // namespace cheque
