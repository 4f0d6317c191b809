/*
 * Shows the stored error entries as a list, or a placeholder when there are none, and lets the
 * user open, export or clear them. The constructor builds the frame, the model and the list, then
 * watches the log's box and fills the list through rebuild. Clearing does not touch the model: it
 * changes the box, and the watch leads back to rebuild. The log is reached through a BugLog made
 * from setup_.data at each use, so the page keeps no log object of its own.
 */
#include "bug_list_screen.h"

#include <QCoreApplication>
#include <QFuture>
#include <QHBoxLayout>
#include <QListView>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/files/pickers.h"
#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/dynamic_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/message_bar.h"
#include "page_kit/lists/list_stack.h"
#include "page_kit/lists/list_view.h"
#include "panels/bug_detail_panel.h"
#include "parts/bug_list_model.h"
#include "services/bug_log.h"
#include "services/shop_data.h"

namespace settings {

namespace {

constexpr int kListWidth = 600;

// Looked up at each call rather than kept, so retranslate gets the texts of the language now in
// use.
const app::AppLocalizations& logTexts() { return app::AppLocalizations::current(); }

}  // namespace

BugListScreen::BugListScreen(SettingsSetup setup, QWidget* parent)
    : app::Page(kBugListRoute.name(), parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("bugListScreen"));
    // The button's callback has to return a future, while share has finished by the time it
    // returns, so a ready one is handed back. The result of share is not needed here because it
    // shows its own messages.
    shareButton_ = new widgets::DynamicButton({.onPressed =
                                                   [this] {
                                                       share();
                                                       return QtFuture::makeReadyFuture();
                                                   },
                                               .icon = QStringLiteral("share"),
                                               .label = logTexts().shareErrors(),
                                               .height = 30});
    clearButton_ = new widgets::ActionButton({.onPressed = [this] { askClear(); },
                                              .icon = QStringLiteral("cleaning_services"),
                                              .label = logTexts().clearErrors(),
                                              .backgroundColor = QColor(0xE5, 0x39, 0x35)});
    clearButton_->setObjectName(QStringLiteral("clearBugs"));
    frame_ = new lists::ListFrame(*this, {.title = logTexts().errorList(),
                                          .actions = {shareButton_, clearButton_},
                                          .onBack = [this] { closePage(); }});

    model_ = new BugListModel(this);
    list_ = lists::makeListView(model_, new widgets::ListRowDelegate(widgets::ListRowDelegate::Look::card),
                                {.name = QStringLiteral("bugList")});
    list_->setMaximumWidth(kListWidth);
    // A click passes only the row number, and tapRow looks the entry up in the model, the same way
    // as a call from outside.
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { tapRow(index.row()); });
    // The list sits in a plain widget with a row layout, so that its width can be capped while the
    // stack's page takes the full width.
    auto* listPart = new QWidget;
    auto* row = new QHBoxLayout(listPart);
    row->setContentsMargins(0, 12, 0, 12);
    row->addWidget(list_);
    stack_ = new lists::ListStack(
        listPart, {.message = logTexts().noErrorFound(),
                   .icon = widgets::materialIcon(QStringLiteral("error"), QColor(0, 0, 0, 97))});
    frame_->column()->addWidget(stack_, 1);

    // Watching starts before the first rebuild, so a change made by that rebuild's own trimming is
    // noticed too.
    watch(BugLog(setup_.data).box());
    rebuild();
}

BugListScreen::~BugListScreen() = default;

// Trimming writes the box, which rebuilds the list once more: that second
// pass finds 200 entries at most and writes nothing.
void BugListScreen::rebuild() {
    // If trimming fails, the entries are read again without it, so a log that cannot be written
    // can still be shown. If that read fails as well, the vector stays empty and the placeholder
    // appears.
    std::vector<BugPtr> entries;
    if (!app::guard(this, logTexts().errorsNotRead(), [&] { entries = BugLog(setup_.data).trimmed(); }))
        app::guard(this, logTexts().errorsNotRead(), [&] { entries = BugLog(setup_.data).latestFirst(); });
    model_->setEntries(std::move(entries));
    // Asked after setEntries, since the row count decides between the list and the placeholder.
    stack_->showRows(model_->rowCount() > 0);
}

void BugListScreen::retranslate() {
    frame_->appBar()->setTitle(logTexts().errorList());
    // The parameters are copied, given a new label and set again, which keeps the callback, icon
    // and height of the button. The clear button is treated the same way.
    auto share = shareButton_->params();
    share.label = logTexts().shareErrors();
    shareButton_->setParams(std::move(share));
    auto clear = clearButton_->params();
    clear.label = logTexts().clearErrors();
    clearButton_->setParams(std::move(clear));
    stack_->emptyHolder()->setMessage(logTexts().noErrorFound());
    scheduleRebuild();
}

bool BugListScreen::showsEmpty() const { return stack_->showsEmpty(); }

void BugListScreen::tapRow(int row) {
    // An invalid model index has row -1, and a row number may be out of date after the list has
    // shrunk. Both are ignored.
    if (row < 0 || row >= model_->rowCount()) return;
    (new BugDetailPanel(model_->entryAt(row)))->open(this);
}

bool BugListScreen::share() {
    // A picker given in the setup takes precedence; without one the normal folder dialog is used.
    const app::PathPicker pickFolder = setup_.pickFolder ? setup_.pickFolder : app::PathPicker(app::chooseDirectory);
    const auto outcome = app::ErrorHandler().shareErrors(this, QCoreApplication::applicationVersion(), pickFolder);
    // A failure was shown and recorded by the export itself.
    if (outcome == app::ShareOutcome::copied)
        widgets::showSnackBar(this, logTexts().errorFileSaved(), app::SnackType::success);
    else if (outcome == app::ShareOutcome::cancelled)
        widgets::showSnackBar(this, logTexts().errorFileInDocuments());
    // Cancelling the folder choice still counts as success, because the file is already in the
    // documents folder. Only a failed export returns false.
    return outcome != app::ShareOutcome::failed;
}

void BugListScreen::askClear() {
    auto* alert = new widgets::CustomAlert(
        {.question = logTexts().clearErrorsQuestion(),
         .onYes = [this](widgets::CustomAlert& alert) {
             // The question closes only when the log was cleared. After an error it stays open, so
             // the user can try again or dismiss it.
             if (app::guard(this, logTexts().errorsNotCleared(), [this] { BugLog(setup_.data).clear(); }))
                 alert.closeWith(true);
         }});
    alert->open(this);
}

}  // namespace settings
