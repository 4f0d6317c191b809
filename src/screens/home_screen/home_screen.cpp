/*
 * Builds the main page and decides where a tapped card's list appears. A tap goes from the cards
 * through openCard() to onTapFunction(), which stores the index and then either lets followWidth()
 * show the list in the side panel or runs the callback that opens a page. followWidth() also runs
 * on a resize, so the panel and the chosen mark follow selectedIndex_ and the window's width.
 * rebuild() refreshes what depends on stored data and language. The constructor must create the
 * cards and the panel before its closing calls, which use both.
 */
#include "home_screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "active_user_panel.h"
#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/provider/user_provider.h"
#include "app/provider/ware_provider.h"
#include "app/shell/role_check.h"
#include "app/shell/route_table.h"
#include "coach_mark.h"
#include "home_cards.h"
#include "home_pages.h"
#include "home_routes.h"
#include "home_top_bar.h"
#include "screens/note_screen/note_routes.h"
#include "screens/notice_screen/notice_routes.h"
#include "screens/home_screen/side_bar/side_bar_drawer.h"
#include "services/notice_tools.h"
#include "side_page_panel.h"

namespace home {

namespace {

constexpr int kPanelMargin = 20;
constexpr int kBottomSpace = 70;
// The narrowest list page the panel holds: a list page is narrow below 500.
constexpr int kPanelPageWidth = 500;

}  // namespace

HomeScreen::HomeScreen(std::shared_ptr<const HomeSetup> setup, const app::RouteTable& routes, QWidget* parent)
    : app::Page(kHomeRoute.name(), parent),
      setup_(std::move(setup)),
      routes_(routes),
      shownLanguage_(app::AppLocalizations::current().language()) {
    setAutoFillBackground(true);

    topBar_ = new HomeTopBar(this);
    connect(topBar_, &HomeTopBar::menuRequested, this, &HomeScreen::openSideBar);
    connect(topBar_, &HomeTopBar::userRequested, this, &HomeScreen::openActiveUser);

    listScroll_ = new QScrollArea(this);
    listScroll_->setObjectName(QStringLiteral("homeList"));
    listScroll_->setFrameShape(QFrame::NoFrame);
    listScroll_->setWidgetResizable(true);
    listScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame would be a Tab stop that shows nothing; the cards inside are the stops.
    listScroll_->setFocusPolicy(Qt::NoFocus);
    listScroll_->viewport()->setAutoFillBackground(false);
    // listColumn() also sets noticeSlot_, noteSlot_ and cards_, which the tour's lookup, rebuild()
    // and followWidth() need later in this constructor.
    listScroll_->setWidget(listColumn());
    // The scroll bar's width is added so that the cards still get their minimum column when it
    // shows. roomForPanel() reads this minimum back.
    listScroll_->setMinimumWidth(HomeCards::kMinimumColumn + listScroll_->verticalScrollBar()->sizeHint().width());

    panelHolder_ = new QWidget(this);
    auto* panelLayout = new QVBoxLayout(panelHolder_);
    panelLayout->setContentsMargins(kPanelMargin, 0, kPanelMargin, kPanelMargin);
    sidePanel_ = new SidePagePanel(routes_, setup_->users, *this, panelHolder_);
    panelLayout->addWidget(sidePanel_);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    // Stretches of 2 and 3 share the width: in a body 1500 wide the cards get 600 and the panel
    // 900.
    body->addWidget(listScroll_, 2);
    body->addWidget(panelHolder_, 3);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(topBar_);
    column->addLayout(body, 1);

    drawer_ = new side_bar::SideBarDrawer(setup_->users, setup_->data.boxes(), *this);
    // The lookup asks the cards each time it is called, so the steps get the controls as they are
    // then.
    coachMark_ = new CoachMark(this, [this](const QString& identify) { return cards_->tourTarget(identify); });
    watchHolder(&setup_->users);
    // The notices' carousel shows only while one of them is unseen.
    watch(services::NoticeTools::watched(setup_->data.boxes()));

    // Start of the page: the ware groups (only while the page is still
    // shown), the tour's steps, then the tour's own wait.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            app::guard(this, QStringLiteral("HomeScreen - loadCategories error"),
                       [this] { setup_->wares.loadCategories(setup_->data); });
    });
    coachMark_->initTarget();
    coachMark_->showTutorial(setup_->preference, setup_->tourWait);
    // shownLanguage_ already holds the current language, so this first run skips the retranslation
    // and settles the top bar, the notices and the panel's check.
    rebuild();
    followWidth();
}

HomeScreen::~HomeScreen() = default;

QWidget* HomeScreen::listColumn() {
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Coming back from the notice or reminder list rebuilds the page.
    noticeSlot_ = notice::makeNoticeCarousel(notice::startupNoticeSetup(setup_->data, setup_->users),
                                             [this] { scheduleRebuild(); }, content);
    noticeSlot_->setObjectName(QStringLiteral("noticeCarouselSlot"));
    noteSlot_ = note::makeNoteCarousel({.data = setup_->data, .users = setup_->users, .reminders = setup_->reminders}, [this] { scheduleRebuild(); }, content);
    noteSlot_->setObjectName(QStringLiteral("noteCarouselSlot"));
    cards_ = new HomeCards([this](int index) { openCard(index); }, content);
    column->addWidget(noticeSlot_);
    column->addWidget(noteSlot_);
    column->addWidget(cards_);
    column->addSpacing(kBottomSpace);
    // The stretch takes the spare height, so the cards stay at the top of a tall window.
    column->addStretch();
    return content;
}

void HomeScreen::openCard(int index) {
    app::guard(this, QStringLiteral("HomeScreen - onTapFunction error"), [this, index] {
        // at() throws for an index outside 0 to 6, so the lookup sits inside the guarded call.
        const app::PlainRoute route = kPageRoutes.at(index);
        onTapFunction(index, [this, route] {
            // Without a navigator no page opens, though the index has been kept as the chosen one.
            if (app::Navigator* navigator = this->navigator()) app::goTo(*navigator, setup_->users, route, true);
        });
    });
}

void HomeScreen::onTapFunction(int index, const std::function<void()>& open) {
    // The index is stored before the width is tested, because followWidth() reads it. A narrow
    // window keeps it too, so widening the window later shows that list in the panel.
    selectedIndex_ = index;
    if (roomForPanel())
        followWidth();
    else
        open();
}

// isVisibleTo() tells whether the holder would show along with the page, so the answer holds even
// while the page itself is hidden.
bool HomeScreen::isPanelShown() const { return panelHolder_->isVisibleTo(this); }

bool HomeScreen::roomForPanel() const {
    const int column = listScroll_->minimumWidth();
    // With a scroll bar 10 wide the column is 360, so the panel needs a window of at least 360 +
    // 40 + 500 = 900.
    return window()->width() >= column + 2 * kPanelMargin + kPanelPageWidth;
}

void HomeScreen::followWidth() {
    const bool wide = roomForPanel();
    panelHolder_->setVisible(wide);
    // Only the panel shows which card was chosen; a narrow window opens the list as a page.
    cards_->markChosen(wide ? selectedIndex_ : -1);
    const app::PlainRoute chosen = kPageRoutes.at(selectedIndex_);
    // The comparison keeps a resize, or a second tap on the same card, from loading the list
    // again. While the window is narrow the panel is left with the route it had.
    if (wide && sidePanel_->route() != chosen.name()) sidePanel_->showRoute(chosen, cards_->titleOf(selectedIndex_));
}

void HomeScreen::showEvent(QShowEvent* event) {
    app::Page::showEvent(event);
    // The page holds the focus itself, so the window's activation does not
    // hand it, unmarked, to the first control, and the first Tab lands there
    // with its mark.
    if (!isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
}

void HomeScreen::resizeEvent(QResizeEvent* event) {
    app::Page::resizeEvent(event);
    // The window can cross the panel's limit in either direction here, so the panel and the card's
    // mark are settled again.
    followWidth();
}

void HomeScreen::rebuild() {
    topBar_->retranslate();
    // The slot exists all the time and is only shown or hidden, so unseen notices can bring it
    // back on a later rebuild.
    noticeSlot_->setVisible(services::NoticeTools::checkNewNotifications(setup_->data.boxes()));
    sidePanel_->recheck();
    const QLocale::Language language = app::AppLocalizations::current().language();
    // The drawer, the cards and the panel's texts are redone only when the language has changed,
    // not on each rebuild.
    if (language != shownLanguage_) {
        shownLanguage_ = language;
        drawer_->rebuild();
        cards_->retranslate();
        sidePanel_->retranslate();
        // The title is read from the card's own text, so this has to follow the cards'
        // retranslation; before it, the old language would be copied.
        sidePanel_->title()->setText(cards_->titleOf(selectedIndex_));
    }
}

void HomeScreen::openSideBar() { drawer_->openDrawer(); }

// Each request builds a new panel with the navigator the page has at that moment.
void HomeScreen::openActiveUser() { (new ActiveUserPanel(setup_->users, navigator()))->open(this); }

}  // namespace home
