/*
 * Paints one month of days and turns mouse and keyboard input into signals. The owner passes a
 * MonthViewState to setState, which also rebuilds the grid and places the keyboard cursor;
 * painting and hit testing then work from that state and grid. Clicks and keys report a day by
 * signal and leave the chosen span as it is, so a new choice or another month shows only after the
 * next setState.
 */
#include "month_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "app/l10n/shown_digits.h"
#include "common/widgets/brand.h"
#include "date_card.h"
#include "range_selection.h"
#include "common/widgets/controls/control_colors.h"

namespace widgets {

namespace {

// A 31-day month that starts on a Friday needs 6 + 31 = 37 cells, more than the 35 of five rows.
constexpr int kRows = 6;  // every month takes six rows, so the view keeps its height
constexpr int kHeaderHeight = 30;
constexpr int kCellHeight = 42;
constexpr int kCellWidth = 46;
const QColor kFriday(0xD3, 0x2F, 0x2F);
constexpr int kFridayColumn = common::MonthGrid::kColumns - 1;

// Goes through the Gregorian date, so QDate does the counting across month and year ends.
common::JalaliDate addDays(common::JalaliDate day, int days) {
    return common::jalali::fromGregorian(common::jalali::toGregorian(day).addDays(days));
}

}  // namespace

// The grid's first month is only a placeholder; setState is what brings grid_ and state_ to the
// same month, so it has to come before the view is used.
MonthView::MonthView(QWidget* parent) : QWidget(parent), grid_(common::JalaliMonth{1400, 1}) {
    setObjectName(QStringLiteral("monthView"));
    setLayoutDirection(Qt::RightToLeft);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held, and the hover circle
    // would not follow the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MonthView::setState(const MonthViewState& state) {
    // Compared before state_ is overwritten: a setState that changes only the month or today must
    // not pull the keyboard cursor back to the chosen day.
    const bool newChoice = state.start != state_.start || state.end != state_.end;
    state_ = state;
    grid_ = common::MonthGrid(state.month);
    // The cursor goes to a new choice and otherwise stays on its day while
    // that day is shown; else it goes to the chosen day, today or the first
    // day of the month that can be chosen.
    const std::optional<common::JalaliDate> chosen = state.end ? state.end : state.start;
    if (newChoice && chosen && common::JalaliMonth::of(*chosen) == state.month) {
        cursor_ = *chosen;
    } else if (common::JalaliMonth::of(cursor_) != state.month || !isSelectable(cursor_)) {
        // Tried in this order; the month's first day is the fallback when neither the start nor
        // today lies in the month.
        const std::optional<common::JalaliDate> candidates[] = {state.start, state.today, state.month.first()};
        for (const auto& candidate : candidates)
            if (candidate && common::JalaliMonth::of(*candidate) == state.month) {
                // Keeps the cursor on the part of the month within the bounds: if the first
                // allowed day is the 10th and neither the start nor today is in this month, the
                // candidate is the 1st and the cursor lands on the 10th.
                cursor_ = std::clamp(*candidate, std::max(state.first, state.month.first()),
                                     std::min(state.last, state.month.last()));
                break;
            }
    }
    // hovered_ is a bare day number, so after a change of month it would light up a different
    // date.
    hovered_.reset();
    update();
}

// 7 * 46 = 322 wide and 30 + 6 * 42 = 282 high. The fixed vertical policy holds the view to that
// height, while extra width is shared out among the columns.
QSize MonthView::sizeHint() const { return {7 * kCellWidth, kHeaderHeight + kRows * kCellHeight}; }

QSize MonthView::minimumSizeHint() const { return {7 * 34, kHeaderHeight + kRows * kCellHeight}; }

// The one place that maps a grid cell to pixels; selectableDayAt does the reverse and must change
// with it. At a width of 322 a column is 46 wide, so column 0 starts at x = 276 and column 6 at x
// = 0.
QRectF MonthView::cellArea(int row, int column) const {
    const qreal width = qreal(this->width()) / common::MonthGrid::kColumns;
    // Saturday stands at the right.
    const qreal x = this->width() - (column + 1) * width;
    return {x, qreal(kHeaderHeight + row * kCellHeight), width, qreal(kCellHeight)};
}

QRect MonthView::cellRect(int day) const {
    const common::MonthGrid::Cell cell = grid_.cellOf(day);
    return cellArea(cell.row, cell.column).toAlignedRect();
}

bool MonthView::isSelectable(common::JalaliDate day) const { return day >= state_.first && day <= state_.last; }

// Empty for the weekday row, for a cell without a day and for a day outside the bounds, so hover
// and clicks share one rule. At a width of 322, x = 300 gives 22 / 46, which truncates to column
// 0, and y = 80 gives 50 / 42, which is row 1.
std::optional<common::JalaliDate> MonthView::selectableDayAt(const QPoint& point) const {
    if (point.y() < kHeaderHeight) return std::nullopt;
    const int row = (point.y() - kHeaderHeight) / kCellHeight;
    const qreal width = qreal(this->width()) / common::MonthGrid::kColumns;
    const int column = int((this->width() - point.x()) / width);
    const std::optional<int> day = grid_.dayAt(row, column);
    if (!day) return std::nullopt;
    const common::JalaliDate date{state_.month.year, state_.month.month, *day};
    return isSelectable(date) ? std::optional(date) : std::nullopt;
}

void MonthView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont header = font();
    header.setPixelSize(12);
    header.setWeight(QFont::DemiBold);
    painter.setFont(header);
    for (int column = 0; column < common::MonthGrid::kColumns; ++column) {
        // Borrows the horizontal place of the first row's cell, so each initial stays centred over
        // its column at any width.
        QRectF area = cellArea(0, column);
        area.moveTop(0);
        area.setHeight(kHeaderHeight);
        painter.setPen(column == kFridayColumn ? kFriday : date_card::kMuted);
        painter.drawText(area, Qt::AlignCenter, common::MonthGrid::weekdayInitial(column));
    }
    painter.setPen(QPen(QColor(0xE6, 0xEA, 0xEF), 1));
    painter.drawLine(QPointF(4, kHeaderHeight - 2), QPointF(width() - 4, kHeaderHeight - 2));
    for (int day = 1; day <= state_.month.dayCount(); ++day) paintDay(painter, day, grid_.cellOf(day));
}

// Paints from back to front: band, filled circle, today's ring, focus ring, number. Moving the
// band after the circle would tint the chosen ends.
void MonthView::paintDay(QPainter& painter, int day, const common::MonthGrid::Cell& cell) const {
    using common::DayMark;
    const QRectF area = cellArea(cell.row, cell.column);
    const common::JalaliDate date{state_.month.year, state_.month.month, day};
    const DayMark mark = common::RangeSelection::markOf(date, state_.start, state_.end);
    const bool selectable = isSelectable(date);
    // The shorter side decides, so circles stay round and clear of their neighbours: a 46 by 42
    // cell gets a circle of 36.
    const qreal side = std::min(area.width(), area.height()) - 6;
    QRectF circle(0, 0, side, side);
    circle.moveCenter(area.center());

    // The span runs as a band through its days; its ends round it off.
    const QColor band = date_card::brandTint(0.13);
    const QRectF bandRect(area.left(), circle.top(), area.width(), circle.height());
    if (mark == DayMark::inside) painter.fillRect(bandRect, band);
    // Later days stand further left, so the band leaves the first day to the
    // left and reaches the last day from the right.
    if (mark == DayMark::start) painter.fillRect(QRectF(bandRect.left(), bandRect.top(), bandRect.width() / 2, bandRect.height()), band);
    if (mark == DayMark::end) painter.fillRect(QRectF(bandRect.center().x(), bandRect.top(), bandRect.width() / 2, bandRect.height()), band);

    const bool chosen = mark == DayMark::start || mark == DayMark::end || mark == DayMark::single;
    const bool isToday = date == state_.today;
    if (chosen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBrandColor);
        painter.drawEllipse(circle);
    } else if (hovered_ == day) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(date_card::brandTint(0.10));
        painter.drawEllipse(circle);
    }
    // A chosen day is already filled with the brand colour, on which this ring would not show.
    if (isToday && !chosen) {
        painter.setPen(QPen(kBrandColor, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
    }
    // Drawn outside the circle, so the cursor stays visible on a chosen day and on today.
    if (hasFocus() && date == cursor_) {
        QPen ring(chosen ? kTealAccent : date_card::brandTint(0.7), 2, Qt::DotLine);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(-2, -2, 2, 2));
    }

    QFont font = this->font();
    font.setPixelSize(14);
    font.setWeight(chosen || isToday ? QFont::Bold : QFont::Normal);
    painter.setFont(font);
    // The grid's columns are the weekdays: no date conversion per day and paint.
    QColor ink = cell.column == kFridayColumn ? kFriday : date_card::kInk;
    // The later assignment wins: today overrides Friday's red, and chosen overrides both. Alpha
    // comes last, so a day outside the bounds is faded whatever its colour.
    if (isToday) ink = kBrandColor;
    if (chosen) ink = Qt::white;
    if (!selectable) ink.setAlphaF(0.28f);
    painter.setPen(ink);
    painter.drawText(area, Qt::AlignCenter, app::shownDigits(QString::number(day)));
}

void MonthView::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<common::JalaliDate> day = selectableDayAt(event->position().toPoint());
    const std::optional<int> hovered = day ? std::optional(day->day) : std::nullopt;
    setCursor(day ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Moves within one cell change nothing, so only a change of day costs a repaint.
    if (hovered != hovered_) {
        hovered_ = hovered;
        update();
    }
}

void MonthView::leaveEvent(QEvent*) {
    hovered_.reset();
    update();
}

void MonthView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const auto day = selectableDayAt(event->position().toPoint())) {
        // Set before the signal, so a slot that reads cursor() or calls setState finds the cursor
        // on the tapped day.
        cursor_ = *day;
        emit dayTapped(*day);
    }
}

// Qt delivers the release of the first click before the double click, so dayTapped has already
// gone out by the time this signal follows.
void MonthView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const auto day = selectableDayAt(event->position().toPoint())) emit dayActivated(*day);
}

// Stops at the bounds instead of refusing the move: three days before the last allowed day, a step
// of 7 moves 3. A move that ends where it began emits nothing.
void MonthView::moveCursor(int days) {
    const common::JalaliDate moved = std::clamp(addDays(cursor_, days), state_.first, state_.last);
    if (moved == cursor_) return;
    // Moved before cursorLeftMonth goes out: when a slot answers with setState for the new month,
    // the cursor is already in it and stays there, unless a new choice takes it.
    cursor_ = moved;
    if (common::JalaliMonth::of(moved) != state_.month)
        emit cursorLeftMonth(moved);
    else
        update();
}

void MonthView::keyPressEvent(QKeyEvent* event) {
    // Days run from right to left, so Left is the next day.
    switch (event->key()) {
    case Qt::Key_Left: moveCursor(1); break;
    case Qt::Key_Right: moveCursor(-1); break;
    case Qt::Key_Up: moveCursor(-7); break;
    case Qt::Key_Down: moveCursor(7); break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const common::JalaliMonth month = state_.month.plus(event->key() == Qt::Key_PageUp ? -1 : 1);
        // Clamped twice, first to the month's length and then to the bounds: from a 31st into a
        // 30-day month the target is the 30th, or the last allowed day if that is earlier.
        const common::JalaliDate target = std::clamp(month.clampedDay(cursor_.day), state_.first, state_.last);
        // Turned into a count of days so that paging shares moveCursor's handling of bounds and
        // signals.
        moveCursor(common::jalali::toGregorian(cursor_).daysTo(common::jalali::toGregorian(target)));
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (isSelectable(cursor_)) emit dayTapped(cursor_);
        break;
    // Returns before accept, so the base class decides on keys the view does not use and they can
    // reach the parent.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace widgets
