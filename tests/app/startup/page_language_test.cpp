#include <QRegularExpression>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "common/widgets/modal_card.h"
#include "common/widgets/overlay_host.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/inputs/drop_entry.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/inputs/floating_panel.h"
#include "route_walk.h"
#include "screens/bill_screen/bill_list_screen.h"
#include "screens/customer_screen/customer_list_screen.h"
#include "screens/note_screen/note_list_screen.h"
#include "screens/other_expenses_screen/other_expenses_screen.h"
#include "screens/ware_screen/add_ware_screen.h"
#include "screens/ware_screen/widgets/tags_bar.h"
#include "support/qt_test_main.h"
#include "support/shown_texts.h"

namespace {

using namespace route_walk;

// The walk shop's own records, which a page shows in the script they were
// typed in, whatever the language.
const QStringList kRecords{QStringLiteral("چای"), QStringLiteral("علی"), QStringLiteral("رضایی"),
                           QStringLiteral("نوشیدنی"), QStringLiteral("tarvo")};
// Words a Persian page writes in Latin letters: the units and paper names.
const QStringList kLatinUnits{QStringLiteral("mm"), QStringLiteral("PDF")};

// A shown text as "Class: text", without its class and the records in it.
QString withoutRecords(const QString& shown) {
    QString text = shown.mid(shown.indexOf(QStringLiteral(": ")) + 2);
    for (const QString& record : kRecords) text.remove(record);
    return text;
}

QStringList persianOf(const QStringList& shown) {
    QStringList found;
    for (const QString& text : shown)
        if (holdsPersian(withoutRecords(text))) found << text;
    return found;
}

QStringList latinOf(const QStringList& shown) {
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    for (const QString& text : shown) {
        auto words = kWord.globalMatch(withoutRecords(text));
        while (words.hasNext())
            if (!kLatinUnits.contains(words.next().captured())) {
                found << text;
                break;
            }
    }
    return found;
}

// What a window shows: the page on top and any dialog or menu over it.
QStringList shownOnWindow(QWidget& window) {
    QStringList shown = shownTexts(&window);
    for (auto* menu : window.findChildren<widgets::FloatingPanel*>())
        if (menu->isVisible())
            for (auto* entry : menu->findChildren<widgets::DropEntry*>()) shown << "DropEntry: " + entry->label();
    return shown;
}

void switchTo(const char* code) {
    QVERIFY(app::LanguageSwitch::apply(QString::fromLatin1(code)));
    QTest::qWait(50);
}

void closeDialogs(QWidget& window) {
    while (auto* card = widgets::OverlayHost::of(&window)->topModal()) {
        card->dismiss();
        QTest::qWait(300);
    }
}

}  // namespace

// The customer, ware, book-account, reminder, expense and bill list pages
// and their dialogs follow the language switch while open: in English they
// show no Persian letter or digit but the shop's own records and read left
// to right; back in Persian they show no Latin word but records and units.
class PageLanguageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WalkShop> shop_;
    app::Navigator* navigator_ = nullptr;

    QWidget& window() { return shop_->s.fixture.window(); }

    template <class Argument, class Result>
    app::Page* open(const app::Route<Argument, Result>& route) {
        navigator_->push(route, shop_->argumentOf(route));
        QTest::qWait(100);
        return navigator_->currentPage();
    }

    // The texts on the window in English after a switch, then in Persian
    // after the switch back, each with the direction the page reads in.
    void checkBothWays(app::Page& page, const std::function<void()>& showMore = {}) {
        switchTo("en");
        if (showMore) showMore();
        QCOMPARE(page.layoutDirection(), Qt::LeftToRight);
        const QStringList persian = persianOf(shownOnWindow(window()));
        QVERIFY2(persian.isEmpty(), qPrintable(persian.join(" | ")));
        closeDialogs(window());
        switchTo("fa");
        if (showMore) showMore();
        QCOMPARE(page.layoutDirection(), Qt::RightToLeft);
        const QStringList latin = latinOf(shownOnWindow(window()));
        QVERIFY2(latin.isEmpty(), qPrintable(latin.join(" | ")));
        closeDialogs(window());
    }

private slots:
    void init() {
        app::LanguageSwitch::apply(QStringLiteral("fa"));
        shop_ = std::make_unique<WalkShop>();
        navigator_ = &openOver(*shop_, QSize(1200, 900));
    }
    void cleanup() {
        app::LanguageSwitch::apply(QStringLiteral("fa"));
        shop_.reset();
    }

    void theCustomerPagesFollowTheSwitch() {
        app::Page* list = open(customer::kCustomerListRoute);
        checkBothWays(*list);
        // A customer tapped shows its details beside the list.
        auto* customers = qobject_cast<customer::CustomerListScreen*>(list);
        customers->tapRow(0);
        QTest::qWait(50);
        checkBothWays(*list);
        checkBothWays(*open(customer::kAddCustomerRoute));
    }

    void theWareEditorAndItsDialogsFollowTheSwitch() {
        auto* editor = qobject_cast<ware::AddWareScreen*>(open(ware::kAddWareRoute));
        QVERIFY(editor);
        checkBothWays(*editor);
        checkBothWays(*editor, [editor] { editor->tagsBar()->openTagsPanel(); });
        checkBothWays(*editor, [editor] { editor->openWarningPanel(); });
        checkBothWays(*editor, [editor] { editor->openCreateGroupPanel(); });
    }

    void theBookAccountEditorFollowsTheSwitch() { checkBothWays(*open(ledger::kAddBookAccountRoute)); }

    void theReminderAndExpensePagesFollowTheSwitch() {
        auto* notes = qobject_cast<note::NoteListScreen*>(open(note::kNoteListRoute));
        checkBothWays(*notes);
        checkBothWays(*notes, [notes] { notes->openAddTask(); });
        auto* expenses = qobject_cast<other_expenses::OtherExpensesScreen*>(open(other_expenses::kOtherExpensesRoute));
        checkBothWays(*expenses);
        checkBothWays(*expenses, [expenses] { expenses->openAdd(); });
    }

    void theBillListsSortMenuFollowsTheSwitch() {
        auto* bills = qobject_cast<bill::BillListScreen*>(open(bill::kBillListRoute));
        QVERIFY(bills);
        widgets::DropListModel* sort = bills->findChild<widgets::CustomSearchBar*>()->sortMenu();
        checkBothWays(*bills, [sort] {
            sort->openMenu();
            QTest::qWait(50);
        });
        sort->closeMenu();
    }

    // A page opened while English is on is English from the start.
    void aPageOpenedInEnglishIsEnglish() {
        switchTo("en");
        for (app::Page* page : {open(customer::kAddCustomerRoute), open(ware::kAddWareRoute),
                                open(ledger::kAddBookAccountRoute), open(other_expenses::kOtherExpensesRoute)}) {
            QCOMPARE(page->layoutDirection(), Qt::LeftToRight);
            const QStringList persian = persianOf(shownTexts(page));
            QVERIFY2(persian.isEmpty(), qPrintable(page->routeName() + ": " + persian.join(" | ")));
        }
    }
};

TARVO_QTEST(PageLanguageTest)
#include "page_language_test.moc"
