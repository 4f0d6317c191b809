/*
 * Builds the page that deletes one kind of stored record inside a date range, or clears the whole
 * shop, and carries each delete from question to result. Both paths check the rights, read what
 * would go, ask through an alert, then show the busy state and do the work one event-loop turn
 * later. The chosen kind and the picked dates are held by the page, so rebuilt rows start from
 * them. Reads and deletes run inside app::guard, whose false result ends the attempt, and
 * showRunning has to be matched by endRunning on success and failure alike.
 */
#include "storage_manage_screen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/files/file_helpers.h"
#include "app/paths/address.h"
#include "app/provider/user_provider.h"
#include "app/shell/role_check.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "common/time/jalali.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/date/custom_date_range_picker.h"
#include "common/widgets/message_bar.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/settings/button_tile.h"
#include "common/widgets/plain_label.h"

namespace settings {

namespace {

// The one operation offered; its label follows the page.
const QString kDelete = QStringLiteral("delete");
constexpr int kCardWidth = 500;

QString count(std::size_t n) { return app::shownDigits(QString::number(n)); }

// Asked for at each use and not kept, so rows built later take the texts that are current then.
const app::AppLocalizations& storageTexts() { return app::AppLocalizations::current(); }

// A title before its control, on one line.
QWidget* titled(const QString& title, QWidget* control) {
    // Made without a parent: the layout it is added to takes ownership.
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new widgets::PlainLabel(title));
    // The stretch takes the spare width, which keeps the title and the control at opposite ends.
    line->addStretch(1);
    line->addWidget(control);
    return row;
}

}  // namespace

// manager_ is made from setup_.data, so setup_ must stay declared before it: members are
// initialised in declaration order, and the parameter has been moved from by then. No dates are
// held yet, so a run is refused until a range is picked.
StorageManageScreen::StorageManageScreen(SettingsSetup setup, QWidget* parent)
    : SettingsPage(kStorageManageRoute.name(), parent),
      setup_(std::move(setup)),
      manager_(setup_.data),
      kind_(StorageTools::firstKind()) {
    setObjectName(QStringLiteral("storageManageScreen"));
    build();
}

QString StorageManageScreen::title() const { return storageTexts().dataManagement(); }

void StorageManageScreen::buildRows(QVBoxLayout* column) {
    // The card and the reset row below it share one column, as wide as the card.
    auto* holder = new QWidget;
    holder->setMaximumWidth(kCardWidth);
    holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* stack = new QVBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("storageCard"));
    // The rule selects by object name, so the border and background do not spread to the widgets
    // inside the card.
    card->setStyleSheet(QStringLiteral("#storageCard { background: white; border: 1px solid #CFD8DC; border-radius: 12px; }"));
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins(16, 16, 16, 16);
    rows->setSpacing(12);

    // The list works with shown names, not kinds; chooseKind turns the picked name back into a
    // kind.
    rows->addWidget(titled(storageTexts().chooseDataKind(),
                           new widgets::DropListModel({.items = StorageTools::kindNames(),
                                                       .value = kind(),
                                                       .onChanged = [this](const QString& k) { chooseKind(k); },
                                                       .width = 140})));
    // With a single choice there is no change to react to, so no onChanged is given, and
    // runOperation does not read this list.
    rows->addWidget(titled(storageTexts().chooseOperation(), new widgets::DropListModel({.items = {kDelete},
                                                                                  .labels = QStringList{storageTexts().deleteItem()},
                                                                                  .value = kDelete,
                                                                                  .width = 140})));
    // Each build makes a new picker and a new bar, and the members are pointed at them so that
    // pickRange and showRunning reach the row now on the page.
    rangePicker_ = new widgets::CustomDateRangePicker(rangeParams());
    rows->addWidget(rangePicker_);
    auto* run = new widgets::CustomButton({.label = storageTexts().runOperation(), .onPressed = [this] { runOperation(); }});
    run->setObjectName(QStringLiteral("runOperation"));
    rows->addWidget(run);
    progress_ = new QProgressBar;
    progress_->setTextVisible(false);
    progress_->hide();
    rows->addWidget(progress_);
    stack->addWidget(card);

    auto* reset = new settings_kit::ButtonTile(
        {.label = storageTexts().resetAllData(), .buttonText = storageTexts().deleteAll(), .onPressed = [this] {
             askReset();
         }});
    reset->setObjectName(QStringLiteral("resetAll"));
    stack->addWidget(reset);
    column->addWidget(holder, 0, Qt::AlignHCenter);
}

// A name that matches no kind changes nothing. kind_ is set before the rebuild because the new
// rows read it; the picked dates survive, since rangeParams takes them from the page.
void StorageManageScreen::chooseKind(const QString& kind) {
    const auto named = StorageTools::kindNamed(kind);
    if (!named) return;
    kind_ = *named;
    build();
}

// Keeps the range as Gregorian dates, so 1 Farvardin 1403 is held as 20 March 2024. Both ends are
// replaced together or not at all: one invalid date leaves the earlier pair standing. The picker
// is then given the held range again, whatever was picked.
void StorageManageScreen::pickRange(std::optional<common::JalaliRange> range) {
    // A dismissed picker leaves the range as it was.
    if (range) {
        const QDate first = common::jalali::toGregorian(range->first), last = common::jalali::toGregorian(range->last);
        if (first.isValid() && last.isValid()) {
            first_ = first;
            last_ = last;
        }
    }
    if (rangePicker_) rangePicker_->setParams(rangeParams());
}

// Without a usable range both ends are passed empty. The callback leads to pickRange, which calls
// back here for fresh parameters.
widgets::CustomDateRangePicker::Params StorageManageScreen::rangeParams() {
    const auto range = StorageTools::rangeOf(first_, last_);
    return {.title = storageTexts().chooseTimeRange(),
            .startDate = range ? std::optional(range->start) : std::nullopt,
            .endDate = range ? std::optional(range->end) : std::nullopt,
            .onPicked = [this](std::optional<common::JalaliRange> picked) { pickRange(picked); }};
}

// Goes from the cheapest check to the dearest: a run in progress, a missing range, the user's
// right for this kind, and only then the read that counts the records. Nothing is deleted here;
// that waits for the alert's yes.
void StorageManageScreen::runOperation() {
    if (running_) return;
    // Copied now, so the answer applies to the kind named in the question even if kind_ changes
    // before it comes.
    const DataKind kind = kind_;
    const auto range = StorageTools::rangeOf(first_, last_);
    if (!range) {
        widgets::showSnackBar(this, storageTexts().chooseRangeFirst(), app::SnackType::warning);
        return;
    }
    if (!app::userPermission(this, setup_.users, StorageTools::permissionOf(kind))) return;
    std::size_t found = 0;
    // The keys are read only for their number; removeRange reads them again.
    if (!app::guard(this, storageTexts().dataNotRead(), [&] { found = manager_.keysInRange(kind, *range).size(); })) return;
    if (found == 0) {
        widgets::showSnackBar(this, storageTexts().nothingInRange(), app::SnackType::normal);
        return;
    }
    auto* alert = new widgets::CustomAlert(
        {.question = storageTexts().deleteRangeQuestion().arg(count(found), StorageTools::nameOf(kind)),
         .onYes = [this, kind, range = *range](widgets::CustomAlert& alert) {
             alert.closeWith(true);
             removeRange(kind, range);
         }});
    alert->open(this);
}

// Deletes on the next turn of the event loop. The lambda copies kind and range because the
// reference belongs to the alert's callback, which may be gone by then. With this page as the
// timer's context, the work is dropped if the page is destroyed first.
void StorageManageScreen::removeRange(DataKind kind, const common::DateRange& range) {
    showRunning();
    // A turn first, so the bar is painted before the batch holds the window.
    QTimer::singleShot(0, this, [this, kind, range] {
        std::size_t removed = 0;
        // Taken again now: what was asked about may have changed meanwhile.
        const bool done = app::guard(this, storageTexts().dataNotDeleted(), [&] {
            const auto keys = manager_.keysInRange(kind, range);
            manager_.remove(kind, keys);
            removed = keys.size();
        });
        // Comes before the test of done, so that a failed delete leaves an open page that can be
        // used again.
        endRunning();
        if (!done) return;
        // The window tells it: this page closes, as it does after every run.
        widgets::showSnackBar(nullptr, storageTexts().itemsDeleted().arg(count(removed)), app::SnackType::success);
        closePage();
    });
}

// A refused right ends the attempt before anything is read. Otherwise the steps are read once,
// shown with their counts and handed on.
void StorageManageScreen::askReset() {
    if (running_) return;
    const auto refused = StorageTools::refused(StorageTools::resetPermissions(), [this](const QString& id) {
        return app::userPermission(this, setup_.users, id);
    });
    if (refused) return;
    std::vector<ResetStep> steps;
    if (!app::guard(this, storageTexts().dataNotRead(), [&] { steps = manager_.resetSteps(); })) return;
    QStringList counts;
    // A step labelled "Bills" with a count of 12 gives the line "Bills: 12", its digits passed
    // through shownDigits.
    for (const ResetStep& step : steps) counts << step.label + QStringLiteral(": ") + count(step.count);
    // The callback holds the very steps that were listed, so the reset works on what the question
    // showed, unlike removeRange, which reads its keys afresh.
    auto* alert = new widgets::CustomAlert(
        {.question = storageTexts().deleteAllQuestion(),
         .description = counts.join(u'\n'),
         .onYes = [this, steps](widgets::CustomAlert& alert) {
             alert.closeWith(true);
             showRunning();
             // A turn first, so the bar is painted before the commit holds the window.
             QTimer::singleShot(0, this, [this, steps] { runReset(steps); });
         }});
    alert->open(this);
}

void StorageManageScreen::runReset(const std::vector<ResetStep>& steps) {
    // Every box or none: a failed reset leaves the shop, and the pictures, as they were.
    const bool done = app::guard(this, storageTexts().dataNotDeleted(), [&] { StorageManager::reset(steps); });
    // Files cannot be rolled back with the records, so the pictures go only after the reset has
    // succeeded.
    if (done) {
        // The wares are gone, so are their pictures; the folder is removed only
        // inside the application's own folders (a failure is recorded there).
        app::deleteDirectory(app::Address::waresImage());
    }
    endRunning();
    // The page stays open here, so the message is shown on it and not on the window.
    if (done) widgets::showSnackBar(this, storageTexts().dataCleared(), app::SnackType::success);
}

// running_ makes runOperation and askReset return early, while disabling the page stops input to
// its controls.
void StorageManageScreen::showRunning() {
    running_ = true;
    // One commit, with no steps to count: the bar only shows that it runs.
    progress_->setRange(0, 0);
    progress_->show();
    setEnabled(false);
    // repaint() draws at once, where update() would only queue the drawing.
    repaint();
}

void StorageManageScreen::endRunning() {
    running_ = false;
    progress_->hide();
    setEnabled(true);
}

}  // namespace settings
