/*
 * Lists the stored notices with a refresh button and opens a tapped one in a dialog. Fetching does
 * not hand rows to the page: it writes to the store, and the watch on the store leads to
 * rebuild(), which refills the model. The refresh path itself only counts running fetches, which
 * decides whether the spinner shows and whether an empty list may show its placeholder.
 */
#include "notice_screen.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPointer>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/provider/user_provider.h"
#include "common/jobs/run_then_callback.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/controls/spinner.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/empty_holder.h"
#include "page_kit/lists/list_stack.h"
#include "page_kit/lists/list_view.h"
#include "panels/notice_detail_panel.h"
#include "parts/notice_list_model.h"
#include "screens/notice_screen/services/notice_tools.h"

namespace notice {

namespace {

constexpr int kSpinnerSide = 35;
constexpr int kListSpace = 12;

}  // namespace

NoticeScreen::NoticeScreen(const NoticeSetup& setup, QWidget* parent)
    : app::Page(kNoticeRoute.name(), parent), setup_(setup) {
    const auto& texts = app::AppLocalizations::current();
    refresh_ = new widgets::ActionButton(
        {.onPressed = [this] { refresh(); }, .icon = QStringLiteral("refresh"), .label = texts.refresh()});
    refresh_->setObjectName(QStringLiteral("noticeRefresh"));
    frame_ = new lists::ListFrame(*this, {.title = texts.notifications(),
                                          .actions = {refresh_},
                                          .onBack = [this] {
                                              // The page can also stand outside the navigator's
                                              // stack, where there is nothing to close.
                                              if (isOnNavigatorStack()) closePage();
                                          }});

    auto* listPart = new QWidget;
    auto* column = new QVBoxLayout(listPart);
    column->setContentsMargins(0, kListSpace, 0, kListSpace);
    column->setSpacing(0);
    // The spinner shares listPart with the list, so it can be seen only while the stack shows that
    // part.
    spinner_ = new widgets::Spinner(kSpinnerSide, QColor(0x37, 0x62, 0x81), 2.5, listPart);
    spinner_->hide();
    column->addWidget(spinner_, 0, Qt::AlignHCenter);
    model_ = new NoticeListModel(setup_.pictures, this);
    list_ = lists::makeListView(model_, new NoticeTileDelegate(this), {.name = QStringLiteral("noticeList"), .hover = true});
    list_->setMaximumWidth(kListWidth);
    list_->setCursor(Qt::PointingHandCursor);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { tapRow(index.row()); });
    column->addWidget(list_, 1, Qt::AlignHCenter);
    list_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    stack_ = new lists::ListStack(listPart, {.message = texts.noneFound(texts.notifications()),
                                             .icon = widgets::materialIcon(QStringLiteral("notifications_paused"),
                                                                           QColor(0x9E, 0x9E, 0x9E)),
                                             .height = 300,
                                             .iconSize = 50,
                                             .textSize = 13});
    frame_->column()->addWidget(stack_, 1);

    watch(NoticeStore(setup_.data).notices());
    // rebuild() uses the frame, the button, the model and the stack, so all of them must exist by
    // now.
    rebuild();
}

NoticeScreen::~NoticeScreen() = default;

void NoticeScreen::rebuild() {
    // The language may have changed meanwhile.
    const auto& texts = app::AppLocalizations::current();
    frame_->appBar()->setTitle(texts.notifications());
    // The button is touched only when its label really differs. Its params are copied first,
    // because setParams replaces them all and the press handler and icon must be kept.
    if (refresh_->params().label != texts.refresh()) {
        widgets::ActionButton::Params params = refresh_->params();
        params.label = texts.refresh();
        refresh_->setParams(params);
    }
    stack_->emptyHolder()->setMessage(texts.noneFound(texts.notifications()));
    app::guard(this, QStringLiteral("NoticeScreen - rebuild error"),
               [this] { model_->setNotices(NoticeStore(setup_.data).notices().values()); });
    // Rows count as shown during a fetch even when there are none; otherwise the empty placeholder
    // would take the place of the part that holds the spinner.
    stack_->showRows(model_->rowCount() > 0 || isLoading());
}

bool NoticeScreen::showsEmpty() const { return stack_->showsEmpty(); }

void NoticeScreen::refresh() {
    // A counter rather than a flag, since fetches can overlap: after two taps it is 2, the first
    // to end leaves 1 and the spinner stays, the second brings it to 0 and hides it.
    ++loading_;
    showLoading();
    jobs::thenCallback(
        NoticeTools::readNotifications(setup_.backend, NoticeStore(setup_.data), setup_.users.values().appVersion), this,
        [this](const QFuture<void>&) {
            // The future is not examined here, so a fetch that ended in an error is counted down
            // like any other.
            --loading_;
            showLoading();
        });
}

void NoticeScreen::showLoading() {
    spinner_->setVisible(isLoading());
    stack_->showRows(model_->rowCount() > 0 || isLoading());
}

void NoticeScreen::tapRow(int row) {
    const NoticePtr notice = model_->noticeAt(row);
    // A row without a notice is ignored, for instance when the list changed under the tap.
    if (!notice) return;
    // Copied out, so that the close handler depends neither on the row nor on the notice, both of
    // which a rebuild may replace while the dialog is open.
    const std::string id = notice->noticeId.value_or("");
    auto* panel = new NoticeDetailPanel(setup_, *this, *notice);
    // However it closes, and even after the page went first.
    panel->open(this, [self = QPointer<NoticeScreen>(this), setup = setup_, id](const widgets::DialogResult&) {
        // self.data() is null once the page is gone. The store is reached through the handler's
        // own copy of the setup, so marking works without the page, as long as the shop data that
        // the setup refers to still lives.
        app::guard(self.data(), QStringLiteral("NoticeScreen - markSeen error"), [&setup, &id] {
            NoticeStore store(setup.data);
            NoticeTools::markSeen(store, id);
        });
    });
}

}  // namespace notice
