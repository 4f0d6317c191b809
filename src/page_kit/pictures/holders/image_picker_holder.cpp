/*
 * Paints a square slot with a label or a picture and passes clicks to the owner's callbacks. The
 * file shown changes only through setParams, so a pick or a clear becomes visible once the owner
 * calls it with the new value. The side depends on the enclosing window's width: showing the slot
 * attaches an event filter to that window, and each resize seen there sets the fixed size again.
 */
#include "image_picker_holder.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "app/l10n/app_localizations.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/text_block.h"

namespace imaging {

namespace {

constexpr qreal kPickerRadius = 10;
constexpr int kLeastSide = 72;
constexpr int kInset = 6;

}  // namespace

ImagePickerHolder::ImagePickerHolder(Params params, QWidget* parent)
    : QWidget(parent), clear_(new QToolButton(this)) {
    setObjectName(QStringLiteral("imagePickerHolder"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    clear_->setObjectName(QStringLiteral("clearImage"));
    clear_->setAccessibleName(app::AppLocalizations::current().deletePicture());
    clear_->setIcon(widgets::materialIcon(QStringLiteral("cancel"), QColor(0xE5, 0x39, 0x35)));
    clear_->setIconSize(QSize(22, 22));
    clear_->setFixedSize(26, 26);
    clear_->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 13px; background: white; }"));
    connect(clear_, &QAbstractButton::clicked, this, [this] {
        if (params_.onClear) params_.onClear();
    });
    setParams(std::move(params));
}

void ImagePickerHolder::setParams(Params params) {
    // Compared before params_ is overwritten. An unchanged file is not read again unless its last
    // reading gave no picture, in which case it gets another try.
    if (params.file != params_.file || picture_.isNull())
        picture_ = params.file ? Picture::fromFile(*params.file, 600) : Picture();
    params_ = std::move(params);
    clear_->setVisible(params_.file.has_value());
    setAccessibleName(params_.label);
    update();
}

void ImagePickerHolder::setLargestSide(std::optional<int> side) {
    if (side == largestSide_) return;
    largestSide_ = side;
    // The parameter hides the method of the same name, hence this->.
    setFixedSize(this->side(), this->side());
}

// A window 1000 wide gives 250, and one 200 wide gives the least side, 72. The owner's limit
// outranks that minimum: a limit of 60 gives 60, and a limit of 0 still leaves 1. A holder that is
// its own window has nothing to measure and uses 120.
int ImagePickerHolder::side() const {
    const QWidget* shownIn = window();
    const int quarter = shownIn && shownIn != this ? std::max(kLeastSide, shownIn->width() / 4) : 120;
    return largestSide_ ? std::max(1, std::min(quarter, *largestSide_)) : quarter;
}

QSize ImagePickerHolder::sizeHint() const { return {side(), side()}; }

// A quarter of the window, whatever the window does.
void ImagePickerHolder::followWindow() {
    QWidget* shownIn = window();
    // The filter moves along when the holder lands in another window, so resizes of the former one
    // no longer reach it. followed_ is a QPointer and turns null if that window is destroyed.
    if (shownIn != followed_ && shownIn != this) {
        if (followed_) followed_->removeEventFilter(this);
        followed_ = shownIn;
        shownIn->installEventFilter(this);
    }
    setFixedSize(side(), side());
}

void ImagePickerHolder::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Attached on showing, because the holder may be built before it is placed in its final
    // window.
    followWindow();
}

bool ImagePickerHolder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == followed_ && event->type() == QEvent::Resize) followWindow();
    // The resize is only observed; the base class's answer lets the window handle it as usual.
    return QWidget::eventFilter(watched, event);
}

// Placed from the width, so the button stays at the right edge in right-to-left layouts too.
void ImagePickerHolder::resizeEvent(QResizeEvent*) { clear_->move(width() - clear_->width() - 4, 4); }

void ImagePickerHolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, the 1 pixel outline falls on whole pixels.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0, 0, 0, 66), 1));
    painter.setBrush(QColor(255, 255, 255, 138));
    painter.drawRoundedRect(box, kPickerRadius, kPickerRadius);
    if (params_.file) {
        if (picture_.isNull()) {
            const QRectF mark(box.center() - QPointF(16, 16), QSizeF(32, 32));
            widgets::paintMaterialIcon(painter, mark, QStringLiteral("broken_image"), QColor(0, 0, 0, 97));
        }
        picture_.paintFitted(painter, box.adjusted(kInset, kInset, -kInset, -kInset));
        return;
    }
    widgets::TextBlock::Style style;
    style.font = font();
    style.font.setPixelSize(13);
    style.direction = layoutDirection();
    style.alignment = Qt::AlignHCenter;
    const widgets::TextBlock label(params_.label, style, box.width() - 2 * kInset);
    label.draw(painter, QPointF(kInset, (height() - label.height()) / 2), QColor(0, 0, 0, 97));
}

void ImagePickerHolder::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the slot before release picks nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        if (params_.onPick) params_.onPick();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace imaging
