/*
 * Checks the ways of picking wares for a bill: the picker embedded beside an editor's lines, the
 * full picker with its inline editor, and the quick add menu. Each test starts from a fresh rig
 * with three wares, drives the widgets by taps and typed text, and then reads back lines, chips
 * and fields. The wares reach the pickers through a PreparedWareSource, which may be shared and
 * which follows writes to the ware box, so tests that write wares wait for the result. Full pages
 * opened through the navigator hand their lines to a result handler when they are left.
 */
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include "app/l10n/language_switch.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/controls/toggle_switch.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_app_bar.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/ware_suggestion_text_field.h"
#include "page_kit/wares/category_slider.h"
#include "picker_rig.h"
#include "screens/bill_screen/add_purchase_screen.h"
#include "screens/bill_screen/parts/add_purchase_part.h"
#include "screens/bill_screen/shared/parts/item_selection_part.h"
#include "screens/bill_screen/quick_add_screen.h"
#include "screens/bill_screen/shared/widgets/picker_chip.h"
#include "screens/bill_screen/widgets/chosen_line_rows.h"
#include "screens/bill_screen/widgets/quick_ware_dorv_tile.h"
#include "screens/ware_screen/services/prepared_ware_source.h"
#include "services/box_table.h"
#include "support/qt_test_main.h"

using namespace bill;
using model::Number;

namespace {

using Shown = std::vector<std::pair<std::string, double>>;

// Reduces lines to name and quantity in their order. Both are dereferenced unchecked, so a line
// without either must not be passed.
Shown shown(const std::vector<model::Purchase>& lines) {
    Shown out;
    for (const auto& l : lines) out.emplace_back(*l.wareName, l.quantity->toDouble());
    return out;
}

// As typed over the whole text: one edit of the entry.
void typeInto(QLineEdit* editor, const QString& text) {
    // The focus is part of the test: a counter being typed in must not be overwritten by the
    // refill that its own change causes.
    editor->setFocus();
    // With the whole text selected, insert replaces it in one edit. Clearing it first would let
    // the field see an empty text, which in the quick add menu stands for 1.
    editor->selectAll();
    if (text.isEmpty())
        editor->del();
    else
        editor->insert(text);
}

}  // namespace

// The rig is the one piece of state the tests share by name; init makes it anew before each test
// and cleanup drops it afterwards, so no wares or open pages carry over.
class BillPickerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PickerRig> rig_;

    const services::ShopData& data() const { return rig_->store.data(); }
    // Makes a new source at each call. A test in which two pickers are to share one has to keep
    // the pointer and pass it to both.
    std::shared_ptr<ware::PreparedWareSource> wares() const { return std::make_shared<ware::PreparedWareSource>(data()); }

    // Opens the page as the app does, through its route, and lets pending events run before
    // looking it up. The reference is good until the page is left; the lookup is dereferenced, so
    // the page has to be there.
    AddPurchaseScreen& openPicker(std::optional<QString> type,
                                  app::ResultHandler<bill::PurchaseLines> onResult = {}) {
        rig_->store.navigator().push(bill::kAddPurchaseRoute, std::move(type), std::move(onResult));
        QApplication::processEvents();
        return *rig_->page<AddPurchaseScreen>();
    }

private slots:
    // A name of two lines keeps the marks above and below its letters: the
    // chip draws as much of it as a chip with room to spare.
    void aTwoLineNameIsDrawnWhole() {
        const QFont font = QApplication::font();
        // The height of the white text's ink.
        const auto inkHeight = [&](int height) {
            // The chip is painted on black, and the light pixels, lightness above 200, are taken
            // as the ink of its text.
            QImage image(PickerChip::kMinWidth, height, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.setFont(font);
            PickerChip::ware(QStringLiteral("آبمیوه آبی پرتقال طبیعی"), 0, false, false).paint(painter, image.rect());
            painter.end();
            // Starts outside the image on both ends. If nothing light is drawn, the result is -1 -
            // height + 1, a negative number, which then fails the comparison with the font height.
            int top = height, bottom = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (QColor(image.pixel(x, y)).lightness() > 200) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            return bottom - top + 1;
        };
        const int chip = inkHeight(PickerChip::height(font));
        const int roomy = inkHeight(3 * PickerChip::height(font));
        // Ink taller than one line of the font proves that the name really wrapped. The chip may
        // then lose at most one pixel against the roomy drawing.
        QVERIFY2(roomy > QFontMetrics(font).height() && chip >= roomy - 1,
                 qPrintable(QStringLiteral("%1 of %2").arg(chip).arg(roomy)));
    }

    // The tag blue is given to one ware of each group, so filtering by tag and filtering by group
    // yield different wares.
    void init() {
        rig_ = std::make_unique<PickerRig>();
        rig_->put(PickerRig::ware("pen", "office", {"blue"}));
        rig_->put(PickerRig::ware("ink", "office"));
        rig_->put(PickerRig::ware("cup", "kitchen", {"blue"}));
    }
    // Qt Test calls this after a failed test too. The language belongs to the whole application,
    // so it is put back to Persian, whose digits the other tests expect.
    void cleanup() {
        app::LanguageSwitch::apply(QStringLiteral("fa"));
        rig_.reset();
    }

    // The embedded picker over the editor's own lines.

    void chipTapsAddToTheEditorsLinesAndTellIt() {
        // Two lines for the same ware, as an editor may hold them; a tap has to pick one of them.
        std::vector<model::Purchase> lines{bill_fixtures::line("ink", 1), bill_fixtures::line("ink", 4)};
        int changes = 0;
        // The part works on this very vector, so the test can check the editor's lines without
        // asking the part for them.
        ItemSelectionPart part(data(), wares(), lines, [&] { ++changes; }, false);
        part.resize(500, 500);
        part.show();
        ChipList& chips = *part.chooser()->chips();
        for (int i = 0; i < 3; ++i) tapChip(chips, "pen");
        tapChip(chips, "ink");
        QCOMPARE(shown(lines), (Shown{{"ink", 2}, {"ink", 4}, {"pen", 3}}));  // only the first ink grows
        // Three taps on pen and one on ink, each told to the editor separately.
        QCOMPARE(changes, 4);
        // A ware with a line is marked chosen, but the embedded picker selects none: that mark
        // belongs to the full picker.
        const PickerChip pen = chips.chipAt(chipRow(chips, "pen"));
        QVERIFY(pen.chosen && !pen.selected);
        QCOMPARE(PickerChip::badgeText(pen.quantity), QStringLiteral("۳"));
        QCOMPARE(lines[2].tax, Number(9.0));  // a sale line takes the shop's default tax
        QCOMPARE(lines[2].price(), 100.0);
        QCOMPARE(lines[2].wareId, std::optional<std::string>("w-pen"));

        // The secondary tap takes one away; at one the line goes; on a ware
        // without a line nothing changes, but the editor still hears of it.
        lines[2].quantity = 1;
        // The quantity was written past the part, so it has to be told before its badges can
        // follow.
        part.refresh();
        tapChip(chips, "pen", Qt::RightButton);
        tapChip(chips, "cup", Qt::RightButton);
        QCOMPARE(shown(lines), (Shown{{"ink", 2}, {"ink", 4}}));
        // Two more than before, the tap on cup included, even though it changed no line.
        QCOMPARE(changes, 6);
        QVERIFY(!chips.chipAt(chipRow(chips, "pen")).chosen);
    }

    // The last argument makes the picker work at cost. The same rig's wares then give 60 instead
    // of the 100 of a sale, the line is marked as a cost, and the shop's default tax is left out.
    void aCostPickerMakesUntaxedLinesAtTheCost() {
        std::vector<model::Purchase> lines;
        ItemSelectionPart part(data(), wares(), lines, {}, true);
        part.show();
        tapChip(*part.chooser()->chips(), "cup");
        QCOMPARE(lines.size(), std::size_t(1));
        QVERIFY(lines[0].isCost.value_or(false));
        QCOMPARE(lines[0].price(), 60.0);
        QCOMPARE(lines[0].tax.value_or(0).toDouble(), 0.0);
    }

    // The part is not refreshed after the removal, so it must look up the line of a ware at the
    // time of each tap. A remembered place 1 for cup would now lie past the end of the vector.
    void linesTheEditorRemovedAreNotTouched() {
        std::vector<model::Purchase> lines{bill_fixtures::line("pen", 2), bill_fixtures::line("cup", 1)};
        ItemSelectionPart part(data(), wares(), lines, {}, false);
        part.show();
        lines.erase(lines.begin());  // the editor's own removal, told to nobody
        // Cup still has its line, which grows to 2, while pen has lost its own and gets a new one
        // at the end.
        tapChip(*part.chooser()->chips(), "cup");
        tapChip(*part.chooser()->chips(), "pen");
        QCOMPARE(shown(lines), (Shown{{"cup", 2}, {"pen", 1}}));
    }

    void aTagShowsItsWaresInEveryGroupAndAGroupClearsIt() {
        std::vector<model::Purchase> lines;
        ItemSelectionPart part(data(), wares(), lines, {}, false);
        WareChooser& chooser = *part.chooser();
        ChipList& chips = *chooser.chips();
        QCOMPARE(chooser.shownCount(), 3);
        // The flag tells a tag from a group. The tag blue is on pen in office and cup in kitchen,
        // so two wares are shown across the groups.
        chooser.slider()->params().onSelect(QStringLiteral("blue"), true);
        QCOMPARE(chooser.shownCount(), 2);
        QCOMPARE(chipRow(chips, "ink"), -1);
        // Choosing a group drops the tag; were both kept, pen alone would be shown instead of pen
        // and ink.
        chooser.slider()->params().onSelect(QStringLiteral("office"), false);
        QVERIFY(!chooser.tag());
        QCOMPARE(chooser.shownCount(), 2);
        QCOMPARE(chipRow(chips, "cup"), -1);
        // The search narrows the group already chosen: of pen and ink, just ink holds these
        // letters.
        chooser.setSearch(QStringLiteral("IN"));  // searches compare without case
        QCOMPARE(chooser.shownCount(), 1);
        QCOMPARE(chipRow(chips, "ink"), 0);
    }

    void aWarePutWhileOpenGetsAChip() {
        std::vector<model::Purchase> lines;
        ItemSelectionPart part(data(), wares(), lines, {}, false);
        rig_->store.wareBox.put("w-mug", PickerRig::ware("mug", "kitchen"));
        // The box write reaches the picker through the event loop, so the count is polled; the
        // part follows it without having been shown.
        QTRY_COMPARE(part.chooser()->shownCount(), 4);
    }

    // One ware written while the full picker is open, in the shared wares
    // another page prepared: its chip follows, the chips of the others keep
    // their wares and badges, and the wares are not prepared again.
    void aWareWrittenWhileOpenIsFollowedAlone_data() {
        // Each row names one kind of write and the labels that should remain. Moving a ware to
        // another group leaves the labels as they are, so that row is decided by the group check
        // at the end.
        QTest::addColumn<QString>("write");
        QTest::addColumn<QStringList>("after");  // the chips' labels, sorted
        QTest::newRow("renamed") << "rename" << QStringList{"cup", "ink", "pencil"};
        QTest::newRow("added") << "add" << QStringList{"cup", "ink", "mug", "pen"};
        // The key w-j falls between w-ink and w-pen, while the ware's own id is w-mug, so the
        // place of a ware cannot be worked out from its id.
        QTest::newRow("added under a key not its id") << "add elsewhere" << QStringList{"cup", "ink", "mug", "pen"};
        QTest::newRow("removed") << "remove" << QStringList{"cup", "pen"};
        QTest::newRow("moved to another group") << "regroup" << QStringList{"cup", "ink", "pen"};
    }
    void aWareWrittenWhileOpenIsFollowedAlone() {
        QFETCH(QString, write);
        QFETCH(QStringList, after);
        // One source for both pickers, so the count of preparations covers them together.
        const auto source = wares();
        std::vector<model::Purchase> otherLines;
        ItemSelectionPart other(data(), source, otherLines, {}, false);
        // Built directly and not through the navigator, so that the page can be given the shared
        // source.
        AddPurchaseScreen page({.data = data(), .users = rig_->store.users, .wares = source}, QStringLiteral("sale"));
        page.resize(1000, 800);
        page.show();
        WareChooser& chooser = *page.chooser();
        ChipList& chips = *chooser.chips();
        tapChip(chips, "pen");
        tapChip(chips, "cup");
        // The second picker used what was prepared for the first.
        QCOMPARE(source->preparations(), 1);

        // The spy has to be in place before the write, or the signal it waits for could be missed.
        QSignalSpy applied(source.get(), &ware::PreparedWareSource::changed);
        auto& box = rig_->store.wareBox;
        if (write == "rename") {
            model::Ware pen = *box.get("w-pen");
            // The stored ware is const and shared, so a rename changes a copy and puts that back
            // under the same key.
            pen.wareName = "pencil";
            box.put("w-pen", std::make_shared<const model::Ware>(pen));
        } else if (write == "add") {
            box.put("w-mug", PickerRig::ware("mug", "kitchen"));
        } else if (write == "add elsewhere") {
            box.put("w-j", PickerRig::ware("mug", "kitchen"));  // among the others' keys
        } else if (write == "remove") {
            box.remove("w-ink");
        } else {
            box.put("w-cup", PickerRig::ware("cup", "office", {"blue"}));
        }
        // One write must lead to one signal; the pickers are read after it has come.
        QTRY_COMPARE(applied.count(), 1);
        QCOMPARE(chooser.shownCount(), int(after.size()));
        QCOMPARE(other.chooser()->shownCount(), int(after.size()));
        QStringList labels;
        // Checks each row against its own ware, since adding or removing one shifts the rows below
        // it and a badge kept by row number would end up on a neighbour.
        for (int row = 0; row < chips.count(); ++row) {
            const PickerChip chip = chips.chipAt(row);
            labels << chip.label;
            // A badge stays on the chip of its line's ware.
            const bool chosen = chip.label == "pen" || chip.label == "cup";
            // After the rename the pencil chip has no badge, although the line for pen is still
            // there: a line is not carried over to the new name.
            QCOMPARE(chip.chosen, chosen);
            QCOMPARE(chip.quantity, chosen ? 1.0 : 0.0);
            QCOMPARE(chooser.wareAt(row)->wareName, std::optional<std::string>(chip.label.toStdString()));
        }
        labels.sort();
        QCOMPARE(labels, after);
        // Still one preparation: the write was worked into the prepared wares instead of starting
        // them over.
        QCOMPARE(source->preparations(), 1);

        // The group chosen after the write finds the ware where it went.
        chooser.chooseGroupOrTag(QStringLiteral("office"), false);
        QCOMPARE(chipRow(chips, "cup") >= 0, write == "regroup");
        // Pen already has a line, which just grows, so two lines remain. Pencil has none under its
        // new name and gets a third.
        tapChip(chips, after.contains("pencil") ? "pencil" : "pen");
        QCOMPARE(page.lines().size(), std::size_t(after.contains("pencil") ? 3 : 2));
    }

    // Many wares written in one turn (an import) prepare the wares anew, once.
    void aBurstOfWritesPreparesTheWaresAnewOnce() {
        // A burst takes the other path: where a single write is worked in, 300 at once are cheaper
        // to answer by preparing again.
        const auto source = wares();
        std::vector<model::Purchase> lines;
        ItemSelectionPart part(data(), source, lines, {}, false);
        std::vector<std::pair<dorv::Key, std::shared_ptr<const model::Ware>>> burst;
        for (int i = 0; i < 300; ++i) {
            const auto w = PickerRig::ware("bulk " + std::to_string(i), "bulk");
            burst.emplace_back(dorv::Key(*w->wareID), w);
        }
        // The wares go in with a single putAll, so the source meets them together and not as 300
        // separate turns.
        rig_->store.data().boxes().box(services::kWareBox).putAll(burst);
        QTRY_COMPARE(part.chooser()->shownCount(), 303);
        // One preparation when the picker opened and one for the whole burst.
        QCOMPARE(source->preparations(), 2);
        part.chooser()->setSearch(QStringLiteral("bulk 29"));
        // Names such as bulk 129 do not match, because the searched text includes the word and the
        // space before the 29.
        QCOMPARE(part.chooser()->shownCount(), 11);  // 29 and 290 to 299
    }

    // The full picker.

    void backAsksOnlyWhenLinesWereChosen_data() {
        // Refusing and closing are different answers: "no" leaves the page without lines, while
        // "close" keeps it open. With no lines there is nothing to ask, and back leaves at once.
        QTest::addColumn<int>("taps");
        QTest::addColumn<QString>("answer");  // "yes", "no", "close"; "" for no question
        QTest::addColumn<bool>("stays");
        QTest::addColumn<int>("handedBack");  // -1: nothing handed back
        QTest::newRow("no lines") << 0 << "" << false << -1;
        QTest::newRow("بله") << 2 << "yes" << false << 1;
        QTest::newRow("خیر") << 2 << "no" << false << -1;
        QTest::newRow("closed") << 2 << "close" << true << -1;
    }
    void backAsksOnlyWhenLinesWereChosen() {
        QFETCH(int, taps);
        QFETCH(QString, answer);
        QFETCH(bool, stays);
        QFETCH(int, handedBack);
        // Kept apart from the result, because the handler is also called with no value when the
        // page is left without lines.
        bool heard = false;
        std::optional<bill::PurchaseLines> result;
        AddPurchaseScreen& page = openPicker(QStringLiteral("sale"), [&](const std::optional<bill::PurchaseLines>& r) {
            heard = true;
            result = r;
        });
        for (int i = 0; i < taps; ++i) tapChip(*page.chooser()->chips(), "pen");
        // back gives the question it opened, or null when it could leave straight away.
        widgets::CustomAlert* question = page.back();
        QCOMPARE(question != nullptr, !answer.isEmpty());
        if (question) {
            QCOMPARE(question->question(), QStringLiteral("آیتم‌های انتخاب شده به فاکتور افزوده شود؟"));
            if (answer == "yes") question->yesButton()->click();
            if (answer == "no") question->noButton()->click();
            if (answer == "close") question->closeButton()->click();
        }
        // Leaving may take some turns of the event loop, so the page is polled until it is gone
        // or, where it stays, found still open.
        QTRY_COMPARE(rig_->page<AddPurchaseScreen>() != nullptr, stays);
        QCOMPARE(heard, !stays);
        // Folds "no value" into -1, so it cannot be mistaken for an empty list, which would count
        // 0.
        QCOMPARE(result ? int(result->size()) : -1, handedBack);
        // Two taps on one ware make one line of quantity 2, which is why the table expects one
        // line for two taps.
        if (result) QCOMPARE(result->front().quantity, Number(2));
    }

    // Unlike back, this button asks nothing and hands over the lines even when there are none, so
    // the caller gets an empty list and not a missing one.
    void theFloatingButtonHandsBackAlsoNoLines() {
        std::optional<bill::PurchaseLines> result;
        AddPurchaseScreen& page =
            openPicker(std::nullopt, [&](const std::optional<bill::PurchaseLines>& r) { result = r; });
        page.handBackButton()->click();
        QTRY_VERIFY(result.has_value());
        QVERIFY(result->empty());
    }

    // A tap on a chip or on a row selects its line, while the plus and minus of a row change a
    // quantity and leave the selection alone.
    void chipsAndRowsChangeTheLinesAndTheSelection() {
        AddPurchaseScreen& page = openPicker(QStringLiteral("supplier"));
        QVERIFY(page.isCost());
        ChipList& chips = *page.chooser()->chips();
        tapChip(chips, "pen");
        tapChip(chips, "cup");
        tapChip(chips, "pen");
        QCOMPARE(shown(page.lines()), (Shown{{"pen", 2}, {"cup", 1}}));
        // The third tap raised the first line and selected it again, so the selection follows the
        // last tap and not the last line added.
        QCOMPARE(page.selected()->wareName, std::optional<std::string>("pen"));
        QVERIFY(chips.chipAt(chipRow(chips, "pen")).selected);
        QCOMPARE(page.lines()[0].price(), 60.0);  // a supplier's picker prices by the cost

        ChosenLineRows& rows = *page.rows();
        QCOMPARE(rows.count(), std::size_t(2));
        // Rows keep the index of their line but are drawn in reverse: row 1, the cup, stands above
        // row 0.
        QVERIFY(rows.rowRect(1).top() < rows.rowRect(0).top());  // the latest added first
        QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.rowRect(1).center());
        QCOMPARE(page.selected()->wareName, std::optional<std::string>("cup"));
        QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.stepPoint(0, +1));
        QCOMPARE(shown(page.lines()), (Shown{{"pen", 3}, {"cup", 1}}));
        QCOMPARE(page.selected()->wareName, std::optional<std::string>("cup"));  // a step selects nothing

        // 1.5 goes to 0.5 by the chip and stays; the row's minus takes it out.
        page.stepRow(1, -1);
        QCOMPARE(shown(page.lines()), (Shown{{"pen", 3}}));
        QCOMPARE(page.selected()->wareName, std::optional<std::string>("cup"));  // still shown in the editor
        // The secondary tap takes one from the three pens; the line stays because some are left.
        tapChip(chips, "pen", Qt::RightButton);
        QCOMPARE(shown(page.lines()), (Shown{{"pen", 2}}));
    }

    // Typed values go straight into the selected line, and each change refills the editor from
    // that line. The steps build on one another, so the quantities and prices below carry over.
    void theInlineEditorWritesIntoTheSelectedLine() {
        AddPurchaseScreen& page = openPicker(QStringLiteral("customer"));
        AddPurchasePart& editor = *page.editor();
        QCOMPARE(editor.fields().tax->text(), QStringLiteral("۹"));  // the shop's default tax before any line
        ChipList& chips = *page.chooser()->chips();
        tapChip(chips, "pen");
        QCOMPARE(editor.fields().name->field()->text(), QStringLiteral("pen"));

        // Typing in a counter is not overwritten by the refill it causes.
        typeInto(editor.fields().quantity->entry(), QStringLiteral("۱٫"));
        // An unfinished decimal must stay as typed; refilling it from the line would drop the
        // separator before the 5 can follow.
        QCOMPARE(editor.fields().quantity->text(), QStringLiteral("۱٫"));
        typeInto(editor.fields().quantity->entry(), QStringLiteral("۱٫۵"));
        QCOMPARE(page.lines()[0].quantity, Number(1.5));
        QCOMPARE(PickerChip::badgeText(chips.chipAt(chipRow(chips, "pen")).quantity), QStringLiteral("۱٫۵"));
        typeInto(editor.fields().quantity->entry(), QStringLiteral("abc"));
        // Text that is no number is reported in the error by the field's name, and the line keeps
        // its last readable value.
        QVERIFY(editor.fields().countersError().contains(QStringLiteral("مقدار")));
        QCOMPARE(page.lines()[0].quantity, Number(1.5));  // unreadable: nothing written

        // Away from the field the refill shows the line again; the price
        // field is refilled at each change.
        tapChip(chips, "pen");
        // The tap took the focus away from the counter, so it is refilled with the line's
        // quantity: 1.5 + 1 = 2.5, in place of the unreadable text.
        QVERIFY(!editor.fields().quantity->entry()->hasFocus());
        QCOMPARE(editor.fields().quantity->text(), QStringLiteral("۲٫۵"));

        // Returned: the price turns negative and the tax 0; a new price keeps it returned.
        editor.fields().returned->toggle()->click();
        // A return is stored as a negative sale price, so the 100 of the ware becomes -100.
        QCOMPARE(page.lines()[0].sale->toDouble(), -100.0);
        QCOMPARE(page.lines()[0].tax.value_or(0).toDouble(), 0.0);
        QVERIFY(!editor.fields().tax->params().enabled);
        typeInto(editor.fields().price->lineEditor(), QStringLiteral("۲۵۰"));
        // The price is written on commit and not while typing. The user types a plain 250, and the
        // sign is added because the line is still marked as returned.
        editor.commitPrice();
        QCOMPARE(page.lines()[0].sale->toDouble(), -250.0);
        editor.fields().returned->toggle()->click();
        QCOMPARE(page.lines()[0].sale->toDouble(), 250.0);

        // A zero quantity keeps the line, without a badge.
        typeInto(editor.fields().quantity->entry(), QStringLiteral("0"));
        // A typed zero leaves the line in place here, unlike in the quick add menu, where it
        // removes it.
        QCOMPARE(shown(page.lines()), (Shown{{"pen", 0}}));
        QCOMPARE(page.rows()->tileAt(0).quantity, 0.0);
    }

    // Committing a price field nobody typed in, or changing the tax, must leave the line's 12.5 as
    // it is and not write back a text derived from it.
    void anUntouchedPriceKeepsItsFraction() {
        rig_->put(PickerRig::ware("nib", "office", {}, 12.5));
        AddPurchaseScreen& page = openPicker(QStringLiteral("sale"));
        tapChip(*page.chooser()->chips(), "nib");
        page.editor()->commitPrice();
        typeInto(page.editor()->fields().tax->entry(), QStringLiteral("5"));
        QCOMPARE(page.lines()[0].sale, Number(12.5));
        QCOMPARE(page.lines()[0].tax->toDouble(), 5.0);
    }

    // A switch of language while a picker is open turns its texts and
    // digits and keeps what was chosen, searched and typed.
    void bothPickersKeepTheirWorkAcrossASwitch() {
        // The switch happens twice, to English with the full picker open and back to Persian with
        // the quick add menu on top of it, so each page is checked against its own lines, texts
        // and digits.
        AddPurchaseScreen& page = openPicker(QStringLiteral("sale"));
        page.chooser()->chooseGroupOrTag(QStringLiteral("office"), false);
        tapChip(*page.chooser()->chips(), "pen");
        tapChip(*page.chooser()->chips(), "pen");
        QCOMPARE(page.editor()->fields().quantity->text(), QStringLiteral("۲"));
        QVERIFY(app::LanguageSwitch::apply(QStringLiteral("en")));
        QApplication::processEvents();
        QCOMPARE(page.findChild<widgets::CustomAppBar*>()->title(), QStringLiteral("Add wares to the bill"));
        // The chosen group is data and not a text of the interface, so it stays the same in either
        // language.
        QCOMPARE(page.chooser()->group(), QStringLiteral("office"));
        QCOMPARE(shown(page.lines()), (Shown{{"pen", 2}}));
        QCOMPARE(page.editor()->line()->wareName, std::optional<std::string>("pen"));
        QCOMPARE(page.editor()->fields().quantity->text(), QStringLiteral("2"));

        rig_->store.navigator().push(bill::kQuickAddRoute);
        QApplication::processEvents();
        QuickAddScreen& menu = *rig_->page<QuickAddScreen>();
        typeInto(menu.groupSearchField()->lineEditor(), QStringLiteral("ff"));
        tapChip(*menu.groupChips(), "office");
        tapChip(*menu.wareChips(), "ink");
        QVERIFY(app::LanguageSwitch::apply(QStringLiteral("fa")));
        QApplication::processEvents();
        // Both the typed search and its effect survive: the text is still ff, and the groups are
        // still narrowed to office.
        QCOMPARE(menu.groupSearchField()->lineEditor()->text(), QStringLiteral("ff"));
        QCOMPARE(menu.shownGroups(), QStringList{"office"});
        QCOMPARE(menu.group(), QStringLiteral("office"));
        QCOMPARE(shown(menu.lines()), (Shown{{"ink", 1}}));
        QCOMPARE(int(menu.rows().size()), 1);
        QCOMPARE(menu.rows().front()->counter()->text(), QStringLiteral("۱"));
    }

    // The quick add menu.

    void quickAddSearchesGroupsAndWares() {
        rig_->store.navigator().push(bill::kQuickAddRoute);
        QApplication::processEvents();
        QuickAddScreen& menu = *rig_->page<QuickAddScreen>();
        // Kitchen comes before office although init puts pen, an office ware, first: the order
        // follows the stored wares, where cup leads, and not the order of writing.
        QCOMPARE(menu.shownGroups(), (QStringList{"همه", "kitchen", "office"}));  // groups by their first ware
        typeInto(menu.groupSearchField()->lineEditor(), QStringLiteral("ff"));
        QCOMPARE(menu.shownGroups(), QStringList{"office"});  // "همه" goes too
        tapChip(*menu.groupChips(), "office");
        QCOMPARE(menu.group(), QStringLiteral("office"));
        QCOMPARE(int(menu.shownWares().size()), 2);
        typeInto(menu.wareSearchField()->lineEditor(), QStringLiteral("p"));
        // The group and the ware search work together: office holds pen and ink, and p leaves pen.
        QCOMPARE(int(menu.shownWares().size()), 1);
        typeInto(menu.wareSearchField()->lineEditor(), QStringLiteral("P"));  // case counts here
        QCOMPARE(int(menu.shownWares().size()), 0);
        // Clearing the group search brings the entry for all groups back, which the next tap
        // needs.
        typeInto(menu.groupSearchField()->lineEditor(), QString());
        tapChip(*menu.groupChips(), "همه");
        typeInto(menu.wareSearchField()->lineEditor(), QStringLiteral("p"));
        QCOMPARE(int(menu.shownWares().size()), 2);  // pen and cup
    }

    // Counts can change by chip, by typing and by stepping. Whatever the way, a line that reaches
    // 0 leaves the list together with its row.
    void quickAddRowsCountAndRemove() {
        std::optional<bill::PurchaseLines> result;
        rig_->store.navigator().push(bill::kQuickAddRoute,
                                     [&](const std::optional<bill::PurchaseLines>& r) { result = r; });
        QApplication::processEvents();
        QuickAddScreen& menu = *rig_->page<QuickAddScreen>();
        ChipList& wares = *menu.wareChips();
        tapChip(wares, "pen");
        tapChip(wares, "pen");
        tapChip(wares, "cup");
        QCOMPARE(shown(menu.lines()), (Shown{{"pen", 2}, {"cup", 1}}));
        tapChip(wares, "pen", Qt::RightButton);
        QCOMPARE(shown(menu.lines()), (Shown{{"pen", 1}, {"cup", 1}}));
        QVERIFY(wares.chipAt(chipRow(wares, "pen")).chosen);

        // These rows were read before any removal, so they are not used again once a line has
        // gone; the later step asks the menu for its rows anew.
        auto rows = menu.rows();
        QCOMPARE(int(rows.size()), 2);
        widgets::CounterTextfield* cup = rows[0]->counter();  // the latest added first
        typeInto(cup->entry(), QString());
        QCOMPARE(shown(menu.lines()), (Shown{{"pen", 1}, {"cup", 1}}));  // empty stands for 1
        typeInto(cup->entry(), QStringLiteral("۳"));
        QCOMPARE(shown(menu.lines()), (Shown{{"pen", 1}, {"cup", 3}}));
        typeInto(cup->entry(), QStringLiteral("0"));
        // The typed zero took cup out altogether, leaving pen as the one row that the next step
        // works on.
        QCOMPARE(shown(menu.lines()), (Shown{{"pen", 1}}));
        menu.rows().front()->counter()->stepDown();  // at 1 the minus writes 0: the line goes
        QVERIFY(menu.lines().empty());
        tapChip(wares, "ink");
        // A line is chosen again, so back has a question to ask and does not simply leave.
        QVERIFY(menu.back());
        qobject_cast<widgets::CustomAlert*>(rig_->topCard())->yesButton()->click();
        QTRY_VERIFY(result.has_value());
        // Just the line left at the end is handed back; the pen and cup removed earlier leave no
        // trace.
        QCOMPARE(shown(*result), (Shown{{"ink", 1}}));
    }
};

// The moc file is included after the class, since a Q_OBJECT class defined in a .cpp gets its
// meta-object code this way.
TARVO_QTEST(BillPickerTest)
#include "bill_picker_test.moc"
