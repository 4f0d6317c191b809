/*
 * Lets the user pick wares for a bill by tapping chips, and shows a row with a counter for each
 * line picked. Two searches and the chosen group narrow the chips, while the picked lines live in
 * chosen_, which filtering leaves alone. Taps and counters change chosen_ first and then call
 * refreshLines, which brings the chip marks and the rows into step with it. build makes only the
 * widgets, so whatever calls it must fill them afterwards.
 */
#include "quick_add_screen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/provider/ware_provider.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/text_controller.h"
#include "screens/bill_screen/shared/parts/candidate_line.h"
#include "screens/bill_screen/services/bill_store.h"
#include "services/shop_data.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "screens/bill_screen/shared/widgets/chip_list.h"
#include "common/widgets/controls/label_font.h"
#include "widgets/quick_ware_dorv_tile.h"

namespace bill {

namespace {

const QColor kBlueGrey{0x60, 0x7D, 0x8B};
constexpr int kColumnWidth = 500;

const app::AppLocalizations& quickAddTexts() { return app::AppLocalizations::current(); }

// Returns a reference, so the empty name has to be a static: a local one would be gone by the time
// the caller reads it. The result lasts no longer than the ware it came from.
const std::string& nameOf(const model::Ware& ware) {
    static const std::string none;
    return ware.wareName ? *ware.wareName : none;
}

}  // namespace

QuickAddScreen::QuickAddScreen(const bill::BillSetup& setup, QWidget* parent)
    : LinePickerPage(bill::kQuickAddRoute.name(), &app::AppLocalizations::quickAddMenu, parent),
      setup_(setup),
      provider_(std::make_unique<app::WareProvider>()),
      group_(QuickAddTools::kAllGroups),
      groupSearchText_(std::make_unique<widgets::TextController>()),
      wareSearchText_(std::make_unique<widgets::TextController>()) {
    setObjectName(QStringLiteral("quickAddScreen"));
    // Comes before rebuild, which writes into the chip lists made here.
    build();
    watch(bill::BillStore(setup_.data).wares());
    rebuild();
}

QuickAddScreen::~QuickAddScreen() = default;

// Runs again at each change of language and replaces the pointers to the fields, chip lists and
// rows layout, so none of them may be kept across it. The text controllers belong to the screen
// and serve the new fields as well.
void QuickAddScreen::build() {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* centred = new QHBoxLayout(content);
    centred->setContentsMargins(12, 12, 12, 80);  // room under the last row for the floating button
    auto* column = new QWidget;
    column->setMaximumWidth(kColumnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    centred->addStretch();
    // The column takes the width first, up to kColumnWidth, and the stretches share what is left:
    // in 700 pixels of room it gets 500, with 100 on each side.
    centred->addWidget(column, 1);
    centred->addStretch();

    const auto searchRow = [&](const QString& label, const QString& hint, widgets::TextController* text,
                               std::function<void(const QString&)> onChanged) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(widgets::formLabel(label, 14, Qt::black, column));
        auto* field = new widgets::CustomTextField(
            {.controller = text, .maxLength = 35, .hint = hint, .onChanged = std::move(onChanged)}, column);
        row->addWidget(field, 1);
        layout->addLayout(row);
        return field;
    };
    groupSearch_ = searchRow(quickAddTexts().chooseGroup(), quickAddTexts().searchGroups(), groupSearchText_.get(),
                             [this](const QString& text) { setGroupSearch(text); });
    groupChips_ = new ChipList({.onTap = [this](int row) {
                                    if (row < groups_.size()) chooseGroup(groups_[row]);
                                }},
                               column);
    groupChips_->setObjectName(QStringLiteral("groupChips"));
    groupChips_->setHeightLimit(kGroupsHeight);
    layout->addWidget(groupChips_);

    wareSearch_ = searchRow(quickAddTexts().chooseWares(), quickAddTexts().searchWares(), wareSearchText_.get(),
                            [this](const QString& text) { setWareSearch(text); });
    // The handlers look the ware up in wares_ when the tap comes, so the list and the chips must
    // be replaced together, as refilterWares does.
    wareChips_ = new ChipList({.onTap = [this](int row) { tapWare(*wares_[std::size_t(row)]); },
                               .onSecondaryTap = [this](int row) { secondaryTapWare(*wares_[std::size_t(row)]); }},
                              column);
    wareChips_->setObjectName(QStringLiteral("wareChips"));
    layout->addWidget(wareChips_);

    auto* divider = new QFrame(column);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #CFD8DC;"));
    layout->addWidget(divider);
    rowsLayout_ = new QVBoxLayout;
    rowsLayout_->setSpacing(4);
    layout->addLayout(rowsLayout_);
    layout->addStretch();
    scroll->setWidget(content);
    setBody(scroll);
}

void QuickAddScreen::retranslate() {
    LinePickerPage::retranslate();
    // The tiles held here belong to the old body. With the map empty, refreshLines makes a new
    // tile for each line of chosen_, so the picked wares and their quantities outlive the change
    // of language.
    rows_.clear();  // they go with the body
    build();
    // The new chip list has no height limit yet, and no resize need follow to set one.
    fitWareChips();
    refilterGroups();
    refilterWares();
    refreshLines();
}

// The ware box changed: its groups and wares again.
void QuickAddScreen::rebuild() {
    provider_->loadCategories(setup_.data.wares());
    all_ = setup_.data.wares().all();
    refilterGroups();
    refilterWares();
}

void QuickAddScreen::refilterGroups() {
    groups_ = QuickAddTools::shownGroups(provider_->categories(), groupQuery_);
    // The function reads group_ when a chip is made, not when it is passed in, so chooseGroup can
    // move the mark with refreshChips alone.
    groupChips_->setChips(int(groups_.size()), [this](int row) {
        const bool current = groups_[row] == group_;
        // The all-groups value keeps its Persian name; its label follows the page.
        const QString label =
            groups_[row] == QuickAddTools::kAllGroups ? quickAddTexts().all() : groups_[row];
        return PickerChip{.label = label, .chosen = current, .chosenColor = colors::kTeal, .otherColor = kBlueGrey};
    });
}

void QuickAddScreen::refilterWares() {
    wares_ = QuickAddTools::shownWares(all_, group_, wareQuery_);
    wareChips_->setChips(int(wares_.size()), [this](int row) {
        const std::string& name = nameOf(*wares_[std::size_t(row)]);
        // Lines are matched by ware name, so wares that share a name show the same quantity. A
        // ware with no line shows 0.
        const auto* line = chosen_.firstOf(name);
        // Every chip of the menu carries the selected mark.
        return PickerChip::ware(QString::fromStdString(name), line ? line->quantity.value_or(0).toDouble() : 0,
                               line != nullptr, true);
    });
}

void QuickAddScreen::setGroupSearch(const QString& text) {
    groupQuery_ = text;
    refilterGroups();
}

void QuickAddScreen::setWareSearch(const QString& text) {
    wareQuery_ = text;
    refilterWares();
}

void QuickAddScreen::chooseGroup(const QString& group) {
    // A copy is needed, as the argument may be an element of groups_, which a later filtering
    // replaces.
    group_ = group;
    groupChips_->refreshChips();
    refilterWares();
}

void QuickAddScreen::tapWare(const model::Ware& ware) {
    // The line is passed as a function, leaving it to addOne to call for one. The function holds
    // the ware by reference and must not be kept after this call.
    chosen_.addOne(nameOf(ware), [&] { return candidateLine(setup_.data, ware, false); });
    refreshLines();
}

void QuickAddScreen::secondaryTapWare(const model::Ware& ware) {
    chosen_.removeOne(nameOf(ware));
    refreshLines();
}

// Tiles report by purchase id because a line's place shifts when another is removed. An id that is
// no longer listed changes nothing.
void QuickAddScreen::setRowQuantity(const std::string& purchaseId, double quantity) {
    const auto& lines = chosen_.lines();
    for (std::size_t place = 0; place < lines.size(); ++place) {
        if (lines[place].purchaseId != purchaseId) continue;
        chosen_.setQuantity(place, quantity);
        // Leaves the loop at once, since the lines may have changed under it.
        return refreshLines();
    }
}

// Matches the tiles to chosen_ by purchase id. With tiles for A and C and lines A and B, the tile
// of A is kept and given its quantity, B gets a new one, C is taken away, and B ends up above A.
void QuickAddScreen::refreshLines() {
    wareChips_->refreshChips();
    // Rows of lines still chosen stay, with the editor being typed in.
    std::map<std::string, QuickWareDorvTile*> kept;
    for (const auto& line : chosen_.lines()) {
        const std::string id = line.purchaseId.value_or("");
        const double quantity = line.quantity.value_or(0).toDouble();
        if (const auto row = rows_.find(id); row != rows_.end()) {
            row->second->setQuantity(quantity);
            kept.emplace(id, row->second);
            // Taken out of the old map, so that what remains there after the loop is just the
            // tiles whose lines are gone.
            rows_.erase(row);
        } else {
            kept.emplace(id, new QuickWareDorvTile({.name = QString::fromStdString(line.wareName.value_or("")),
                                                    .quantity = quantity,
                                                    .onQuantity = [this, id](double q) { setRowQuantity(id, q); }}));
        }
    }
    for (auto& [_, gone] : rows_) {
        rowsLayout_->removeWidget(gone);
        // The deletion waits for the event loop, so the tile is hidden now or it would stay
        // visible until then.
        gone->hide();
        gone->deleteLater();  // later: it may be the row whose counter is reporting
    }
    rows_ = std::move(kept);
    // The most recently added first.
    for (auto it = chosen_.lines().rbegin(); it != chosen_.lines().rend(); ++it) {
        // The lookup finds a tile for every line, because the loop above stored one under the same
        // id.
        QuickWareDorvTile* row = rows_.at(it->purchaseId.value_or(""));
        // Taking the tile out and adding it again moves it to the end without making it anew, so
        // walking the lines backwards leaves the layout in the wanted order.
        rowsLayout_->removeWidget(row);
        rowsLayout_->addWidget(row);
    }
}

// Read from the layout, not from rows_, whose order is that of the ids and not the one on screen.
std::vector<QuickWareDorvTile*> QuickAddScreen::rows() const {
    std::vector<QuickWareDorvTile*> shown;
    for (int i = 0; i < rowsLayout_->count(); ++i)
        if (auto* row = qobject_cast<QuickWareDorvTile*>(rowsLayout_->itemAt(i)->widget())) shown.push_back(row);
    return shown;
}

void QuickAddScreen::resizeEvent(QResizeEvent* event) {
    LinePickerPage::resizeEvent(event);
    fitWareChips();
}

void QuickAddScreen::fitWareChips() {
    // Three tenths of the window's height, but never less than two chips: a window 800 high gives
    // 240, while one 200 high gives 60, which two chips of 40 raise to 80.
    wareChips_->setHeightLimit(std::max(PickerChip::height(wareChips_->font()) * 2, window()->height() * 3 / 10));
}

}  // namespace bill
