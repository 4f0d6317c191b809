#include "side_page_panel.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <QPainterPath>
#include <algorithm>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/role_check.h"
#include "app/shell/route_table.h"
#include "common/widgets/brand.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/glass_background.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/plain_label.h"

namespace home {

namespace {

// Keeps the square corners of the list inside the panel's round ones.
constexpr int kInset = 6;
const QColor kWarningRed(0xF4, 0x43, 0x36);
const QColor kEdge(0xE1, 0xE8, 0xEE);
constexpr int kPanelTitleSize = 17;
constexpr int kDeniedCardWidth = 340;
constexpr int kDeniedCardSide = 16;
constexpr int kTitleSide = 22;

}  // namespace

SidePagePanel::SidePagePanel(const app::RouteTable& routes, const app::UserProvider& users,
                             app::UiContext& context, QWidget* parent)
    : QWidget(parent), routes_(routes), users_(users), context_(context) {
    setObjectName(QStringLiteral("sidePagePanel"));
    title_ = new widgets::PlainLabel(this);
    title_->setObjectName(QStringLiteral("panelTitle"));
    QFont font = title_->font();
    font.setPixelSize(kPanelTitleSize);
    font.setWeight(QFont::DemiBold);
    title_->setFont(font);
    QPalette brand = title_->palette();
    brand.setColor(QPalette::WindowText, widgets::kBrandColor);
    title_->setPalette(brand);
    title_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
}

void SidePagePanel::showRoute(const app::PlainRoute& route, const QString& title) {
    route_ = route.name();
    title_->setText(title);
    setCovered(false);
    delete page_;
    page_ = routes_.build(route).release();
    page_->setParent(this);
    // The list stands on the panel's white, under the glass as well.
    page_->setAutoFillBackground(true);
    QPalette white = page_->palette();
    white.setColor(QPalette::Window, Qt::white);
    page_->setPalette(white);
    page_->setGeometry(contentRect());
    page_->show();
    recheck();
}

void SidePagePanel::retranslate() {
    if (auto* warning = cover_ ? cover_->findChild<widgets::EmptyHolder*>(QStringLiteral("deniedHolder")) : nullptr)
        warning->setMessage(app::AppLocalizations::current().noAccessHere());
}

bool SidePagePanel::allowed() {
    bool allowed = false;  // a role check that fails keeps the list covered
    app::guard(&context_, QStringLiteral("HomeScreen - userPermission error"), [&] {
        allowed = app::userPermission(this, users_, route_, false);
    });
    return allowed;
}

void SidePagePanel::recheck() {
    if (page_) setCovered(!allowed());
}

void SidePagePanel::setCovered(bool covered) {
    if (covered == isCovered()) return;
    if (!covered) {
        delete cover_;
        cover_ = nullptr;
        if (page_) page_->setEnabled(true);
        return;
    }
    // A disabled list takes no focus: Tab passes it by, and nothing under
    // the glass can be reached from the keyboard either.
    page_->setEnabled(false);
    auto* warning = new widgets::EmptyHolder({.message = app::AppLocalizations::current().noAccessHere(),
                                              .icon = widgets::materialIcon(QStringLiteral("warning"), kWarningRed),
                                              .color = kWarningRed,
                                              .height = 160,
                                              .iconSize = 44,
                                              .textSize = 15});
    warning->setObjectName(QStringLiteral("deniedHolder"));
    // The warning stands on a card of its own: blurred text right behind it
    // would read as a smudge over the icon.
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("deniedCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#deniedCard { background: white; border-radius: 16px; }"));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(16, 8, 16, 8);
    cardLayout->addWidget(warning);
    // Made after the list, so the glass blurs it.
    cover_ = new widgets::GlassBackground(card, this);
    cover_->setObjectName(QStringLiteral("deniedCover"));
    cover_->layout()->setAlignment(card, Qt::AlignCenter);
    placeCover();
    cover_->show();
}

void SidePagePanel::placeCover() {
    cover_->setGeometry(contentRect());
    // As wide as the panel allows, up to its own width.
    if (auto* card = cover_->findChild<QWidget*>(QStringLiteral("deniedCard")))
        card->setFixedWidth(std::max(0, std::min(kDeniedCardWidth, contentRect().width() - 2 * kDeniedCardSide)));
}

QRect SidePagePanel::contentRect() const { return rect().adjusted(kInset, kTitleHeight, -kInset, -kInset); }

void SidePagePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    painter.fillPath(shape, Qt::white);
    painter.setPen(QPen(kEdge, 1));
    painter.drawPath(shape);
    // A hairline parts the title from the list.
    const qreal rule = kTitleHeight - 0.5;
    painter.drawLine(QPointF(kTitleSide, rule), QPointF(width() - kTitleSide, rule));
}

void SidePagePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    title_->setGeometry(kTitleSide, 0, width() - 2 * kTitleSide, kTitleHeight);
    if (page_) page_->setGeometry(contentRect());
    if (cover_) placeCover();
}

}  // namespace home
