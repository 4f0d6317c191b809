#pragma once

#include <QLocale>
#include <functional>
#include <memory>

#include "app/shell/page.h"
#include "home_setup.h"

class QScrollArea;

namespace app {
class RouteTable;
}
namespace side_bar {
class SideBarDrawer;
}

namespace home {

class CoachMark;
class HomeCards;
class HomeTopBar;
class SidePagePanel;

// The application's main page: the brand, the notices and the day's
// reminders, four picture cards and three icon cards leading to the seven
// main lists, the current user's button and the side bar. On a wide window
// the chosen list shows in a panel beside the cards; on narrower ones a card
// opens its list as a page of its own, after the role check. On the first
// visit after the intro slider a guided tour points at the picture cards.
class HomeScreen final : public app::Page {
    Q_OBJECT
public:
    HomeScreen(std::shared_ptr<const HomeSetup> setup, const app::RouteTable& routes, QWidget* parent = nullptr);
    ~HomeScreen() override;

    // A card's tap: keeps its list as the chosen one; a window with room for
    // the panel shows it there, a narrower one runs `open`, which opens it as a page.
    void onTapFunction(int index, const std::function<void()>& open);
    int selectedIndex() const { return selectedIndex_; }
    bool isPanelShown() const;

    void openSideBar();
    void openActiveUser();

    HomeTopBar* topBar() const { return topBar_; }
    HomeCards* cards() const { return cards_; }
    SidePagePanel* sidePanel() const { return sidePanel_; }
    side_bar::SideBarDrawer* drawer() const { return drawer_; }
    CoachMark& coachMark() const { return *coachMark_; }

protected:
    void rebuild() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* listColumn();
    void openCard(int index);
    void followWidth();
    // The one rule of the panel at every width: it shows where the window
    // holds the card column beside a list page that is not narrow.
    bool roomForPanel() const;

    std::shared_ptr<const HomeSetup> setup_;
    const app::RouteTable& routes_;
    int selectedIndex_ = 0;
    QLocale::Language shownLanguage_;
    HomeTopBar* topBar_;
    QWidget* noticeSlot_ = nullptr;
    QWidget* noteSlot_ = nullptr;
    HomeCards* cards_ = nullptr;
    QScrollArea* listScroll_;
    QWidget* panelHolder_;
    SidePagePanel* sidePanel_;
    side_bar::SideBarDrawer* drawer_;
    CoachMark* coachMark_;
};

}  // namespace home
