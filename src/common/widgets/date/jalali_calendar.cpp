/*
 * Shows one Jalali month and holds the user's choice of a day or a span. selection_ carries the
 * choice and page_ the shown month with its bounds; both modes share them, a single day being a
 * span whose ends are equal. Taps, buttons and the cursor leaving the month change one or both,
 * and refresh() then rewrites the texts, the enabled state of the buttons and the month view from
 * them. Where the choice was set, selectionChanged is emitted after refresh(), so a listener finds
 * the summary and the selection up to date.
 */
#include "jalali_calendar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "app/l10n/shown_digits.h"
#include "common/widgets/brand.h"
#include "date_buttons.h"
#include "date_card.h"
#include "month_view.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

using common::JalaliDate;

const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

// "۱۵ مهر ۱۴۰۲", "15 Mehr 1402"
// A day's title never breaks across lines: a range of two wraps between them.
QString shortDayTitle(JalaliDate day) {
    const QString title = app::shownDigits(QString::number(day.day)) + QLatin1Char(' ') + common::JalaliMonth::of(day).title();
    // The blanks inside the month title are replaced too, so day, month and year stay together.
    return QString(title).replace(QLatin1Char(' '), QChar(0x00A0));
}

// "سه‌شنبه ۱۵ مهر ۱۴۰۲", "Tuesday 15 Mehr 1402"
QString dayTitle(JalaliDate day) {
    // The grid column doubles as the index of the weekday's name: a Tuesday lies in column 3 and
    // gets name 3.
    const int weekday = common::MonthGrid::weekdayColumn(common::jalali::toGregorian(day));
    return common::MonthGrid::weekdayName(weekday) + QLatin1Char(' ') + shortDayTitle(day);
}

QLabel* label(int pixelSize, QFont::Weight weight, const QColor& color, QWidget* parent) {
    auto* text = new widgets::PlainLabel(parent);
    QFont font = text->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    text->setFont(font);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, color);
    text->setPalette(palette);
    text->setWordWrap(true);
    return text;
}

}  // namespace

// Members are initialised in the order the header declares them, so view_ is created ahead of the
// buttons; reordering this list alone would not change that.
JalaliCalendar::JalaliCalendar(Mode mode, JalaliDate first, JalaliDate last, JalaliDate today, QWidget* parent)
    : QWidget(parent),
      mode_(mode),
      page_(first, last, today),
      todayDate_(today),
      view_(new MonthView(this)),
      caption_(label(12, QFont::Normal, date_card::kMuted, this)),
      summary_(label(17, QFont::Bold, date_card::kInk, this)),
      hint_(label(12, QFont::Normal, kBrandColor, this)),
      title_(label(15, QFont::DemiBold, date_card::kInk, this)),
      previousYear_(new DateIconButton(QStringLiteral("keyboard_double_arrow_right"), texts().previousYear(), this)),
      previousMonth_(new DateIconButton(QStringLiteral("chevron_right"), texts().previousMonth(), this)),
      nextMonth_(new DateIconButton(QStringLiteral("chevron_left"), texts().nextMonth(), this)),
      nextYear_(new DateIconButton(QStringLiteral("keyboard_double_arrow_left"), texts().nextYear(), this)),
      today_(new DateTextButton({.icon = QStringLiteral("today"), .pixelSize = 13, .outlined = true}, this)) {
    setObjectName(QStringLiteral("jalaliCalendar"));
    // Mirrors the rows: the first widget added sits on the right, which is why the buttons for
    // earlier months carry icons that point right.
    setLayoutDirection(Qt::RightToLeft);
    caption_->setText(mode == Mode::day ? texts().chosenDay() : texts().chosenRange());
    title_->setAlignment(Qt::AlignCenter);
    title_->setObjectName(QStringLiteral("monthTitle"));
    summary_->setObjectName(QStringLiteral("summary"));

    today_->setObjectName(QStringLiteral("today"));
    today_->setText(texts().today());
    today_->setAccessibleName(today_->text());

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("selectionPanel"));
    // The month reads right to left as Persian calendars print it; the
    // choice's texts read in the interface language.
    panel->setLayoutDirection(app::LanguageSwitch::direction());
    panel->setStyleSheet(QStringLiteral("#selectionPanel { background: rgba(55, 98, 129, 16); border-radius: 12px; }"));
    // The button stands beside the caption, leaving the summary the panel's
    // whole width: a range of two days then fits one line on a phone.
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(caption_, 1, Qt::AlignBottom);
    captionRow->addWidget(today_, 0, Qt::AlignTop);
    // From here to the end of the constructor this name hides the texts() helper, so localized
    // strings have to be fetched above.
    auto* texts = new QVBoxLayout(panel);
    texts->setContentsMargins(14, 10, 14, 10);
    texts->setSpacing(2);
    texts->addLayout(captionRow);
    texts->addWidget(summary_);
    texts->addWidget(hint_);

    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(2);
    navigation->addWidget(previousYear_);
    navigation->addWidget(previousMonth_);
    navigation->addWidget(title_, 1);
    navigation->addWidget(nextMonth_);
    navigation->addWidget(nextYear_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(panel);
    column->addLayout(navigation);
    column->addWidget(view_);

    // The four step sizes match those that refresh() passes to canMove(). Change them together, or
    // a button's enabled state no longer fits its step.
    connect(previousYear_, &QAbstractButton::clicked, this, [this] { move(-12); });
    connect(previousMonth_, &QAbstractButton::clicked, this, [this] { move(-1); });
    connect(nextMonth_, &QAbstractButton::clicked, this, [this] { move(1); });
    connect(nextYear_, &QAbstractButton::clicked, this, [this] { move(12); });
    connect(today_, &QAbstractButton::clicked, this, [this] {
        // Day mode also chooses today. In range mode, or when today lies outside the bounds, the
        // choice stays as it is and just the page turns.
        if (mode_ == Mode::day && page_.isSelectable(todayDate_)) return selectDay(todayDate_);
        page_.showMonthOf(todayDate_);
        refresh();
    });
    connect(view_, &MonthView::dayTapped, this, &JalaliCalendar::tapDay);
    connect(view_, &MonthView::dayActivated, this, [this](JalaliDate day) {
        if (mode_ != Mode::day) return;
        tapDay(day);
        emit dayActivated();
    });
    // The page follows the cursor while selection_ stays untouched, so no selectionChanged is
    // emitted.
    connect(view_, &MonthView::cursorLeftMonth, this, [this](JalaliDate day) {
        page_.showMonthOf(day);
        refresh();
    });
    // Fills the labels and the month view for the still empty selection; without this they would
    // stay blank until the first change.
    refresh();
}

void JalaliCalendar::selectDay(JalaliDate day) {
    // A day outside the bounds clears an earlier choice instead of keeping it.
    selection_ = page_.isSelectable(day) ? common::RangeSelection({day, day}) : common::RangeSelection();
    page_.showMonthOf(day);
    refresh();
    emit selectionChanged();
}

void JalaliCalendar::selectRange(common::JalaliRange range) {
    // Each end is clamped by itself: with bounds of 1 to 20 Mehr, 15 to 25 Mehr becomes 15 to 20
    // Mehr, and a span wholly past the bounds shrinks to 20 Mehr alone. std::clamp requires that
    // first() is not after last().
    const auto within = [this](JalaliDate day) { return std::clamp(day, page_.first(), page_.last()); };
    selection_ = common::RangeSelection({within(range.first), within(range.last)});
    page_.showMonthOf(*selection_.end());
    refresh();
    emit selectionChanged();
}

void JalaliCalendar::tapDay(JalaliDate day) {
    // Unlike selectDay(), a tap outside the bounds leaves the choice and the page alone and emits
    // nothing.
    if (!page_.isSelectable(day)) return;
    if (mode_ == Mode::day)
        selection_ = common::RangeSelection({day, day});
    else
        selection_.tap(day);
    page_.showMonthOf(day);
    refresh();
    emit selectionChanged();
}

std::optional<JalaliDate> JalaliCalendar::selectedDay() const {
    // None in range mode even when a first day is set, so half a span cannot be taken for a chosen
    // day.
    if (mode_ != Mode::day) return std::nullopt;
    return selection_.start();
}

std::optional<common::JalaliRange> JalaliCalendar::selectedRange() const {
    if (mode_ != Mode::range) return std::nullopt;
    return selection_.range();
}

bool JalaliCalendar::hasCompleteSelection() const {
    return mode_ == Mode::day ? selectedDay().has_value() : selectedRange().has_value();
}

QString JalaliCalendar::summary() const { return summary_->text(); }

void JalaliCalendar::move(int months) {
    page_.move(months);
    refresh();
}

// Rebuilds what is visible from selection_ and page_. The labels, buttons and view hold copies of
// that state, so this has to run after a change to either one.
void JalaliCalendar::refresh() {
    const auto start = selection_.start();
    const auto end = selection_.end();
    QString summary;
    QString hint;
    if (mode_ == Mode::day) {
        summary = start ? dayTitle(*start) : QStringLiteral("—");
        if (!start) hint = texts().pickADay();
    } else if (start && end) {
        summary = texts().rangeFromTo().arg(shortDayTitle(*start), shortDayTitle(*end));
        // Jalali months differ in length, so the distance is taken between Gregorian dates. The
        // added one counts both ends: 31 Shahrivar to 2 Mehr is two days apart and is shown as
        // three.
        const qint64 days =
            common::jalali::toGregorian(*start).daysTo(common::jalali::toGregorian(*end)) + 1;
        hint = texts().dayCount().arg(app::shownDigits(QString::number(days)));
    } else if (start) {
        summary = texts().rangeFrom().arg(shortDayTitle(*start));
        hint = texts().pickLastDay();
    } else {
        summary = QStringLiteral("—");
        hint = texts().pickFirstDay();
    }
    summary_->setText(summary);
    hint_->setText(hint);
    // A chosen day leaves the hint empty; hiding the label gives its line in the panel back to the
    // layout.
    hint_->setVisible(!hint.isEmpty());

    title_->setText(page_.shown().title());
    previousYear_->setEnabled(page_.canMove(-12));
    previousMonth_->setEnabled(page_.canMove(-1));
    nextMonth_->setEnabled(page_.canMove(1));
    nextYear_->setEnabled(page_.canMove(12));
    // The view gets the month, bounds, today and both ends in one value, so it does not mix old
    // and new state.
    view_->setState({page_.shown(), page_.first(), page_.last(), todayDate_, start, end});
}

}  // namespace widgets
