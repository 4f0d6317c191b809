/*
 * Checks the folding lists of purchase lines and payments: what their rows and totals show, how
 * they refresh, and how taps and deletions reach the data. Each list works on a vector owned by
 * the test and passed by pointer, so the vector has to stay in place while the list is used. The
 * tests either change the vector themselves and call refresh, or run a row's onTap or onDelete,
 * which change the vector and then report through onChanged. An edit passes through a callback
 * that receives the item and a done function, and nothing is written until done is called.
 */
#include <QtTest>

#include "common/number_format.h"
#include "common/widgets/custom_tile.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/my_list_tile.h"
#include "screens/bill_screen/shared/parts/folding_list_box.h"
#include "screens/bill_screen/parts/payments_part.h"
#include "screens/bill_screen/shared/parts/shopping_list.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "support/qt_test_main.h"

using namespace bill;

namespace {

// The tax is optional because a tax of zero and no tax at all are shown differently. Ids are
// passed in freely and may repeat, which the removal test makes use of.
model::Purchase line(const std::string& name, model::Number quantity, model::Number sale, std::optional<model::Number> tax,
                     const std::string& id) {
    model::Purchase p;
    p.wareName = name, p.unit = "piece", p.quantity = quantity, p.sale = sale, p.tax = tax, p.purchaseId = id;
    return p;
}

// Payments share the id "0" unless one is given, so a list must tell them apart by something other
// than their id.
model::Payment payment(const std::string& method, model::Number amount, const std::string& id = "0") {
    model::Payment p;
    p.method = method, p.amount = amount, p.paymentId = id, p.deliveryDate = model::now();
    return p;
}

// Gives a reference into the tile, so it must not be kept across a refresh that may replace the
// tile.
const widgets::ListRow& rowOf(widgets::CustomTile* tile) { return tile->listTile()->row(); }

QStringList captions(FoldingListBox* box) {
    QStringList out;
    for (auto* tile : box->rows()) out << rowOf(tile).caption;
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test of its own. The slots build their own vectors and
// lists, so they share no state and can run in any order.
class BillListsTest : public QObject {
    Q_OBJECT
private slots:
    void emptyListsShowTheirPlaceholderWithZeroTotals() {
        std::vector<model::Purchase> lines;
        std::vector<model::Payment> payments;
        ShoppingList shopping({.lines = &lines});
        PaymentList paying({.payments = &payments});
        for (FoldingListBox* box : {shopping.box(), paying.box()}) {
            QCOMPARE(box->totalText(), QStringLiteral("۰"));
            QCOMPARE(box->countText(), QStringLiteral("۰"));
            QVERIFY(box->rows().isEmpty());
            // Asks isHidden rather than isVisible: these lists are never shown on screen, so
            // isVisible would be false even for a placeholder that is meant to appear.
            QVERIFY(!box->placeholder()->isHidden());
        }
    }

    void lineRowsShowTaxReturnsAndTotals() {
        std::vector<model::Purchase> lines{line("pen", 2, 1000, 9, "a"), line("cup", 1, -500, 0, "b"),
                                           line("ink", 3, 100, std::nullopt, "c")};
        ShoppingList list({.lines = &lines});
        // The total leaves tax out and subtracts returned lines: 2 × 1000 - 1 × 500 + 3 × 100 =
        // 1800.
        QCOMPARE(list.box()->totalText(), common::addSeparator(2000 - 500 + 300));
        QCOMPARE(list.box()->countText(), QStringLiteral("۳"));
        const auto rows = list.box()->rows();
        QCOMPARE(captions(list.box()), (QStringList{"۱", "۲", "۳"}));
        // The tax is worked out on the whole line: 9 percent of 2 × 1000 is 180. The trailing
        // space belongs to the expected text.
        QCOMPARE(rowOf(rows[0]).trailingValue, common::addSeparator(180) + u' ');
        QCOMPARE(rowOf(rows[1]).trailingValue, QStringLiteral("ندارد"));   // tax exactly 0
        QCOMPARE(rowOf(rows[2]).trailingValue, QStringLiteral("۰ "));      // no tax at all
        // The price stands between U+2066 and U+2069, which isolate it as left-to-right text so
        // that its digits and sign keep their order within the Persian line.
        QCOMPARE(rowOf(rows[0]).subtitle, QStringLiteral("۲ عدد * \u2066") + common::addSeparator(1000) + QStringLiteral("\u2069 "));
        QCOMPARE(rows[1]->params().color, colors::kRedAccent);  // a returned ware
        QCOMPARE(rows[0]->params().color, colors::kIndigoAccent);
        QCOMPARE(rowOf(rows[1]).trailingSecondLine, common::addSeparator(-500));
    }

    // After each change the tiles show what tiles made anew would show; the
    // tiles of lines before the first changed one are kept, not made again.
    void refreshedTilesEqualARebuildAndKeepTheUnchanged() {
        // Each step changes the lines left by the step before, so firstChanged counts in that
        // running list and the steps cannot be reordered freely.
        struct Step {
            const char* what;
            std::function<void(std::vector<model::Purchase>&)> change;
            int firstChanged;  // the place of the first line that shows otherwise
        };
        // From 2 lines the count runs 3, 3, 3, 2, 4, 3, 3, 0. Where firstChanged equals the new
        // count, as after removing the last of four lines, each tile left must be the old one.
        const Step steps[] = {
            {"a line added", [](auto& l) { l.push_back(line("ink", 1, 30, 9, "c")); }, 2},
            {"a count raised", [](auto& l) { l[1].quantity = 5; }, 1},
            {"a line returned", [](auto& l) { l[2].sale = -30; }, 2},
            {"a middle line removed", [](auto& l) { l.erase(l.begin() + 1); }, 1},
            {"two lines added", [](auto& l) { l.insert(l.end(), {line("a", 1, 1, 0, "d"), line("b", 2, 1, 0, "e")}); }, 2},
            {"the last line removed", [](auto& l) { l.pop_back(); }, 3},
            {"nothing changed", [](auto&) {}, 3},
            {"every line removed", [](auto& l) { l.clear(); }, 0},
        };
        std::vector<model::Purchase> lines{line("pen", 2, 1000, 9, "a"), line("cup", 1, 500, 0, "b")};
        ShoppingList list({.lines = &lines});
        for (const Step& step : steps) {
            // Kept for comparing addresses alone; a tile that the refresh removed may be gone, so
            // these pointers must not be followed afterwards.
            const QList<widgets::CustomTile*> before = list.box()->rows();
            step.change(lines);
            list.refresh();
            // Built from the same lines after the change, this list serves as the expected result
            // for both the tiles and the header.
            ShoppingList rebuilt({.lines = &lines});
            const QList<widgets::CustomTile*> after = list.box()->rows();
            QVERIFY2(after.size() == rebuilt.box()->rows().size(), step.what);
            for (qsizetype i = 0; i < after.size(); ++i) {
                const auto& shown = after[i]->params();
                const auto& fresh = rebuilt.box()->rows()[i]->params();
                const auto texts = [](const widgets::CustomTile::Params& p) {
                    return QStringList{p.title, p.subtitle, p.trailingValue, p.trailingSecondLine, p.caption, p.color.name()};
                };
                QVERIFY2(texts(shown) == texts(fresh), step.what);
                QCOMPARE(rowOf(after[i]).caption, rowOf(rebuilt.box()->rows()[i]).caption);
                // QIcon has no equality operator, so the icon is checked for being there and not
                // compared.
                QVERIFY(!after[i]->params().icon.isNull());
                // Tiles from the first changed line on may be either kept or made again; the test
                // demands identity just for those before it.
                if (i < step.firstChanged) QVERIFY2(after[i] == before[i], step.what);
            }
            QCOMPARE(list.box()->totalText(), rebuilt.box()->totalText());
            QCOMPARE(list.box()->countText(), rebuilt.box()->countText());
            QCOMPARE(list.box()->placeholder()->isHidden(), rebuilt.box()->placeholder()->isHidden());
        }
    }

    // A tile slid aside is made to rest again by a change, as a new tile
    // would be, even when its line still shows the same.
    void aSlidTileRestsAfterAChange() {
        QWidget window;
        window.resize(500, 800);
        std::vector<model::Purchase> lines{line("pen", 1, 10, 0, "a"), line("cup", 1, 10, 0, "b")};
        // The window is the parent and deletes the list.
        auto* list = new ShoppingList({.lines = &lines}, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        widgets::CustomTile* slid = list->box()->rows()[0];
        slid->openActions();
        // Sliding takes time, so the test waits until the tile has begun to move; the change may
        // then arrive in the middle of the movement.
        QTRY_VERIFY(slid->slideOffset() > 0);
        // The change is made to the other line, so the slid tile has no new content of its own and
        // stays the same object.
        lines[1].quantity = 2;
        list->refresh();
        QCOMPARE(list->box()->rows()[0], slid);
        QVERIFY(!slid->actionsOpen());
        // Read right after refresh without waiting, so the tile has to jump back and not glide.
        QCOMPARE(slid->slideOffset(), 0.0);
    }

    // Rows run from the last payment to the first, while captions number them in the order they
    // were added, so the top row of three reads ۳.
    void paymentRowsAreNewestFirstAndCountDiscounts() {
        std::vector<model::Payment> payments{payment("cash", 100), payment("discount", 20), payment("cheque", 5)};
        PaymentList list({.payments = &payments});
        // The discount counts like money paid: 100 + 20 + 5 = 125.
        QCOMPARE(list.box()->totalText(), common::addSeparator(125));
        QCOMPARE(captions(list.box()), (QStringList{"۳", "۲", "۱"}));
        QCOMPARE(rowOf(list.box()->rows()[0]).title, QStringLiteral("چک پرداختی"));
        QCOMPARE(rowOf(list.box()->rows()[1]).title, QStringLiteral("تخفیف"));
        QCOMPARE(list.box()->rows()[0]->params().color, colors::kTeal);
    }

    void theHeaderFoldsAndOpensTheRows() {
        QWidget window;
        window.resize(600, 1000);
        std::vector<model::Purchase> lines;
        // Twelve rows are enough to need more than the folded height of 300, so opening the list
        // has a visible effect.
        for (int i = 0; i < 12; ++i) lines.push_back(line("w" + std::to_string(i), 1, 10, 0, std::to_string(i)));
        auto* list = new ShoppingList({.lines = &lines}, &window);
        window.show();
        QVERIFY(list->box()->isFolded());
        QCOMPARE(list->box()->bodyHeight(), 300);
        QTest::mouseClick(list->box()->header(), Qt::LeftButton);
        QVERIFY(!list->box()->isFolded());
        QVERIFY(list->box()->bodyHeight() > 300);
        QTest::mouseClick(list->box()->header(), Qt::LeftButton);
        QVERIFY(list->box()->isFolded());
    }

    // Two lines share the id x, so an edit or a removal that looked its item up by id would hit
    // the first one instead of the tapped one.
    void editsAndRemovalsTouchOnlyTheTappedItemAmongOnesOfOneId() {
        std::vector<model::Purchase> lines{line("a", 1, 10, 0, "x"), line("b", 1, 10, 0, "x"), line("c", 1, 10, 0, "y")};
        int changes = 0;
        // This editLine answers at once, inside the tap, so the new quantity can be read on the
        // next line without waiting.
        ShoppingList list({.lines = &lines,
                           .onChanged = [&] { ++changes; },
                           .editLine = [](const model::Purchase& l, bool, auto done) {
                               auto edited = l;
                               edited.quantity = 7;
                               done(edited);
                           }});
        list.box()->rows()[1]->params().onTap();
        QCOMPARE(lines[0].quantity, model::Number(1));
        QCOMPARE(lines[1].quantity, model::Number(7));
        // The edited line now counts 7 × 10, so the total is 10 + 70 + 10 = 90.
        QCOMPARE(list.box()->totalText(), common::addSeparator(90));
        // The rows are asked for again, because the edit may have replaced the tile that was
        // tapped.
        list.box()->rows()[1]->params().onDelete();
        QCOMPARE(lines.size(), 2u);
        QCOMPARE(lines[0].wareName, "a");
        QCOMPARE(lines[1].wareName, "c");
        QCOMPARE(changes, 2);

        std::vector<model::Payment> payments{payment("cash", 1), payment("cash", 2), payment("cash", 3)};
        PaymentList paying({.payments = &payments,
                            .onChanged = [&] { ++changes; },
                            .editPayment = [](const model::Payment& p, auto done) {
                                auto edited = p;
                                edited.amount = 50;
                                done(edited);
                            }});
        paying.box()->rows()[1]->params().onDelete();  // the middle row: the second payment
        QCOMPARE(payments.size(), 2u);
        QCOMPARE(payments[1].amount, model::Number(3));
        // The remaining payments are numbered anew, leaving no gap where the second one was.
        QCOMPARE(captions(paying.box()), (QStringList{"۲", "۱"}));
        paying.box()->rows()[0]->params().onTap();  // the top row: the last payment
        QCOMPARE(payments[0].amount, model::Number(1));
        QCOMPARE(payments[1].amount, model::Number(50));
        // The counter is shared by both lists: an edit and a removal in each make 4, so each
        // action reported exactly once.
        QCOMPARE(changes, 4);
    }

    // The callback takes the arguments and never calls done, as when a dialog is dismissed.
    // Neither the line nor the change counter may move.
    void aDialogClosedWithoutAnswerChangesNothing() {
        std::vector<model::Purchase> lines{line("a", 1, 10, 0, "x")};
        int changes = 0;
        ShoppingList list({.lines = &lines, .onChanged = [&] { ++changes; }, .editLine = [](auto&&...) {}});
        list.box()->rows()[0]->params().onTap();
        QCOMPARE(changes, 0);
        QCOMPARE(lines[0].quantity, model::Number(1));
    }
};

// Q_OBJECT is used in a class defined in a .cpp, so the moc file has to be included here, below
// the class, or its meta-object code would be lacking.
TARVO_QTEST(BillListsTest)
#include "bill_lists_test.moc"
