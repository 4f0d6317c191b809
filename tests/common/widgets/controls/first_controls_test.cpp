/*
 * Drives the button, chip and switch controls directly and reads back their sizes, colours and
 * callback results. A control is built from a parameter struct and, where a test clicks it, first
 * given its own size hint, because no layout does that here. Callbacks write into locals of the
 * test, which are then compared with the state that the control reports.
 */
#include <QtTest>

#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/spinner.h"
#include "common/widgets/controls/toggle_switch.h"
#include "support/qt_test_main.h"

using namespace widgets;

class FirstControlsTest : public QObject {
    Q_OBJECT
private slots:
    // Either flag stops the tap by itself, while the spinner depends on loading alone: the last
    // row sets both, runs nothing and still shows the spinner.
    void actionButtonRunsItsActionUnlessDisabled_data() {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("spinnerShown");
        QTest::newRow("plain") << false << false << 1 << false;
        QTest::newRow("loading ignores taps") << true << false << 0 << true;
        QTest::newRow("disabled") << false << true << 0 << false;
        QTest::newRow("disabled and loading") << true << true << 0 << true;
    }
    void actionButtonRunsItsActionUnlessDisabled() {
        QFETCH(bool, loading);
        QFETCH(bool, disabled);
        QFETCH(int, runs);
        QFETCH(bool, spinnerShown);
        int ran = 0;
        ActionButton button({.onPressed = [&] { ++ran; }, .icon = "people", .label = "کاربر",
                             .isLoading = loading, .isDisabled = disabled});
        button.resize(button.sizeHint());
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        QCOMPARE(ran, runs);
        auto* spinner = button.findChild<Spinner*>();
        // The pointer is tested first, so a button without any spinner child counts as not showing
        // one and isVisible is not called on null.
        QCOMPARE(spinner != nullptr && spinner->isVisible(), spinnerShown);
        if (disabled) QCOMPARE(button.currentFill(), QColor(0xBD, 0xBD, 0xBD));
        // A loading button keeps the resting elevation of 2, although it ignores taps; being
        // disabled is what flattens it.
        QCOMPARE(button.currentElevation(), disabled ? 0.0 : 2.0);
    }

    void actionButtonSizesItselfFromItsContentAndMargin() {
        ActionButton iconOnly({.icon = "add", .height = 30});
        // With neither label nor width the button is a square of its height, and the default
        // margin adds 6 each way: 30 + 6 = 36.
        QCOMPARE(iconOnly.sizeHint(), QSize(30 + 6, 36));
        // An empty margin adds nothing, so the hint is exactly the given 120 by 40.
        ActionButton fixed({.label = "ذخیره", .height = 40, .width = 120, .margin = {}});
        QCOMPARE(fixed.sizeHint(), QSize(120, 40));
    }

    void actionButtonSpinnerFollowsTheHeight() {
        ActionButton button({.label = "ورود", .height = 30, .isLoading = true});
        auto params = button.params();
        params.height = 45;
        button.setParams(params);
        // The spinner already exists when the height changes, so setParams has to resize it: 27 is
        // 0.6 of the new 45. The margin's 6 goes into the button's hint but not into the spinner.
        QCOMPARE(button.findChild<Spinner*>()->size(), QSize(27, 27));
        QCOMPARE(button.sizeHint().height(), 45 + 6);
    }

    void actionButtonKeepsItsLabelReadableUnderThePointer() {
        ActionButton button({.icon = "add", .label = "افزودن"});
        QCOMPARE(button.currentTextColor(), QColor(Qt::white));
        // Setting the attribute by hand imitates hovering without sending an enter event, so the
        // getters have to work out the hover look when asked. The fill turns light grey, on which
        // the white label would be hard to read.
        button.setAttribute(Qt::WA_UnderMouse);
        QCOMPARE(button.currentFill(), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(button.currentElevation(), 4.0);
        QCOMPARE(button.currentTextColor(), kBrandColor);
        QCOMPARE(button.currentIconColor(), kBrandColor);
    }

    void checkButtonMakesRoomForItsTick() {
        CheckButton chip({.label = "فقط موجود", .value = false});
        const int plain = chip.sizeHint().width();
        chip.setValue(true);
        QVERIFY(chip.sizeHint().width() > plain);
    }

    void checkButtonReportsTheNegatedValue() {
        std::vector<bool> reported;
        CheckButton chip({.label = "معکوس کردن", .value = true, .onChanged = [&](bool v) { reported.push_back(v); }});
        chip.resize(chip.sizeHint());
        QTest::mouseClick(&chip, Qt::LeftButton, {}, chip.rect().center());
        // The chip was given true, so one click reports exactly one false.
        QCOMPARE(reported, std::vector<bool>{false});
        QVERIFY(chip.value());  // the owner decides
    }

    void cSwitchLabelFollowsTheValue() {
        std::vector<bool> reported;
        const QColor active(Qt::darkGreen);
        CSwitch control({.value = false, .onChanged = [&](bool v) { reported.push_back(v); }, .label = "فعال",
                         .activeColor = active});
        QCOMPARE(control.labelColor(), QColor(0, 0, 0, 138));
        control.toggle()->resize(control.toggle()->sizeHint());
        QTest::mouseClick(control.toggle(), Qt::LeftButton, {}, control.toggle()->rect().center());
        QCOMPARE(reported, std::vector<bool>{true});
        // Here the test plays the owner: one setValue has to reach both the label's colour and the
        // inner toggle.
        control.setValue(true);
        QCOMPARE(control.labelColor(), active);
        QVERIFY(control.toggle()->value());
    }
};

TARVO_QTEST(FirstControlsTest)
#include "first_controls_test.moc"
