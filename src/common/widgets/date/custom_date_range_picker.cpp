/*
 * Draws a tappable card with a start and an end date, opens a range picker from it and passes the
 * answer to a callback without storing it, so a picked span appears only once new parameters
 * arrive. setParams starts the fade and creates or removes the switch; painting then reads the
 * parameters, the opacity and the pressed flag. The size hint and datesArea reckon with the same
 * padding and title height, so they must change together.
 */
#include "custom_date_range_picker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

#include "app/l10n/language_switch.h"
#include "app/l10n/shown_digits.h"
#include "common/time/date_time_formatter.h"
#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"
#include "date_card.h"
#include "common/widgets/controls/toggle_switch.h"
#include "jalali_picker_dialogs.h"

namespace widgets {

namespace {

constexpr int kPadding = 14;
constexpr int kLabelSize = 12;
constexpr int kDateSize = 17;
constexpr int kTitleSize = 13;
constexpr int kIconSize = 34;
constexpr int kGap = 8;

// Measuring and painting both build their fonts here from the same sizes, which keeps the height
// hint true to what is drawn.
QFont sized(QFont font, int pixelSize, QFont::Weight weight) {
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

}  // namespace

CustomDateRangePicker::CustomDateRangePicker(Params params, QWidget* parent)
    : QWidget(parent), fade_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("customDateRangePicker"));
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fade_->setDuration(kFadeMilliseconds);
    fade_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        opacity_ = value.toReal();
        update();
    });
    // Read before params is moved from, and set before setParams compares it with its target, so a
    // new box appears at its final opacity without a fade.
    opacity_ = params.isActive ? 1.0 : 0.5;
    setParams(std::move(params));
    // A repaint is enough on a language change, as the captions and date texts are built while
    // painting and not stored.
    connect(&app::LanguageSwitch::instance(), &app::LanguageSwitch::changed, this, qOverload<>(&QWidget::update));
}

void CustomDateRangePicker::setParams(Params params) {
    params_ = std::move(params);
    const bool active = params_.isActive;
    setFocusPolicy(active ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAccessibleName(params_.title);
    // A box turned off between press and release forgets the press, so the release does not open
    // the picker.
    if (!active) pressed_ = false;

    const qreal target = active ? 1.0 : 0.5;
    // While a fade runs, what counts is where it is going, not where it is. At 0.7 on the way down
    // to 0.5, another inactive update leaves the fade alone, whereas an active one turns it around
    // from 0.7 up to 1.0.
    const qreal heading = fade_->state() == QAbstractAnimation::Running ? fade_->endValue().toReal() : opacity_;
    if (target != heading) {
        fade_->stop();
        fade_->setStartValue(opacity_);
        fade_->setEndValue(target);
        fade_->start();
    }

    if (params_.onActiveChanged && !switch_) {
        switch_ = new ToggleSwitch({.value = active,
                                    .onChanged = [this](bool on) {
                                        // Looks the callback up at the moment of the flip, so the
                                        // switch calls the latest one set and not the one it was
                                        // created with.
                                        if (params_.onActiveChanged) params_.onActiveChanged(on);
                                    },
                                    .scale = kSwitchScale},
                                   this);
        switch_->setAccessibleName(params_.title);
        // A child created when its parent is already visible stays hidden until it is shown.
        switch_->show();
    } else if (!params_.onActiveChanged && switch_) {
        delete switch_;
        switch_ = nullptr;
    }
    if (switch_) {
        switch_->setValue(active);
        placeSwitch();
    }
    // Gaining or losing the title changes the height hint, so the layout must ask for it again.
    updateGeometry();
    update();
}

QString CustomDateRangePicker::startText() const {
    return params_.startDate ? app::shownDigits(common::DateTimeFormatter::formatDate(*params_.startDate)) : QString();
}

QString CustomDateRangePicker::endText() const {
    return params_.endDate ? app::shownDigits(common::DateTimeFormatter::formatDate(*params_.endDate)) : QString();
}

QRectF CustomDateRangePicker::card() const { return QRectF(rect()).marginsRemoved(date_card::shadowRoom()); }

// With a label 15 high and a date 21 high the dates take 15 + 2 + 21 = 38; padding adds 28 and the
// shadow 12, so a box without a title is 78 high. The icon's size is a lower limit, and the height
// stays the same whether dates or the icon are shown.
QSize CustomDateRangePicker::sizeHint() const {
    const QMargins room = date_card::shadowRoom();
    const int label = QFontMetrics(sized(font(), kLabelSize, QFont::Normal)).height();
    const int date = QFontMetrics(sized(font(), kDateSize, QFont::Bold)).height();
    const int title = params_.title.isEmpty() ? 0 : kGap + QFontMetrics(sized(font(), kTitleSize, QFont::DemiBold)).height();
    const int dates = std::max(label + 2 + date, kIconSize);
    return {320, room.top() + room.bottom() + 2 * kPadding + dates + title};
}

QSize CustomDateRangePicker::minimumSizeHint() const { return {220, sizeHint().height()}; }

void CustomDateRangePicker::resizeEvent(QResizeEvent*) { placeSwitch(); }

void CustomDateRangePicker::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LayoutDirectionChange) return;
    placeSwitch();
    update();
}

// The top end corner: the left in a right-to-left box, the right otherwise.
void CustomDateRangePicker::placeSwitch() {
    if (!switch_) return;
    // The switch is in no layout, so its size and place are set by hand.
    switch_->resize(switch_->sizeHint());
    const QRectF box = card();
    const int left = isRightToLeft() ? int(box.left()) + 6 : int(box.right()) - 6 - switch_->width();
    switch_->move(left, int(box.top()) + 5);
}

QStringList CustomDateRangePicker::captions() const {
    const auto& texts = app::AppLocalizations::current();
    return {texts.fromDate(), texts.toDate()};
}

void CustomDateRangePicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dims what is painted here but not the switch, a child widget that paints itself.
    painter.setOpacity(opacity_);
    const QRectF box = card();
    date_card::paint(painter, box);
    if (params_.isActive && (pressed_ || underMouse())) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(date_card::brandTint(pressed_ ? 0.12 : 0.05));
        painter.drawRoundedRect(box, date_card::kRadius, date_card::kRadius);
    }
    if (hasFocus()) {
        painter.setPen(QPen(date_card::brandTint(0.6), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), date_card::kRadius - 1, date_card::kRadius - 1);
    }

    if (!params_.title.isEmpty()) {
        const QRectF inner = box.adjusted(kPadding, kPadding, -kPadding, -kPadding);
        const QFont titleFont = sized(font(), kTitleSize, QFont::DemiBold);
        const int height = QFontMetrics(titleFont).height();
        painter.setFont(titleFont);
        painter.setPen(date_card::kInk);
        painter.drawText(QRectF(inner.left(), inner.bottom() - height, inner.width(), height), Qt::AlignCenter,
                         params_.title);
    }
    paintDates(painter, datesArea());
}

QRectF CustomDateRangePicker::datesArea() const {
    QRectF inner = card().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    if (!params_.title.isEmpty())
        inner.setBottom(inner.bottom() - QFontMetrics(sized(font(), kTitleSize, QFont::DemiBold)).height() - kGap);
    return inner;
}

// Halves the area just as paintDates does, and must stay in step with it. A 320 wide box has its
// dates between 20 and 300, so this column runs from 20 to 160, or from 160 to 300 when right to
// left.
QRectF CustomDateRangePicker::startColumn() const {
    const QRectF area = datesArea();
    const qreal half = area.width() / 2;
    return {isRightToLeft() ? area.left() + half : area.left(), area.top(), half, area.height()};
}

void CustomDateRangePicker::paintDates(QPainter& painter, const QRectF& area) const {
    // One date alone is not shown: unless both are set, the icon takes their place.
    if (!showsDates()) {
        QRectF icon(0, 0, kIconSize, kIconSize);
        icon.moveCenter(area.center());
        paintMaterialIcon(painter, icon, QStringLiteral("date_range"), kBrandColor);
        return;
    }
    const QFont labelFont = sized(font(), kLabelSize, QFont::Normal);
    const QFont dateFont = sized(font(), kDateSize, QFont::Bold);
    const qreal labelHeight = QFontMetrics(labelFont).height();
    const qreal half = area.width() / 2;
    // The row reads in the box's direction, "from" then "to", as every
    // other pair of dates does.
    const QStringList labels = captions();
    const bool rtl = isRightToLeft();
    const struct {
        QString label;
        QString date;
        qreal left;
    } columns[] = {
        {labels[0], startText(), rtl ? area.left() + half : area.left()},
        {labels[1], endText(), rtl ? area.left() : area.left() + half},
    };
    for (const auto& column : columns) {
        const QRectF label(column.left, area.top(), half, labelHeight);
        const QRectF date(column.left, label.bottom() + 2, half, area.bottom() - label.bottom() - 2);
        painter.setFont(labelFont);
        painter.setPen(date_card::kMuted);
        painter.drawText(label, Qt::AlignCenter, column.label);
        painter.setFont(dateFont);
        painter.setPen(date_card::kDateBlue);
        painter.drawText(date, Qt::AlignHCenter | Qt::AlignTop, column.date);
    }
    painter.setPen(QPen(QColor(0xE1, 0xE6, 0xEC), 1));
    painter.drawLine(QPointF(area.center().x(), area.top() + 4), QPointF(area.center().x(), area.bottom() - 4));
}

void CustomDateRangePicker::mousePressEvent(QMouseEvent* event) {
    // Tests the card and not the whole widget, so a press on the shadow margin does nothing.
    if (!params_.isActive || event->button() != Qt::LeftButton || !card().contains(event->position())) return;
    pressed_ = true;
    update();
}

void CustomDateRangePicker::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before the flag is cleared. A release outside the card cancels the tap, and the
    // flag is down before the picker opens, so the box does not go on looking pressed behind it.
    const bool tapped = pressed_ && card().contains(event->position());
    pressed_ = false;
    update();
    if (tapped) openPicker();
}

void CustomDateRangePicker::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (params_.isActive && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        openPicker();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CustomDateRangePicker::openPicker() {
    if (!params_.isActive) return;
    const QDate today = nowFrom(params_.now).date();
    // The suggested span is six days counting today, whatever dates the box shows: on the 20th it
    // runs from the 15th to the 20th.
    const common::JalaliRange initial{common::jalali::fromGregorian(today.addDays(-5)),
                                      common::jalali::fromGregorian(today)};
    const std::shared_ptr<common::JalaliRangePicker> picker =
        params_.picker ? params_.picker : std::make_shared<JalaliRangePickerDialog>(this, params_.now);
    // The guarded pointer turns null if the box is destroyed before the answer comes, and the
    // callback then does nothing. Otherwise it uses the onPicked set at that moment.
    picker->pick(kFirstSelectableDay, kLastSelectableDay, initial,
                 [self = QPointer<CustomDateRangePicker>(this)](std::optional<common::JalaliRange> range) {
                     if (self && self->params_.onPicked) self->params_.onPicked(range);
                 });
}

}  // namespace widgets
