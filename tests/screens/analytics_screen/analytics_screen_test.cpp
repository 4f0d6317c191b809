#include <QGraphicsScene>
#include <QPainter>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QTextBlock>
#include <QTextDocument>
#include <QPieSeries>
#include <QPieSlice>
#include <QLabel>
#include <QScopeGuard>
#include <QtTest>

#include "analytics_fixtures.h"
#include "app/l10n/language_switch.h"
#include "common/persian_digits.h"
#include "common/widgets/controls/range_slider.h"
#include "common/widgets/empty_holder.h"
#include "screens/analytics_screen/analytics_routes.h"
#include "screens/analytics_screen/analytics_screen.h"
#include "screens/analytics_screen/parts/operator_pie_chart.h"
#include "screens/analytics_screen/parts/line_plot.h"
#include "screens/analytics_screen/parts/range_selector.h"
#include "screens/analytics_screen/parts/sales_line_chart.h"
#include "screens/analytics_screen/services/analytics_figures.h"
#include "screens/analytics_screen/services/analytics_sources.h"
#include "screens/analytics_screen/services/series_keeper.h"
#include "screens/analytics_screen/widgets/caption_pair.h"
#include "screens/analytics_screen/widgets/figure_row.h"
#include "services/shop_data.h"
#include "support/held_jobs.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"

using namespace analytics;
using namespace fixtures;
using Mode = RangeSelectorState::Mode;

namespace {

// 1402/05/20 at 15:00 local time.
const QDateTime kNow = jalaliTime(1402, 5, 20, 15);

// Answers the range picker with a span chosen beforehand, or dismisses it.
class ChosenRange final : public common::JalaliRangePicker {
public:
    std::optional<common::JalaliRange> answer;
    int opened = 0;
    void pick(common::JalaliDate, common::JalaliDate, common::JalaliRange,
              std::function<void(std::optional<common::JalaliRange>)> done) override {
        ++opened;
        done(answer);
    }
};

struct AnalyticsRig {
    ScreenFixture store;
    std::shared_ptr<ChosenRange> picker = std::make_shared<ChosenRange>();
    int bills = 0;

    AnalyticsScreen& open(int width = 1000) {
        registerAnalyticsRoutes(store.routes(), {store.data(), store.users, [] { return kNow; }, picker});
        store.open(kAnalyticsRoute, QSize(width, 800));
        return *qobject_cast<AnalyticsScreen*>(store.navigator().currentPage());
    }
    void putBill(const model::Bill& bill) {
        store.billBox.put("b" + std::to_string(++bills), std::make_shared<const model::Bill>(bill));
    }
    void putLedger(const std::string& id, model::Ledger ledger) {
        ledger.ledgerId = id;
        store.ledgerBox.put(id, std::make_shared<const model::Ledger>(ledger));
    }
    void putWare(const std::string& id, int64_t sale, int64_t quantity) {
        model::Ware ware;
        ware.wareID = id;
        ware.wareName = "کالا";
        ware.unit = "عدد";
        ware.category = "چای";
        ware.cost = int64_t{0};
        ware.sale = sale;
        ware.quantity = quantity;
        ware.date = at(kNow);
        store.wareBox.put(id, std::make_shared<const model::Ware>(ware));
    }
    // A sale of `amount` at `when`, made by `userName`.
    void sell(double amount, const QDateTime& when, std::optional<std::string> userName = {}) {
        putBill(bill("sale", when, {line(amount, when, std::move(userName))}));
    }
};

QString shown(AnalyticsScreen& page, app::TextEntry label) { return common::toAsciiDigits(page.row(label)->value()); }

void settle(const AnalyticsScreen& page) {
    QTRY_VERIFY(page.recompute().result().has_value());
    QTRY_VERIFY(!page.recompute().isBusy());
}

}  // namespace

class AnalyticsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void lineChartNeedsTwoBillsOrTwoAccounts() {
        const struct {
            int bills, ledgers;
            bool chart;
        } cases[] = {{1, 1, false}, {2, 0, true}, {0, 2, true}};
        for (const auto& c : cases) {
            AnalyticsRig rig;
            for (int i = 0; i < c.bills; ++i) rig.sell(100, kNow.addDays(-i));
            for (int i = 0; i < c.ledgers; ++i)
                rig.putLedger("l" + std::to_string(i), ledger("customer", kNow, {line(50, kNow.addDays(-i))}));
            AnalyticsScreen& page = rig.open();
            settle(page);
            QCOMPARE(page.showsLineChart(), c.chart);
            // The selector, the pie and the totals are there either way.
            QVERIFY(page.selector()->isVisible());
            QVERIFY(page.pie()->isVisible());
            QVERIFY(page.row(&app::AppLocalizations::saleTotal)->isVisible());
        }
    }

    // Until the first figures are in, the page shows a spinner: no "need
    // more data" message and no zeros. A second opening finds the series
    // kept, with the sale made meanwhile.
    void waitsForTheFirstFiguresWithoutAWrongMessage() {
        AnalyticsRig rig;
        rig.sell(1500, kNow.addDays(-1));
        rig.sell(2500, kNow);
        {
            HeldJobs held;
            AnalyticsScreen& page = rig.open();
            QCoreApplication::processEvents();
            QVERIFY(!page.recompute().result());
            QVERIFY(!page.showsLineChart());
            QVERIFY(!page.findChild<widgets::EmptyHolder*>()->isVisible());
            QCOMPARE(shown(page, &app::AppLocalizations::saleTotal), QString());
        }
        AnalyticsScreen& page = *qobject_cast<AnalyticsScreen*>(rig.store.navigator().currentPage());
        settle(page);
        QVERIFY(page.showsLineChart());
        QCOMPARE(shown(page, &app::AppLocalizations::saleTotal), QStringLiteral("4,000"));
        rig.sell(1000, kNow);
        QVERIFY(rig.store.navigator().replaceAll(kAnalyticsRoute));
        auto& again = *qobject_cast<AnalyticsScreen*>(rig.store.navigator().currentPage());
        settle(again);
        QCOMPARE(shown(again, &app::AppLocalizations::saleTotal), QStringLiteral("5,000"));
    }

    // Many writes in one turn, a restore among them, make one recompute.
    void boxChangesOfOneTurnRecomputeOnce() {
        AnalyticsRig rig;
        AnalyticsScreen& page = rig.open();
        settle(page);
        const int before = page.recompute().startedCount();
        std::vector<services::RecordBox<model::Bill>::Entry> restored;
        for (int i = 0; i < 500; ++i)
            restored.emplace_back("r" + std::to_string(i), std::make_shared<const model::Bill>(
                                                               bill("sale", kNow.addSecs(-i), {line(2, kNow.addSecs(-i))})));
        rig.store.data().boxes().box(services::kBillBox).putAll(restored);
        rig.sell(1, kNow);
        rig.store.expenseBox.put("e1", std::make_shared<const model::Payment>(entry("cost", 7, kNow)));
        QTRY_COMPARE(shown(page, &app::AppLocalizations::expenseTotal), QStringLiteral("7"));
        settle(page);
        QCOMPARE(page.recompute().startedCount(), before + 1);
        QVERIFY(page.showsLineChart());
    }

    // A few changes are taken into the kept series record by record; a burst
    // of more (a restore) has it made anew, once, on a worker. Either way it
    // is the series of what the boxes hold.
    void theKeptSeriesFollowsFewChangesAndBurstsAlike() {
        AnalyticsRig rig;
        rig.sell(100, kNow.addDays(-1));
        SeriesKeeper keeper(rig.store.data());
        keeper.start();
        QTRY_VERIFY(keeper.series());
        const TimeRange all = TimeRange::of(kNow.addYears(-1), kNow.addYears(1));
        const auto sales = [&](const AnalyticsSeries& series) {
            return std::pair(series.billCount, figuresIn(series, all).saleSum);
        };
        const auto followsTheBoxes = [&] {
            const auto kept = keeper.series();
            return kept && sales(*kept) == sales(collectSeries(snapshotOf(rig.store.data())));
        };
        const int burst = int(SeriesKeeper::kPatchLimit) + 1;
        const struct {
            const char* what;
            int from, to;  // the bills put, by number
            double amount;
            bool removeFirst;
            bool anew;
        } steps[] = {{"a few new", 0, 3, 10, false, false},
                     {"a burst, the few among them changed", 0, burst, 20, false, true},
                     {"a few changed, one removed", 1, 4, 30, true, false}};
        auto bills = rig.store.data().boxes().box(services::kBillBox);
        for (const auto& step : steps) {
            const int builds = keeper.builds();
            std::vector<services::RecordBox<model::Bill>::Entry> batch;
            for (int i = step.from; i < step.to; ++i) {
                const QDateTime when = kNow.addSecs(-60 * i);
                batch.emplace_back("r" + std::to_string(i),
                                   std::make_shared<const model::Bill>(bill("sale", when, {line(step.amount, when)})));
            }
            bills.putAll(batch);
            if (step.removeFirst) bills.remove("r0");
            QTRY_VERIFY2(followsTheBoxes(), step.what);
            QCOMPARE(keeper.builds(), builds + (step.anew ? 1 : 0));
        }
    }

    void balancesAndTotalsShowTheirFigures() {
        AnalyticsRig rig;
        rig.putBill(bill("sale", kNow, {line(1000, kNow)}, {payment("cash", 400, kNow)}));
        rig.putBill(bill("cost", kNow, {line(2500, kNow)}, {payment("cash", 2500, kNow)}));
        rig.putWare("w1", 1500, 3);
        rig.putWare("w2", 250, 2);
        AnalyticsScreen& page = rig.open();
        settle(page);
        // The stock at its sale prices, whatever the range.
        QCOMPARE(shown(page, &app::AppLocalizations::inventoryValue), QStringLiteral("5,000"));
        QCOMPARE(shown(page, &app::AppLocalizations::creditTotal), QStringLiteral("600"));
        QCOMPARE(page.row(&app::AppLocalizations::creditTotal)->valueColor(), QColor(0x00, 0x96, 0x88));
        // Nothing owed to suppliers: red.
        QCOMPARE(shown(page, &app::AppLocalizations::debitTotal), QStringLiteral("0"));
        QCOMPARE(page.row(&app::AppLocalizations::debitTotal)->valueColor(), QColor(0xE5, 0x39, 0x35));
        QCOMPARE(shown(page, &app::AppLocalizations::costTotal), QStringLiteral("2,500"));
        QCOMPARE(shown(page, &app::AppLocalizations::costBillsTotal), QStringLiteral("2,500"));
        QCOMPARE(shown(page, &app::AppLocalizations::cashIncome), QStringLiteral("400"));
    }

    // A label that wraps beside a long amount takes the lines it needs, at
    // every width the cards stand side by side, in both languages.
    void wrappedLabelsShowWhole() {
        const auto restore = qScopeGuard([] { app::LanguageSwitch::apply(QStringLiteral("fa")); });
        for (const char* language : {"fa", "en"})
            for (const int width : {500, 700, 1200}) {
                app::LanguageSwitch::apply(QString::fromLatin1(language));
                AnalyticsRig rig;
                rig.putBill(bill("sale", kNow, {line(1000, kNow)}, {payment("cash", 400, kNow)}));
                rig.putWare("w1", 1'500'000'000, 30);
                AnalyticsScreen& page = rig.open(width);
                settle(page);
                QApplication::processEvents();
                QLabel* label = page.row(&app::AppLocalizations::inventoryValue)->findChildren<QLabel*>().value(0);
                QVERIFY(label);
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(QStringLiteral("%1 at %2: %3 of %4").arg(QString::fromLatin1(language)).arg(width)
                                        .arg(label->height()).arg(label->heightForWidth(label->width()))));
            }
    }

    void dailyModeCountsTodayUpToNow() {
        AnalyticsRig rig;
        rig.sell(10, kNow.addDays(-1));
        rig.sell(20, jalaliTime(1402, 5, 20, 0, 30));
        rig.sell(40, kNow.addSecs(3600));  // later today, after now
        AnalyticsScreen& page = rig.open();
        settle(page);
        QCOMPARE(shown(page, &app::AppLocalizations::saleTotal), QStringLiteral("70"));
        page.selector()->pressMode(Mode::daily);
        settle(page);
        QCOMPARE(page.range(), TimeRange::of(jalaliTime(1402, 5, 20, 0), kNow));
        QCOMPARE(shown(page, &app::AppLocalizations::saleTotal), QStringLiteral("20"));
        QVERIFY(page.selector()->daySlider()->isVisible());
        QVERIFY(page.selector()->hours()->isVisible());
        QVERIFY(!page.selector()->dates()->isVisible());
        QCOMPARE(common::toAsciiDigits(page.selector()->hours()->secondValue()), QStringLiteral("15:00"));

        page.selector()->pressMode(Mode::monthly);
        settle(page);
        QCOMPARE(shown(page, &app::AppLocalizations::saleTotal), QStringLiteral("70"));
        QVERIFY(page.selector()->monthSlider()->isVisible());
        QVERIFY(page.selector()->dates()->isVisible());
    }

    // Once the page waits for the owner, the parts of the other modes are
    // drawn unseen: no window shows, no part is left behind or shown, and the
    // first switch lays its part out as the page does, at the height its
    // card's look was drawn for.
    void theOtherModesAreDrawnUnseen() {
        AnalyticsRig rig;
        rig.sell(10, kNow);
        AnalyticsScreen& page = rig.open();
        settle(page);
        RangeSelector& selector = *page.selector();
        const auto windows = QApplication::topLevelWidgets();
        const auto parts = selector.findChildren<QWidget*>();
        QTest::qWait(400);
        QCOMPARE(QApplication::topLevelWidgets(), windows);
        QCOMPARE(selector.findChildren<QWidget*>(), parts);
        QVERIFY(selector.daySlider()->isHidden());
        QVERIFY(selector.hours()->isHidden());
        const int dailyHeight = selector.heightIn(Mode::daily);
        QCOMPARE(selector.heightIn(Mode::custom), selector.height());
        selector.pressMode(Mode::daily);
        settle(page);
        QTRY_VERIFY(selector.daySlider()->isVisible());
        QCOMPARE(selector.daySlider()->height(), selector.daySlider()->sizeHint().height());
        QTRY_COMPARE(selector.height(), dailyHeight);
    }

    // Once the page waits for the owner, the month's and the free range's
    // figures are made: a press of either shows them without a recompute.
    void theOtherModesFiguresArePrepared() {
        AnalyticsRig rig;
        rig.sell(10, kNow.addDays(-40));
        rig.sell(20, kNow.addDays(-1));
        AnalyticsScreen& page = rig.open();
        settle(page);
        QTest::qWait(400);
        const int started = page.recompute().startedCount();
        page.selector()->pressMode(Mode::monthly);
        QCOMPARE(shown(page, &app::AppLocalizations::saleTotal), QStringLiteral("20"));
        page.selector()->pressMode(Mode::custom);
        QCOMPARE(shown(page, &app::AppLocalizations::saleTotal), QStringLiteral("30"));
        QCOMPARE(page.range(), *RangeSelectorState::freeRangeOf(*page.recompute().result()->series));
        QCOMPARE(page.recompute().startedCount(), started);
    }

    void pickedRangeCountsItsWholeLastDay() {
        AnalyticsRig rig;
        rig.sell(1, jalaliTime(1402, 5, 1, 0, 0, 0));
        rig.sell(2, jalaliTime(1402, 5, 10, 23, 59));
        rig.sell(4, jalaliTime(1402, 5, 11, 0, 0, 2));
        AnalyticsScreen& page = rig.open();
        settle(page);
        // A dismissed picker changes nothing.
        const TimeRange before = page.range();
        page.selector()->dates()->setFocus();
        QTest::keyClick(page.selector()->dates(), Qt::Key_Return);
        QCOMPARE(rig.picker->opened, 1);
        QCOMPARE(page.range(), before);

        rig.picker->answer = common::JalaliRange{{1402, 5, 1}, {1402, 5, 10}};
        page.selector()->openPicker();
        settle(page);
        QCOMPARE(shown(page, &app::AppLocalizations::saleTotal), QStringLiteral("3"));
        QCOMPARE(common::toAsciiDigits(page.selector()->dates()->firstValue()), QStringLiteral("1402/05/01"));
        QCOMPARE(common::toAsciiDigits(page.selector()->dates()->secondValue()), QStringLiteral("1402/05/10"));
        QCOMPARE(page.selector()->slider()->lower(), static_cast<double>(page.range().start));

        // The captions' titles follow a switch of language while shown.
        const auto restore = qScopeGuard([] { app::LanguageSwitch::apply(QStringLiteral("fa")); });
        QCOMPARE(page.selector()->dates()->titles(), QStringList({"از تاریخ", " تا تاریخ"}));
        app::LanguageSwitch::apply(QStringLiteral("en"));
        QCOMPARE(page.selector()->dates()->titles(), QStringList({"From date", "To date"}));
        QCOMPARE(page.selector()->hours()->titles(), QStringList({"From hour", "To hour"}));
    }

    // A bill written while the page is open stands among the stored bills
    // by its key, as the next start reads them: the pie names its operator
    // where its line comes, and a narrower range only the operators of its
    // own lines, in their order.
    void thePieOrderFollowsBillsWrittenWhileOpen() {
        AnalyticsRig rig;
        rig.sell(100, jalaliTime(1402, 5, 3, 10), "B");
        rig.sell(50, jalaliTime(1402, 5, 6, 10), "C");
        AnalyticsScreen& page = rig.open();
        settle(page);
        const auto order = [&] {
            QStringList names;
            for (const QPieSlice* slice : page.pie()->series()->slices()) names << slice->label();
            return names;
        };
        QCOMPARE(order(), (QStringList{"B", "C"}));
        rig.store.billBox.put("a1", std::make_shared<const model::Bill>(bill(
                                        "sale", jalaliTime(1402, 5, 5, 10),
                                        {line(70, jalaliTime(1402, 5, 5, 10), "A"), line(5, jalaliTime(1402, 5, 2, 10), "C")})));
        QTRY_COMPARE(order(), (QStringList{"A", "B", "C"}));
        rig.picker->answer = common::JalaliRange{{1402, 5, 4}, {1402, 5, 7}};
        page.selector()->openPicker();
        settle(page);
        QCOMPARE(order(), (QStringList{"A", "C"}));
    }

    void pieAndLinesFollowTheSales() {
        AnalyticsRig rig;
        rig.sell(1500, kNow.addDays(-3), "A");
        rig.sell(700, kNow.addDays(-2));
        rig.sell(250, kNow.addDays(-1), "A");
        AnalyticsScreen& page = rig.open();
        settle(page);
        auto* slices = page.pie()->series();
        QCOMPARE(slices->count(), 2);
        QCOMPARE(slices->slices().at(0)->label(), QStringLiteral("A"));
        QCOMPARE(slices->slices().at(1)->label(), kUnknownOperator);
        QCOMPARE(common::toAsciiDigits(page.pie()->legendTexts().join('|')), QStringLiteral("1,750|700"));
        // A day with no sale yet empties the legend; the month shows its rows again, the same widgets.
        const std::vector<FigureRow*> made(page.pie()->legendRows().begin(), page.pie()->legendRows().end());
        page.selector()->pressMode(Mode::daily);
        settle(page);
        QVERIFY(page.pie()->legendRows().empty());
        QVERIFY(!made[0]->isVisible() && !made[1]->isVisible());
        page.selector()->pressMode(Mode::monthly);
        settle(page);
        QCOMPARE(common::toAsciiDigits(page.pie()->legendTexts().join('|')), QStringLiteral("1,750|700"));
        QCOMPARE(std::vector<FigureRow*>(page.pie()->legendRows().begin(), page.pie()->legendRows().end()), made);
        QVERIFY(made[0]->isVisible() && made[1]->isVisible());
        emit slices->clicked(slices->slices().at(0));
        QVERIFY(slices->slices().at(0)->isExploded());
        QCOMPARE(page.lineChart()->plot()->points(0).size(), 3u);
        QCOMPARE(page.lineChart()->plot()->points(0).front().y(), 1500.0);
    }

    // The plot places its points by the plot's rectangle and the axes'
    // values, on whole device pixels at any pixel ratio: a run within a column
    // fills that column alone, a lone point of the other line shows as a dot.
    void linePlotDrawsWhereTheAxesSay() {
        const QColor sales(0x3F, 0x51, 0xB5);
        const QColor income(0xF4, 0x43, 0x36);
        LinePlot plot({sales, income});
        plot.place(QRectF(10, 10, 100, 50), {0, 0}, {1000, 500});
        plot.setPoints(0, {{205, 100}, {205, 400}});  // the column from x 30, from y 50 up to y 20
        plot.setPoints(1, {{800, 250}});              // x 90, y 35
        for (const qreal ratio : {1.0, 2.0}) {
            QImage canvas(QSize(120, 70) * ratio, QImage::Format_ARGB32_Premultiplied);
            canvas.setDevicePixelRatio(ratio);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::Antialiasing);
            plot.paint(&painter, nullptr, nullptr);
            painter.end();
            const auto at = [&](int x, int y) { return canvas.pixelColor(QPoint(x, y) * ratio); };
            QCOMPARE(at(30, 21), sales);
            QCOMPARE(at(30, 49), sales);
            QCOMPARE(at(29, 35), QColor(Qt::white));
            QCOMPARE(at(31, 35), QColor(Qt::white));
            QCOMPARE(at(30, 55), QColor(Qt::white));
            QVERIFY(at(90, 35) != QColor(Qt::white));
            QCOMPARE(at(95, 35), QColor(Qt::white));
        }
    }

    // Operators' names show as they were typed on the pie (cut short with
    // "..." where the slice has no room, as any name is) and in its legend:
    // QtCharts lays its labels out as HTML, where these would turn bold and
    // load a picture.
    void operatorNamesShowAsTyped() {
        const QStringList names{QStringLiteral("<b>x</b>"), QStringLiteral("<img src=\"gone.png\"> & co")};
        AnalyticsRig rig;
        for (const QString& name : names) rig.sell(100, kNow.addDays(-1), name.toStdString());
        AnalyticsScreen& page = rig.open();
        settle(page);
        QStringList labels;
        for (QGraphicsItem* item : page.pie()->view()->scene()->items()) {
            auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
            if (!text) continue;
            labels << text->toPlainText();
            for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
                for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
                    const QTextCharFormat format = piece.fragment().charFormat();
                    QVERIFY2(!format.isImageFormat() && format.fontWeight() < QFont::Bold,
                             qPrintable(text->document()->toHtml()));
                }
        }
        for (const QString& name : names) {
            const bool shown = std::any_of(labels.begin(), labels.end(), [&name](const QString& label) {
                return label == name || (label.endsWith(QStringLiteral("...")) && label.size() > 3 &&
                                         name.startsWith(label.chopped(3)));
            });
            QVERIFY2(shown, qPrintable(name + " among " + labels.join(" | ")));
        }
        QStringList legend;
        for (const QLabel* label : page.pie()->findChildren<QLabel*>())
            if (label->textFormat() == Qt::PlainText) legend << label->text();
        for (const QString& name : names) QVERIFY2(legend.contains(name), qPrintable(legend.join(" | ")));
    }

    // The legend gives every amount whole, in the interface's digits, at
    // every width: a row per operator with the slice's colour and name.
    void theLegendShowsLongAmountsWhole() {
        for (const int width : {450, 500, 700, 1200}) {
            AnalyticsRig rig;
            rig.sell(31'818'949'640, kNow.addDays(-2), "Maryam Karimi-Tehrani");
            rig.sell(8'000, kNow.addDays(-1));
            AnalyticsScreen& page = rig.open(width);
            settle(page);
            QApplication::processEvents();
            const auto& rows = page.pie()->legendRows();
            QCOMPARE(rows.size(), std::size_t{2});
            QCOMPARE(rows[0]->value(), QStringLiteral("۳۱,۸۱۸,۹۴۹,۶۴۰"));
            for (const FigureRow* row : rows) {
                const QLabel* amount = row->valueLabel();
                QVERIFY2(amount->isVisible(), qPrintable(QString::number(width)));
                QVERIFY2(amount->width() >= amount->fontMetrics().horizontalAdvance(amount->text()),
                         qPrintable(QStringLiteral("%1: %2 in %3 px").arg(width).arg(amount->text()).arg(amount->width())));
                // Inside its card, not clipped by it.
                const QRect inCard(amount->mapTo(page.pie(), QPoint(0, 0)), amount->size());
                QVERIFY2(page.pie()->rect().contains(inCard), qPrintable(QString::number(width)));
            }
            QCOMPARE(rows[0]->swatchColor(), page.pie()->series()->slices().at(0)->color());
            QVERIFY(rows[0]->swatchColor() != rows[1]->swatchColor());
        }
    }
};

TARVO_QTEST(AnalyticsScreenTest)
#include "analytics_screen_test.moc"
