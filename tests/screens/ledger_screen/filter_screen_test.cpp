/*
 * Opens the filter dialog over a shown window, works its controls as a user would, and checks what
 * the FilterProvider holds after applying or dismissing. FilterRig keeps the window, the provider,
 * the fake picker and the dialog's result together. Closing is reported through a callback, so the
 * tests wait for rig.closed before they read the outcome.
 */
#include <QApplication>
#include <QtTest>

#include "app/provider/filter_provider.h"
#include "common/time/jalali.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/custom_radio_button.h"
#include "common/widgets/controls/range_slider.h"
#include "common/widgets/controls/toggle_switch.h"
#include "ledger_fixtures.h"
#include "screens/ledger_screen/panels/filter_screen.h"
#include "support/qt_test_main.h"

using ledger::FilterScreen;
using namespace ledger_fixtures;

namespace {

// Hands back the span it was told to, as if the user had picked it.
struct PickedSpan : common::JalaliRangePicker {
    // Set this before the date picker is clicked; left empty, it answers with no span.
    std::optional<common::JalaliRange> span;
    void pick(common::JalaliDate, common::JalaliDate, common::JalaliRange,
              std::function<void(std::optional<common::JalaliRange>)> done) override {
        // Answers within the call itself, so no calendar has to be worked by the test.
        done(span);
    }
};

std::vector<ledger::LedgerFilter::LedgerPtr> threeAccounts() {
    std::vector<ledger::LedgerFilter::LedgerPtr> out;
    for (double payable : {5000.0, -1000.0, 3000.0}) {
        model::Ledger l = account("customer", {ledger_fixtures::line("w", 1, {}, payable)}, "l" + std::to_string(out.size()));
        // The size is read before the push, so the accounts are created on 1, 2 and 3 January in
        // turn.
        l.ledgerDate = ledger_fixtures::day(2024, 1, 1 + int(out.size()));
        out.push_back(std::make_shared<const model::Ledger>(std::move(l)));
    }
    return out;
}

struct FilterRig {
    FilterRig() {
        window.resize(700, 900);
        window.show();
        // Lets the window be shown and laid out before a dialog opens over it.
        QApplication::processEvents();
    }
    FilterScreen* open(std::vector<ledger::LedgerFilter::LedgerPtr> ledgers) {
        // The clock is fixed at 10 March 2024, so the dialog's dates do not depend on the day of
        // the run.
        auto* dialog = new FilterScreen({.ledgers = std::move(ledgers),
                                         .filter = &filter,
                                         .currency = QStringLiteral("IRR"),
                                         .now = [] { return QDateTime(QDate(2024, 3, 10), QTime(12, 0)); },
                                         .picker = picker});
        closed = false;
        // The callback writes into this rig, so the rig must outlive the open dialog.
        dialog->open(&window, [this](const widgets::DialogResult& r) {
            closed = true;
            result = r;
        });
        QApplication::processEvents();
        return dialog;
    }
    QWidget window;
    app::FilterProvider filter;
    // Shared with the dialog, so a test can still set the span after opening.
    std::shared_ptr<PickedSpan> picker = std::make_shared<PickedSpan>();
    bool closed = false;
    widgets::DialogResult result;
};

}  // namespace

class FilterScreenTest : public QObject {
    Q_OBJECT
private slots:
    void applyWritesTheChoiceAndClosesWithEmptyText() {
        FilterRig rig;
        auto* dialog = rig.open(threeAccounts());
        // The ends come from the lowest and highest balances, -1000 and 5000, at a tenth of their
        // amounts.
        QCOMPARE(dialog->slider()->lower(), -100.0);
        QCOMPARE(dialog->slider()->upper(), 500.0);
        QVERIFY(dialog->slider()->isMovable());

        QTest::mouseClick(dialog->signChoice()->segment(widgets::CustomRadioButton::Segment::unsettled), Qt::LeftButton);
        // The upper thumb pulled to the middle of the track.
        auto* slider = dialog->slider();
        // Halfway between -100 and 500 is 200; the check after the drag leaves room on both sides
        // for whole-pixel positions.
        const double middle = (slider->positionOf(-100) + slider->positionOf(500)) / 2;
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(int(slider->positionOf(500)), 44));
        QTest::mouseMove(slider, QPoint(int(middle), 44));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(int(middle), 44));
        QVERIFY(slider->upper() < 300 && slider->upper() > 100);

        rig.picker->span = common::JalaliRange{common::jalali::fromGregorian(QDate(2024, 1, 2)),
                                               common::jalali::fromGregorian(QDate(2024, 1, 3))};
        dialog->createdPicker()->activeSwitch()->click();
        QTest::mouseClick(dialog->createdPicker(), Qt::LeftButton);
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        // Keeps running the event loop until the callback has come; the result is not set before
        // that.
        QTRY_VERIFY(rig.closed);
        QCOMPARE(std::any_cast<QString>(rig.result), QString());

        QVERIFY(rig.filter.payable);
        // The lower thumb was not touched, and the provider keeps the bound in the slider's scale,
        // not as the amount -1000.
        QCOMPARE(rig.filter.payable->lower, -100.0);
        QVERIFY(rig.filter.buttonLogic.unsettled && !rig.filter.buttonLogic.showAll);
        QVERIFY(rig.filter.dateFilterOn);
        const auto created = [](int d) { return ledger_fixtures::day(2024, 1, d); };
        // The span runs from 2 to 3 January and the upper bound is near 2000. So 3000 on the 1st
        // fails, 1000 on the 3rd passes, and 5000 on the 3rd fails by its amount.
        QVERIFY(!rig.filter.compareData({}, 3000, created(1)));
        QVERIFY(rig.filter.compareData({}, 1000, created(3)));
        QVERIFY(!rig.filter.compareData({}, 5000, created(3)));
        QVERIFY(!rig.filter.due);
    }

    void closingWithoutApplyWritesNothing() {
        FilterRig rig;
        // Switched on beforehand, so the click on the dialog's switch below would show here if it
        // were written without applying.
        rig.filter.dueFilterOn = true;
        auto* dialog = rig.open(threeAccounts());
        dialog->slider()->dragTo(dialog->slider()->positionOf(0), true);
        dialog->settlePicker()->activeSwitch()->click();
        dialog->dismiss();
        QTRY_VERIFY(rig.closed);
        QVERIFY(!rig.filter.payable);
        QVERIFY(rig.filter.dueFilterOn);
        QVERIFY(!rig.filter.due);
    }

    void equalBalancesShowASliderThatCannotMove() {
        FilterRig rig;
        std::vector<ledger::LedgerFilter::LedgerPtr> same;
        for (int i = 0; i < 3; ++i) {
            model::Ledger l = account("customer", {ledger_fixtures::line("w", 1, {}, 700)}, "l" + std::to_string(i));
            same.push_back(std::make_shared<const model::Ledger>(std::move(l)));
        }
        // Three balances of 700 leave no range between lowest and highest, so there is nothing to
        // drag.
        auto* dialog = rig.open(same);
        QVERIFY(!dialog->slider()->isMovable());
        dialog->slider()->dragTo(0, true);
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        QTRY_VERIFY(rig.closed);
        QVERIFY(!rig.filter.payable);
        // With no payable range written, even 7000, far from the shared balance, passes.
        QVERIFY(rig.filter.compareData({}, 7000, model::now()));
    }
};

TARVO_QTEST(FilterScreenTest)
#include "filter_screen_test.moc"
