#include "customer_list_screen.h"

#include <QHBoxLayout>
#include <QListView>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <unordered_set>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/role_check.h"
#include "common/screen_type.h"
#include "common/widgets/floating_place.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/back_arrow.h"
#include "common/widgets/material_icon.h"
#include "customer_pictures.h"
#include "customer_routes.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/inputs/text_controller.h"
#include "panels/customer_info_panel.h"
#include "panels/customer_info_panel_desktop.h"
#include "parts/customer_list_model.h"
#include "parts/row_press_watcher.h"
#include "parts/selection_bar.h"

namespace customer {

namespace {

constexpr int kListWidth = 550;
const QString kDeleteFailedTitle = QStringLiteral("خطا در حذف مشتریان");

}  // namespace

CustomerListScreen::CustomerListScreen(std::optional<app::PageKey> key, CustomerSetup setup, QWidget* parent)
    : app::Page(kCustomerListRoute.name(), parent),
      setup_(std::move(setup)),
      box_(setup_.data.boxes().box(services::kCustomerBox)),
      state_(key.has_value()),
      sortLabel_(sort_labels::kModifiedDate),
      searchText_(std::make_unique<widgets::TextController>()) {
    setObjectName(QStringLiteral("customerListScreen"));
    build();
    watch(box_);
    rebuild();
}

CustomerListScreen::~CustomerListScreen() = default;

void CustomerListScreen::build() {
    searchBar_ = new widgets::CustomSearchBar({.controller = searchText_.get(),
                                               .hint = QStringLiteral("جست و جو مشتری"),
                                               .onChanged = [this](const QString& text) { setSearch(text); },
                                               .sortValue = sortLabel_,
                                               .onSort = [this](const QString& label) { setSortLabel(label); },
                                               .sortValues = customerSortLabels()});
    back_ = new QToolButton;
    back_->setObjectName(QStringLiteral("back"));
    back_->setAccessibleName(QStringLiteral("بازگشت"));
    back_->setAutoRaise(true);
    back_->setIconSize(QSize(24, 24));
    back_->setCursor(Qt::PointingHandCursor);
    back_->hide();
    connect(back_, &QToolButton::clicked, this, [this] { goBack(); });
    auto* appBar = new widgets::CustomAppBar(kTitle, {back_, searchBar_});

    model_ = new CustomerListModel(this);
    list_ = new QListView;
    list_->setObjectName(QStringLiteral("customerList"));
    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->viewport()->setAutoFillBackground(false);
    list_->setMouseTracking(true);
    auto* delegate = new widgets::ListRowDelegate(widgets::ListRowDelegate::Look::card, list_);
    delegate->setWave(QColor(0x53, 0x6D, 0xFE), 60);           // indigo
    delegate->setSelectedLook(QColor(0x1D, 0xE9, 0xB6), QColor(0x21, 0x96, 0xF3));  // teal in blue
    list_->setItemDelegate(delegate);
    auto* presses = new RowPressWatcher(list_);
    connect(presses, &RowPressWatcher::tapped, this, [this](const QModelIndex& index) { tapRow(index.row()); });
    connect(presses, &RowPressWatcher::longPressed, this,
            [this](const QModelIndex& index) { longPressRow(index.row()); });
    connect(list_, &QListView::activated, this, [this](const QModelIndex& index) { tapRow(index.row()); });

    empty_ = new widgets::EmptyHolder({.message = kEmptyText,
                                       .icon = widgets::materialIcon(QStringLiteral("person_search"), Qt::gray),
                                       .iconSize = 48,
                                       .textSize = 13});
    stack_ = new QStackedWidget;
    stack_->addWidget(list_);
    stack_->addWidget(empty_);
    selectionBar_ = new SelectionBar([this] { clearSelection(); }, [this] { askBulkDelete(); });

    auto* listColumn = new QWidget;
    listColumn->setMaximumWidth(kListWidth);
    auto* column = new QVBoxLayout(listColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(stack_, 1);
    column->addWidget(selectionBar_);

    body_ = new QWidget;
    auto* row = new QHBoxLayout(body_);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    row->addStretch(0);
    row->addWidget(listColumn, 1);
    row->addStretch(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);
    layout->addWidget(body_, 1);

    addButton_ = new widgets::CustomFloatActionButton(
        {.icon = QStringLiteral("person_add"), .label = QStringLiteral("افزودن مشتری"), .onPressed = [this] {
             openAddCustomer();
         }},
        this);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { goBack(); });
}

bool CustomerListScreen::isNarrow() const {
    return common::screenType(window()->width()) == common::ScreenType::mobile;
}

const Customers& CustomerListScreen::shownCustomers() const { return model_->customers(); }

bool CustomerListScreen::showsEmptyHolder() const { return stack_->currentWidget() == empty_; }

void CustomerListScreen::rebuild() {
    prepared_ = PreparedCustomers(box_.values());
    prepared_.sort(customerSortOf(sortLabel_));
    state_.refresh([this](const std::string& id) { return box_.get(id); });
    refreshList();
}

void CustomerListScreen::setSearch(const QString& text) {
    search_ = text;
    if (searchText_->text() != text) searchText_->setText(text);
    refreshList();
}

void CustomerListScreen::setSortLabel(const QString& label) {
    sortLabel_ = label;
    prepared_.sort(customerSortOf(sortLabel_));
    refreshList();
}

void CustomerListScreen::refreshList() {
    model_->setCustomers(prepared_.matching(search_));
    syncMarks();
    stack_->setCurrentWidget(model_->rowCount() == 0 ? static_cast<QWidget*>(empty_) : list_);
    selectionBar_->setCount(int(state_.selection().size()));
    addButton_->setVisible(state_.selection().empty());
    auto params = searchBar_->params();
    params.sortValue = sortLabel_;
    searchBar_->setParams(std::move(params));  // the clear mark follows the text
    refreshSidePanel();
}

void CustomerListScreen::syncMarks() {
    std::unordered_set<std::string> marked;
    for (const auto& c : state_.selection()) marked.insert(c->userId.value_or(""));
    if (state_.shown()) marked.insert(state_.shown()->userId.value_or(""));
    QItemSelection selection;
    if (!marked.empty()) {
        const Customers& rows = model_->customers();
        for (int i = 0; i < int(rows.size()); ++i)
            if (marked.count(rows[std::size_t(i)]->userId.value_or("")))
                selection.select(model_->index(i), model_->index(i));
    }
    list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void CustomerListScreen::refreshSidePanel() {
    const bool wanted = state_.shown() && !isNarrow();
    if (!wanted) {
        delete sidePanel_;
        sidePanel_ = nullptr;
        return;
    }
    if (sidePanel_) {
        sidePanel_->setCustomer(state_.shown());
        return;
    }
    sidePanel_ = new CustomerInfoPanelDesktop(state_.shown(), *this, setup_.users, setup_.data, [this] {
        state_.clearShown();
        refreshList();
    });
    static_cast<QHBoxLayout*>(body_->layout())->insertWidget(2, sidePanel_, 1);
}

void CustomerListScreen::tapRow(int row) {
    const CustomerPtr customer = model_->customerAt(row);
    if (!customer) return;
    switch (state_.tap(customer)) {
        case TapOutcome::picked:
            closePage(app::RouteResult(customer));
            return;
        case TapOutcome::shown:
            refreshList();
            if (isNarrow()) openDetailsDialog(customer);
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

void CustomerListScreen::openAddCustomer() {
    if (auto* nav = navigator()) app::goTo(*nav, setup_.users, kAddCustomerRoute, nullptr, true);
}

void CustomerListScreen::askBulkDelete() {
    if (state_.selection().empty() || !app::userPermission(this, setup_.users, QStringLiteral("deleteUser"))) return;
    const auto& texts = app::AppLocalizations::current();
    auto* alert = new widgets::CustomAlert({.question = texts.deleteQuestion(texts.selectedItems()),
                                            .onYes = [this](widgets::CustomAlert& alert) {
                                                if (bulkDelete()) alert.closeWith(true);
                                            }});
    alert->open(this);
}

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
    const bool deleted = app::guard(this, kDeleteFailedTitle, [&] { box_.removeAll(keys); });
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

void CustomerListScreen::resizeEvent(QResizeEvent* event) {
    app::Page::resizeEvent(event);
    placeAddButton();
    refreshSidePanel();
}

void CustomerListScreen::showEvent(QShowEvent* event) {
    app::Page::showEvent(event);
    back_->setVisible(isOnNavigatorStack());
    back_->setIcon(widgets::materialIcon(
        widgets::backArrowName(layoutDirection()),
        Qt::white));
    placeAddButton();
    refreshSidePanel();
}

void CustomerListScreen::placeAddButton() {
    widgets::placeAtStartBottom(*addButton_, selectionBar_->height());
}

}  // namespace customer
