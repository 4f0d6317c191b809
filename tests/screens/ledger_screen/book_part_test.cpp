/*
 * Runs a BookPart over plain vectors of payments, purchase lines and bills, and checks the rows it
 * shows, its search and sort, and what reaches the vectors after an edit or a removal. A Book owns
 * the vectors and the part works on them through pointers, so each test declares the Book before
 * the part and keeps it alive longer. Rows are read through the item model's roles, while input
 * goes in through the search bar, tapRow, openDetails and removeRow. When a vector is changed
 * directly after the part is built, refresh() must follow.
 */
#include <QLineEdit>
#include <QListView>
#include <QtTest>

#include "common/number_format.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/list_row_delegate.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "screens/bill_screen/shared/parts/shopping_list.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "screens/ledger_screen/parts/book_items_model.h"
#include "screens/ledger_screen/parts/book_part.h"
#include "support/qt_test_main.h"

using ledger::BookPart;
namespace colors = bill::colors;

namespace {

model::DateTime day(int year, int month, int dayOfMonth) {
    // Local noon, scaled from Qt's milliseconds to microseconds.
    return {QDateTime(QDate(year, month, dayOfMonth), QTime(12, 0)).toMSecsSinceEpoch() * 1000, false};
}

model::Payment payment(const std::string& method, model::Number amount, const std::string& id,
                       std::optional<std::string> description = {}) {
    model::Payment p;
    // Tests that need another order under the delivery sort overwrite this date.
    p.method = method, p.amount = amount, p.paymentId = id, p.deliveryDate = day(2024, 3, 1);
    p.description = std::move(description);
    return p;
}

model::Purchase bookLine(const std::string& name, model::Number quantity, model::Number sale, const std::string& id) {
    model::Purchase p;
    p.wareName = name, p.unit = "piece", p.quantity = quantity, p.sale = sale, p.purchaseId = id;
    // Modified on 1 May, a line leads the bills of 2 April in the default sort; delivered on 1
    // February, it follows the payments of 1 March in the delivery sort.
    p.modifiedDate = day(2024, 5, 1), p.deliveryDate = day(2024, 2, 1);
    return p;
}

model::Bill billOf(const std::string& id, std::optional<int64_t> number) {
    model::Bill b;
    b.billId = id, b.billNumber = number, b.type = "sale", b.billDate = day(2024, 4, 1), b.modifiedDate = day(2024, 4, 2);
    model::User u;
    // Both names appear in the row title, as "Ali Rezaei".
    u.name = "Ali", u.lastName = "Rezaei", u.userId = "c1";
    b.customer = u;
    return b;
}

// An account's three lists and a part over them.
struct Book {
    std::vector<model::Payment> payments;
    std::vector<model::Purchase> lines;
    std::vector<model::Bill> bills;
    int changes = 0;

    BookPart::Params params() {
        // The pointers and the captured this refer to this very Book, so a copy made afterwards
        // would not receive the part's changes.
        return {.payments = &payments, .lines = &lines, .bills = &bills, .onChanged = [this] { ++changes; }};
    }
};

QVariant cell(const BookPart& part, int row, int role) { return part.itemsModel()->index(row).data(role); }

// Selects the text and deletes it with a real key press, so the field sees an edit by the user;
// QLineEdit's setText() would not emit textEdited.
void clearSearch(const BookPart& part) {
    QLineEdit* field = part.searchBar()->lineEditor();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
}

// Lists the titles in row order, so one comparison checks both the order and the number of rows.
QStringList titles(const BookPart& part) {
    QStringList out;
    for (int row = 0; row < part.itemsModel()->rowCount(); ++row) out << cell(part, row, widgets::TitleRole).toString();
    return out;
}

}  // namespace

class BookPartTest : public QObject {
    Q_OBJECT
private slots:
    void rowsShowEachKindWithItsTextsAndBand() {
        Book book;
        book.payments = {payment("cheque", 500, "p1", "deposit")};
        book.lines = {bookLine("pen", 2, 1000, "l1"), bookLine("cup", 1, -300, "l2")};
        // The second bill has no number, which gives the subtitle with nothing after its label
        // below.
        book.bills = {billOf("b1", 12), billOf("b2", std::nullopt)};
        BookPart part(book.params());
        QCOMPARE(part.itemsModel()->rowCount(), 5);
        // The default sort, "تاریخ ویرایش": lines and bills by their dates, the payment at 1 January 1999.
        QCOMPARE(titles(part), (QStringList{"pen", "cup", "فاکتور Ali Rezaei", "فاکتور Ali Rezaei", "چک پرداختی"}));
        // Captions count rows from one in Persian digits: row 0 shows 1 and row 4 shows 5.
        QCOMPARE(cell(part, 0, widgets::CaptionRole).toString(), QStringLiteral("۱"));
        QCOMPARE(cell(part, 4, widgets::CaptionRole).toString(), QStringLiteral("۵"));

        // The expected looks, in the sorted order above. The line with sale 1000 has the orange
        // band and the one with -300 the red; bills share one band, and the payment shows its
        // description.
        const struct {
            int row;
            QColor band;
            QString subtitle;
        } rows[] = {
            {0, colors::kOrangeAccent, bill::ShoppingList::subtitleOf(book.lines[0])},
            {1, colors::kRedAccent, bill::ShoppingList::subtitleOf(book.lines[1])},
            {2, colors::kIndigoAccent, QStringLiteral("شماره فاکتور: ۱۲")},
            {3, colors::kIndigoAccent, QStringLiteral("شماره فاکتور: ")},
            {4, colors::kTeal, QStringLiteral("deposit")},
        };
        for (const auto& r : rows) {
            QCOMPARE(cell(part, r.row, widgets::WaveColorRole).value<QColor>(), r.band);
            QCOMPARE(cell(part, r.row, widgets::SubtitleRole).toString(), r.subtitle);
        }
        QVERIFY(cell(part, 1, widgets::TrailingSecondLineRole).toString().contains(common::addSeparator(-300)));
        QVERIFY(!cell(part, 4, widgets::TrailingValueRole).toString().isEmpty());  // the delivery date
    }

    void anEmptyBookAndAFruitlessSearchShowThePlaceholder() {
        Book book;
        BookPart part(book.params());
        // isVisible() is false for a child of a window that was not shown, so the checks below
        // need this call.
        part.show();
        QVERIFY(part.placeholder()->isVisible());
        QVERIFY(!part.view()->isVisible());

        // The vector is filled behind the part's back; refresh() makes the part read it again and
        // swap the placeholder for the list.
        book.lines = {bookLine("pen", 1, 10, "l1")};
        part.refresh();
        QVERIFY(part.view()->isVisible());
        QVERIFY(!part.placeholder()->isVisible());

        // The line is still in the book, but no row matches, and that alone brings the placeholder
        // back.
        QTest::keyClicks(part.searchBar()->lineEditor(), "NOTHING");
        QVERIFY(part.placeholder()->isVisible());
        clearSearch(part);
        QCOMPARE(part.itemsModel()->rowCount(), 1);
    }

    void searchAndSortFollowTheBar() {
        Book book;
        book.payments = {payment("cash", 100, "p1", "for PENS"), payment("atm", 200, "p2")};
        book.payments[1].deliveryDate = day(2024, 6, 1);
        book.lines = {bookLine("Pen", 1, 10, "l1"), bookLine("cup", 1, 10, "l2")};
        book.bills = {billOf("b1", 1)};
        BookPart part(book.params());
        part.show();

        QTest::keyClicks(part.searchBar()->lineEditor(), "pen");
        // Case is ignored and descriptions are searched too: "pen" finds the line "Pen" by its
        // name and the cash payment by "for PENS".
        QCOMPARE(titles(part), (QStringList{"Pen", "پرداخت نقدی"}));
        clearSearch(part);

        // "تاریخ تحویل": payments and lines by delivery date, the bill at 1 January 1999.
        part.searchBar()->params().onSort(QStringLiteral("تاریخ تحویل"));
        // Latest first: the payment of 1 June, the one of 1 March, then both lines of 1 February
        // in their order in the vector, and the bill last.
        QCOMPARE(titles(part),
                 (QStringList{QStringLiteral("پرداخت با کارتخوان"), "پرداخت نقدی", "Pen", "cup", "فاکتور Ali Rezaei"}));
        QCOMPARE(book.changes, 0);  // searching and sorting change no item
    }

    void removingAndEditingReachTheVeryItemTapped() {
        Book book;
        // Items of one kind share an id here, so a lookup by id could reach the wrong one; the
        // tests below act on the second of each pair.
        book.payments = {payment("cash", 1, "same"), payment("cash", 2, "same")};
        book.lines = {bookLine("first", 1, 10, "same"), bookLine("second", 1, 10, "same")};
        book.lines[1].modifiedDate = day(2020, 1, 1);  // shown after the first
        book.bills = {billOf("b1", 1), billOf("b1", 2)};
        book.bills[1].modifiedDate = day(2021, 1, 1);
        std::function<void(model::Purchase)> answerLine;
        std::function<void(model::Bill)> answerBill;
        auto params = book.params();
        params.editLine = [&](const model::Purchase&, bool, std::function<void(model::Purchase)> done) { answerLine = done; };
        params.editBill = [&](const model::Bill&, std::function<void(model::Bill)> done) { answerBill = done; };
        BookPart part(params);
        // By modified date: 1 May 2024, 2 April 2024, 1 January 2021, 1 January 2020. The two
        // payments come after these.
        QCOMPARE(titles(part).mid(0, 4), (QStringList{"first", "فاکتور Ali Rezaei", "فاکتور Ali Rezaei", "second"}));

        part.tapRow(3);  // "second"
        auto edited = book.lines[1];
        edited.quantity = 7;
        answerLine(edited);
        // The first line has the same id and must keep its quantity of 1.
        QCOMPARE(book.lines[0].quantity, model::Number(1));
        QCOMPARE(book.lines[1].quantity, model::Number(7));

        part.openDetails(2);  // the bill numbered 2
        auto saved = book.bills[1];
        saved.description = "saved";
        answerBill(saved);
        QCOMPARE(book.bills[0].description, std::nullopt);
        QCOMPARE(book.bills[1].description, std::optional<std::string>("saved"));

        // Both payments have the same title, so the last match is taken to reach the one with
        // amount 2.
        const int paymentRow = titles(part).lastIndexOf(QStringLiteral("پرداخت نقدی"));
        part.removeRow(paymentRow);  // the second payment, shown last
        QCOMPARE(book.payments.size(), std::size_t(1));
        QCOMPARE(book.payments[0].amount, model::Number(1));
        part.removeRow(0);  // "first"
        QCOMPARE(book.lines.size(), std::size_t(1));
        QCOMPARE(book.lines[0].wareName, std::optional<std::string>("second"));
        // With "first" gone, the order is bill 1, bill 2, "second" and the remaining payment.
        part.removeRow(0);  // the bill numbered 1 now leads
        QCOMPARE(book.bills.size(), std::size_t(1));
        QCOMPARE(book.bills[0].billNumber, std::optional<int64_t>(2));
        // Two answered edits and three removals, each reported once.
        QCOMPARE(book.changes, 5);
    }

    void anAnswerAfterTheItemWentChangesNothing() {
        Book book;
        book.lines = {bookLine("pen", 1, 10, "l1")};
        std::function<void(model::Purchase)> answer;
        auto params = book.params();
        params.editLine = [&](const model::Purchase&, bool, std::function<void(model::Purchase)> done) { answer = done; };
        BookPart part(params);
        part.tapRow(0);
        part.removeRow(0);
        // The editor answers for a line that was removed while it was open. The answer must not
        // bring the line back, and the count stays at the one change from the removal.
        answer(bookLine("pen", 9, 10, "l1"));
        QVERIFY(book.lines.empty());
        QCOMPARE(book.changes, 1);
    }
};

TARVO_QTEST(BookPartTest)
#include "book_part_test.moc"
