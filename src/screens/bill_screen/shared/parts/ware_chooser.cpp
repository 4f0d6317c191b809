/*
 * Narrows the shared prepared wares by group or tag, search text and sort key, and shows a chip
 * for each ware left. The choices meet in requery(), which stores positions into the prepared
 * wares, not the wares themselves; wareAt() turns a chip's row back into its ware through those
 * positions. They hold only for the wares they were filtered from, so a change of the source runs
 * follow(), which reloads the groups and tags and filters again. The group and the tag exclude
 * each other.
 */
#include "ware_chooser.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/provider/value_provider.h"
#include "app/provider/ware_provider.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/wares/category_slider.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "screens/bill_screen/shared/widgets/chip_list.h"
#include "common/widgets/controls/label_font.h"
#include "screens/ware_screen/services/ware_tools.h"
#include "screens/ware_screen/services/prepared_ware_source.h"
#include "services/shop_data.h"

namespace bill {

namespace {

// The sort keys' labels in the interface language, in the keys' order.
QStringList sortLabels() {
    // Built from the same key list as the search bar's `sortValues`, so that the label at an index
    // belongs to the key at that index.
    QStringList labels;
    for (const QString& key : ware::WareSortKey::all) labels << app::sortTranslate(key);
    return labels;
}

}  // namespace

// `wares` must not be null, and `data` is kept by reference, so it must outlive the chooser.
WareChooser::WareChooser(const services::ShopData& data, std::shared_ptr<ware::PreparedWareSource> wares, Params params,
                         QWidget* parent)
    : QWidget(parent),
      data_(data),
      params_(std::move(params)),
      groups_(std::make_unique<app::WareProvider>()),
      values_(std::make_unique<app::ValueProvider>()),
      searchText_(std::make_unique<widgets::TextController>()),
      source_(std::move(wares)),
      group_(ware::kEveryGroup),
      sortKey_(ware::WareSortKey::modifiedDate) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    // Made with empty parameters; follow() at the end of the constructor gives it the selection
    // and its callbacks.
    slider_ = new widgets::CategorySlider(*groups_, {}, this);
    column->addWidget(slider_);

    searchBar_ = new widgets::CustomSearchBar(
        {.controller = searchText_.get(),
         .hint = app::AppLocalizations::current().searchWares(),
         .onChanged = [this](const QString& text) { setSearch(text); },
         .sortValue = sortKey_,
         .onSort = [this](const QString& key) { setSort(key); },
         .sortValues = QStringList(ware::WareSortKey::all.begin(), ware::WareSortKey::all.end()),
         .sortLabels = sortLabels(),
         .values = values_.get(),
         .wares = &data_.wares()},
        this);
    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    searchLabel_ = widgets::formLabel(app::AppLocalizations::current().chooseWares(), 14, Qt::black, this);
    searchRow->addWidget(searchLabel_);
    searchRow->addWidget(searchBar_, 1);
    column->addLayout(searchRow);

    chips_ = new ChipList({.onTap = [this](int row) {
                               // Takes the focus from whatever holds it, such as the search field,
                               // before the owner acts. A secondary tap leaves the focus where it
                               // is.
                               if (auto* focused = QApplication::focusWidget()) focused->clearFocus();
                               // The shared pointer keeps the ware alive during the owner's call,
                               // even if that call changes the wares.
                               if (const auto ware = wareAt(row); ware && params_.onTap) params_.onTap(*ware);
                           },
                           .onSecondaryTap = [this](int row) {
                               if (const auto ware = wareAt(row); ware && params_.onSecondaryTap)
                                   params_.onSecondaryTap(*ware);
                           }},
                          this);
    chips_->setObjectName(QStringLiteral("wareChips"));
    chips_->setHeightLimit(params_.chipsHeight);
    column->addWidget(chips_);

    // The reverse flag lives in `values_` and has no setter here, so this signal is what brings a
    // change of it into the query.
    connect(values_.get(), &app::ValueProvider::changed, this, [this] { requery(); });
    // At once: the positions shown no longer hold.
    connect(source_.get(), &ware::PreparedWareSource::changed, this, [this] { follow(); });
    // Comes last because it needs the slider and the chips, and it sets `prepared_`, which
    // requery() reads without a null check.
    follow();
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
WareChooser::~WareChooser() = default;

// The chosen group, tag, sort and search stay as they are; what is rebuilt is what they are
// applied to. `prepared_` must be set before requery() filters.
void WareChooser::follow() {
    groups_->loadCategories(data_.wares());
    groups_->loadTags(data_.wares());
    prepared_ = &source_->wares();
    refreshSlider();
    requery();
}

void WareChooser::requery() {
    // With a tag chosen, the group is the every-group value and `tags` holds that one tag; without
    // one, `tags` is empty and the group decides.
    const ware::WareQuery query{.search = search_,
                                .sortKey = sortKey_,
                                .group = group_,
                                .allGroupsValue = ware::kEveryGroup,
                                .tags = tag_ ? std::optional(QStringList{*tag_}) : std::nullopt,
                                .reversed = values_->invertSort()};
    // With positions 4, 0 and 9 in `shown_`, chip 1 stands for the prepared ware at 0. This must
    // be filled before setChips(), whose callback looks rows up in it.
    shown_ = ware::WareTools::filterPositions(*prepared_, query);
    chips_->setChips(int(shown_.size()), [this](int row) {
        const auto& ware = prepared_->wares()[shown_[std::size_t(row)]];
        return params_.chipOf(*ware);
    });
}

void WareChooser::refreshSlider() {
    // The slider has one selection for both kinds: the tag when there is one, else the group.
    slider_->setParams({.selected = tag_.value_or(group_),
                        .search = chooserSearch_,
                        .onSelect = [this](const QString& value, bool isTag) { chooseGroupOrTag(value, isTag); },
                        .onSearch = [this](const QString& text) { chooserSearch_ = text; }});
}

void WareChooser::refreshChips() { chips_->refreshChips(); }

void WareChooser::retranslate() {
    // Starts from the bar's present parameters and replaces just the texts, so its controller and
    // callbacks stay. The wares are not filtered again, as the choices have not changed.
    searchLabel_->setText(app::AppLocalizations::current().chooseWares());
    auto search = searchBar_->params();
    search.hint = app::AppLocalizations::current().searchWares();
    search.sortLabels = sortLabels();
    searchBar_->setParams(std::move(search));
    // The group chips take their labels anew; the ware chips' badges repaint.
    refreshSlider();
    refreshChips();
}

void WareChooser::setChipsHeight(int height) {
    params_.chipsHeight = height;
    chips_->setHeightLimit(height);
}

// Choosing one kind drops the other: tag B chosen after group A leaves the every-group value with
// tag B, and choosing A again clears the tag.
void WareChooser::chooseGroupOrTag(const QString& value, bool isTag) {
    if (isTag) {
        tag_ = value;
        group_ = ware::kEveryGroup;
    } else {
        group_ = value;
        tag_.reset();
    }
    refreshSlider();
    requery();
}

void WareChooser::setSearch(const QString& text) {
    search_ = text;
    requery();
}

void WareChooser::setSort(const QString& key) {
    sortKey_ = key;
    requery();
}

std::shared_ptr<const model::Ware> WareChooser::wareAt(int row) const {
    // Rows outside the chips give null, which the tap handlers test for. With three chips, row 2
    // has a ware while rows -1 and 3 have none.
    if (row < 0 || std::size_t(row) >= shown_.size()) return nullptr;
    return prepared_->wares()[shown_[std::size_t(row)]];
}

int WareChooser::shownCount() const { return int(shown_.size()); }

}  // namespace bill
