/*
 * Shows the main picture in a panel of fixed height, with edit, share and delete buttons over it
 * while the pointer is inside. setParams loads the picture and the enter and leave events set
 * isHovered_; both end in refresh, which decides which child layers are visible. paintEvent draws
 * the picture and a dark veil beneath those layers. The buttons change nothing themselves and only
 * call the owner's callbacks.
 */
#include "main_image_display.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/material_icon.h"
#include "holder_look.h"

namespace imaging {

namespace {

constexpr qreal kDisplayRadius = 16;
const QColor kEmptyGrey(0, 0, 0, 97);

// The three actions share one shape and differ in icon, label and accent. A radius of half the
// height (18 of 36) gives them fully round ends.
widgets::ActionButton* veilButton(const QString& icon, const QString& label, const QColor& accent, QWidget* parent) {
    return new widgets::ActionButton({.icon = icon,
                                      .label = label,
                                      .backgroundColor = accent,
                                      .height = 36,
                                      .borderRadius = 18,
                                      .iconSize = 18,
                                      .margin = {6, 3, 6, 3},
                                      .padding = QMargins(14, 0, 14, 0),
                                      .fontSize = 12},
                                     parent);
}

}  // namespace

// The three buttons take actions_ as their parent while the members are being initialised, so
// actions_ must stay declared ahead of them: members are initialised in order of declaration, not
// in the order written here.
MainImageDisplay::MainImageDisplay(Params params, QWidget* parent)
    : QWidget(parent),
      empty_(new widgets::EmptyHolder({.message = app::AppLocalizations::current().noPictureChosen(),
                                       .icon = widgets::materialIcon(QStringLiteral("image"), kEmptyGrey),
                                       .height = kHeight,
                                       .iconSize = 48,
                                       .textSize = 13},
                                      this)),
      broken_(new widgets::EmptyHolder({.message = app::AppLocalizations::current().pictureNotLoaded(),
                                        .icon = widgets::materialIcon(QStringLiteral("broken_image"), kEmptyGrey),
                                        .height = kHeight,
                                        .iconSize = 48,
                                        .textSize = 13},
                                       this)),
      actions_(new QWidget(this)),
      edit_(veilButton(QStringLiteral("edit"), app::AppLocalizations::current().edit(), kOrangeAccent, actions_)),
      share_(veilButton(QStringLiteral("share"), app::AppLocalizations::current().sharePicture(), kIndigoAccent, actions_)),
      delete_(veilButton(QStringLiteral("delete"), app::AppLocalizations::current().deleteItem(), kRedAccent, actions_)) {
    setObjectName(QStringLiteral("mainImageDisplay"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    auto* row = new QHBoxLayout(actions_);
    row->setAlignment(Qt::AlignCenter);
    row->addWidget(edit_);
    row->addWidget(share_);
    row->addWidget(delete_);
    // The callback is looked up in params_ at the moment of the click, so a later setParams needs
    // no new connection.
    connect(edit_, &QAbstractButton::clicked, this, [this] { if (params_.onEdit) params_.onEdit(); });
    connect(share_, &QAbstractButton::clicked, this, [this] { if (params_.onShare) params_.onShare(); });
    connect(delete_, &QAbstractButton::clicked, this, [this] { if (params_.onDelete) params_.onDelete(); });
    setParams(std::move(params));
}

void MainImageDisplay::setParams(Params params) {
    // Must be worked out before params_ is overwritten. The same path is read again only if it
    // gave no picture last time, so a file that has since become readable appears on the next
    // call.
    const bool newPicture = params.imagePath != params_.imagePath || picture_.isNull();
    params_ = std::move(params);
    if (newPicture) picture_ = params_.imagePath ? Picture::fromFile(*params_.imagePath) : Picture();
    refresh();
}

// Asks for a path, not for a readable picture, so a picture that failed to load can still be
// deleted or replaced.
bool MainImageDisplay::showsActions() const { return isHovered_ && params_.imagePath.has_value(); }

void MainImageDisplay::refresh() {
    // The two messages exclude each other: this one needs the path to be missing, the next one
    // needs it to be set.
    empty_->setVisible(!params_.imagePath);
    broken_->setVisible(params_.imagePath && picture_.isNull());
    actions_->setVisible(showsActions());
    // All layers cover the same rectangle, so the actions must be on top to receive clicks when
    // the failure message is visible too.
    if (actions_->isVisible()) actions_->raise();
    update();
}

void MainImageDisplay::resizeEvent(QResizeEvent*) {
    // The casts give the list a single element type, which a braced list in a range-for needs.
    for (QWidget* layer : {static_cast<QWidget*>(empty_), static_cast<QWidget*>(broken_), actions_})
        layer->setGeometry(rect());
}

void MainImageDisplay::enterEvent(QEnterEvent* event) {
    // Moving onto one of the buttons sends the panel no leave event, since they are its
    // descendants; the actions therefore stay up while the pointer travels to them.
    isHovered_ = true;
    refresh();
    QWidget::enterEvent(event);
}

void MainImageDisplay::leaveEvent(QEvent* event) {
    isHovered_ = false;
    refresh();
    QWidget::leaveEvent(event);
}

void MainImageDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(panel, kDisplayRadius, kDisplayRadius);
    // Empty, the panel is a white card on the page; with a picture, a thin
    // light line sets the picture off whatever lies behind it.
    const bool empty = picture_.isNull();
    painter.fillPath(shape, empty ? QColor(Qt::white) : kPanelFill);
    picture_.paintCover(painter, panel, kDisplayRadius);
    // Painted after the picture to darken it behind the buttons, and before the border, which
    // keeps its own colour. Using the same shape keeps the veil within the rounded corners.
    if (showsActions()) painter.fillPath(shape, QColor(0, 0, 0, 97));
    QColor border(Qt::white);
    border.setAlphaF(0.54);
    painter.setPen(QPen(empty ? kPanelBorder : border, 1));
    // fillPath leaves the painter's brush alone, but drawPath would fill with it; clearing it
    // makes sure that only the outline is drawn over the picture.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

}  // namespace imaging
