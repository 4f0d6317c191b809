/*
 * Shows tags and groups as a strip of chips and, behind a search button, as a filtered list in a
 * floating panel. Both take the names from the provider and the selection from `params_`. A tap or
 * a pick only reports through `onSelect`; the strip marks another choice once `setParams` brings
 * it. Provider changes and new parameters both lead to `rebuildChips`, which makes new chips only
 * if the names or the language differ. The panel lasts from `openMenu` until its closed signal.
 */
#include "category_slider.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/provider/ware_provider.h"
#include "common/widgets/brand.h"
#include "common/widgets/controls/custom_icon_button.h"
#include "common/widgets/material_icon.h"
#include "label_tile.h"
#include "page_kit/inputs/floating_panel.h"
#include "services/lists/search_fold.h"

namespace widgets {

namespace {

const QString kEveryGroup = QStringLiteral("همه");

const QColor kTagUnchosen{0x9F, 0xA8, 0xDA, 100};  // light indigo
const QColor kTagChosen{0x00, 0x4D, 0x40};         // dark teal
const QColor kGroupUnchosen{0x60, 0x7D, 0x8B, 150};  // blue-grey
const QColor kGroupChosen{0x00, 0x96, 0x88};         // teal
const QColor kIndigo{0x3F, 0x51, 0xB5};
const QColor kBlueGrey{0x60, 0x7D, 0x8B};

// The all-groups value and the default group keep their Persian names as
// values; their labels follow the page. Other names are the shop's own.
QString labelOf(const QString& value, bool isTag) {
    // Tested first, so a tag that happens to be named like a built-in group keeps its own name.
    if (isTag) return value;
    const auto& texts = app::AppLocalizations::current();
    if (value == kEveryGroup) return texts.all();
    if (value == app::WareProvider::kDefaultGroup) return texts.defaultGroup();
    return value;
}

// Both texts go through the same key, so whatever the key folds together matches. An empty search
// keeps every name.
bool containsIgnoringCase(const QString& text, const QString& search) {
    return search.isEmpty() || lists::searchKey(text).contains(lists::searchKey(search));
}

}  // namespace

// The provider is held by reference and read again on each rebuild, so it must outlive the slider.
CategorySlider::CategorySlider(const app::WareProvider& wares, Params params, QWidget* parent)
    : QWidget(parent), wares_(wares), params_(std::move(params)) {
    setObjectName(QStringLiteral("categorySlider"));
    setFixedHeight(kHeight);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Transparent through the palette, not a style sheet: a sheet here would
    // be matched against every chip, hundreds of them in a large shop.
    scroll->viewport()->setAutoFillBackground(false);
    auto* strip = new QWidget;
    strip->setAutoFillBackground(false);
    row_ = new QHBoxLayout(strip);
    row_->setContentsMargins(4, 2, 4, 2);
    row_->setSpacing(5);
    searchButton_ = new CustomIconButton({.onTap = [this] { openMenu(); },
                                          .icon = QStringLiteral("search"),
                                          .color = kBrandColor,
                                          .size = 18});
    searchButton_->setObjectName(QStringLiteral("chooserSearch"));
    row_->addWidget(searchButton_);
    row_->addStretch();
    scroll->setWidget(strip);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    connect(&wares_, &app::WareProvider::changed, this, &CategorySlider::rebuildChips);
    rebuildChips();
}

CategorySlider::~CategorySlider() {
    // A panel that is still open must not call `menuClosed` on a slider being destroyed.
    if (menu_) menu_->disconnect(this);
}

void CategorySlider::setParams(Params params) {
    params_ = std::move(params);
    rebuildChips();
}

QStringList CategorySlider::groups() const { return QStringList{kEveryGroup} + wares_.categories(); }

// Tags come first, then groups, each in the order given. A group named like a kept tag is left
// out: tags {A} with groups {A, B} give tag A and group B. `pick` goes by name alone and would
// take either A as the tag. The chips are not built through here, so the strip shows both.
std::vector<CategorySlider::Entry> CategorySlider::entries(const QStringList& groups, const QStringList& tags,
                                                           const QString& search) {
    std::vector<Entry> out;
    QStringList keptTags;
    for (const QString& tag : tags)
        if (containsIgnoringCase(tag, search)) {
            out.push_back({tag, true});
            keptTags.append(tag);
        }
    for (const QString& group : groups)
        if (containsIgnoringCase(group, search) && !keptTags.contains(group)) out.push_back({group, false});
    return out;
}

void CategorySlider::rebuildChips() {
    std::vector<Entry> wanted;
    for (const QString& tag : wares_.tags()) wanted.push_back({tag, true});
    for (const QString& group : groups()) wanted.push_back({group, false});
    const QLocale::Language language = app::AppLocalizations::current().language();
    // `chips_` and `chipEntries_` are filled together in the same order, so one index serves both.
    // The language counts too, because labels are translated when a chip is made.
    if (wanted == chipEntries_ && language == chipsLanguage_) {
        // The same chips: only the chosen one moves.
        for (std::size_t i = 0; i < chips_.size(); ++i) chips_[i]->setUnchosen(chipEntries_[i].value != params_.selected);
        return;
    }
    for (auto* chip : chips_) {  // later: a chip may be the one being tapped
        // Hidden at once because deletion comes later, and a hidden widget takes no room beside
        // the new chips.
        chip->hide();
        chip->deleteLater();
    }
    chips_.clear();
    chipEntries_ = std::move(wanted);
    chipsLanguage_ = language;
    for (const auto& [value, isTag] : chipEntries_) {
        // The handler holds its own copy of the name and kind but reads `onSelect` at the tap, so
        // a callback replaced through `setParams` also reaches chips that were kept.
        auto* chip = new LabelTile({.label = labelOf(value, isTag),
                                    .onTap = [this, value, isTag] {
                                        if (params_.onSelect) params_.onSelect(value, isTag);
                                    },
                                    .unchosen = value != params_.selected,
                                    .chosenColor = isTag ? kTagChosen : kGroupChosen,
                                    .unchosenColor = isTag ? kTagUnchosen : kGroupUnchosen});
        // With only the search button and the stretch present the count is 2, so the first chip
        // goes in at 1 and the next at 2, in entry order. Old chips awaiting deletion may still be
        // counted, but the stretch is last all the same.
        row_->insertWidget(row_->count() - 1, chip);  // before the closing stretch
        chips_.push_back(chip);
    }
}

QLineEdit* CategorySlider::menuSearchField() const { return searchField_; }
QListWidget* CategorySlider::menuList() const { return list_; }

bool CategorySlider::isMenuOpen() const { return menu_ && menu_->isOpen(); }

void CategorySlider::openMenu() {
    // Another tap while the panel is open leaves it, and the text typed in it, alone.
    if (isMenuOpen()) return;
    menu_ = new FloatingPanel(searchButton_, {.radius = 10, .elevation = 8});
    auto* content = new QWidget;
    // The content has no parent to inherit a direction from yet, so it takes the slider's.
    content->setLayoutDirection(layoutDirection());
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(6, 2, 6, 2);
    searchField_ = new QLineEdit;
    searchField_->setObjectName(QStringLiteral("chooserSearchField"));
    searchField_->setPlaceholderText(app::AppLocalizations::current().searchCategories());
    searchField_->addAction(materialIcon(QStringLiteral("search"), kBlueGrey), QLineEdit::LeadingPosition);
    // Setting text from code does not emit `textEdited`, so restoring the search is not reported
    // as typing.
    searchField_->setText(params_.search);
    searchField_->setCursorPosition(params_.search.size());
    column->addWidget(searchField_);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("chooserEntries"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setUniformItemSizes(true);
    column->addWidget(list_, 1);
    menu_->setContent(content);
    connect(searchField_, &QLineEdit::textEdited, this, [this](const QString& text) {
        fillMenu(text);
        if (params_.onSearch) params_.onSearch(text);
    });
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pick(item->data(Qt::UserRole).toString()); });
    connect(menu_, &FloatingPanel::closed, this, &CategorySlider::menuClosed);
    // Filled before opening, because the panel's height is worked out from the number of entries.
    fillMenu(params_.search);
    // With no entries the height still allows for one row.
    const int entries = std::max(1, int(list_->count()));
    // Three entries ask for three row heights, the search field and 16 more, capped at
    // kMenuHeight. Typing later refills the list without passing through here.
    menu_->open(kMenuWidth, std::min(kMenuHeight, entries * kEntryHeight + searchField_->sizeHint().height() + 16));
    searchField_->setFocus();
}

void CategorySlider::fillMenu(const QString& search) {
    list_->clear();
    const QStringList tags = wares_.tags();
    for (const Entry& entry : entries(groups(), tags, search)) {
        const bool chosen = entry.value == params_.selected;
        const QString icon = entry.value == kEveryGroup ? QStringLiteral("category")
                             : entry.isTag              ? QStringLiteral("local_offer")
                                                        : QStringLiteral("label");
        // Constructing the item with the list appends it and makes the list its owner, so the
        // `clear` of the next fill deletes it.
        auto* item = new QListWidgetItem(
            materialIcon(icon, chosen ? kTagChosen : entry.isTag ? kIndigo : kBlueGrey), labelOf(entry.value, entry.isTag),
            list_);
        // The untranslated value travels with the item, since the visible label may differ from
        // what `pick` has to look up and report.
        item->setData(Qt::UserRole, entry.value);
        item->setSizeHint(QSize(kMenuWidth - 20, kEntryHeight));
        QFont font = list_->font();
        font.setPixelSize(11);
        font.setBold(chosen);
        item->setFont(font);
        item->setForeground(chosen ? kGroupChosen : kBlueGrey);
        if (chosen) list_->setCurrentItem(item);
    }
}

void CategorySlider::pick(const QString& value) {
    // The full tag list decides, not the entries the search kept.
    const bool isTag = wares_.tags().contains(value);
    // The caller copied the value out of the list item, so it remains usable once the panel
    // closes.
    closeMenu();
    if (params_.onSelect) params_.onSelect(value, isTag);
}

void CategorySlider::closeMenu() {
    if (menu_) menu_->close();
}

void CategorySlider::menuClosed() {
    // This runs inside the panel's own signal, so the panel must survive until that returns.
    // Clearing the pointer lets `openMenu` make a new one.
    if (menu_) menu_->deleteLater();
    menu_ = nullptr;
    // An empty search is reported on every close, after a pick as well as a dismissal.
    // `params_.search` itself changes only through `setParams`.
    if (params_.onSearch) params_.onSearch(QString());
}

}  // namespace widgets
