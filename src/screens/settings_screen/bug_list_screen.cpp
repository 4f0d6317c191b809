#include "bug_list_screen.h"

#include <QCoreApplication>
#include <QFuture>
#include <QHBoxLayout>
#include <QListView>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/files/pickers.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/dynamic_button.h"
#include "common/widgets/custom_alert.h"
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

}  // namespace

BugListScreen::BugListScreen(SettingsSetup setup, QWidget* parent)
    : app::Page(kBugListRoute.name(), parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("bugListScreen"));
    shareButton_ = new widgets::DynamicButton({.onPressed =
                                                   [this] {
                                                       share();
                                                       return QtFuture::makeReadyFuture();
                                                   },
                                               .icon = QStringLiteral("share"),
                                               .label = QStringLiteral(" اشتراک گذاری"),
                                               .height = 30});
    auto* clear = new widgets::ActionButton({.onPressed = [this] { askClear(); },
                                             .icon = QStringLiteral("cleaning_services"),
                                             .label = QStringLiteral("پاک کردن"),
                                             .backgroundColor = QColor(0xE5, 0x39, 0x35)});
    clear->setObjectName(QStringLiteral("clearBugs"));
    frame_ = new lists::ListFrame(*this, {.title = QStringLiteral("لیست خطا ها"),
                                          .actions = {shareButton_, clear},
                                          .onBack = [this] { closePage(); }});

    model_ = new BugListModel(this);
    list_ = lists::makeListView(model_, new widgets::ListRowDelegate(widgets::ListRowDelegate::Look::card),
                                {.name = QStringLiteral("bugList")});
    list_->setMaximumWidth(kListWidth);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { tapRow(index.row()); });
    auto* listPart = new QWidget;
    auto* row = new QHBoxLayout(listPart);
    row->setContentsMargins(0, 12, 0, 12);
    row->addWidget(list_);
    stack_ = new lists::ListStack(
        listPart, {.message = QStringLiteral("خطایی یافت نشد"),
                   .icon = widgets::materialIcon(QStringLiteral("error"), QColor(0, 0, 0, 97))});
    frame_->column()->addWidget(stack_, 1);

    watch(BugLog(setup_.data).box());
    rebuild();
}

BugListScreen::~BugListScreen() = default;

// Trimming writes the box, which rebuilds the list once more: that second
// pass finds 200 entries at most and writes nothing.
void BugListScreen::rebuild() {
    std::vector<BugPtr> entries;
    if (!app::guard(this, QStringLiteral("خطا در خواندن لیست خطا ها"), [&] { entries = BugLog(setup_.data).trimmed(); }))
        app::guard(this, QStringLiteral("خطا در خواندن لیست خطا ها"),
                   [&] { entries = BugLog(setup_.data).latestFirst(); });
    model_->setEntries(std::move(entries));
    stack_->showRows(model_->rowCount() > 0);
}

bool BugListScreen::showsEmpty() const { return stack_->showsEmpty(); }

void BugListScreen::tapRow(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    (new BugDetailPanel(model_->entryAt(row)))->open(this);
}

bool BugListScreen::share() {
    const app::PathPicker pickFolder = setup_.pickFolder ? setup_.pickFolder : app::PathPicker(app::chooseDirectory);
    const auto outcome = app::ErrorHandler().shareErrors(this, QCoreApplication::applicationVersion(), pickFolder);
    // A failure was shown and recorded by the export itself.
    if (outcome == app::ShareOutcome::copied)
        widgets::showSnackBar(this, QStringLiteral("فایل گزارش خطا ها ذخیره شد"), app::SnackType::success);
    else if (outcome == app::ShareOutcome::cancelled)
        widgets::showSnackBar(this, QStringLiteral("فایل گزارش خطا ها در پوشه اسناد ماند"));
    return outcome != app::ShareOutcome::failed;
}

void BugListScreen::askClear() {
    auto* alert = new widgets::CustomAlert(
        {.question = QStringLiteral("آیا از پاک کردن لیست خطا ها مطمئن هستید؟"),
         .onYes = [this](widgets::CustomAlert& alert) {
             if (app::guard(this, QStringLiteral("خطا در پاک کردن لیست خطا ها"), [this] { BugLog(setup_.data).clear(); }))
                 alert.closeWith(true);
         }});
    alert->open(this);
}

}  // namespace settings
