#include "other_expenses_screen.h"

#include <QHBoxLayout>
#include <QListView>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "common/widgets/floating_place.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "panels/add_expense_panel.h"
#include "panels/expense_info_panel.h"
#include "parts/expense_list_model.h"
#include "services/shop_data.h"

namespace other_expenses {

namespace {

constexpr int kListSpace = 12;
constexpr int kListWidth = 600;

}  // namespace

OtherExpensesScreen::OtherExpensesScreen(const ExpenseSetup& setup, QWidget* parent)
    : app::Page(kOtherExpensesRoute.name(), parent), setup_(setup) {
    search_ = new widgets::CustomSearchBar({.hint = QStringLiteral("جست و جو"),
                                            .onChanged = [this](const QString& text) { setSearch(text); },
                                            .sortValue = sortLabel_,
                                            .onSort = [this](const QString& label) { setSortLabel(label); },
                                            .sortValues = ExpenseTools::sortLabels(),
                                            .sortLabels = ExpenseTools::sortLabels()});
    auto* appBar = new widgets::CustomAppBar(QStringLiteral("هزینه و درآمد‌های متفرقه"), {search_},
                                             widgets::CustomAppBar::Corners::square, 60, this);

    body_ = new QStackedWidget(this);
    body_->addWidget(new widgets::EmptyHolder({.message = QStringLiteral("هزینه یا درآمدی یافت نشد!"),
                                               .icon = widgets::materialIcon(QStringLiteral("receipt_long"),
                                                                             QColor(0, 0, 0, 97))},
                                              body_));
    auto* listPart = new QWidget(body_);
    auto* row = new QHBoxLayout(listPart);
    row->setContentsMargins(0, kListSpace, 0, kListSpace);
    model_ = new ExpenseListModel(this);
    list_ = new QListView(listPart);
    list_->setModel(model_);
    list_->setItemDelegate(new widgets::ListRowDelegate(widgets::ListRowDelegate::Look::card, list_));
    list_->setUniformItemSizes(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->viewport()->setAutoFillBackground(false);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setMaximumWidth(kListWidth);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { tapRow(index.row()); });
    panelHolder_ = new QWidget(listPart);
    panelHolder_->setMaximumWidth(kPanelWidth);
    auto* panelColumn = new QVBoxLayout(panelHolder_);
    panelColumn->setContentsMargins(8, 0, 8, 0);
    row->addWidget(list_, 1);
    row->addWidget(panelHolder_, 1, Qt::AlignTop);
    panelHolder_->hide();
    body_->addWidget(listPart);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(appBar);
    column->addWidget(body_, 1);

    add_ = new widgets::CustomFloatActionButton({.label = QStringLiteral("افزودن"), .onPressed = [this] { openAdd(); }},
                                                this);
    add_->raise();

    watch(setup_.data.boxes().box(services::kExpenseBox));
    rebuild();
}

OtherExpensesScreen::~OtherExpensesScreen() = default;

void OtherExpensesScreen::rebuild() {
    app::guard(this, QStringLiteral("OtherExpensesScreen - rebuild error"), [this] {
        entries_ = ExpenseTools::searchable(setup_.data.boxes().box(services::kExpenseBox).values());
    });
    refilter();
    showPanel();
}

void OtherExpensesScreen::refilter() {
    model_->setEntries(ExpenseTools::filterList(entries_, searchText_, sortLabel_));
    body_->setCurrentIndex(model_->rowCount() == 0 ? 0 : 1);
}

bool OtherExpensesScreen::showsEmpty() const { return body_->currentIndex() == 0; }

void OtherExpensesScreen::setSearch(const QString& text) {
    searchText_ = text;
    refilter();
}

void OtherExpensesScreen::setSortLabel(const QString& label) {
    sortLabel_ = label;
    auto params = search_->params();
    params.sortValue = label;
    search_->setParams(params);
    refilter();
}

void OtherExpensesScreen::tapRow(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    const ExpensePtr entry = model_->entryAt(row);
    if (width() < kPanelWidth) (new ExpenseInfoPanel(setup_, *this, entry))->open(this);
    selected_ = entry->paymentId;
    showPanel();
}

// The side panel shows the selected entry as it is stored now; an entry
// gone meanwhile is no longer selected.
void OtherExpensesScreen::showPanel() {
    if (panel_) {
        panel_->hide();
        panel_->deleteLater();
        panel_ = nullptr;
    }
    ExpensePtr stored;
    if (selected_) {
        app::guard(this, QStringLiteral("OtherExpensesScreen - selection error"),
                   [&] { stored = setup_.data.boxes().box(services::kExpenseBox).get(*selected_); });
        if (!stored) selected_.reset();
    }
    const bool shown = stored && width() >= kPanelWidth;
    if (shown) {
        panel_ = new ExpenseInfoPanelDesktop(setup_, *this, stored, [this] {
            selected_.reset();
            showPanel();
        });
        panelHolder_->layout()->addWidget(panel_);
    }
    panelHolder_->setVisible(shown);
}

void OtherExpensesScreen::openAdd() { (new AddExpensePanel(setup_, *this))->open(this); }

void OtherExpensesScreen::resizeEvent(QResizeEvent* event) {
    app::Page::resizeEvent(event);
    widgets::placeAtStartBottom(*add_);
    if ((event->oldSize().width() < kPanelWidth) != (width() < kPanelWidth)) showPanel();
}

}  // namespace other_expenses
