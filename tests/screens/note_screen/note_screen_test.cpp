/*
 * Drives the reminder list, the home carousel, the note dialogs and the shared source cache
 * through real widgets and in-memory events. NoteRig supplies the store, a clock that stands still
 * and a scripted date picker; a test fills boxes, opens the page, clicks, and reads the model
 * back. Writes reach a box at once but the views only after events are processed, so box checks
 * are direct while view checks mostly wait. The cache tests compare its records with a fresh read
 * of the boxes after each write.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QtTest>

#include "common/time/jalali_date_picker.h"
#include "common/time/record_date.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/date/day_slider.h"
#include "common/widgets/overlay_host.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/text_controller.h"
#include "reminder_records.h"
#include "screens/home_screen/home_page.h"
#include "screens/note_screen/note_carousel_slider.h"
#include "screens/note_screen/note_list_screen.h"
#include "screens/note_screen/note_routes.h"
#include "screens/note_screen/panels/add_task_panel.h"
#include "screens/note_screen/panels/note_info_panel.h"
#include "screens/note_screen/parts/reminder_list_model.h"
#include "screens/note_screen/services/to_do_source_cache.h"
#include "screens/note_screen/widgets/to_do_tile.h"
#include "screens/note_screen/widgets/to_do_tile_painter.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"

using namespace note;
using reminders::at;
using reminders::share;

namespace {

// Answers every pick with the day it holds, or dismisses without one.
class FixedPicker final : public common::JalaliDatePicker {
public:
    // The answer is given before pick() returns, so a test can check the result right after the
    // click. The three dates passed in are ignored.
    void pick(common::JalaliDate, common::JalaliDate, common::JalaliDate,
              std::function<void(std::optional<common::JalaliDate>)> done) override {
        done(answer);
    }
    std::optional<common::JalaliDate> answer;
};

// The clock stands at 9:00 on the 20th unless a test changes it. Setup uses the store, the picker
// and the clock, so they are declared before it.
struct NoteRig {
    ScreenFixture store;
    std::shared_ptr<FixedPicker> picker = std::make_shared<FixedPicker>();
    QDateTime now = at(20, 9);
    // The clock function captures this rig by address, so the rig must stay where it was built and
    // must not be copied or moved.
    NoteSetup setup{store.data(), store.users, [this] { return now; }, picker};

    // The route has to be registered before it can be opened. Changes to setup, such as a shared
    // source cache, belong before this call. The result is dereferenced unchecked, so the page
    // must really be the note list.
    NoteListScreen& open() {
        registerNoteRoutes(store.routes(), setup);
        store.open(kNoteListRoute, QSize(500, 800));
        return *qobject_cast<NoteListScreen*>(store.navigator().currentPage());
    }
    void putNote(const std::string& id, const QDateTime& deadline) {
        store.noteBox.put(id, share(reminders::aNote(id, deadline)));
    }
    // Null when no dialog is open; the qobject_cast in the tests passes null through, which lets
    // them wait for a dialog to appear.
    widgets::ModalCard* top() const { return widgets::OverlayHost::of(&store.window())->topModal(); }
    int modals() const { return widgets::OverlayHost::of(&store.window())->modalCount(); }
};

// The centre of a tile row's check box, or of its body, in the list's viewport.
QPoint pointIn(const NoteListScreen& page, int row, bool checkBox) {
    const QRect rect = page.list()->visualRect(page.model()->index(row));
    const ToDoTileData& data = page.model()->tileAt(row);
    // The area is computed with the list's own font and layout direction, because in a
    // right-to-left layout the box sits elsewhere. Fixed coordinates would miss it.
    const QRectF box = ToDoTilePainter(data, page.list()->font(), page.list()->layoutDirection()).checkBoxArea(rect);
    return checkBox ? box.center().toPoint() : QPoint(rect.center().x(), rect.center().y());
}

// What the two reminder lists show of the sources, a wide span of days past.
QStringList shown(const ToDoSources& sources) {
    // Turns the lists into plain strings, so two sets of sources can be compared by content and a
    // failure shows readable text.
    const ToDoLists lists = ToDoTools::getToDoLists(at(20, 9), at(30, 0), sources);
    QStringList out;
    for (const ToDoList* list : {&lists.day, &lists.past}) {
        for (const ToDoItem& item : *list) {
            const ToDoTileData tile = ToDoTools::tileData(item);
            out << tile.title + u'|' + tile.subtitle;
            // A cheque's tile does not tell which record holds it.
            if (const auto* held = std::get_if<note::ChequeReminder>(&item))
                out.last() += QString::fromStdString(*held->cheque->paymentId + '@' + std::string(held->billId) + '/' +
                                                     std::string(held->ledgerId));
        }
        // Closes each list, so an item that slips from the day's list to the past one changes the
        // result.
        out << QStringLiteral("--");
    }
    return out;
}

}  // namespace

class NoteScreenTest : public QObject {
    Q_OBJECT

private slots:
    void daySliderMovesTheLists() {
        NoteRig rig;
        rig.putNote("n1", at(21, 10));
        NoteListScreen& page = rig.open();
        // The note is due on the 21st, so the list of the 20th starts without it and shows the
        // empty row instead.
        QCOMPARE(page.model()->dayCount(), 0);
        QCOMPARE(page.model()->kindAt(0), ReminderListModel::RowKind::emptyDay);

        page.daySlider()->nextButton()->click();
        // The arrows move a whole day and keep the hour; only a picked day resets it to midnight.
        QCOMPARE(page.moment(), at(21, 9));
        QCOMPARE(page.model()->dayCount(), 1);
        page.daySlider()->previousButton()->click();
        QCOMPARE(page.moment(), at(20, 9));
        QCOMPARE(page.model()->dayCount(), 0);

        // A picked day starts at 00:00, so the past list reaches 07:00 of it.
        rig.picker->answer = common::JalaliDate{1403, 1, 3};  // 22 March 2024
        page.daySlider()->middleButton()->click();
        QCOMPARE(page.moment(), at(22, 0));
        // This is n1, due at 10:00 on the 21st and now behind the chosen day.
        QCOMPARE(page.model()->pastCount(), 1);
        rig.putNote("n2", at(22, 7));
        // The box tells the page about the new note through an event, so the count has to be
        // waited for.
        QTRY_COMPARE(page.model()->dayCount(), 1);
        QCOMPARE(page.model()->pastCount(), 1);  // 07:00 itself is not before the bound
    }

    void emptyListsShowTheirTexts() {
        NoteRig rig;
        NoteListScreen& page = rig.open();
        // The rows are the empty text for the day, the heading of the past list and the empty text
        // for the past. An empty list still takes one row.
        QCOMPARE(page.model()->rowCount(), 3);
        QCOMPARE(page.model()->index(0).data().toString(), QStringLiteral("چیزی برای یادآوری نیست"));
        QCOMPARE(page.model()->index(1).data().toString(), QStringLiteral("همه یادآور‌های گذشته"));
        QCOMPARE(page.model()->index(2).data().toString(), QStringLiteral("چیزی برای یادآوری نیست"));
        NoteCarouselSlider carousel(rig.setup, {});
        // The carousel is never shown, so isVisible() would be false whatever its state.
        // isHidden() tells whether the label itself was hidden.
        QVERIFY(!carousel.emptyLabel()->isHidden());
        QCOMPARE(carousel.emptyLabel()->text(), QStringLiteral("چیزی برای یادآوری نیست"));
    }

    void aTickedTileIsStoredAndTakesNoTap() {
        NoteRig rig;
        rig.putNote("n1", at(20, 18));
        NoteListScreen& page = rig.open();
        QCOMPARE(page.model()->dayCount(), 1);

        // Row 0 is the note, because a day with reminders has no empty row in front.
        QTest::mouseClick(page.list()->viewport(), Qt::LeftButton, {}, pointIn(page, 0, true));
        // The click writes the note directly, so the box can be read at once, while the tile
        // follows once the event arrives.
        QVERIFY(*rig.store.noteBox.get("n1")->isDone);
        QTRY_VERIFY(page.model()->tileAt(0).checked);
        // The second point is the middle of the row, outside the check box. On a ticked tile it
        // must open nothing.
        QTest::mouseClick(page.list()->viewport(), Qt::LeftButton, {}, pointIn(page, 0, false));
        QCOMPARE(rig.modals(), 0);

        // Unticking stores false again; an open tile opens the note's details.
        QTest::mouseClick(page.list()->viewport(), Qt::LeftButton, {}, pointIn(page, 0, true));
        QVERIFY(!*rig.store.noteBox.get("n1")->isDone);
        QTRY_VERIFY(!page.model()->tileAt(0).checked);
        QTest::mouseClick(page.list()->viewport(), Qt::LeftButton, {}, pointIn(page, 0, false));
        QTRY_VERIFY(qobject_cast<NoteInfoPanel*>(rig.top()));
    }

    // The column decides whether the list and the carousel are given one common cache or each read
    // the boxes on their own.
    void manyChangesInOneTurnAreOneRebuild_data() {
        QTest::addColumn<bool>("shared");
        QTest::newRow("each view reads its own") << false;
        QTest::newRow("the views share one read, as the application runs them") << true;
    }
    void manyChangesInOneTurnAreOneRebuild() {
        QFETCH(bool, shared);
        NoteRig rig;
        // Set before either view is built, since both are constructed from this setup.
        if (shared) rig.setup.reminders = makeReminderSources(rig.store.data());
        NoteListScreen& page = rig.open();
        NoteCarouselSlider carousel(rig.setup, {});
        // Lets the work of opening finish first, so the counts taken next hold only what the
        // writes cause.
        QApplication::processEvents();
        const int listBefore = page.rebuildCount();
        const int carouselBefore = carousel.rebuildCount();
        for (int i = 0; i < 200; ++i) rig.putNote("n" + std::to_string(i), at(20, 10));
        rig.store.billBox.put("b1", share(reminders::bill("b1", at(20, 11))));
        // Two passes, so that work queued during the first one also runs before the counts are
        // compared.
        QApplication::processEvents();
        QApplication::processEvents();
        // The 201 writes may cost one rebuild per view, not one each. All of them are due today,
        // 200 notes and one bill, so the list must show 201.
        QCOMPARE(page.rebuildCount(), listBefore + 1);
        QCOMPARE(carousel.rebuildCount(), carouselBefore + 1);
        QCOMPARE(page.model()->dayCount(), 201);
    }

    void aRebuildAskedWithAWriteWaitsForItsEventsInsteadOfReadingTheBoxes() {
        // Ticking a reminder writes its record and asks for a rebuild in the
        // same turn; should the rebuild come before the write's events, which
        // alone say what changed, the list waits for them rather than read
        // every box again.
        NoteRig rig;
        rig.setup.reminders = makeReminderSources(rig.store.data());
        // A reference to the cache that the page also uses, so its counters reflect what the page
        // does.
        ToDoSourceCache& cache = *rig.setup.reminders;
        NoteListScreen& page = rig.open();
        QApplication::processEvents();
        // Taken after the page has opened, so its first read of the boxes is not counted against
        // the writes below.
        const std::size_t readsBefore = cache.wholeReads();
        int heard = 0;
        QObject::connect(&cache, &ToDoSourceCache::changed, [&] { ++heard; });
        // The cases run in order on the same store, so the expected counts build up: the note
        // makes 1, the bill makes 2. A ware with 9 left against a limit of 5 is no reminder and
        // adds nothing.
        const struct {
            const char* what;
            std::function<void()> write;
            int shown;
        } cases[] = {
            {"a note due today", [&] { rig.putNote("n1", at(20, 10)); }, 1},
            {"a due bill and a ware in stock",
             [&] {
                 rig.store.billBox.put("b1", share(reminders::bill("b1", at(20, 11))));
                 rig.store.wareBox.put("w1", share(reminders::ware("w1", 9, 5)));
             },
             2},
            // Its event changes no reminder, yet it ends the wait.
            {"a ware in stock alone", [&] { rig.store.wareBox.put("w2", share(reminders::ware("w2", 8, 5))); }, 2},
        };
        for (const auto& c : cases) {
            heard = 0;
            c.write();
            // No events run between the write and this call, so the rebuild is asked for while the
            // box's events are still on their way. The check that follows relies on that.
            page.scheduleRebuild();
            QVERIFY2(cache.awaitingEvents(), c.what);
            // Both are needed: the end of the wait alone would not show that the change was
            // announced.
            QTRY_VERIFY2(heard > 0 && !cache.awaitingEvents(), c.what);
            QTRY_COMPARE(page.model()->dayCount(), c.shown);
            // The right side reads the boxes directly and bypasses the cache, so it does not add
            // to the read count checked at the end.
            QCOMPARE(shown(cache.sources()), shown(ToDoSources::read(rig.store.data().boxes())));
        }
        // Even after all cases, not one more full read was made; every update came from the
        // events.
        QCOMPARE(cache.wholeReads(), readsBefore);
    }

    void theSourcesFollowedRecordByRecordShowWhatAFreshReadShows() {
        NoteRig rig;
        ScreenFixture& s = rig.store;
        s.billBox.put("b1", share(reminders::bill("b1", at(20, 10))));
        s.wareBox.put("w1", share(reminders::ware("w1", 1, 5)));
        s.wareBox.put("w2", share(reminders::ware("w2", 9, 5)));
        // Delivers the events of the three starting records before the cache exists, so they are
        // not mistaken for changes in the first case.
        QApplication::processEvents();
        int heard = 0;
        ToDoSourceCache followed(s.data().boxes());
        QObject::connect(&followed, &ToDoSourceCache::changed, [&] { ++heard; });
        // The result is not needed. The sources are asked for once so that the cases change a set
        // already in use.
        followed.sources();
        const std::vector<model::Payment> cheques{reminders::aCheque("c1", at(21, 10))};
        // Here c1 has a different due date than in the single cheque above, so swapping the lists
        // changes a cheque as well as adding one.
        const std::vector<model::Payment> two{reminders::aCheque("c1", at(22, 10)), reminders::aCheque("c2", at(23, 10))};
        // Stores the account with cheques of its own and a copy of bill b3. The copy may hold
        // other cheques than the stored bill, which is the situation the later cases build.
        const auto account = [&](const std::vector<model::Payment>& own, const std::vector<model::Payment>& ofCopy) {
            s.ledgerBox.put("l1", share(reminders::ledger("l1", {}, own, {reminders::bill("b3", {}, ofCopy)})));
        };
        // Each case starts from what the earlier ones left, so the order matters. Ware w2 goes
        // from 9 to 8 and stays above its limit of 5, which must stay silent, then falls to 2 and
        // must be announced. Later, b3 loses c2 while the account's copy keeps it, then b3 is
        // deleted and stored again, so the holder of a cheque changes several times.
        const struct {
            const char* what;
            std::function<void()> write;
            bool heard;
        } cases[] = {
            {"a ware that stays in stock", [&] { s.wareBox.put("w2", share(reminders::ware("w2", 8, 5))); }, false},
            {"a bill neither due nor holding a cheque", [&] { s.billBox.put("b2", share(reminders::bill("b2", {}))); }, false},
            {"a ware falling low", [&] { s.wareBox.put("w2", share(reminders::ware("w2", 2, 5))); }, true},
            {"that bill now due", [&] { s.billBox.put("b2", share(reminders::bill("b2", at(19, 8)))); }, true},
            {"a bill holding a cheque", [&] { s.billBox.put("b3", share(reminders::bill("b3", {}, cheques))); }, true},
            {"an account keeping a copy of it",
             [&] { s.ledgerBox.put("l1", share(reminders::ledger("l1", {}, {}, {reminders::bill("b3", {}, cheques)}))); },
             true},
            {"a due bill deleted", [&] { s.billBox.remove("b1"); }, true},
            {"a low ware stocked again", [&] { s.wareBox.put("w1", share(reminders::ware("w1", 10, 5))); }, true},
            {"a note", [&] { rig.putNote("n1", at(20, 12)); }, true},
            {"a bill no longer due", [&] { s.billBox.put("b2", share(reminders::bill("b2", {}))); }, true},
            {"a bill's cheques changed", [&] { s.billBox.put("b3", share(reminders::bill("b3", {}, two))); }, true},
            {"the account's copy given both", [&] { account({}, two); }, true},
            {"the bill losing one its copy keeps", [&] { s.billBox.put("b3", share(reminders::bill("b3", {}, cheques))); }, true},
            {"an account's own cheque", [&] { account({reminders::aCheque("c9", at(24, 10))}, two); }, true},
            {"the bill holding the cheques deleted", [&] { s.billBox.remove("b3"); }, true},
            {"the bill stored again", [&] { s.billBox.put("b3", share(reminders::bill("b3", {}, two))); }, true},
            {"the account deleted", [&] { s.ledgerBox.remove("l1"); }, true},
        };
        for (const auto& c : cases) {
            heard = 0;
            c.write();
            QApplication::processEvents();
            // Only whether the signal came is compared, not how often, so a write may be announced
            // more than once.
            QCOMPARE(heard > 0, c.heard);
            // Checked in the silent cases too: staying quiet is right only when the lists are
            // really the same.
            QCOMPARE(shown(followed.sources()), shown(ToDoSources::read(s.data().boxes())));
        }
    }

    void addTaskChecksTheTitleAndStoresTheNote() {
        NoteRig rig;
        NoteListScreen& page = rig.open();
        page.openAddTask();
        QTRY_VERIFY(qobject_cast<AddTaskPanel*>(rig.top()));
        auto* dialog = qobject_cast<AddTaskPanel*>(rig.top());
        // The default is one day after the clock at the same hour, from 9:00 on the 20th to 9:00
        // on the 21st.
        QCOMPARE(dialog->reminderDate(), at(21, 9));
        // Saving with an empty title only sets the error text: nothing is stored and the dialog
        // stays open for the next try.
        dialog->save();
        QCOMPARE(dialog->titleField()->errorText().value_or(QString()), QStringLiteral(" ضروری !"));
        QCOMPARE(rig.store.noteBox.length(), 0u);

        dialog->titleField()->controller()->setText(QStringLiteral("سفارش چای"));
        dialog->save();
        QCOMPARE(rig.store.noteBox.length(), 1u);
        const auto stored = rig.store.noteBox.values().front();
        QCOMPARE(stored->deadline, common::toRecordDate(at(21, 9)));
        QCOMPARE(stored->registrationDate, common::toRecordDate(at(20, 9)));
        // An empty subtitle is stored as empty text, not left out, and the new note is stored as
        // not done.
        QCOMPARE(*stored->subTitle, std::string());
        QVERIFY(!*stored->isDone);
        QTRY_COMPARE(rig.modals(), 0);
        // A note with the default date is tomorrow's, not today's.
        QCOMPARE(page.model()->dayCount(), 0);
        page.daySlider()->nextButton()->click();
        QTRY_COMPARE(page.model()->dayCount(), 1);  // once the note's events are here

        page.openAddTask();
        QTRY_VERIFY(qobject_cast<AddTaskPanel*>(rig.top()));
        // The first dialog has closed and its pointer must not be used again, so the new one is
        // fetched.
        dialog = qobject_cast<AddTaskPanel*>(rig.top());
        rig.picker->answer = common::JalaliDate{1403, 1, 10};  // 29 March 2024
        dialog->dateButton()->click();
        // A picked date starts at midnight, so the 9:00 of the default is dropped.
        QCOMPARE(dialog->reminderDate(), at(29, 0));
        // Without an answer the picker reports a dismissal.
        rig.picker->answer.reset();
        dialog->dateButton()->click();
        QCOMPARE(dialog->reminderDate(), at(29, 0));  // a dismissed picker changes nothing
    }

    void deletingANoteClosesBothDialogs() {
        NoteRig rig;
        rig.putNote("n1", at(20, 18));
        NoteListScreen& page = rig.open();
        (new NoteInfoPanel(rig.setup, page, rig.store.noteBox.get("n1")))->open(&page);
        QTRY_VERIFY(qobject_cast<NoteInfoPanel*>(rig.top()));
        // Deleting first asks: this click opens the alert on top of the panel and removes nothing
        // yet.
        qobject_cast<NoteInfoPanel*>(rig.top())->deleteButton()->click();
        QTRY_VERIFY(qobject_cast<widgets::CustomAlert*>(rig.top()));
        auto* alert = qobject_cast<widgets::CustomAlert*>(rig.top());
        QCOMPARE(alert->question(), QStringLiteral("آیا از حذف این یادداشت مطمئن هستید؟"));
        alert->yesButton()->click();
        QVERIFY(!rig.store.noteBox.containsKey("n1"));
        // Zero open dialogs means the alert and the note panel beneath it are both gone, not just
        // the one that was clicked.
        QTRY_COMPARE(rig.modals(), 0);
        QTRY_COMPARE(page.model()->dayCount(), 0);
    }

    void theCarouselsButtonAsksTheRoleCheck() {
        NoteRig rig;
        registerNoteRoutes(rig.store.routes(), rig.setup);
        home::HomeScreen& home = openHome(rig.store, 700);
        auto* carousel = home.findChild<NoteCarouselSlider*>();
        QVERIFY(carousel);
        // Access is denied after home is open and before the click, so the check must happen when
        // the button is pressed.
        rig.store.signInDenied({QStringLiteral("/NoteListScreen")});
        carousel->showAllButton()->click();
        QTRY_VERIFY(rig.store.window().findChild<QLabel*>("accessDeniedTitle"));
        // The refused page must not have replaced home behind the message.
        QCOMPARE(rig.store.currentRoute(), QStringLiteral("/homeScreen"));
    }

    void theCarouselTurnsOnHome() {
        NoteRig rig;
        // The home page is opened without this rig's setup, so its fixed clock does not apply and
        // the notes are dated by the real day.
        const QDateTime today = QDateTime::currentDateTime();
        const QDateTime noon(today.date(), QTime(12, 0));
        rig.putNote("n1", noon);
        // Two notes are the least that lets the carousel turn and come back.
        rig.putNote("n2", noon);
        home::HomeScreen& home = openHome(rig.store, 700);
        auto* carousel = home.findChild<NoteCarouselSlider*>();
        QVERIFY(carousel);
        QCOMPARE(carousel->count(), 2);
        QCOMPARE(carousel->currentIndex(), 0);
        // The index changes by timer, so the wait is one turn plus three seconds of slack for a
        // slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(carousel->currentIndex(), 1, NoteCarouselSlider::kTurnMs + 3000);
        // After the last tile the carousel goes round to the first again.
        QTRY_COMPARE_WITH_TIMEOUT(carousel->currentIndex(), 0, NoteCarouselSlider::kTurnMs + 3000);
        QVERIFY(carousel->currentTile());
    }
};

TARVO_QTEST(NoteScreenTest)
#include "note_screen_test.moc"
