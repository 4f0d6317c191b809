#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/shell/route.h"

namespace app {
class Page;
class UserProvider;
}  // namespace app

namespace services {
class Boxes;
}

namespace widgets {
class ElidedLabel;
class OverCage;
class RoundIconButton;
}  // namespace widgets

namespace side_bar {

class AvatarHolder;
class BarButton;

// The home page's drawer: the shop's name and logo over a band of the brand
// gradient, a button to the notices, and the entries to the backup page, the
// shop details, the operators, the notices and the settings. All but the
// notices ask the role check first. It stands on frosted white glass whose
// two corners facing the page are round.
class SideBarPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 700;
    static constexpr int kBandHeight = 150;
    static constexpr qreal kCornerRadius = 25;

    // Acts for `page`: opens routes through its navigator and records
    // failures on it. `onBack` closes the drawer.
    SideBarPanel(const app::UserProvider& users, const services::Boxes& boxes, app::Page& page,
                 std::function<void()> onBack, QWidget* parent = nullptr);

    // What lies behind the panel, already blurred, in the coordinates of `origin`.
    void setFrost(const QImage& blurred, const QWidget* origin);

    const QVector<BarButton*>& entries() const { return entries_; }
    widgets::RoundIconButton* backButton() const { return back_; }
    widgets::RoundIconButton* noticesButton() const { return notices_; }
    widgets::OverCage* noticesBadge() const { return badge_; }
    widgets::ElidedLabel* shopName() const { return shopName_; }
    AvatarHolder* avatar() const { return avatar_; }
    // The panel's outline: square on the window's side, round toward the page.
    QPainterPath outline() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void placeHeader();
    void open(const app::PlainRoute& route, bool withRoleCheck);
    BarButton* addEntry(const QString& title, const QString& icon, const app::PlainRoute& route, bool withRoleCheck,
                        bool badge = false, std::optional<int> iconSize = std::nullopt);

    const app::UserProvider& users_;
    app::Page& page_;
    QImage frost_;
    QPointer<const QWidget> frostOrigin_;
    AvatarHolder* avatar_;
    widgets::RoundIconButton* back_;
    widgets::RoundIconButton* notices_;
    widgets::OverCage* badge_;
    widgets::ElidedLabel* shopName_;
    QVector<BarButton*> entries_;
};

}  // namespace side_bar
