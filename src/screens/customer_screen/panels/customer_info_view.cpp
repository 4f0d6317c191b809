/*
 * Shows one customer's record in widgets that are built once and then refilled. The constructor
 * lays out a header, which paints the picture, the band and the avatar itself beneath its child
 * labels and buttons, and under it a box for the detail rows. The constructor and setCustomer both
 * end in refresh, which reloads the picture, sets the names and replaces the rows. The header
 * holds no copy of the picture but reads the view's at each paint, so refresh has to ask it to
 * repaint.
 */
#include "customer_info_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/info_panel_row.h"
#include "common/widgets/material_icon.h"
#include "screens/customer_screen/services/customer_tools.h"
#include "common/widgets/plain_label.h"

namespace customer {

namespace {

constexpr int kInfoPictureHeight = 200;
constexpr int kBandHeight = 112;
constexpr int kAvatarDiameter = 100;
constexpr qreal kRadius = 16;

}  // namespace

// The picture, cut at a 16:9 frame 200 high, under a frosted band that holds
// the avatar, the names and the buttons.
class CustomerInfoView::Header final : public QWidget {
public:
    explicit Header(const CustomerInfoView& view, QWidget* parent) : QWidget(parent), view_(view) {
        // Half of the band hangs below the picture: 200 + 112 / 2 = 256 high, so the band starts
        // at 256 - 112 = 144 and covers the picture's lowest 56.
        setFixedHeight(kInfoPictureHeight + kBandHeight / 2);
    }

    QRectF pictureRect() const {
        // The width is capped at 200 * 16 / 9 * 1.6, about 569. A narrower header gives the
        // picture its full width, a wider one centres it.
        const qreal width = std::min<qreal>(this->width(), kInfoPictureHeight * 16.0 / 9.0 * 1.6);
        return {(this->width() - width) / 2, 0, width, kInfoPictureHeight};
    }
    QRectF bandRect() const { return {12, qreal(height() - kBandHeight), qreal(width() - 24), qreal(kBandHeight)}; }
    // The avatar's side follows the layout direction, because the box layout mirrors the gap
    // reserved for it in the same way. Its inset of 14 matches the band layout's side margin, and
    // a circle of 100 in a band of 112 leaves 6 above and below.
    QRectF avatarRect() const {
        const QRectF band = bandRect();
        const qreal x = layoutDirection() == Qt::RightToLeft ? band.right() - 14 - kAvatarDiameter : band.left() + 14;
        return {x, band.center().y() - kAvatarDiameter / 2.0, qreal(kAvatarDiameter), qreal(kAvatarDiameter)};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath frame;
        frame.addRoundedRect(pictureRect(), kRadius, kRadius);
        // The clip must end with the picture, or it would cut off the part of the band that hangs
        // below it.
        painter.save();
        painter.setClipPath(frame);
        // A broken picture leaves this area unpainted, since the `broken_` child shows its message
        // there.
        if (view_.picture().state != CustomerPicture::State::broken) view_.picture().paintCover(painter, pictureRect());
        painter.restore();
        // The frosted band: a white veil with a soft edge over the picture's foot.
        painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
        painter.setBrush(QColor(255, 255, 255, 205));
        painter.drawRoundedRect(bandRect(), kRadius, kRadius);
        // This pen is for the ring drawn last. It outlives paintAvatar, which restores the
        // painter, and without the empty brush the ring would be filled with the veil and hide the
        // avatar.
        painter.setPen(QPen(QColor(255, 255, 255), 3));
        painter.setBrush(Qt::NoBrush);
        view_.picture().paintAvatar(painter, avatarRect());
        painter.drawEllipse(avatarRect());
    }

private:
    const CustomerInfoView& view_;
};

CustomerInfoView::CustomerInfoView(CustomerPtr customer, std::vector<InfoButton> buttons, QWidget* parent)
    : QWidget(parent), customer_(std::move(customer)) {
    setObjectName(QStringLiteral("customerInfoView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(12);

    // The header gets the view while it is still being built, so its constructor may only store
    // the reference and must not read the picture.
    header_ = new Header(*this, this);
    // Its height is 200 - 56 = 144, just the part of the picture above the band.
    broken_ = new widgets::EmptyHolder({.message = app::AppLocalizations::current().pictureNotLoaded(),
                                        .icon = widgets::materialIcon(QStringLiteral("broken_image"), Qt::gray),
                                        .height = kInfoPictureHeight - kBandHeight / 2,
                                        .iconSize = 40,
                                        .textSize = 12},
                                       header_);
    auto* headerColumn = new QVBoxLayout(header_);
    headerColumn->setContentsMargins(12, 0, 12, 0);
    headerColumn->setSpacing(0);
    headerColumn->addWidget(broken_);
    // When `broken_` is hidden the stretch takes its room, so the band's widgets stay at the foot
    // of the header, over the painted band.
    headerColumn->addStretch();
    auto* band = new QHBoxLayout;
    band->setContentsMargins(14, 8, 14, 8);
    band->setSpacing(8);
    band->addSpacing(kAvatarDiameter + 4);  // the avatar is painted here
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    fullName_ = new widgets::PlainLabel(header_);
    fullName_->setObjectName(QStringLiteral("fullName"));
    fullName_->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600; color: #1A237E;"));
    nickName_ = new widgets::PlainLabel(header_);
    nickName_->setObjectName(QStringLiteral("nickName"));
    nickName_->setStyleSheet(QStringLiteral("font-size: 13px; color: #546E7A;"));
    for (QLabel* label : {fullName_, nickName_}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // With the width hint ignored, a long name cannot widen the view. The labels take whatever
        // room is left beside the avatar.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        texts->addWidget(label);
    }
    texts->addStretch();
    auto* actions = new QHBoxLayout;
    actions->setSpacing(6);
    actions->addStretch();
    for (const InfoButton& b : buttons) {
        auto* button = new widgets::ActionButton(
            {.onPressed = b.onPressed, .icon = b.icon, .label = b.label, .backgroundColor = b.color, .height = 32}, header_);
        buttons_.push_back(button);
        actions->addWidget(button);
    }
    texts->addLayout(actions);
    band->addLayout(texts, 1);
    auto* bandBox = new QWidget(header_);
    bandBox->setFixedHeight(kBandHeight);
    bandBox->setLayout(band);
    headerColumn->addWidget(bandBox);
    column->addWidget(header_);

    rows_ = new QWidget(this);
    rowLayout_ = new QVBoxLayout(rows_);
    rowLayout_->setContentsMargins(20, 0, 20, 0);
    rowLayout_->setSpacing(0);
    column->addWidget(rows_);
    column->addStretch();
    // This comes last, as refresh uses the labels, the header, `broken_` and the row layout made
    // above.
    refresh();
}

// The customer must not be null, because refresh dereferences it. Passing the same customer again
// still reads the picture file anew.
void CustomerInfoView::setCustomer(CustomerPtr customer) {
    customer_ = std::move(customer);
    refresh();
}

void CustomerInfoView::refresh() {
    const model::User& c = *customer_;
    // The earlier state is kept so that an error is reported only on the change to broken. Another
    // refresh that finds the picture still broken reports nothing.
    const CustomerPicture::State before = picture_.state;
    picture_ = CustomerPicture::load(c.image);
    broken_->setVisible(picture_.state == CustomerPicture::State::broken);
    // Reading `*c.image` below is valid, because load returns broken only for an image path that
    // is present and not empty.
    if (picture_.state == CustomerPicture::State::broken && before != picture_.state) {
        app::ErrorHandler::errorManger(
            nullptr, nullptr,
            {.errorText = QStringLiteral("the picture cannot be shown: ") + QString::fromStdString(*c.image),
             .title = kLoadFailedTitle});
    }
    fullName_->setText(QString::fromStdString(c.fullName()));
    nickName_->setText(QString::fromStdString(c.nickName.value_or("")));

    // takeAt hands over the layout item but does not delete its widget, so both are deleted here.
    // Deleting at once also keeps rowTexts, which searches the children of `rows_`, from finding
    // old rows beside the new ones.
    while (QLayoutItem* item = rowLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The row takes the value first and the label second, the reverse of the pair.
    for (const auto& [label, value] : CustomerTools::infoRows(c)) rowLayout_->addWidget(new widgets::InfoPanelRow(value, label, rows_));
    header_->update();
}

// Compares the whole label and returns the first match, or null when there is none. The cast holds
// because the constructor puts only ActionButtons into `buttons_`.
QAbstractButton* CustomerInfoView::button(const QString& label) const {
    for (QAbstractButton* b : buttons_)
        if (static_cast<widgets::ActionButton*>(b)->params().label == label) return b;
    return nullptr;
}

// Reads the texts back from the row widgets, each as label, space, value, so it tells what is
// shown rather than what the record holds.
QStringList CustomerInfoView::rowTexts() const {
    QStringList texts;
    for (const auto* row : rows_->findChildren<widgets::InfoPanelRow*>())
        texts << row->labelText()->text() + u' ' + row->valueText()->text();
    return texts;
}

}  // namespace customer
