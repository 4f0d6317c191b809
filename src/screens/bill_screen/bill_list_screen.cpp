#include "bill_list_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/constants/enums.h"
#include "app/l10n/labels.h"
#include "app/shell/navigator.h"
#include "app/shell/role_check.h"
#include "bill_routes.h"
#include "common/screen_type.h"
#include "common/widgets/floating_place.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/back_button.h"
#include "common/widgets/material_icon.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/inputs/text_controller.h"
#include "panels/bill_info_panel.h"
#include "parts/bill_list_model.h"
#include "parts/bill_row_actions.h"
#include "parts/bill_row_delegate.h"
#include "screens/bill_screen/shared/services/bill_boxes.h"
#include "services/shop_data.h"

namespace bill {

BillListScreen::BillListScreen(std::optional<app::PageKey> key, BillSetup setup, QWidget* parent)
    : app::Page(kBillListRoute.name(), parent),
      setup_(setup),
      box_(setup_.data.boxes().box(services::kBillBox)),
      actions_(*this, setup_),
      state_(key.has_value()),
      sortLabel_(sortLabels().front()),
      type_(bills::kSaleType),
      searchText_(std::make_unique<widgets::TextController>()) {
    setObjectName(QStringLiteral("billListScreen"));
    build();
    watch(box_);
    rebuild();
}

BillListScreen::~BillListScreen() = default;

QStringList BillListScreen::sortLabels() {
    namespace labels = bills::sort_labels;
    return {labels::kModifiedDate, labels::kAlphabet, labels::kDueDate, labels::kBillDate};
}

namespace {

// A Persian text followed by a word of the interface language reads right
// to left in an English window too.
QString rightToLeft(const QString& text) { return QChar(0x202B) + text + QChar(0x202C); }

}  // namespace

QString BillListScreen::title() const {
    return rightToLeft(QStringLiteral("فاکتور‌های ") + app::billTypeTranslate(type_));
}

void BillListScreen::build() {
    searchBar_ = new widgets::CustomSearchBar({.controller = searchText_.get(),
                                               .hint = kSearchHint,
                                               .onChanged = [this](const QString& text) { setSearch(text); },
                                               .sortValue = sortLabel_,
                                               .onSort = [this](const QString& label) { setSortLabel(label); },
                                               .sortValues = sortLabels()});
    back_ = new widgets::BackButton([this] {
        if (isOnNavigatorStack()) closePage();
    });
    back_->hide();
    appBar_ = new widgets::CustomAppBar(title(), {back_, searchBar_});

    model_ = new bills::BillListModel(this);
    list_ = new QListView;
    list_->setObjectName(QStringLiteral("billList"));
    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->viewport()->setAutoFillBackground(false);
    list_->setItemDelegate(new bills::BillRowDelegate(list_));
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);

    empty_ = new widgets::EmptyHolder({.message = kEmptyText,
                                       .icon = widgets::materialIcon(QStringLiteral("receipt_long"), Qt::gray),
                                       .iconSize = 48,
                                       .textSize = 13});
    stack_ = new QStackedWidget;
    stack_->addWidget(list_);
    stack_->addWidget(empty_);
    stack_->setMaximumWidth(kListWidth);
    stack_->setMinimumWidth(kListMinimumWidth);

    body_ = new QWidget;
    auto* row = new QHBoxLayout(body_);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    row->addStretch(0);
    row->addWidget(stack_, 1);
    row->addStretch(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar_);
    layout->addWidget(buildTypeBar());
    layout->addWidget(body_, 1);

    addButton_ = new widgets::CustomFloatActionButton(
        {.icon = QStringLiteral("note_add"), .label = QStringLiteral("افزودن فاکتور"), .onPressed = [this] {
             openAddBill();
         }},
        this);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        if (isOnNavigatorStack()) closePage();
    });
}

QWidget* BillListScreen::buildTypeBar() {
    const QStringList names = app::namesList<app::BillType>();
    std::vector<QWidget*> views;
    for (const QString& name : names) {
        auto* label = new QLabel(rightToLeft(QStringLiteral("فاکتور ") + app::billTypeTranslate(name)));
        label->setAlignment(Qt::AlignCenter);
        views.push_back(label);
    }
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

bool BillListScreen::isNarrow() const {
    return common::screenType(window()->width()) == common::ScreenType::mobile;
}

bool BillListScreen::showsEmptyHolder() const { return stack_->currentWidget() == empty_; }

void BillListScreen::rebuild() {
    prepared_ = bills::PreparedBills(bills::scanOf(box_));
    state_.refresh([this](const std::string& id) { return box_.get(id); });
    refreshList();
}

void BillListScreen::setSearch(const QString& text) {
    search_ = text;
    if (searchText_->text() != text) searchText_->setText(text);
    refreshList();
}

void BillListScreen::setSortLabel(const QString& label) {
    if (QWidget* focused = focusWidget(); focused && searchBar_->isAncestorOf(focused)) focused->clearFocus();
    sortLabel_ = label;
    auto params = searchBar_->params();
    params.sortValue = sortLabel_;
    searchBar_->setParams(std::move(params));
    refreshList();
}

void BillListScreen::setType(const QString& type) {
    type_ = type;
    typeToggle_->setSelected(type_);
    appBar_->setTitle(title());
    refreshList();
}

void BillListScreen::refreshList() {
    model_->setBills(prepared_.matching(search_.value_or(QString()), sortLabel_, type_),
                     [this](const std::string& id) { return state_.isExpanded(id); });
    stack_->setCurrentWidget(model_->rowCount() == 0 ? static_cast<QWidget*>(empty_) : list_);
    markSelected();
    placeRowActions();
    refreshSidePanel();
}

void BillListScreen::markSelected() {
    QItemSelection selection;
    if (state_.selected()) {
        const int row = model_->rowOf(bills::idOf(*state_.selected()));
        if (row >= 0) selection.select(model_->index(row), model_->index(row));
    }
    list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void BillListScreen::placeRowActions() {
    for (const int row : model_->actionRows()) {
        const std::string id = bills::idOf(*model_->billAt(row));
        auto* actions = new bills::BillRowActions([this, id] { actions_.edit(id); }, [this, id] { actions_.print(id); },
                                                  [this, id] { deleteBill(id); });
        list_->setIndexWidget(model_->index(row), actions);
    }
}

void BillListScreen::refreshSidePanel() {
    if (!state_.selected() || isNarrow()) {
        delete sidePanel_;
        sidePanel_ = nullptr;
        return;
    }
    if (sidePanel_) {
        sidePanel_->setBill(state_.selected());
        return;
    }
    sidePanel_ = new BillInfoPanelDesktop(state_.selected(), actions_, [this] {
        if (state_.selected()) state_.forget(bills::idOf(*state_.selected()));
        refreshList();
    });
    static_cast<QHBoxLayout*>(body_->layout())->insertWidget(2, sidePanel_, 1);
}

void BillListScreen::tapRow(int row) {
    const auto bill = model_->billAt(row);
    if (!bill || model_->isActionsRow(row)) return;
    if (state_.tap(bill, isNarrow()) == bills::BillTap::picked) {
        closePage(app::RouteResult(bill));
        return;
    }
    refreshList();
}

void BillListScreen::toggleRow(int row) {
    const auto bill = model_->billAt(row);
    if (!bill || model_->isActionsRow(row)) return;
    state_.toggleExpanded(bills::idOf(*bill));
    refreshList();
}

void BillListScreen::deleteRow(int row) {
    if (const auto bill = model_->billAt(row)) deleteBill(bills::idOf(*bill));
}

void BillListScreen::deleteBill(const std::string& id) {
    actions_.confirmDelete(id, BillActions::rowQuestion, BillActions::kRowDone, [this, id] {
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
            const QRect arrow = bills::BillRowDelegate::arrowRect(list_->visualRect(index), list_->layoutDirection());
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
            return true;
        }
    }
    return app::Page::eventFilter(watched, event);
}

void BillListScreen::resizeEvent(QResizeEvent* event) {
    app::Page::resizeEvent(event);
    placeAddButton();
    refreshSidePanel();
}

void BillListScreen::showEvent(QShowEvent* event) {
    app::Page::showEvent(event);
    back_->setVisible(isOnNavigatorStack());
    placeAddButton();
    refreshSidePanel();
}

void BillListScreen::placeAddButton() {
    widgets::placeAtStartBottom(*addButton_);
}

}  // namespace bill
