/*
 * Builds the dialog for a bulk change of wares and turns what its controls hold into one BulkEdit.
 * The constructor creates the controls once through build(); refresh() then brings the group list,
 * the group buttons, the price box border, the discount field and the tag chips into line with
 * scope_ and the switches, and runs again when one of these changes. Saving goes from askSave()
 * through runSave() to save(), which applies the result of edit() to the stored wares. askSave()
 * and backup() both turn away while busy_ is set, so neither job starts during the other.
 */
#include "ware_actions_panel.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/backup/backup_tools.h"
#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/provider/user_provider.h"
#include "app/provider/ware_provider.h"
#include "common/jobs/run_then_callback.h"
#include "common/number_format.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/wrap_layout.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "screens/ware_screen/services/bulk_edit.h"
#include "screens/ware_screen/services/ware_query.h"
#include "screens/ware_screen/services/ware_store.h"
#include "screens/ware_screen/widgets/tag_chip.h"
#include "change_group_panel.h"
#include "tags_panel.h"
#include "common/widgets/plain_label.h"

namespace ware {

namespace {

// Colours the decrease switch and, in refresh(), the border of the price box, so both show the
// same state.
const QColor kDecreaseRed{0xE5, 0x39, 0x35};
// Two counters side by side fit a narrow window's card.
constexpr int kCounterWidth = 150;
// The position counts, not the text: the toggle reports an index and edit() hands it on as
// saleIndex. Choosing "2" therefore gives saleIndex 1, and reordering the names would change what
// each of them means.
const QStringList kDefaultPrices{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

// The constructor finds its save and backup buttons again by this object name, so a name changed
// in one place must be changed in the other.
widgets::ActionButton* button(const char* name, widgets::ActionButton::Params params) {
    auto* made = new widgets::ActionButton(std::move(params));
    made->setObjectName(QLatin1String(name));
    return made;
}

QLabel* caption(const QString& text, const char* style = "color: #37474F; font-size: 13px;") {
    auto* label = new widgets::PlainLabel(text);
    label->setStyleSheet(QLatin1String(style));
    label->setWordWrap(true);
    return label;
}

// Works for a layout that holds widgets only; a spacer or a nested layout would give a null
// widget() here. The widgets are deleted later because refreshChips() also runs from a chip's own
// click: deleting the sender at once would destroy it, and the running handler with its captured
// tag, in the middle of the signal. After takeAt() the layout item has no owner and is deleted by
// hand.
void clear(QWidget* area) {
    while (QLayoutItem* item = area->layout()->takeAt(0)) {
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
}

}  // namespace

// The buttons are made in the base class initializer, before the members of this class exist, so
// their handlers only capture this and must not run until construction is over. save_ and backup_
// cannot be assigned there, since their own initializers would set them back to null; the body
// looks the buttons up by name instead. scope_ reads params_ because the parameter has been moved
// from by then, which works as long as params_ is declared before scope_.
WareActionsPanel::WareActionsPanel(Params params, QWidget* parent)
    : widgets::CustomDialog(
          {.headerButton = button("quickBackup", {.onPressed = [this] { backup(); },
                                                  .icon = QStringLiteral("backup"),
                                                  .label = texts().backup()}),
           .body = new QWidget,
           .actions = {button("saveWares", {.onPressed = [this] { askSave(); },
                                            .icon = QStringLiteral("save"),
                                            .label = texts().save()})}},
          parent),
      params_(std::move(params)),
      scope_(params_.subGroup) {
    setObjectName(QStringLiteral("wareActionsPanel"));
    setLayoutDirection(texts().language() == QLocale::Persian ? Qt::RightToLeft : Qt::LeftToRight);
    save_ = findChild<widgets::ActionButton*>(QStringLiteral("saveWares"));
    backup_ = findChild<widgets::ActionButton*>(QStringLiteral("quickBackup"));
    // A backup needs both the data to read and the runner that writes it; backup() tests the same
    // pair again.
    backup_->setEnabled(params_.backupBoxes.has_value() && params_.backups);
    // refresh() uses the widgets the build functions create, so build() has to come first.
    build();
    refresh();
}

void WareActionsPanel::build() {
    const auto& t = texts();
    auto* column = new QVBoxLayout(body());
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(10);
    column->addWidget(buildScopeRow());

    groupButtons_ = new QWidget;
    auto* buttons = new QHBoxLayout(groupButtons_);
    buttons->setContentsMargins(0, 0, 0, 0);
    rename_ = button("renameGroup", {.onPressed = [this] { openRename(); },
                                     .icon = QStringLiteral("drive_file_rename_outline"),
                                     .label = t.renameGroup()});
    tags_ = button("manageTags", {.onPressed = [this] { openTags(); },
                                  .icon = QStringLiteral("sell"),
                                  .label = t.manageTags()});
    buttons->addWidget(rename_);
    buttons->addWidget(tags_);
    buttons->addStretch();
    column->addWidget(groupButtons_);

    // The layout is not kept in a member: refreshChips() and clear() reach it through
    // chips_->layout().
    chips_ = new QWidget;
    chips_->setObjectName(QStringLiteral("tagChips"));
    new widgets::WrapLayout(6, chips_);
    column->addWidget(chips_);

    auto* checks = new QWidget;
    auto* checkRow = new widgets::WrapLayout(8, checks);
    // The positions are sale, cost, sale2, sale3, with the cost in second place. edit() and
    // priceCheck() rely on this order. Only the first box starts ticked, so an untouched panel
    // aims the price rule at the first sale price alone.
    const QString labels[]{t.sellPrice1(), t.costPrice(), t.sellPrice2(), t.sellPrice3()};
    for (int i = 0; i < 4; ++i) {
        checks_[i] = new widgets::CheckButton({.label = labels[i], .value = i == 0, .onChanged = [this, i](bool on) {
                                                   checks_[i]->setValue(on);
                                               }});
        checkRow->addWidget(checks_[i]);
    }
    column->addWidget(checks);
    column->addWidget(buildPriceBox());
    column->addWidget(buildDefaultPrice());
    column->addWidget(buildDiscount());
}

QWidget* WareActionsPanel::buildScopeRow() {
    groupRow_ = new QWidget;
    auto* row = new QHBoxLayout(groupRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption(texts().chooseWareGroup()));
    // Empty for now; refresh() fills in the groups, the current scope and the change handler.
    groupList_ = new widgets::DropListModel({});
    row->addWidget(groupList_);
    row->addStretch();
    return groupRow_;
}

// The three fields start at 0, 0 and 1, so that an untouched box already gives PriceRule::read()
// numbers to work with. The coefficient has a lower limit of 0.01 instead of 0, unlike the
// percentage.
QWidget* WareActionsPanel::buildPriceBox() {
    const auto& t = texts();
    priceBox_ = new QFrame;
    priceBox_->setObjectName(QStringLiteral("priceBox"));
    auto* box = new QVBoxLayout(priceBox_);
    box->setContentsMargins(12, 10, 12, 12);
    box->setSpacing(8);
    // The handler stores the new state in the switch before refresh(), which reads
    // decrease_->value() to choose the border colour.
    decrease_ = new widgets::CSwitch({.onChanged = [this](bool on) {
                                          decrease_->setValue(on);
                                          refresh();
                                      },
                                      .label = t.decreasePrice(),
                                      .activeColor = kDecreaseRed});
    box->addWidget(decrease_);
    // The price field puts the shop's currency after its label itself.
    fixed_ = new widgets::CustomTextField({.label = t.fixedAmount(),
                                           .maxLength = 35,
                                           .formatter = app::TextFormatter::price,
                                           .users = params_.users});
    fixed_->setObjectName(QStringLiteral("fixedAmount"));
    fixed_->controller()->setText(QStringLiteral("0"));
    box->addWidget(fixed_);
    auto* counters = new QHBoxLayout;
    percent_ = new widgets::CounterTextfield(
        {.isDecimal = true, .label = t.percentage(), .step = 1, .minValue = 0, .maxValue = 1000000, .width = kCounterWidth});
    percent_->setText(QStringLiteral("0"));
    coefficient_ = new widgets::CounterTextfield(
        {.isDecimal = true, .label = t.coefficient(), .step = 1, .minValue = 0.01, .maxValue = 100, .width = kCounterWidth});
    coefficient_->setText(QStringLiteral("1"));
    counters->addWidget(percent_);
    counters->addWidget(coefficient_);
    counters->addStretch();
    box->addLayout(counters);
    return priceBox_;
}

QWidget* WareActionsPanel::buildDefaultPrice() {
    const auto& t = texts();
    auto* part = new QWidget;
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(caption(t.changeDefaultSellingPrice(), "color: #263238; font-size: 14px; font-weight: 600;"));
    auto* row = new QHBoxLayout;
    row->addWidget(caption(t.sellPrice1()));
    // An empty index means the choice was taken back: defaultIndex_ becomes empty as well and
    // edit() leaves saleIndex unset. The button is told its selection by name, so the name is
    // looked up, but only when there is an index.
    defaultPrice_ = new widgets::CustomToggleButton({.names = kDefaultPrices, .onChanged = [this](std::optional<int> index) {
                                                         defaultIndex_ = index;
                                                         defaultPrice_->setSelected(index ? std::optional(kDefaultPrices[*index])
                                                                                          : std::nullopt);
                                                     },
                                                     .deselectable = true});
    defaultPrice_->setObjectName(QStringLiteral("defaultPrice"));
    row->addWidget(defaultPrice_);
    row->addStretch();
    column->addLayout(row);
    return part;
}

QWidget* WareActionsPanel::buildDiscount() {
    auto* part = new QWidget;
    auto* row = new QVBoxLayout(part);  // the label is long: the counter goes under it
    row->setContentsMargins(0, 0, 0, 0);
    discountOn_ = new widgets::CSwitch({.onChanged = [this](bool on) {
                                            discountOn_->setValue(on);
                                            refresh();
                                        },
                                        .label = texts().changeDiscountPercentage()});
    row->addWidget(discountOn_, 0, Qt::AlignLeading);
    // Starts disabled to match the switch, which is off; refresh() enables it with the switch. No
    // start text is set, and edit() passes over a blank field, so turning the switch on without
    // typing a number asks for no discount.
    discount_ = new widgets::CounterTextfield(
        {.isDecimal = true, .enabled = false, .label = QStringLiteral(" % "), .step = 1, .minValue = 0, .maxValue = 100,
         .width = kCounterWidth});
    discount_->setObjectName(QStringLiteral("discount"));
    row->addWidget(discount_, 0, Qt::AlignLeading);
    return part;
}

// Filters the list the caller handed over and does not ask the store. The chips, the rename dialog
// and save() all take their wares from here, so they agree on what is in scope.
WareList WareActionsPanel::waresInScope() const {
    return BulkEdit::inScope(params_.wares, scope_, texts().all());
}

// Leaves out the tags marked for removal, so a clicked tag disappears from the chips although the
// wares themselves stay unchanged until the save.
QStringList WareActionsPanel::presentTags() const {
    QStringList present = BulkEdit::tagsOf(waresInScope());
    for (const QString& gone : tagsToRemove_) present.removeAll(gone);
    return present;
}

// tagsToAdd_ and tagsToRemove_ are kept and apply to whichever wares are in scope at the time of
// saving.
void WareActionsPanel::setScope(const QString& scope) {
    scope_ = scope;
    refresh();
}

// For the "selected" scope the group row is hidden and its list is not filled. Otherwise the entry
// for every group comes first, followed by the provider's categories, which are read afresh on
// each call. Without a provider the list offers that first entry alone.
void WareActionsPanel::refresh() {
    const bool selected = scope_ == kSelectedGroup;
    groupRow_->setVisible(!selected);
    if (!selected) {
        QStringList items{kEveryGroup};
        if (params_.groups) items += params_.groups->categories();
        groupList_->setParams({.items = items, .value = scope_, .onChanged = [this](const QString& value) {
                                   // Later: the list is rebuilt, and its menu with it.
                                   QTimer::singleShot(0, this, [this, value] { setScope(value); });
                               }});
    }
    // Rename and tags share this row, so both go when every group is in scope; they stay for a
    // single group and for a selection.
    groupButtons_->setVisible(scope_ != kEveryGroup);
    priceBox_->setStyleSheet(QStringLiteral("#priceBox { border: 1px solid %1; border-radius: 12px; }")
                                 .arg(decrease_->value() ? kDecreaseRed.name() : QStringLiteral("#B0BEC5")));
    // The current params are copied and only enabled is changed, which keeps the label, the limits
    // and the width given in buildDiscount().
    discount_->setParams([&] {
        auto params = discount_->params();
        params.enabled = discountOn_->value();
        return params;
    }());
    refreshChips();
}

// Rebuilds the chips from nothing: first the tags the wares already carry, then those waiting to
// be added. A click changes the matching list and calls this again. With no ware in scope the area
// is hidden, while the waiting tags stay in their list.
void WareActionsPanel::refreshChips() {
    clear(chips_);
    const bool any = !waresInScope().empty();
    chips_->setVisible(any);
    if (!any) return;
    const auto add = [this](const QString& tag, TagChip::Kind kind, auto onRemove) {
        auto* chip = new TagChip(tag, kind);
        connect(chip, &QPushButton::clicked, this, onRemove);
        chips_->layout()->addWidget(chip);
    };
    // The handler keeps its own copy of the tag, because the list returned by presentTags() is
    // gone by the time the chip is clicked.
    for (const QString& tag : presentTags())
        add(tag, TagChip::Kind::removableMuted, [this, tag] {
            tagsToRemove_.append(tag);
            refreshChips();
        });
    for (const QString& tag : tagsToAdd_)
        add(tag, TagChip::Kind::removable, [this, tag] {
            tagsToAdd_.removeAll(tag);
            refreshChips();
        });
}

// Whatever was not asked for stays unset. With the discount switch on and 15 typed, discount is
// 15; with the switch off and 15 still in the field, there is none. The default price is set only
// after a choice on the toggle, as an index counted from 0.
BulkEdit WareActionsPanel::edit() const {
    BulkEdit edit{.rule = PriceRule::read(fixed_->text(), percent_->text(), coefficient_->text(), decrease_->value()),
                  .sale = checks_[0]->value(),
                  .cost = checks_[1]->value(),
                  .sale2 = checks_[2]->value(),
                  .sale3 = checks_[3]->value(),
                  .tagsToAdd = tagsToAdd_,
                  .tagsToRemove = tagsToRemove_};
    if (discountOn_->value() && !discount_->text().trimmed().isEmpty())
        edit.discount = common::stringToDouble(discount_->text());
    if (defaultIndex_) edit.saleIndex = *defaultIndex_;
    return edit;
}

// busy_ is not yet set while the question is open; runSave() sets it once the answer is yes.
void WareActionsPanel::askSave() {
    if (busy_) return;
    auto* alert = new widgets::CustomAlert({.question = texts().applyChangesQuestion(), .onYes = [this](widgets::CustomAlert& a) {
                                                a.closeWith(true);
                                                runSave();
                                            }});
    alert->setObjectName(QStringLiteral("confirmBulkEdit"));
    alert->open(this);
}

// save() blocks this thread, so it is put off with a zero timer. busy_ and the spinner are reset
// before the result is looked at, so that after a failure the user can correct a field and press
// save again. The timer is bound to this and does not fire if the panel is destroyed first.
void WareActionsPanel::runSave() {
    busy_ = true;
    save_->setLoading(true);
    save_->repaint();  // the spinner shows before the work holds the event loop
    QTimer::singleShot(0, this, [this] {
        const bool saved = save();
        busy_ = false;
        save_->setLoading(false);
        if (saved) closeWith(true);
    });
}

// edit() runs inside the guard so that a field without a number is handled there, like a failed
// write. The edit and the time are taken once, before the loop, so all the changed wares share
// them.
bool WareActionsPanel::save() {
    if (!params_.store) return false;
    return app::guard(params_.context, QStringLiteral("خطا در ویرایش گروهی کالاها"), [this] {
        const BulkEdit change = edit();
        const model::DateTime now = model::now();
        WareList changed;
        for (const auto& ware : waresInScope()) {
            // Starting from the stored ware and not from the one shown keeps what was saved to it
            // since the caller built its list.
            const WarePtr stored = params_.store->byId(ware->wareID.value_or(""));
            if (!stored) continue;  // deleted meanwhile
            changed.push_back(std::make_shared<const model::Ware>(change.applyTo(*stored, now)));
        }
        // Reached only when the whole loop went through; an exception halfway leaves the store
        // untouched.
        params_.store->putAll(changed);
    });
}

// Does nothing without both a store and a group provider. The dialog's result is ignored:
// refresh() runs however it closed and reads the categories again.
void WareActionsPanel::openRename() {
    if (!params_.store || !params_.groups) return;
    auto* rename = new GroupManagePanel(scope_, waresInScope(), *params_.store, *params_.groups, params_.context);
    rename->open(this, [this](const widgets::DialogResult&) { refresh(); });
}

// The dialog starts from the tags waiting to be added, not from those the wares carry. Its result
// replaces tagsToAdd_ instead of being appended, so a tag taken out there is gone here too. When
// it closes without a list, the cast gives null and tagsToAdd_ stays as it was.
void WareActionsPanel::openTags() {
    auto* panel = new TagsPanel(tagsToAdd_, params_.tagSuggestions);
    panel->open(this, [this](const widgets::DialogResult& result) {
        if (const auto* tags = std::any_cast<QStringList>(&result)) tagsToAdd_ = *tags;
        refreshChips();
    });
}

void WareActionsPanel::backup() {
    if (busy_ || !params_.backupBoxes || !params_.backups) return;
    busy_ = true;
    backup_->setLoading(true);
    // The backup reports on the page under the panel: the panel stays until it is done.
    setDismissible(false);
    // Neither this nor the dismissible state is restored, since the panel closes when the backup
    // ends.
    closeButton()->setEnabled(false);
    const auto folder = params_.users ? params_.users->values().backupDirectory : std::nullopt;
    // The backup shows its own messages; the panel closes after it, however it ended.
    const auto made =
        params_.backups->createBackup(app::BackupTools({.quickBackup = true}), params_.context, *params_.backupBoxes, folder);
    // The future's result is not read here. busy_ is cleared and the panel closes with false, the
    // value for a panel that saved no bulk edit.
    jobs::thenCallback(made, this,
                       [this](const QFuture<std::optional<QString>>&) {
                           busy_ = false;
                           closeWith(false);
                       });
}

}  // namespace ware
