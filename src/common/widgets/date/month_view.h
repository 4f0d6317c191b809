#pragma once

#include <QWidget>
#include <optional>

#include "month_grid.h"

namespace widgets {

// What a month view draws: the month, which days may be chosen, today, and the
// ends of the chosen day or span (both ends equal for one day).
struct MonthViewState {
    common::JalaliMonth month;
    common::JalaliDate first;
    common::JalaliDate last;
    common::JalaliDate today;
    std::optional<common::JalaliDate> start;
    std::optional<common::JalaliDate> end;
};

// One Jalali month as a grid of days under a weekday row that starts on
// Saturday at the right, in Persian digits. Only days within the bounds
// react. The keyboard moves a cursor (the arrows by a day or a week, Page Up
// and Page Down by a month) and Enter or Space taps the day under it.
class MonthView final : public QWidget {
    Q_OBJECT
public:
    explicit MonthView(QWidget* parent = nullptr);

    void setState(const MonthViewState& state);
    const MonthViewState& state() const { return state_; }

    // Where a day of the shown month is drawn.
    QRect cellRect(int day) const;
    common::JalaliDate cursor() const { return cursor_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void dayTapped(common::JalaliDate day);
    // A double click: the day is tapped and the choice is meant as final.
    void dayActivated(common::JalaliDate day);
    // The keyboard cursor left the shown month.
    void cursorLeftMonth(common::JalaliDate day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF cellArea(int row, int column) const;
    std::optional<common::JalaliDate> selectableDayAt(const QPoint& point) const;
    bool isSelectable(common::JalaliDate day) const;
    void moveCursor(int days);
    void paintDay(QPainter& painter, int day, const common::MonthGrid::Cell& cell) const;

    MonthViewState state_;
    common::MonthGrid grid_;
    common::JalaliDate cursor_;
    std::optional<int> hovered_;
};

}  // namespace widgets
