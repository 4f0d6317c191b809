/*
 * Shows the stored wares as a searchable, sortable list and lets the user open, select, edit,
 * print or delete them, or pick one for the page that asked. Choices in the chooser, the search
 * bar and the sort menu end in requery, which gives the model a new query; changes from outside
 * arrive through rebuild, which brings the selection, chooser, style and count up to date. Both
 * the selection and the shown ware go through refreshMarks, which updates tiles, chips, action bar
 * and side panel together. Mouse input is split by two timers into tap, double tap and long press.
 */
#include "ware_list_screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/currency_services.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/l10n/shown_digits.h"
#include "app/provider/user_provider.h"
#include "app/provider/value_provider.h"
#include "app/provider/ware_provider.h"
#include "app/shell/navigator.h"
#include "app/shell/role_check.h"
#include "app/ui_context.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/controls/custom_icon_button.h"
#include "common/widgets/controls/icon_switcher.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/material_icon.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/lists/list_frame.h"
#include "page_kit/lists/list_stack.h"
#include "page_kit/lists/list_view.h"
#include "page_kit/wares/category_slider.h"
#include "panels/ware_actions_panel.h"
#include "screens/ware_screen/services/prepared_ware_source.h"
#include "services/shop_data.h"
#include "ware_routes.h"
#include "widgets/ware_tiles.h"
#include "common/widgets/plain_label.h"

namespace ware {

namespace {

// These names are what the user's listViewMode holds and what the delegate compares against, so a
// change here must be made there too.
const QString kListStyle = QStringLiteral("list");
const QString kGridStyle = QStringLiteral("grid");
const QString kModernStyle = QStringLiteral("modern");
const QColor kRed{0xE5, 0x39, 0x35};
constexpr int kActionBarHeight = 90;
constexpr int kActionBarWidth = 500;
constexpr int kLongPressMs = 500;

bool persian() { return app::AppLocalizations::current().language() == QLocale::Persian; }

// The page's own texts, asked again when the language changes while it is open.
const app::AppLocalizations& listTexts() { return app::AppLocalizations::current(); }
QString titleText() { return listTexts().wares(); }
QString addText() { return listTexts().addWare(); }
QString hintText() { return listTexts().searchWares(); }
QString emptyText() { return listTexts().noWareFound(); }
QStringList sortLabels() {
    QStringList labels;
    for (const QString& key : WareSortKey::all) labels.append(app::sortTranslate(key));
    return labels;
}

}  // namespace

// One static value serves all instances of the page, so the chosen sort outlives a closed page and
// lasts until the program ends. It starts at the modification date.
QString& WareListScreen::sortItem() {
    static QString item = WareSortKey::modifiedDate;
    return item;
}

// setup.users is dereferenced here and must not be null, while setup.values may be. A prepared
// source in the setup is shared; without one the page makes its own. A key means that the page was
// opened to pick a ware, which tap then returns.
WareListScreen::WareListScreen(const WareSetup& setup, std::optional<app::PageKey> key, QWidget* parent)
    : app::Page(kWareListRoute.name(), parent),
      setup_(setup),
      key_(std::move(key)),
      actions_(*this, WareStore(setup.data), *setup.users),
      group_(kEveryGroup),
      model_(new WareListModel(
          setup.wares ? setup.wares : std::make_shared<PreparedWareSource>(setup.data), this)),
      delegate_(new WareTileDelegate([this] { return currency(); }, this)),
      searchText_(std::make_unique<widgets::TextController>()) {
    setObjectName(QStringLiteral("wareListScreen"));
    setBackAction([this] { back(); });
    setup_.groups.loadCategories(setup_.data.wares());
    setup_.groups.loadTags(setup_.data.wares());
    build();
    watch(actions_.store().box());
    // The callback only raises a flag. The work is left to rebuild, so several changes in a row
    // cost one reload of the tags.
    changeWatch_ = actions_.store().box().watchChanges(
        [this](const services::RecordChanges<model::Ware>&) { waresChanged_ = true; });
    watchHolder(&setup_.groups);
    watchHolder(setup_.users);
    if (setup_.values) watchHolder(setup_.values);
    pressTimer_.setSingleShot(true);
    pressTimer_.setInterval(kLongPressMs);
    // Fires while the button is still held down. The release that follows would count as a click
    // on the same row and toggle the ware straight out of the selection, so that click is marked
    // to be swallowed.
    connect(&pressTimer_, &QTimer::timeout, this, [this] {
        suppressClick_ = true;
        longPress(pressedRow_);
    });
    // A click waits for the double-click interval before it counts as a tap. Without the wait, a
    // double click would first open the details, or close a page opened for picking, and only then
    // reach the editor.
    tapTimer_.setSingleShot(true);
    tapTimer_.setInterval(QApplication::doubleClickInterval());
    connect(&tapTimer_, &QTimer::timeout, this, [this] { tap(tappedRow_); });
    // What follows the rows (the placeholder, the count) is shown again once
    // the list took a change in.
    connect(model_, &WareListModel::storedChanged, this, [this] { scheduleRebuild(); });
    // The query goes in before the first rebuild, because rebuild reads the model's row count and
    // compares the query's direction.
    requery();
    rebuild();
}

WareListScreen::~WareListScreen() = default;

QString WareListScreen::currency() const {
    // As every page shows it beside a price: named on an English page, not in Arabic script.
    return app::CurrencyServices::shownSymbol(setup_.users->currency());
}

// A user with no stored mode gets the modern style. The result is therefore never empty.
QString WareListScreen::style() const {
    const QString& mode = setup_.users->values().listViewMode;
    return mode.isEmpty() ? kModernStyle : mode;
}

void WareListScreen::build() {
    setLayoutDirection(persian() ? Qt::RightToLeft : Qt::LeftToRight);
    // The wares are read from the model at the moment of the tap, so the panel works on the rows
    // that pass the query then, under the group chosen then.
    auto* menu = new widgets::CustomIconButton({.onTap = [this] { openActionsPanel(model_->shown(), group_); },
                                                .icon = QStringLiteral("menu"),
                                                .color = Qt::white,
                                                .size = 24});
    menu->setObjectName(QStringLiteral("bulkEditMenu"));
    auto* print = new widgets::CustomIconButton(
        {.onTap = [this] { printShown(); }, .icon = QStringLiteral("print"), .color = Qt::white, .size = 24});
    print->setObjectName(QStringLiteral("printWares"));
    frame_ = new lists::ListFrame(
        *this, {.title = titleText(),
                .actions = {print, menu},
                .add = widgets::CustomFloatActionButton::Params{
                    .icon = QStringLiteral("add"),
                    .label = addText(),
                    .onPressed = [this] {
                        if (navigator()) app::goTo(*navigator(), *setup_.users, kAddWareRoute, nullptr, true);
                    }}});
    addButton()->setObjectName(QStringLiteral("addWare"));
    QVBoxLayout* layout = frame_->column();
    buildChooserAndSearch(layout);
    buildBody(layout);
    // The bar belongs to no layout: it floats over the bottom of the page, and resizeEvent gives
    // it its place. refreshMarks shows it only while something is selected.
    actionBar_ = buildActionBar();
    actionBar_->setParent(this);
}

void WareListScreen::buildChooserAndSearch(QVBoxLayout* layout) {
    chooser_ = new widgets::CategorySlider(setup_.groups, {});
    auto* chooserRow = new QWidget;
    auto* chooserLayout = new QHBoxLayout(chooserRow);
    chooserLayout->setContentsMargins(8, 6, 8, 0);
    chooserLayout->addWidget(chooser_);
    layout->addWidget(chooserRow);

    // Switching only stores the mode with the user provider. The list itself changes in
    // applyStyle, when the page is next rebuilt.
    styleSwitch_ = new widgets::IconSwitcher(
        {.icons = {{kListStyle, QStringLiteral("grid_view")},
                   {kGridStyle, QStringLiteral("view_list")},
                   {kModernStyle, QStringLiteral("table_rows")}},
         .onChanged = [this](const QString& style) { setup_.users->setListViewMode(style); },
         .size = 22});
    searchBar_ = new widgets::CustomSearchBar(
        {.controller = searchText_.get(),
         .hint = hintText(),
         .onChanged = [this](const QString& text) { setSearch(text); },
         .sortValue = sortItem(),
         .onSort = [this](const QString& key) { setSort(key); },
         .sortValues = QStringList(WareSortKey::all.begin(), WareSortKey::all.end()),
         .sortLabels = sortLabels(),
         .leading = {styleSwitch_},
         .values = setup_.values,
         .wares = &setup_.data.wares()});
    auto* searchRow = new QWidget;
    auto* searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setContentsMargins(8, 4, 8, 4);
    searchLayout->addWidget(searchBar_);
    layout->addWidget(searchRow);
}

// The list in the middle, with the details panel beside it once a ware is chosen.
void WareListScreen::buildBody(QVBoxLayout* layout) {
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    auto* column = new QWidget;
    column->setMaximumWidth(kListWidth);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(buildList(), 1);
    body->addStretch();
    body->addWidget(column, 3);
    // The holder stays hidden, leaving the list centred between the two stretches, until the
    // details slot has a panel to show in it.
    auto* sideHolder = new QWidget;
    sideHolder->setObjectName(QStringLiteral("sidePanelHolder"));
    sideHolder->setMaximumWidth(InfoPanelDesktop::kWidth);
    auto* sideLayout = new QVBoxLayout(sideHolder);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideHolder->hide();
    details_.emplace(*this, lists::DetailsSlot::Place{.layout = sideLayout, .holder = sideHolder});
    body->addWidget(sideHolder, 3);
    body->addStretch();
    layout->addLayout(body, 1);
}

QWidget* WareListScreen::buildList() {
    auto* shown = new QWidget;
    auto* shownLayout = new QVBoxLayout(shown);
    shownLayout->setContentsMargins(0, 0, 0, 0);
    count_ = new widgets::PlainLabel;
    count_->setObjectName(QStringLiteral("wareCount"));
    count_->setContentsMargins(16, 2, 16, 2);
    count_->setStyleSheet(QStringLiteral("color: #455A64; font-size: 12px;"));
    shownLayout->addWidget(count_);
    list_ = lists::makeListView(model_, delegate_, {.name = QStringLiteral("wareList"), .uniformRows = false});
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // Mouse events of a list view arrive at its viewport and not at the view, so the filter that
    // times the long press must sit there.
    list_->viewport()->installEventFilter(this);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        // The click that ends a long press is used up here, and the flag is lowered for the next
        // one.
        if (suppressClick_) return void(suppressClick_ = false);
        tappedRow_ = index.row();
        tapTimer_.start();
    });
    connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        // Stops the tap that the first click of the pair left waiting.
        tapTimer_.stop();
        doubleTap(index.row());
    });
    shownLayout->addWidget(list_, 1);
    listPart_ = new lists::ListStack(
        shown, {.message = emptyText(),
                .icon = widgets::materialIcon(QStringLiteral("inventory_2"), QColor(0, 0, 0, 97))});
    return listPart_;
}

widgets::CustomFloatActionButton* WareListScreen::addButton() const { return frame_->addButton(); }

QWidget* WareListScreen::buildActionBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("wareActionBar"));
    bar->setStyleSheet(QStringLiteral("#wareActionBar { background: white; border-top-left-radius: 16px;"
                                      " border-top-right-radius: 16px; border: 1px solid #CFD8DC; }"));
    bar->setFixedHeight(kActionBarHeight);
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(2);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(38);
    chipStrip_ = new QWidget;
    auto* chips = new QHBoxLayout(chipStrip_);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(4);
    // This stretch stays the last item of the strip for good. rebuildChips counts on it when it
    // clears the strip and when it inserts chips.
    chips->addStretch();
    scroll->setWidget(chipStrip_);
    column->addWidget(scroll);
    auto* row = new QHBoxLayout;
    auto* clear = new widgets::CustomIconButton(
        {.onTap = [this] { clearSelection(); }, .icon = QStringLiteral("close"), .size = 22});
    clear->setObjectName(QStringLiteral("clearSelection"));
    row->addWidget(clear);
    selectedCount_ = new widgets::PlainLabel;
    selectedCount_->setObjectName(QStringLiteral("selectedCount"));
    selectedCount_->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 600; color: #263238;"));
    row->addWidget(selectedCount_);
    row->addStretch();
    auto* remove = new widgets::CustomIconButton(
        {.onTap = [this] { deleteSelection(); }, .icon = QStringLiteral("delete"), .color = kRed, .size = 24});
    remove->setObjectName(QStringLiteral("deleteSelection"));
    row->addWidget(remove);
    auto* edit = new widgets::CustomIconButton(
        {.onTap = [this] { openActionsPanel(selectedWares(), kSelectedGroup); },
         .icon = QStringLiteral("edit"),
         .size = 24});
    edit->setObjectName(QStringLiteral("editSelection"));
    row->addWidget(edit);
    auto* print = new widgets::CustomIconButton(
        {.onTap = [this] { printSelection(); }, .icon = QStringLiteral("print"), .color = QColor(0x37, 0x62, 0x81), .size = 24});
    print->setObjectName(QStringLiteral("printSelection"));
    row->addWidget(print);
    column->addLayout(row);
    return bar;
}

void WareListScreen::rebuildChips() {
    std::pair lists{setup_.data.wares().tags(), setup_.groups.categories()};
    // Runs on each refresh while something is selected, so the chips are kept as long as the tags
    // and categories are the same as at the last build.
    if (lists == chipLists_ && !chips_.empty()) return;
    chipLists_ = lists;
    for (auto* chip : chips_) {  // later: a chip may be the one being tapped
        chip->hide();
        chip->deleteLater();
    }
    chips_.clear();
    chipKeys_.clear();
    auto* row = static_cast<QHBoxLayout*>(chipStrip_->layout());
    while (row->count() > 1) delete row->takeAt(0);  // the separator of the last build
    // Appends one chip ahead of the closing stretch. With the stretch alone the count is 1 and the
    // chip goes in at 0, and the next one goes in at 1. The value is captured by copy, since the
    // handler runs long after the loop that supplied it. chips_ and chipKeys_ grow together, and
    // refreshMarks pairs them by position.
    const auto add = [&](const std::string& value, bool isTag) {
        auto* chip = new widgets::CheckButton({.label = QString::fromStdString(value), .onChanged = [this, value, isTag](bool) {
                                                   isTag ? tapTagChip(QString::fromStdString(value))
                                                         : tapGroupChip(QString::fromStdString(value));
                                               }});
        row->insertWidget(row->count() - 1, chip);
        chips_.push_back(chip);
        chipKeys_.emplace_back(value, isTag);
    };
    for (const auto& tag : chipLists_.first) add(tag, true);
    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::VLine);
    separator->setStyleSheet(QStringLiteral("color: #B0BEC5;"));
    row->insertWidget(row->count() - 1, separator);
    for (const QString& group : chipLists_.second) add(group.toStdString(), false);
}

// Gathers the page's filter state into one query. A chosen tag becomes a list of one, and no tag
// means no tag filter at all. A group equal to allGroupsValue stands for every group. Without a
// value provider the order is not reversed.
void WareListScreen::requery() {
    WareQuery query{.search = search_,
                    .sortKey = sortItem(),
                    .group = group_,
                    .allGroupsValue = kEveryGroup,
                    .tags = tag_ ? std::optional(QStringList{*tag_}) : std::nullopt,
                    .reversed = setup_.values && setup_.values->invertSort()};
    model_->setQuery(std::move(query));
}

void WareListScreen::retranslate() {
    frame_->appBar()->setTitle(titleText());
    auto search = searchBar_->params();
    search.hint = hintText();
    search.sortLabels = sortLabels();
    searchBar_->setParams(std::move(search));
    auto add = addButton()->params();
    add.label = addText();
    addButton()->setParams(std::move(add));
    // The label has just changed, so the button is placed again to suit its new text.
    frame_->placeAddButton();
    listPart_->emptyHolder()->setMessage(emptyText());
    chooserLists_ = {};  // its chips are made anew by the rebuild, in the new language
    // The model has not changed, so nothing else would repaint the tiles, whose numbers and
    // currency depend on the language.
    list_->viewport()->update();
    scheduleRebuild();
}

// Brings the page in line with data that may have changed outside it. It can run often, so the
// costly parts are guarded: the query, the chooser and the style are touched only when they differ
// from what was last applied.
void WareListScreen::rebuild() {
    const services::WareIndex& index = setup_.data.wares();
    // A change of the box: the selection and the shown ware follow it, as the
    // list does once the prepared wares took it in.
    // A ware saved with a new tag brings its chip at once.
    if (waresChanged_) setup_.groups.loadTags(index);
    waresChanged_ = false;
    // The direction of the sort is a setting that can change without passing through setSort.
    // Comparing it with the query in use avoids a model reset on each rebuild.
    if (model_->query().reversed != (setup_.values && setup_.values->invertSort())) requery();
    // Ids that left the index are dropped before refreshMarks runs below; otherwise the bar would
    // count wares that no longer exist and a tile or panel would be sought for a deleted one.
    selection_.dropGone(index);
    if (!shownId_.empty() && !index.entries().contains(dorv::Key(shownId_))) shownId_.clear();

    // The tag wins over the group, as chooseGroupOrTag sets the group back to every group whenever
    // it sets a tag.
    const QString selected = tag_.value_or(group_);
    std::pair chooserLists{setup_.groups.categories(), setup_.groups.tags()};
    // New parameters go to the chooser only if its lists, its mark or its search text changed.
    // chooserSearched_ is the text it was last given, and chooserSearch_ the text typed since.
    if (chooserLists != chooserLists_ || selected != chooserSelected_ || chooserSearch_ != chooserSearched_) {
        chooserLists_ = std::move(chooserLists);
        chooserSelected_ = selected;
        chooserSearched_ = chooserSearch_;
        chooser_->setParams({.selected = selected,
                             .search = chooserSearch_,
                             .onSelect = [this](const QString& value, bool isTag) { chooseGroupOrTag(value, isTag); },
                             .onSearch = [this](const QString& text) { chooserSearch_ = text; }});
    }
    applyStyle(style());
    const bool empty = model_->rowCount() == 0;
    listPart_->showRows(!empty);
    count_->setText(countText());
    refreshMarks();
}

void WareListScreen::applyStyle(const QString& current) {
    // Only a change of style lays the rows out here: the view's own layout
    // after a model change runs once before the next paint, and a second one
    // here would walk every row again.
    if (current == appliedStyle_) return;
    appliedStyle_ = current;
    delegate_->setStyle(current);
    if (current == kGridStyle) {
        list_->setViewMode(QListView::IconMode);
        list_->setFlow(QListView::LeftToRight);
        list_->setWrapping(true);
        list_->setResizeMode(QListView::Adjust);
        list_->setUniformItemSizes(true);
        // The cell size must be set before the layout at the end of this method, because the
        // delegate returns the view's grid size as the size of a card.
        fitGrid();
        // Icon mode lets the user drag items about unless the movement is set to static.
        list_->setMovement(QListView::Static);
    } else {
        list_->setViewMode(QListView::ListMode);
        // The view keeps a flow set for the grid through a change of mode:
        // left to right without wrapping would lay the rows side by side,
        // the first filling the list.
        list_->setFlow(QListView::TopToBottom);
        // The rows' height follows the list's width (the modern tile is
        // lower when narrow), so a resize lays them out again.
        list_->setResizeMode(QListView::Adjust);
        list_->setWrapping(false);
        // An unset grid size hands the row sizes back to the delegate's hints. The cell of the
        // grid style would otherwise stay in force for the rows.
        list_->setGridSize({});
        // The delegate derives a row's height from the style and the list's width alone, so all
        // rows are equally high and the view may measure one for all of them.
        list_->setUniformItemSizes(true);
        list_->setResizeMode(QListView::Adjust);  // the rows follow the list's width
    }
    list_->doItemsLayout();
}

// The one place that makes the selection and the shown ware visible. Whatever changes selection_
// or shownId_ must call it afterwards, or tiles, chips, count, action bar and side panel disagree.
void WareListScreen::refreshMarks() {
    model_->setMarks(&selection_, shownId_);
    // The chips are made only while the action bar shows them.
    if (!selection_.empty()) rebuildChips();
    const services::WareIndex& index = setup_.data.wares();
    for (std::size_t i = 0; i < chips_.size(); ++i) {
        const auto& [value, isTag] = chipKeys_[i];
        chips_[i]->setValue(isTag ? selection_.tagOn(value, index) : selection_.groupOn(value, index));
    }
    selectedCount_->setText(app::shownDigits(QString::number(selection_.size())));
    actionBar_->setVisible(!selection_.empty());
    // The add button and the action bar take turns: one is hidden while the other shows.
    addButton()->setVisible(selection_.empty());
    refreshSidePanel();
    // No resize took place. The null event asks only for the action bar to be placed and raised,
    // and skips the base class and the steps meant for a real change of size.
    resizeEvent(nullptr);
}

// Keeps the side panel only while it shows the very object that is stored now. The comparison is
// by address, so a ware replaced in the store by a new object gets a new panel, and an unchanged
// one keeps its panel across refreshes. If the page is too narrow or the ware is gone, the slot is
// emptied.
void WareListScreen::refreshSidePanel() {
    const WarePtr ware = shownId_.empty() ? nullptr : actions_.store().byId(shownId_);
    const bool show = ware && details_->wide();
    if (!show || ware.get() != sideWare_) {
        details_->clear();
        sideWare_ = nullptr;
    }
    if (show && !sidePanel()) {
        details_->put(new InfoPanelDesktop(infoParams(ware)));
        sideWare_ = ware.get();
    }
}

// Shared by the side panel and the panel opened over a narrow page. The shop and currency are read
// at the time of the call. The panel gets a pointer to actions_ and a callback on this page, so it
// must not outlive the page.
WareInfoView::Params WareListScreen::infoParams(const WarePtr& ware) {
    const model::Shop shop = setup_.data.shop().current();
    return {.ware = ware, .shop = shop, .currency = currency(), .actions = &actions_, .onDeleted = [this] {
                app::showSnackBar(*this, listTexts().deleted(), app::SnackType::success);
                closeSidePanel();
            }};
}

QString WareListScreen::countText() const {
    // With no rows the placeholder speaks for itself, and the label stays blank.
    if (model_->rowCount() == 0) return {};
    return listTexts().wareCount().arg(app::shownDigits(QString::number(model_->rowCount())));
}

bool WareListScreen::showsPlaceholder() const { return listPart_->showsEmpty(); }

// The cards' cells share the list's whole width, so that the cards spread
// over it rather than leave a strip empty at the end of each row.
void WareListScreen::fitGrid() {
    // Room for the scroll bar whether it shows yet or not, so its coming
    // does not push the last card of each row onto a row of its own.
    const QScrollBar* bar = list_->verticalScrollBar();
    // The same width comes out with and without the bar: a viewport of 800 beside a visible bar
    // gives 799, and one of 814 with a hidden bar 14 wide gives 814 - 14 - 1 = 799. With cards 180
    // wide that makes 799 / 180 = 4 columns, in cells 799 / 4 = 199 wide. A list narrower than one
    // card still gets one column of full card width.
    const int width = list_->viewport()->width() - (bar->isVisible() ? 0 : bar->sizeHint().width()) - 1;
    const int columns = std::max(1, width / CatalogTile::kWidth);
    list_->setGridSize(QSize(std::max(CatalogTile::kWidth, width / columns), CatalogTile::kHeight));
}

void WareListScreen::resizeEvent(QResizeEvent* event) {
    if (event) app::Page::resizeEvent(event);
    // The bar is at most 500 wide and centred on the bottom edge. On a page of 1200 by 800 it
    // starts at x = (1200 - 500) / 2 = 350 and y = 800 - 90 = 710.
    const int barWidth = std::min(kActionBarWidth, width());
    actionBar_->setGeometry((width() - barWidth) / 2, height() - kActionBarHeight, barWidth, kActionBarHeight);
    actionBar_->raise();
    addButton()->raise();
    // Compares whether a panel is there with whether one is due, so the panel is touched when the
    // page crosses the width at which it fits and not at each step of a resize.
    if (event && (sidePanel() != nullptr) != (!shownId_.empty() && details_->wide())) refreshSidePanel();
    if (event && style() == kGridStyle) list_->doItemsLayout();
}

void WareListScreen::showWare(const WarePtr& ware) {
    // The id is kept on a narrow page as well. The tile stays highlighted, and the side panel
    // appears by itself if the page grows wide enough later.
    shownId_ = ware->wareID.value_or("");
    refreshMarks();
    if (!details_->wide()) {
        auto* panel = new WareInfoPanel(infoParams(ware));
        panel->open(this);
    }
}

// What a tap does depends on the state: with a selection it toggles the ware, on a page opened for
// picking it closes the page with the ware as the result, and otherwise it shows the details. The
// selection is tested first, so while one exists a picking page does not close on a tap. The row
// may have gone while the timer waited, which the null test covers.
void WareListScreen::tap(int row) {
    const WarePtr ware = model_->wareAt(row);
    if (!ware) return;
    if (!selection_.empty()) {
        selection_.toggle(ware->wareID.value_or(""));
        return refreshMarks();
    }
    if (key_) return closePage(ware);
    showWare(ware);
}

void WareListScreen::longPress(int row) {
    const WarePtr ware = model_->wareAt(row);
    if (!ware) return;
    // Adds rather than toggles, so holding a ware that is already selected does not take it out.
    selection_.add(ware->wareID.value_or(""));
    refreshMarks();
}

void WareListScreen::doubleTap(int row) {
    if (const WarePtr ware = model_->wareAt(row)) actions_.edit(ware->wareID.value_or(""));
}

// The first step back gives up the selection, and the next one leaves the page. While the
// placeholder covers the list, the selection is not considered and the page closes at once. True
// means that the page stays.
bool WareListScreen::back() {
    if (!showsPlaceholder() && !selection_.empty()) {
        clearSelection();
        return true;
    }
    closePage();
    return false;
}

void WareListScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Back) return void(back());
    app::Page::keyPressEvent(event);
}

// Only watches the viewport's events and passes them on, so the list still does its own scrolling
// and clicking.
bool WareListScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A press beside the rows gives row -1, and the timer is not started for it.
            pressedRow_ = list_->indexAt(mouse->position().toPoint()).row();
            // A long press whose release brought no click leaves the flag raised. Lowering it at
            // each new press keeps it from swallowing a later click.
            suppressClick_ = false;
            if (pressedRow_ >= 0) pressTimer_.start();
        } else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove) {
            // Letting go or moving before the 500 ms are over ends the wait, so only a still hold
            // selects. After the timer has fired, stopping it changes nothing.
            if (event->type() == QEvent::MouseButtonRelease || pressTimer_.isActive()) pressTimer_.stop();
        } else if (event->type() == QEvent::Resize && style() == kGridStyle) {
            fitGrid();  // the list's width settles after the page's own resize
        }
    }
    return app::Page::eventFilter(watched, event);
}

// A group and a tag exclude each other, so choosing one resets the other. The rows are filtered at
// once, while the chooser's mark and the count follow with the scheduled rebuild.
void WareListScreen::chooseGroupOrTag(const QString& value, bool isTag) {
    if (isTag) {
        tag_ = value;
        group_ = kEveryGroup;
    } else {
        group_ = value;
        tag_.reset();
    }
    requery();
    scheduleRebuild();
}

void WareListScreen::setSearch(const QString& text) {
    search_ = text;
    requery();
    // Typing changes nothing but the rows, so the placeholder and the count are updated directly
    // instead of through a whole rebuild for each keystroke.
    listPart_->showRows(model_->rowCount() > 0);
    count_->setText(countText());
}

void WareListScreen::setSort(const QString& key) {
    sortItem() = key;
    requery();
    scheduleRebuild();
}

void WareListScreen::clearSelection() {
    selection_.clear();
    refreshMarks();
}

void WareListScreen::tapGroupChip(const QString& group) {
    // The whole index is passed, not the rows shown, so the current search does not limit what the
    // chip is tested against.
    selection_.tapGroup(group.toStdString(), setup_.data.wares());
    refreshMarks();
}

void WareListScreen::tapTagChip(const QString& tag) {
    selection_.tapTag(tag.toStdString(), setup_.data.wares());
    refreshMarks();
}

void WareListScreen::deleteSelection() {
    // The ids are those selected when the question opens. The number reported can be lower, as
    // wares deleted meanwhile are not counted. The selection is cleared only after a successful
    // delete, so a refused or failed one can be tried again.
    actions_.askDelete(selection_.ids(), listTexts().deleteChosenQuestion(), [this](int deleted) {
        app::showSnackBar(*this, listTexts().waresDeleted().arg(app::shownDigits(QString::number(deleted))),
                          app::SnackType::success);
        clearSelection();
    });
}

// Reads the wares from the store by id at the time of the call and leaves out any that are gone.
WareList WareListScreen::selectedWares() const {
    WareList wares;
    for (const std::string& id : selection_.ids())
        if (WarePtr ware = actions_.store().byId(id)) wares.push_back(std::move(ware));
    return wares;
}

// Serves both the menu, with all shown wares, and the action bar, with the selected ones. The
// panel gets the list as it was at the tap, along with the tags now in use as suggestions.
void WareListScreen::openActionsPanel(const WareList& wares, const QString& subGroup) {
    QStringList suggestions;
    for (const auto& tag : setup_.data.wares().tags()) suggestions.append(QString::fromStdString(tag));
    auto* panel = new WareActionsPanel({.wares = wares,
                                        .subGroup = subGroup,
                                        .store = actions_.store(),
                                        .groups = &setup_.groups,
                                        .users = setup_.users,
                                        .context = this,
                                        .tagSuggestions = suggestions,
                                        .backupBoxes = services::BackupBoxes::of(setup_.data.boxes()),
                                        .backups = setup_.backups});
    panel->open(this);
}
void WareListScreen::printShown() {
    std::vector<std::string> ids;
    // Only ids are passed on, in the order shown; print reads the wares from the store again.
    for (const WarePtr& ware : model_->shown()) ids.push_back(ware->wareID.value_or(""));
    actions_.print(ids, group_);
}

void WareListScreen::printSelection() { actions_.print(selection_.ids(), kSelectedGroup); }

void WareListScreen::closeSidePanel() {
    // Clearing the id is enough: refreshMarks then takes the highlight off the tile and empties
    // the slot.
    shownId_.clear();
    refreshMarks();
}

InfoPanelDesktop* WareListScreen::sidePanel() const { return details_->panel<InfoPanelDesktop>(); }

}  // namespace ware
