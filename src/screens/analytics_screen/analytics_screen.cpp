/*
 * Builds the analytics page and keeps it in step with the shop's series and the chosen range. A
 * series goes from the keeper through followSeries() to recompute_, and a range from the selector
 * goes there too; the updated signal then leads to showResult(), which fills the chart, the pie
 * and the rows. showResult() ends in placeCards(), since new texts can change the heights the
 * cards need. A resize of the scrolling area leads to placeCards() alone.
 */
#include "analytics_screen.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <chrono>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/currency_services.h"
#include "app/errors/error_handler.h"
#include "app/provider/user_provider.h"
#include "common/number_format.h"
#include "common/screen_type.h"
#include "common/widgets/brand.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/wrap_layout.h"
#include "parts/operator_pie_chart.h"
#include "parts/range_selector.h"
#include "parts/sales_line_chart.h"
#include "common/widgets/controls/spinner.h"
#include "services/series_keeper.h"
#include "services/shop_data.h"
#include "widgets/figure_card.h"
#include "widgets/figure_row.h"

namespace analytics {

namespace {

constexpr int kCardWidth = 800;
constexpr int kCardMargin = 15;
constexpr int kTopGap = 60;
constexpr int kBottomGap = 70;
constexpr int kEmptyHeight = 400;
constexpr int kSpinnerSide = 40;
constexpr int kPieWidth = 400;
constexpr int kPieHeight = 200;
constexpr int kNarrowPieHeight = 300;
constexpr int kTotalsWidth = 250;
// The chart's part of the window's height: 600 pixels in a window of 1000.
constexpr double kChartShare = 0.6;
// Past the page's opening (100 ms at most), before an owner's first click.
constexpr std::chrono::milliseconds kPrepareAfter{250};
const QColor kTeal(0x00, 0x96, 0x88);
const QColor kRed(0xE5, 0x39, 0x35);

using T = app::AppLocalizations;
// Each entry is a pointer to a text's getter and serves twice: called, it gives the label in the
// current language; compared, it is the key by which row() finds the row.
constexpr app::TextEntry kCredit = &T::creditTotal;
constexpr app::TextEntry kDebit = &T::debitTotal;
constexpr app::TextEntry kSaleSum = &T::saleTotal;
constexpr app::TextEntry kCostSum = &T::costTotal;
constexpr app::TextEntry kInventory = &T::inventoryValue;
constexpr app::TextEntry kExpenses = &T::expenseTotal;
constexpr app::TextEntry kOtherIncome = &T::otherIncomeTotal;
constexpr app::TextEntry kCostBills = &T::costBillsTotal;
constexpr app::TextEntry kAtm = &T::atmIncome;
constexpr app::TextEntry kCash = &T::cashIncome;
constexpr app::TextEntry kCard = &T::cardIncome;
constexpr app::TextEntry kCheque = &T::chequeIncome;

const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

}  // namespace

AnalyticsScreen::AnalyticsScreen(const AnalyticsSetup& setup, QWidget* parent)
    : app::Page(kAnalyticsRoute.name(), parent), setup_(setup) {
    // The figures are computed on a worker while the page is built.
    const QDateTime now = widgets::nowFrom(setup_.now);
    // The last five days only stand in until followSeries() sets the range from the stored dates.
    recompute_ = new AnalyticsRecompute(TimeRange::of(now.addDays(-5), now), this);
    // The callback can be asked while the page is still being built. chartStack_ starts as null
    // and is tested first, because lineChart_ has no value before it is made; 0 columns also
    // stands for a chart that is not on show.
    recompute_->setLineColumns([this] { return chartStack_ && showsLineChart() ? lineChart_->lineColumns() : 0; });
    connect(recompute_, &AnalyticsRecompute::updated, this, &AnalyticsScreen::showResult);
    const auto report = [this](std::exception_ptr error) {
        app::ErrorHandler::errorManger(this, error,
                                       {.showSnackbar = true, .title = QStringLiteral("AnalyticsScreen - figures error")});
    };
    connect(recompute_, &AnalyticsRecompute::failed, this, report);
    SeriesKeeper& keeper = *setup_.keeper;
    connect(&keeper, &SeriesKeeper::changed, this, &AnalyticsScreen::followSeries);
    connect(&keeper, &SeriesKeeper::failed, this, report);
    // Started after both signals are connected, so that neither a change nor a failure during the
    // start goes unheard.
    app::guard(this, QStringLiteral("AnalyticsScreen - rebuild error"), [&] { keeper.start(); });
    // The keeper outlives single openings and may already hold a series whose signal went out
    // before this page existed, so it is asked once directly.
    followSeries();
    recompute_->startWaiting();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    appBar_ = new widgets::CustomAppBar(texts().analyticsTitle());
    column->addWidget(appBar_);

    scroll_ = new QScrollArea;
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Transparent, so that the gradient painted by paintEvent() shows behind the cards.
    scroll_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* content = new QWidget;
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(kCardMargin, kTopGap, kCardMargin, kBottomGap);
    body->setSpacing(kCardMargin);
    scroll_->setWidget(content);
    // The viewport is watched and not the page: a vertical scroll bar that comes or goes changes
    // the viewport's width while the page keeps its size.
    scroll_->viewport()->installEventFilter(this);
    column->addWidget(scroll_, 1);

    chartStack_ = new QStackedWidget;
    empty_ = new widgets::EmptyHolder({.message = texts().needMoreData(),
                                       .icon = widgets::materialIcon(QStringLiteral("analytics"), QColor(255, 255, 255, 200)),
                                       .color = QColor(255, 255, 255, 200),
                                       .height = kEmptyHeight});
    chartCard_ = new FigureCard;
    lineChart_ = new SalesLineChart;
    chartCard_->column()->addWidget(lineChart_);
    waiting_ = new QWidget;
    auto* waitingColumn = new QVBoxLayout(waiting_);
    waitingColumn->addWidget(new widgets::Spinner(kSpinnerSide, QColor(255, 255, 255, 200), 2.5), 0, Qt::AlignCenter);
    chartStack_->addWidget(waiting_);
    chartStack_->addWidget(empty_);
    chartStack_->addWidget(chartCard_);
    body->addWidget(chartStack_, 0, Qt::AlignHCenter);

    selectorCard_ = new FigureCard;
    selector_ = new RangeSelector({.onChanged = [this](const TimeRange& range) {
                                       // Once the owner has chosen, a series that comes in later
                                       // must not put the startup range in place of the choice.
                                       rangeKnown_ = true;
                                       recompute_->chooseRange(range);
                                   },
                                   .now = setup_.now,
                                   .picker = setup_.picker});
    selectorCard_->column()->addWidget(selector_);
    body->addWidget(selectorCard_, 0, Qt::AlignHCenter);

    auto* cards = new QWidget;
    auto* wrap = new widgets::WrapLayout(kCardMargin, cards);
    wrap->setContentsMargins(0, 0, 0, 0);
    wrap->setRowAlignment(Qt::AlignHCenter);
    pieCard_ = new FigureCard;
    pie_ = new OperatorPieChart;
    pieCard_->column()->addWidget(pie_);
    balancesCard_ = rowsCard({kCredit, kDebit, kSaleSum, kCostSum});
    totalsCard_ = rowsCard({kInventory, kExpenses, kOtherIncome, kCostBills, kAtm, kCash, kCard, kCheque});
    for (QWidget* card : {pieCard_, balancesCard_, totalsCard_}) wrap->addWidget(card);
    body->addWidget(cards);
    body->addStretch(1);

    // The sum is guarded by itself: if it fails, inventoryValue_ keeps its 0 and the rest of the
    // page is still set up.
    app::guard(this, QStringLiteral("AnalyticsScreen - wares error"), [this] {
        inventoryValue_ = setup_.data.wares().stockWorth();
    });
    // Has to come last, as it reaches for the charts, the selector, all the cards and every row
    // made above.
    showResult();
}

// Runs once from the constructor and again at each change of the keeper's series. With no series
// yet it does nothing and leaves the range open for the next call.
void AnalyticsScreen::followSeries() {
    auto series = setup_.keeper->series();
    if (!series) return;
    // The page opens on the span of the stored dates, once it knows them.
    if (!rangeKnown_) {
        rangeKnown_ = true;
        // The range is set before the series is handed over, so that the first series meets its
        // own range and not the provisional five days. The series is also moved away below and
        // could not be read after that.
        recompute_->setRange(startupRange(*series, widgets::nowFrom(setup_.now)));
    }
    recompute_->setSeries(std::move(series));
}

AnalyticsScreen::~AnalyticsScreen() = default;

// Each row is also entered in rows_, through which retranslate() renames it and showResult() finds
// it again.
FigureCard* AnalyticsScreen::rowsCard(const std::vector<app::TextEntry>& labels) {
    auto* card = new FigureCard;
    for (const app::TextEntry label : labels) {
        auto* row = new FigureRow;
        row->setLabel((texts().*label)());
        card->column()->addWidget(row);
        rows_.emplace_back(label, row);
    }
    // When placeCards() makes the card taller than its rows, the spare height gathers under them
    // instead of spreading them apart.
    card->column()->addStretch(1);
    return card;
}

// Gives null for a label without a row. showResult() uses the answer unchecked, so every label it
// shows has to be in one of the constructor's rowsCard() lists.
FigureRow* AnalyticsScreen::row(app::TextEntry label) const {
    for (const auto& [name, row] : rows_)
        if (name == label) return row;
    return nullptr;
}

bool AnalyticsScreen::showsLineChart() const { return chartStack_->currentWidget() == chartCard_; }

void AnalyticsScreen::retranslate() {
    appBar_->setTitle(texts().analyticsTitle());
    empty_->setMessage(texts().needMoreData());
    for (const auto& [label, row] : rows_) row->setLabel((texts().*label)());
    lineChart_->retranslate();
    pie_->retranslate();
    selector_->retranslate();
    // The currency's symbol is read anew here, and the cards are measured again with the new
    // labels.
    showResult();
}

void AnalyticsScreen::showResult() {
    const auto& result = recompute_->result();
    // Without a result these are default figures; the pie is drawn from them, while the rows are
    // blanked by the show helper below.
    const AnalyticsFigures figures = result ? result->figures : AnalyticsFigures{};
    const bool enough = result && result->series->hasEnoughData();
    // While the first figures are computed the page says nothing of them:
    // neither zeros nor that there is too little data.
    chartStack_->setCurrentWidget(!result ? waiting_ : enough ? static_cast<QWidget*>(chartCard_) : empty_);
    if (result) {
        selector_->setFreeRange(RangeSelectorState::freeRangeOf(*result->series));
        if (enough) lineChart_->showLines(result->series, result->range, result->lines);
        // The address tells one series from the next: a new range over the same series does not
        // prepare the modes again, a new series does. The timer is bound to this page, so it does
        // not fire once the page is gone.
        if (enough && result->series.get() != preparedFor_) {
            preparedFor_ = result->series.get();
            QTimer::singleShot(kPrepareAfter, this, &AnalyticsScreen::prepareModes);
        }
    }
    const QString currency = app::CurrencyServices::shownSymbol(setup_.users.currency());
    // A copy, because nameSlices() writes the operators' names into the slices and the figures are
    // const.
    std::vector<PieSlice> pie = figures.pie;
    // Guarded by itself, so that a failure to read the operators does not keep the amounts below
    // from being shown.
    app::guard(this, QStringLiteral("AnalyticsScreen operator names error"),
               [&] { nameSlices(pie, setup_.data.operators().all()); });
    pie_->showSlices(pie, currency);
    const auto show = [&](app::TextEntry label, double value, std::optional<QColor> color = std::nullopt) {
        if (result) row(label)->setValue(common::addSeparator(value), currency, color);
        else row(label)->setValue(QString(), QString());
    };
    // An amount of exactly 0 is red too, since only values above 0 take the teal.
    show(kCredit, figures.credit, figures.credit > 0 ? kTeal : kRed);
    show(kDebit, figures.debit, figures.debit > 0 ? kTeal : kRed);
    show(kSaleSum, figures.saleSum);
    show(kCostSum, figures.costSum);
    show(kInventory, inventoryValue_);
    show(kExpenses, figures.expenseSum);
    show(kOtherIncome, figures.otherIncomeSum);
    // The same sum as the kCostSum row of the balances card, shown here under another label.
    show(kCostBills, figures.costSum);
    show(kAtm, figures.atmIncome);
    show(kCash, figures.cashIncome);
    show(kCard, figures.cardIncome);
    show(kCheque, figures.chequeIncome);
    // With the texts the cards now hold.
    placeCards();
}

// Runs from the timer in showResult(), when the cards have been placed and their sizes can be
// read.
void AnalyticsScreen::prepareModes() {
    // The selector's card takes another height in another mode: its look at each is made now.
    const int around = selectorCard_->height() - selector_->height();
    for (const auto mode : {RangeSelectorState::Mode::custom, RangeSelectorState::Mode::daily,
                            RangeSelectorState::Mode::monthly})
        selectorCard_->prepareLook(QSize(selectorCard_->width(), around + selector_->heightIn(mode)));
    // Asked again because the page may have changed since the timer was set; without the line
    // chart no ranges are computed ahead.
    if (!showsLineChart()) return;
    for (const TimeRange& range : selector_->rangesAhead()) recompute_->prepare(range);
}

void AnalyticsScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), widgets::brandGradient(rect()));
}

bool AnalyticsScreen::eventFilter(QObject* watched, QEvent* event) {
    // Only reacts to the resize and passes the event on, so the scrolling area still handles it.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) placeCards();
    return app::Page::eventFilter(watched, event);
}

// The order matters: widths and the pie's height are fixed first, then each card is measured at
// its width, then rows are levelled, and only at the end are the heights set.
void AnalyticsScreen::placeCards() {
    // The two wide cards keep to the middle, at most 800 wide.
    const int room = std::max(0, scroll_->viewport()->width() - 2 * kCardMargin);
    const int wide = std::min(kCardWidth, room);
    chartStack_->setFixedWidth(wide);
    selectorCard_->setFixedWidth(wide);
    // The empty message stands in a block of its own height.
    chartStack_->setFixedHeight(showsLineChart() ? static_cast<int>(window()->height() * kChartShare) : kEmptyHeight);
    // Side by side the three small cards share one height, the tallest's; on
    // a narrow window each takes the whole width, one under the other, and
    // its own height. The pie's legend adds a row per operator under it.
    const bool narrow = common::screenType(width()) == common::ScreenType::mobile;
    pie_->setPieHeight(narrow ? kNarrowPieHeight : kPieHeight);
    pieCard_->setFixedWidth(narrow ? room : kPieWidth);
    for (QWidget* card : {balancesCard_, totalsCard_}) card->setFixedWidth(narrow ? room : kTotalsWidth);
    const std::array cards{static_cast<QWidget*>(pieCard_), static_cast<QWidget*>(balancesCard_),
                           static_cast<QWidget*>(totalsCard_)};
    // The height each card needs at its width: its labels wrap. A height
    // that stays is not set again, so a card whose texts kept their lines is
    // not laid out anew.
    const auto needed = [](QWidget* card) {
        // heightForWidth() reads the width fixed above, so measuring before that would count the
        // wrapped lines of an old width.
        return card->hasHeightForWidth() ? card->heightForWidth(card->width()) : card->sizeHint().height();
    };
    std::array<int, cards.size()> heights{};
    for (std::size_t i = 0; i < cards.size(); ++i) heights[i] = needed(cards[i]);
    if (!narrow) {
        // Only the cards the wrap puts on one row share its tallest height: a
        // card alone on its row (the pie at 500) keeps its own.
        std::size_t first = 0;
        // Repeats the wrap's row breaks with the same gap. With a room of 800 the pie and the
        // balances take 400 + 15 + 250 = 665; the totals would make it 930, so they start a row of
        // their own. A room of 930 holds all three. Each round takes at least one card, so the
        // loop ends.
        while (first < cards.size()) {
            std::size_t end = first + 1;
            int used = cards[first]->width();
            while (end < cards.size() && used + kCardMargin + cards[end]->width() <= room)
                used += kCardMargin + cards[end++]->width();
            const int tallest = *std::max_element(heights.begin() + std::ptrdiff_t(first), heights.begin() + std::ptrdiff_t(end));
            std::fill(heights.begin() + std::ptrdiff_t(first), heights.begin() + std::ptrdiff_t(end), tallest);
            first = end;
        }
    }
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->setFixedHeight(heights[i]);
}

}  // namespace analytics
