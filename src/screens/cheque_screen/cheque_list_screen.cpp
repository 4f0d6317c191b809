#include "cheque_list_screen.h"

#include <QHBoxLayout>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "panels/cheque_info_panel.h"
#include "parts/cheque_list_model.h"
#include "services/shop_data.h"

namespace cheque {

namespace {

const QStringList kSortLabels{sort_labels::kDeliveryDate, sort_labels::kChequeDate, sort_labels::kAlphabet};
const QColor kPink(0xF4, 0x8F, 0xB1);

}  // namespace

ChequeListScreen::ChequeListScreen(ChequeSetup setup, QWidget* parent)
    : app::Page(kChequeListRoute.name(), parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("chequeListScreen"));
    searchBar_ = new widgets::CustomSearchBar({.hint = QStringLiteral("جست و جو چک"),
                                               .onChanged = [this](const QString& text) { setSearch(text); },
                                               .sortValue = sortLabel_,
                                               .onSort = [this](const QString& label) { setSortLabel(label); },
                                               .sortValues = kSortLabels,
                                               .sortLabels = kSortLabels});
    auto* appBar = new widgets::CustomAppBar(kTitle, {searchBar_});

    model_ = new ChequeListModel(this);
    list_ = new QListView;
    list_->setObjectName(QStringLiteral("chequeList"));
    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->viewport()->setAutoFillBackground(false);
    auto* delegate = new widgets::ListRowDelegate(widgets::ListRowDelegate::Look::card, list_);
    delegate->setWave(kPink, 50);
    list_->setItemDelegate(delegate);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { tapRow(index.row()); });
    connect(list_, &QListView::activated, this, [this](const QModelIndex& index) { tapRow(index.row()); });

    auto* empty = new widgets::EmptyHolder(
        {.message = kEmptyText, .icon = widgets::materialIcon(QStringLiteral("payments"), Qt::gray), .iconSize = 48,
         .textSize = 13});
    stack_ = new QStackedWidget;
    stack_->setMaximumWidth(kListWidth);
    stack_->addWidget(list_);
    stack_->addWidget(empty);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->addStretch(0);
    body->addWidget(stack_, 1);
    body->addStretch(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);
    layout->addLayout(body, 1);

    watch(setup_.data.boxes().box(services::kBillBox));
    watch(setup_.data.boxes().box(services::kLedgerBox));
    rebuild();
}

ChequeListScreen::~ChequeListScreen() = default;

// The cheques are gathered once per change of the boxes, each with its
// holder, so neither a row nor a keystroke looks a holder up again; the
// index prepares again only the records that changed.
void ChequeListScreen::rebuild() {
    app::guard(this, QStringLiteral("ChequeListScreen - rebuild error"), [this] {
        search_.emplace(index_.rebuild(setup_.data.boxes()));
    });
    refreshList();
}

void ChequeListScreen::refreshList() {
    model_->setCheques(search_ ? search_->filter(searchText_.value_or(QString()), sortLabel_)
                               : std::vector<const HeldCheque*>{});
    stack_->setCurrentIndex(model_->rowCount() == 0 ? 1 : 0);
}

bool ChequeListScreen::showsEmptyHolder() const { return stack_->currentIndex() == 1; }

void ChequeListScreen::setSearch(const QString& text) {
    searchText_ = text;
    refreshList();
}

void ChequeListScreen::setSortLabel(const QString& label) {
    sortLabel_ = label;
    auto params = searchBar_->params();
    params.sortValue = label;
    searchBar_->setParams(std::move(params));
    refreshList();
}

ChequeInfoPanel* ChequeListScreen::tapRow(int row) {
    const HeldCheque* cheque = model_->chequeAt(row);
    if (!cheque) return nullptr;
    auto* panel = new ChequeInfoPanel(setup_, *this, *cheque);
    panel->open(this);
    return panel;
}

}  // namespace cheque
