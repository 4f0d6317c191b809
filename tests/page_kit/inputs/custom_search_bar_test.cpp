/*
 * Drives the search bar with synthesized keys and clicks and checks what reaches its owner. The
 * text lives in a TextController shared by the test and the bar, edits and sort choices come back
 * through callbacks, and setParams builds the bar anew from the same parameters. Size tests cover
 * the field and the sort menu beside it. One test runs the bar inside a Navigator, where the
 * button on the custom sort entry opens a second page with the wares.
 */
#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "app/provider/value_provider.h"
#include "app/shell/navigator.h"
#include "common/widgets/controls/action_button.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_button.h"
#include "page_kit/inputs/drop_entry.h"
#include "page_kit/inputs/drop_list_model.h"
#include "input_test_support.h"
#include "screens/ware_screen/ware_routes.h"
#include "services/ware_index.h"
#include "support/qt_test_main.h"
#include "ware_store.h"

using namespace widgets;
using services::WareList;

namespace {

// The custom order page as the route table builds it: it keeps the wares it
// was opened with.
class OrderPage final : public app::Page {
public:
    explicit OrderPage(WareList wares) : Page(ware::kSortWareRoute.name()), wares(std::move(wares)) {}
    WareList wares;
};

// Keeps the order of the list, which is what the caller compares. It dereferences each wareID, so
// the wares must have one.
std::vector<std::string> keys(const WareList& wares) {
    std::vector<std::string> out;
    for (const auto& ware : wares) out.push_back(*ware->wareID);
    return out;
}

}  // namespace

class CustomSearchBarTest : public QObject {
    Q_OBJECT
private slots:
    void theCloseButtonComesWithTextAtBuildAndClearingReportsTheEmptyText() {
        app::ValueProvider values;
        TextController text;
        QStringList reported;
        CustomSearchBar::Params params{.controller = &text,
                                       .hint = "جستجو",
                                       .onChanged = [&](const QString& t) { reported << t; },
                                       .values = &values};
        CustomSearchBar bar(params);
        showActive(bar);
        QVERIFY(!bar.closeButton());
        typeText(bar.lineEditor(), "قلم");
        // One report for each letter typed, with the whole text so far and not just the new
        // letter.
        QCOMPARE(reported, (QStringList{"ق", "قل", "قلم"}));
        QVERIFY(!bar.closeButton());  // chosen when the bar was built

        // The parameters are the same, but their controller now holds three letters, so this build
        // gives the bar its close button.
        bar.setParams(params);
        QAbstractButton* close = bar.closeButton();
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(text.text(), QString());
        QCOMPARE(bar.lineEditor()->text(), QString());
        // Clearing with the button counts as an edit: the owner is told of the empty text.
        QCOMPARE(reported.last(), QString());
        bar.setParams(params);
        QVERIFY(!bar.closeButton());
    }

    void theOwnerMayBuildTheBarAnewFromItsCallback() {
        TextController text("قلم");
        CustomSearchBar* bar = nullptr;
        CustomSearchBar::Params params{.controller = &text};
        // The click clears the text, which calls this, which rebuilds the bar while the button is
        // still handling the click. The lambda reads bar through a reference, so it must not run
        // before bar is set below.
        params.onChanged = [&](const QString&) { bar->setParams(params); };
        CustomSearchBar shown(params);
        bar = &shown;
        showActive(shown);
        QTest::mouseClick(shown.closeButton(), Qt::LeftButton);  // the button goes while it reports
        // Runs the pending deferred deletions now, without a return to the event loop, so a button
        // released with deleteLater() is really gone before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown.closeButton());
        QCOMPARE(text.text(), QString());
    }

    void theFieldAndTheSortMenuHaveTheirSizes() {
        CustomSearchBar bar({.sortValue = "name", .sortValues = {"name"}, .sortLabels = {"نام"}});
        showActive(bar);
        QCOMPARE(bar.field()->frame()->size(), QSize(300, 35));
        QVERIFY(bar.sortMenu()->button()->isIconOnly());
        QCOMPARE(bar.sortMenu()->params().width, 200);
        QCOMPARE(bar.sortMenu()->params().height, 35);
        QVERIFY(bar.sortMenu()->params().showInvert);
    }

    void theFieldGivesWayOnANarrowRow() {
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* bar = new CustomSearchBar({.sortValue = "name", .sortValues = {"name"}, .sortLabels = {"نام"}});
        layout->addWidget(bar);
        row.resize(260, 50);
        showActive(row);
        const int field = bar->field()->frame()->width();
        // A row of 260 cannot hold the field's usual 300 and the menu, so the field shrinks,
        // though not below 120.
        QVERIFY2(field < 300 && field >= 120, qPrintable(QString::number(field)));
        // QRect::right() is left + width - 1, so a bar that fills the row of 260 ends at 259 and
        // still fits.
        QVERIFY(bar->geometry().right() < row.width());
    }

    void choosingASortOrderReportsItsValue() {
        app::ValueProvider values;
        QStringList sorted;
        CustomSearchBar bar({.sortValue = "name",
                             .onSort = [&](const QString& v) { sorted << v; },
                             .sortValues = {"name", "price", "custom"},
                             .sortLabels = {"نام", "قیمت", "سفارشی"},
                             .values = &values});
        showActive(bar);
        bar.sortMenu()->openMenu();
        const auto entries = bar.sortMenu()->entries();
        // Three values and the check make four entries, so the value at index i stands at entry i
        // + 1: "price" is entry 2.
        QCOMPARE(entries.size(), 4);  // the reverse-order check first
        QVERIFY(entries[1]->isHighlighted());
        QVERIFY(!entries[1]->trailing() && !entries[2]->trailing());
        // Of the three sort values, the custom order alone carries a button at its end.
        QVERIFY(qobject_cast<ActionButton*>(entries[3]->trailing()));
        QTest::mouseClick(entries[2], Qt::LeftButton, {}, entries[2]->rect().center());
        QCOMPARE(sorted, QStringList{"price"});
    }

    void theCustomOrderButtonOpensTheOrderPageWithEveryWare() {
        WareStore store;
        // Stored neither in id order nor in name order (Blue Pen, Eraser, Red pen would be a, c,
        // b), so the a, b, c expected below shows the page gets the wares by id.
        store.put("b", "Red pen");
        store.put("a", "Blue Pen");
        store.put("c", "Eraser");
        const services::WareIndex index(store.box());

        // The bar keeps pointers to values and index. Both are declared before the navigator that
        // holds its page, so they are destroyed after it.
        app::ValueProvider values;
        app::RouteTable routes;
        CustomSearchBar* bar = nullptr;
        routes.add(ware::kWareListRoute, [&](const auto&) {
            auto page = std::make_unique<app::Page>(ware::kWareListRoute.name());
            auto* column = new QVBoxLayout(page.get());
            // Set when the route is built, so bar is null until the push below. The page owns the
            // bar through its layout.
            bar = new CustomSearchBar({.sortValue = "custom",
                                       .sortValues = {"name", "custom"},
                                       .sortLabels = {"نام", "سفارشی"},
                                       .values = &values,
                                       .wares = &index});
            column->addWidget(bar, 0, Qt::AlignTop);
            return page;
        });
        routes.add(ware::kSortWareRoute, [](const WareList& wares) { return std::make_unique<OrderPage>(wares); });
        app::Navigator navigator(routes);
        navigator.push(ware::kWareListRoute);
        navigator.resize(700, 500);
        showActive(navigator);

        bar->sortMenu()->openMenu();
        auto* edit = qobject_cast<ActionButton*>(bar->sortMenu()->entries().last()->trailing());
        QVERIFY(edit);
        QCOMPARE(edit->params().label, QString("ویرایش"));
        QCOMPARE(edit->params().icon, QString("settings"));
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        auto* order = dynamic_cast<OrderPage*>(navigator.currentPage());
        QVERIFY(order);
        QCOMPARE(keys(order->wares), (std::vector<std::string>{"a", "b", "c"}));
        // The bar's page stays alive under the new one, so its menu has to close by itself when
        // the button is used.
        QVERIFY(!bar->sortMenu()->isMenuOpen());
    }

    void theFirstTapSelectsTheWholeSearchText() {
        TextController text("مداد");
        CustomSearchBar bar({.controller = &text});
        showActive(bar);
        QLineEdit* line = bar.lineEditor();
        QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
        QCOMPARE(line->selectedText(), QString("مداد"));
        // The second tap lands on the same spot and places the cursor, which drops the selection.
        QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
        QVERIFY(!line->hasSelectedText());
    }
};

// Q_OBJECT in a source file needs moc's output included after the class, as is done below.
TARVO_QTEST(CustomSearchBarTest)
#include "custom_search_bar_test.moc"
