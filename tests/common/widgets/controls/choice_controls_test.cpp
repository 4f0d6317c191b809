/*
 * Clicks a toggle button and a radio row with simulated mouse presses and checks what they report
 * and how they show the choice. Neither control checks an option on its own press: it reports
 * through onChanged, and the mark moves when the test, in the owner's place, passes the choice
 * back with setSelected, setParams or setValue. The state carried from one step to the next is
 * therefore part of what each later press is checked against.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include "common/widgets/controls/custom_radio_button.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "support/qt_test_main.h"

using namespace widgets;
using app::ButtonLogic;
using Segment = CustomRadioButton::Segment;

namespace {

void tapCentre(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

}  // namespace

// QtTest runs the private slots one by one, and each builds its own control, so no selection
// carries over between them.
class ChoiceControlsTest : public QObject {
    Q_OBJECT
private slots:
    void toggleReportsPressesAndDeselects() {
        std::vector<std::optional<int>> reported;
        CustomToggleButton toggle({.names = {"نقد", "کارت", "چک"},
                                   .selected = QString("حواله"),
                                   .onChanged = [&](std::optional<int> i) { reported.push_back(i); },
                                   .deselectable = true});
        // The selected name is none of the three options, so no option is checked, and that is not
        // an error.
        for (int i = 0; i < 3; ++i) QVERIFY(!toggle.option(i)->isChecked());
        tapCentre(toggle.option(2));
        QCOMPARE(reported.back(), std::optional<int>(2));

        QVERIFY(!toggle.option(2)->isChecked());  // the owner decides
        toggle.setSelected(QString("چک"));
        QVERIFY(toggle.option(2)->isChecked());
        QCOMPARE(toggle.option(2)->palette().color(QPalette::ButtonText), QColor(Qt::white));
        // Option 2 is now the selected one and may be deselected, so this press reports no index
        // instead of 2.
        tapCentre(toggle.option(2));
        QCOMPARE(reported.back(), std::nullopt);

        auto params = toggle.params();
        params.deselectable = false;
        toggle.setParams(params);
        // With deselectable off, the same press on the selected option reports index 2 again.
        tapCentre(toggle.option(2));
        QCOMPARE(reported.back(), std::optional<int>(2));
    }

    void toggleHostsGivenViewsAndKeepsThemAcrossRebuilds() {
        auto* first = new QLabel("۱");
        auto* second = new QLabel("۲");
        CustomToggleButton toggle({.names = {"a", "b"}, .views = {first, second}, .selected = QString("b")});
        QCOMPARE(first->parentWidget(), toggle.option(0));
        // A QPointer turns null when its object is destroyed, which is how the test sees that a
        // view left out of the new params is deleted.
        QPointer<QLabel> dropped = first;
        // The second view moves from index 1 to index 0. A QWidget deletes its children, so a view
        // that is passed again must leave its old button before that button goes.
        toggle.setParams({.names = {"b"}, .views = {second}, .selected = QString("b")});
        QVERIFY(dropped.isNull());
        QCOMPARE(second->parentWidget(), toggle.option(0));
        QCOMPARE(second->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    void radioRowFollowsTheReadingDirection() {
        std::vector<ButtonLogic> reported;
        CustomRadioButton radio({.onChanged = [&](ButtonLogic logic) { reported.push_back(logic); }});
        radio.setLayoutDirection(Qt::RightToLeft);
        radio.resize(450, 50);
        radio.show();
        QVERIFY(radio.segment(Segment::creditor)->x() > radio.segment(Segment::unsettled)->x());
        QCOMPARE(radio.segment(Segment::creditor)->text(), QString("بستانکار"));

        for (Segment s : CustomRadioButton::kSegments) QVERIFY(!radio.segment(s)->isChecked());
        tapCentre(radio.segment(Segment::creditor));
        QCOMPARE(reported.back(), ButtonLogic::setVal(false, false, true, false));
        radio.setValue(reported.back());
        QVERIFY(radio.segment(Segment::creditor)->isChecked());
        QVERIFY(!radio.segment(Segment::settled)->isChecked());
        tapCentre(radio.segment(Segment::creditor));
        QCOMPARE(reported.back(), ButtonLogic::setVal(false, false, false, true));
        // The last report was not passed back, so the row still holds creditor: settled replaces
        // that flag instead of joining it.
        tapCentre(radio.segment(Segment::settled));
        QCOMPARE(reported.back(), ButtonLogic::setVal(true, false, false, false));
    }
};

TARVO_QTEST(ChoiceControlsTest)
#include "choice_controls_test.moc"
