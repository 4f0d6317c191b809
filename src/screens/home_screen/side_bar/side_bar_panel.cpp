/*
 * Builds the side bar's contents: a header of logo, back button, notices button and shop name
 * placed by hand, and a column of entries under it that a box layout arranges. The entries and the
 * notices button all go through open(), which navigates inside an error guard. The shop name and
 * logo follow the user provider through refresh(), while the badge is worked out once, in the
 * constructor, and needs a new panel to change. The ground is painted from a picture that
 * setFrost() hands in already blurred.
 */
#include "side_bar_panel.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/provider/user_provider.h"
#include "app/shell/page.h"
#include "app/shell/role_check.h"
#include "avatar_holder.h"
#include "bar_button.h"
#include "common/widgets/back_arrow.h"
#include "common/widgets/brand.h"
#include "common/widgets/elided_label.h"
#include "common/widgets/over_cage.h"
#include "common/widgets/controls/round_icon_button.h"
#include "screens/backup_screen/backup_routes.h"
#include "screens/notice_screen/notice_routes.h"
#include "screens/settings_screen/settings_routes.h"
#include "screens/user_screen/user_routes.h"
#include "services/notice_tools.h"

namespace side_bar {

namespace {

constexpr int kRowTop = 8;
constexpr int kRowSide = 4;
constexpr int kNameTop = 40 + 8;
constexpr int kNamePadding = 8;
constexpr int kNameSize = 20;
constexpr int kEntriesGap = 15;

}  // namespace

SideBarPanel::SideBarPanel(const app::UserProvider& users, const services::Boxes& boxes, app::Page& page,
                           std::function<void()> onBack, QWidget* parent)
    : QWidget(parent), users_(users), page_(page) {
    setObjectName(QStringLiteral("sideBarPanel"));
    setFixedSize(kWidth, kHeight);

    // Made first, so it lies under the buttons that share its area.
    avatar_ = new AvatarHolder(users, this);
    back_ = new widgets::RoundIconButton(widgets::backArrowName(layoutDirection()), Qt::white, 24, this);
    back_->setObjectName(QStringLiteral("sideBarBack"));
    back_->setAccessibleName(QStringLiteral("برگشت"));
    connect(back_, &QToolButton::clicked, this, [onBack = std::move(onBack)] {
        if (onBack) onBack();
    });
    notices_ = new widgets::RoundIconButton(QStringLiteral("notifications"), Qt::white, 30);
    notices_->setObjectName(QStringLiteral("sideBarNotices"));
    notices_->setAccessibleName(app::AppLocalizations::current().notifications());
    // Asked once and used twice, so the badge on the button and the dot on the notifications entry
    // agree.
    const bool unseen = services::NoticeTools::checkNewNotifications(boxes);
    badge_ = new widgets::OverCage(notices_, unseen, this);
    connect(notices_, &QToolButton::clicked, this, [this] { open(notice::kNoticeRoute, false); });

    shopName_ = new widgets::ElidedLabel(this);
    shopName_->setObjectName(QStringLiteral("sideBarShopName"));
    shopName_->setAlignment(Qt::AlignCenter);
    QFont nameFont = shopName_->font();
    nameFont.setPixelSize(kNameSize);
    shopName_->setFont(nameFont);
    shopName_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    auto* column = new QVBoxLayout(this);
    // The top margin keeps the hand-placed header free of entries: the avatar's 204 plus a gap of
    // 15 puts the first entry at y = 219.
    column->setContentsMargins(0, avatar_->sizeHint().height() + kEntriesGap, 0, 0);
    column->setSpacing(0);
    const auto& texts = app::AppLocalizations::current();
    column->addWidget(addEntry(texts.backupAndShare(), QStringLiteral("backup"), backup::kBackupRoute, true));
    column->addWidget(addEntry(texts.shopDetail(), QStringLiteral("storefront"), settings::kShopInfoRoute, true));
    // With an icon of 17 instead of the usual 24, this entry's title starts 7 pixels nearer the
    // edge than the others.
    column->addWidget(addEntry(texts.users(), QStringLiteral("people"), user::kUserListRoute,
                               true, false, 17));
    // The one entry that opens without the role check, just as the notices button above does.
    column->addWidget(addEntry(texts.notifications(), QStringLiteral("notifications_active"), notice::kNoticeRoute, false,
                               unseen));
    column->addWidget(addEntry(texts.settings(), QStringLiteral("settings"), settings::kSettingRoute, true));
    column->addStretch();

    connect(&users_, &app::StateHolder::changed, this, &SideBarPanel::refresh);
    // The signal reports later changes only, so the first values are read here, once the name
    // label and the avatar exist.
    refresh();
}

BarButton* SideBarPanel::addEntry(const QString& title, const QString& icon, const app::PlainRoute& route,
                                  bool withRoleCheck, bool badge, std::optional<int> iconSize) {
    // The route is captured by value, so the entry keeps its own copy and does not depend on the
    // caller's reference.
    auto* entry = new BarButton(
        {.title = title, .icon = icon, .onTap = [this, route, withRoleCheck] { open(route, withRoleCheck); },
         .badge = badge, .iconSize = iconSize},
        this);
    entry->setObjectName(route.name());
    entries_.append(entry);
    return entry;
}

void SideBarPanel::open(const app::PlainRoute& route, bool withRoleCheck) {
    app::guard(&page_, QStringLiteral("SideBarPanel - open error"), [&] {
        // On a page that has no navigator the tap does nothing.
        if (app::Navigator* navigator = page_.navigator())
            app::goTo(*navigator, users_, route, withRoleCheck);
    });
}

void SideBarPanel::refresh() {
    shopName_->setFullText(users_.values().shopName);
    avatar_->refresh();
}

// The picture is in the coordinates of `origin`, not of the panel. paintEvent() works out the
// shift at each paint, so scrolling the panel needs no new picture; a change in the page's size or
// look does.
void SideBarPanel::setFrost(const QImage& blurred, const QWidget* origin) {
    frost_ = blurred;
    frostOrigin_ = origin;
    update();
}

QPainterPath SideBarPanel::outline() const {
    // Round only the two corners facing the page: the left ones when the
    // panel stands at the right, in a right-to-left page.
    const QRectF r = rect();
    const qreal d = 2 * kCornerRadius;
    QPainterPath path;
    if (layoutDirection() == Qt::RightToLeft) {
        path.moveTo(r.topRight());
        path.lineTo(r.bottomRight());
        path.lineTo(r.left() + kCornerRadius, r.bottom());
        // Qt counts angles from three o'clock, with positive ones running counter-clockwise.
        // Starting at 270 and sweeping -90 therefore goes clockwise, from the bottom of the
        // corner's circle to its left side, where the next line starts.
        path.arcTo(QRectF(r.left(), r.bottom() - d, d, d), 270, -90);
        path.lineTo(r.left(), r.top() + kCornerRadius);
        path.arcTo(QRectF(r.left(), r.top(), d, d), 180, -90);
    } else {
        path.moveTo(r.topLeft());
        path.lineTo(r.right() - kCornerRadius, r.top());
        // Starts at the top of the corner's circle and ends at its right side, going clockwise as
        // in the other branch.
        path.arcTo(QRectF(r.right() - d, r.top(), d, d), 90, -90);
        path.lineTo(r.right(), r.bottom() - kCornerRadius);
        path.arcTo(QRectF(r.right() - d, r.bottom() - d, d, d), 0, -90);
        path.lineTo(r.bottomLeft());
    }
    path.closeSubpath();
    return path;
}

void SideBarPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = outline();
    painter.setClipPath(shape);
    if (!frost_.isNull() && frostOrigin_) {
        // mapTo() needs the origin to be an ancestor of the panel, so the panel itself is handled
        // apart. If the panel's corner lies at (500, -40) in the origin, scrolled up by 40, the
        // picture is drawn at (-500, 40) and its parts stay where they are on the page.
        const QPoint offset = frostOrigin_ == this ? QPoint() : mapTo(frostOrigin_.data(), QPoint());
        painter.drawImage(QPointF(-offset), frost_);
    }
    painter.fillRect(rect(), QColor(255, 255, 255, 64));
    const QRectF band(0, 0, width(), kBandHeight);
    // Set only now, so that it thins the band alone; the picture and the white veil under it are
    // painted at their own opacity.
    painter.setOpacity(0.6);
    painter.fillRect(band, widgets::brandGradient(band));
}

// The constructor fixes the size before the header's widgets exist, but a widget that has not been
// shown gets its resize event only on showing, so placeHeader() finds them all made.
void SideBarPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeHeader();
}

void SideBarPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) {
        // The arrow was chosen by the direction at construction; a panel that then moves into a
        // parent with the other direction gets its arrow corrected here.
        back_->setIconName(widgets::backArrowName(layoutDirection()));
        placeHeader();
        update();
    }
    QWidget::changeEvent(event);
}

// No layout manages these widgets, so this has to run after each change of size or direction. The
// back button goes to the reading start and the badge to the end, both on top of the avatar's
// area.
void SideBarPanel::placeHeader() {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QSize avatarSize = avatar_->sizeHint();
    avatar_->setGeometry(0, 0, width(), avatarSize.height());
    const QSize backSize = back_->size();
    const QSize badgeSize = badge_->sizeHint();
    const int startX = rtl ? width() - kRowSide - backSize.width() : kRowSide;
    const int endX = rtl ? kRowSide : width() - kRowSide - badgeSize.width();
    // Centres the back button on the badge's height: with a badge 48 high and a button 40 high it
    // stands at y = 8 + 4 = 12.
    back_->move(startX, kRowTop + (badgeSize.height() - backSize.height()) / 2);
    badge_->setGeometry(endX, kRowTop, badgeSize.width(), badgeSize.height());
    const int nameHeight = shopName_->sizeHint().height();
    // The name also lies over the avatar's area, in the room above the circle: it starts at y = 48
    // and the circle at 204 - 10 - 100 = 94, which leaves 46 pixels for the line.
    shopName_->setGeometry(kNamePadding, kNameTop, width() - 2 * kNamePadding, nameHeight);
}

}  // namespace side_bar
