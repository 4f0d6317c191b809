/*
 * Checks the geometry, painting and input handling of the shared page widgets: app bar, wrapping
 * layout, scaffold, empty holder, glass background, keyboard hider, badge cage and divider. Most
 * tests build a small widget tree, show it at a chosen size through a helper that waits for the
 * window, and compare rectangles mapped into a common ancestor. Painting is checked on pixels of
 * grabbed or rendered images, and input by sending wheel or mouse events. Where a result may
 * arrive only after further events, the check is retried for a while instead of read once. Tests
 * that depend on reading direction mirror their expectations for right to left.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QtTest>

#include "common/widgets/back_button.h"
#include "common/widgets/back_target.h"
#include "common/widgets/c_text.h"
#include "common/widgets/c_scaffold.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/custom_divider.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/glass_background.h"
#include "common/widgets/hide_keyboard.h"
#include "common/widgets/over_cage.h"
#include "common/widgets/wrap_layout.h"
#include "support/qt_test_main.h"

using namespace widgets;
using common::ScreenType;

namespace {

// Only the height is fixed, so the width follows the layout while the vertical positions in a
// stack can be worked out exactly.
QWidget* block(int height) {
    auto* widget = new QWidget;
    widget->setFixedHeight(height);
    return widget;
}

// The fixed 90 by 30 size makes wrapping predictable: two buttons with a gap of 5 need 185 pixels,
// three need 280.
QPushButton* action(const QString& text) {
    auto* button = new QPushButton(text);
    button->setFixedSize(90, 30);
    return button;
}

// Pending layouts are applied when a window is shown, so positions read before this wait could be
// stale.
void showIn(QWidget& window, int width, int height) {
    window.resize(width, height);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Gives the part's rectangle in the ancestor's coordinates, however deeply it is nested. The
// ancestor must really be above the part in the widget tree. QRect::right() and bottom() name the
// last pixel inside, which is why the comparisons below add or subtract 1.
QRect in(const QWidget* part, const QWidget* ancestor) {
    return QRect(part->mapTo(ancestor, QPoint(0, 0)), part->size());
}

// A page that can be left, so that an app bar in it offers a back button.
class BackPage final : public QWidget, public BackTarget {
public:
    bool canNavigateBack() const override { return true; }
    void navigateBack() override {}
};

// The bounds leave room for slight blending. Pure red passes, while white fails because its green
// and blue are 255.
bool isRed(const QColor& c) { return c.red() > 200 && c.green() < 100 && c.blue() < 100; }

}  // namespace

// QtTest runs each private slot as a test, and a slot ending in _data fills the table for its
// namesake, which then runs once per row. The class has no members, so the tests share no state.
class FramesTest : public QObject {
    Q_OBJECT
private slots:
    void appBarHeightFollowsTheLayoutClass_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("height");
        QTest::newRow("mobile 450") << 450 << 100;
        QTest::newRow("tablet 700") << 700 << 100;
        // The class does not simply grow with the width: 500 counts as desktop and gets 60, while
        // the wider 700 is tablet and gets 100. A single threshold could not satisfy all four
        // rows.
        QTest::newRow("desktop 500") << 500 << 60;
        QTest::newRow("desktop 1200") << 1200 << 60;
    }
    void appBarHeightFollowsTheLayoutClass() {
        QFETCH(int, windowWidth);
        QFETCH(int, height);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* bar = new CustomAppBar(QStringLiteral("کالاها"));
        layout->addWidget(bar);
        // The stretch takes the spare height, so the bar is not pulled beyond its own hint.
        layout->addStretch();
        showIn(window, windowWidth, 400);
        QCOMPARE(bar->preferredHeight(), height);
        // The widget is taller than its visible panel by the room for the shadow, while
        // preferredHeight() speaks of the panel alone.
        QCOMPARE(bar->sizeHint().height(), height + CustomAppBar::kShadowRoom);
        QCOMPARE(bar->title(), QStringLiteral("کالاها"));
    }

    // Going from 1200 to 450 crosses from desktop to mobile while the bar is on screen, so the bar
    // has to change its height by itself. The new height arrives through later layout events,
    // hence the retried comparisons.
    void appBarFollowsTheWindowAsItResizes() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* bar = new CustomAppBar(QStringLiteral("Wares"));
        layout->addWidget(bar);
        layout->addStretch();
        showIn(window, 1200, 400);
        QTRY_COMPARE(bar->height(), 60 + CustomAppBar::kShadowRoom);
        window.resize(450, 400);
        QTRY_COMPARE(bar->height(), 100 + CustomAppBar::kShadowRoom);
        // The static overload answers for a given class without a bar or a window.
        QCOMPARE(CustomAppBar::preferredHeight(ScreenType::desktop), 60);
        QCOMPARE(CustomAppBar::preferredHeight(ScreenType::tablet), 100);
        QCOMPARE(CustomAppBar::preferredHeight(ScreenType::mobile), 100);
    }

    void appBarCornersAreRoundOnlyWhenAsked() {
        QVERIFY(CustomAppBar(QStringLiteral("x"), {}, CustomAppBar::Corners::round).hasRoundedCorners());
        QVERIFY(!CustomAppBar(QStringLiteral("x")).hasRoundedCorners());
    }

    void appBarActionsWrapAtTheEndSide() {
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // Four actions with their gaps need 4 * 90 + 3 * 5 = 375 pixels and three need 280. The
        // fourth wraps although the bar is 450 wide, because the title takes its share of the
        // width.
        QList<QWidget*> actions{action("1"), action("2"), action("3"), action("4")};
        auto* bar = new CustomAppBar(QStringLiteral("فاکتورها"), actions);
        layout->addWidget(bar);
        layout->addStretch();
        showIn(window, 450, 400);
        QTRY_COMPARE(bar->height(), 100 + CustomAppBar::kShadowRoom);
        // Too many for one line at 450: the first three, 5 apart, then the fourth below.
        const QRect first = in(actions[0], bar), second = in(actions[1], bar), fourth = in(actions[3], bar);
        QCOMPARE(first.top(), second.top());
        // If the second covers 100 to 189 and the first starts at 195, then 195 - 189 - 1 = 5
        // pixels lie between them.
        QCOMPARE(first.left() - second.right() - 1, 5);  // right to left: the second is left of the first
        QCOMPARE(fourth.top(), first.bottom() + 1 + 5);
        // End side, right to left: the lines keep to the left, under the bar's start-side title.
        QVERIFY(fourth.left() < 40);
        QVERIFY(first.right() < bar->width() / 2 + 100);
    }

    // A page's own back button stands where an offered one does: at the
    // start side, beside the title, not among the actions at the end.
    void aBackButtonAmongTheActionsStandsBesideTheTitle_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("450") << 450;
        QTest::newRow("1200") << 1200;
    }
    void aBackButtonAmongTheActionsStandsBesideTheTitle() {
        QFETCH(int, width);
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* back = new BackButton([] {});
        QPushButton* other = action("1");
        // The back button is passed last, so its place at the start cannot come from the order of
        // the list: the bar has to tell it from the other action.
        auto* bar = new CustomAppBar(QStringLiteral("تنظیمات"), {other, back});
        layout->addWidget(bar);
        layout->addStretch();
        showIn(window, width, 400);
        QTRY_VERIFY(back->isVisible());
        QVERIFY(in(back, bar).left() > bar->width() - 100);  // right to left: the start is the right
        QVERIFY(in(other, bar).right() < bar->width() / 2);
        QCOMPARE(bar->findChildren<BackButton*>().size(), 1);  // no second one offered
    }

    // The back button offered once the bar is shown takes its room from the
    // title, which wraps, and never from the actions: at 450 in either
    // direction the title ends before the search-wide action begins.
    void anOfferedBackButtonLeavesTheActionsTheirRoom() {
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            // The bar finds this page above itself, and as the page can be left, it offers a
            // button that the test never passed in.
            BackPage window;
            window.setLayoutDirection(direction);
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* search = new QLineEdit;
            search->setMinimumWidth(163);
            auto* bar = new CustomAppBar(QStringLiteral("Customer book accounts"), {search});
            layout->addWidget(bar);
            layout->addStretch();
            showIn(window, 450, 400);
            // The button may not exist yet when the window is exposed, so its existence is tested
            // before its visibility, and both are retried.
            QTRY_VERIFY(bar->findChild<BackButton*>() && bar->findChild<BackButton*>()->isVisible());
            // Delivers the layout requests that the new button caused. Without this the rectangles
            // below could still be those from before it appeared.
            QCoreApplication::processEvents();
            const QRect title = in(bar->findChild<CText*>(), bar), action = in(search, bar);
            QVERIFY2(!title.intersects(action), qPrintable(QStringLiteral("title %1..%2, action %3..%4")
                                                               .arg(title.left()).arg(title.right())
                                                               .arg(action.left()).arg(action.right())));
            // Not overlapping is not enough, as a squeezed field would pass that check too.
            QVERIFY(action.width() >= 163);
        }
    }

    void wrappedRowsKeepToTheStartSide_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("right to left") << Qt::RightToLeft;
        QTest::newRow("left to right") << Qt::LeftToRight;
    }

    // In a box 200 wide two chips take 90 + 5 + 90 = 185, and a third would need 280, so it has to
    // wrap.
    void wrappedRowsKeepToTheStartSide() {
        QFETCH(Qt::LayoutDirection, direction);
        QWidget box;
        box.setLayoutDirection(direction);
        auto* wrap = new WrapLayout(5, &box);
        QList<QWidget*> chips{action("1"), action("2"), action("3")};
        for (QWidget* chip : chips) wrap->addWidget(chip);
        showIn(box, 200, 100);
        // Two chips on the first line, the third alone below, both lines at the start edge.
        const QRect first = chips[0]->geometry(), third = chips[2]->geometry();
        QCOMPARE(chips[1]->geometry().top(), first.top());
        QVERIFY(third.top() > first.bottom());
        // Measures the distance from the edge where reading starts. The last column of the box is
        // 199, so right to left a chip whose right() is 199 gives 0, like a chip at left 0 in the
        // other direction.
        const auto fromStart = [&](const QRect& r) { return direction == Qt::RightToLeft ? 199 - r.right() : r.left(); };
        QCOMPARE(fromStart(first), 0);
        QCOMPARE(fromStart(third), 0);
    }

    void anItemWiderThanTheRowNarrowsToItsMinimum() {
        QWidget box;
        auto* wrap = new WrapLayout(5, &box);
        // By default a top-level layout imposes its minimum size on its window, and the label with
        // a minimum of 250 could then widen the box and spoil the test.
        wrap->setSizeConstraint(QLayout::SetNoConstraint);  // the box stays 200 wide
        auto* shrinks = new QLabel(QString(80, u'x'));
        shrinks->setMinimumWidth(120);
        auto* stiff = new QLabel(QString(80, u'y'));
        stiff->setMinimumWidth(250);
        wrap->addWidget(shrinks);
        wrap->addWidget(stiff);
        showIn(box, 200, 120);
        // Guards the setup: if the label wanted less than 200 there would be nothing to narrow.
        QVERIFY(shrinks->sizeHint().width() > 200);
        QCOMPARE(shrinks->width(), 200);
        // The minimum wins over the row, so this label reaches 50 pixels beyond the box.
        QCOMPARE(stiff->width(), 250);  // never below its minimum
    }

    // At their minimum two labels need 150 + 10 + 150 = 310 and fit into 360, while three need
    // 470. So two share the first row, with 350 pixels between them after the gap.
    void itemsNarrowToShareARowWhenAsked() {
        QWidget box;
        auto* wrap = new WrapLayout(10, &box);
        wrap->setNarrowToShare(true);
        QList<QLabel*> boxes;
        for (int i = 0; i < 3; ++i) {
            boxes.append(new QLabel(QString(60, u'x')));
            boxes.last()->setMinimumWidth(150);
            wrap->addWidget(boxes.last());
        }
        showIn(box, 360, 200);
        QVERIFY(boxes[0]->sizeHint().width() > 180);  // two would not fit at their preferred widths
        // Two share the first row, narrowed to fill it exactly; the third, alone, keeps its width.
        QCOMPARE(boxes[1]->geometry().top(), boxes[0]->geometry().top());
        QCOMPARE(boxes[0]->width() + 10 + boxes[1]->width(), 360);
        QVERIFY(boxes[0]->width() >= 150 && boxes[1]->width() >= 150);
        QVERIFY(boxes[2]->geometry().top() > boxes[0]->geometry().bottom());
        // The third label keeps its preferred width, capped at the row's 360 should the font make
        // it wider.
        QCOMPARE(boxes[2]->width(), std::min(360, boxes[2]->sizeHint().width()));
    }

    void scaffoldStacksItsPartsAndFloatsTheButtonAtTheStart_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("right to left") << Qt::RightToLeft;
        QTest::newRow("left to right") << Qt::LeftToRight;
    }
    // At 800 by 600 the parts stack as follows: panel down to 99, first header 100 to 139, second
    // 140 to 169, body from 170, bottom bar 550 to 599. The bar's shadow room does not push the
    // headers down.
    void scaffoldStacksItsPartsAndFloatsTheButtonAtTheStart() {
        QFETCH(Qt::LayoutDirection, direction);
        auto* bar = new CustomAppBar(QStringLiteral("مشتریان"));
        QWidget *first = block(40), *second = block(30), *body = block(200), *bottom = block(50);
        auto* button = action(QStringLiteral("+"));
        CScaffold page({.appBar = bar,
                        .firstHeader = first,
                        .secondHeader = second,
                        .body = body,
                        .floatingButton = button,
                        .bottomBar = bottom});
        page.setLayoutDirection(direction);
        showIn(page, 800, 600);
        QCOMPARE(in(bar, &page).top(), 0);
        QCOMPARE(in(first, &page).top(), 100);  // the body begins where the bar's panel ends
        QCOMPARE(in(second, &page).top(), in(first, &page).bottom() + 1);
        QCOMPARE(in(body, &page).top(), in(second, &page).bottom() + 1);
        QCOMPARE(in(bottom, &page).bottom(), 599);
        const QRect fab = in(button, &page);
        // The button stands above the bottom bar, whose top is 550, so it ends at 549 less the
        // margin.
        QCOMPARE(fab.bottom(), 599 - 50 - CScaffold::kFloatingMargin);
        if (direction == Qt::RightToLeft)
            QCOMPARE(fab.right(), 799 - CScaffold::kFloatingMargin);
        else
            QCOMPARE(fab.left(), CScaffold::kFloatingMargin);
        QCOMPARE(in(page.scrollRegion(), &page).bottom(), 599 - 50);
    }

    void scaffoldBodyMayRunBehindTheBottomBar() {
        QWidget* bottom = block(50);
        // With no app bar or headers the scroll region fills the whole page, 0 to 499, and the
        // bottom bar covers its last 50 rows.
        CScaffold page({.body = block(100), .extendBody = true, .bottomBar = bottom});
        showIn(page, 400, 500);
        QCOMPARE(in(page.scrollRegion(), &page).top(), 0);
        QCOMPARE(in(page.scrollRegion(), &page).bottom(), 499);
        QVERIFY(in(bottom, &page).top() == 450);
    }

    void scaffoldFoldsHeadersBeforeAListScrolls() {
        auto* list = new QListView;
        auto* model = new QStringListModel(list);
        QStringList rows;
        // Far more rows than fit into the window, so the list surely has something to scroll and
        // the second wheel step can show it.
        for (int i = 0; i < 500; ++i) rows << QString::number(i);
        model->setStringList(rows);
        list->setModel(model);
        QWidget* header = block(60);
        CScaffold page({.firstHeader = header, .body = list});
        showIn(page, 400, 500);
        const auto listTop = [&] { return in(list, &page).top(); };
        QCOMPARE(listTop(), 60);
        // An angle of -120 is one notch of a common wheel, turned down. sendEvent() delivers it at
        // once and does not take the event over, so the same object can be sent twice.
        QWheelEvent down(QPointF(10, 10), list->viewport()->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120),
                         Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &down);
        QTRY_COMPARE(listTop(), 0);
        QCOMPARE(list->verticalScrollBar()->value(), 0);  // the wheel went to the headers first
        // The headers are folded by now, so this equal step has to reach the list.
        QApplication::sendEvent(list->viewport(), &down);
        QVERIFY(list->verticalScrollBar()->value() > 0);
        // Puts the list back at its top, so that the step up has nothing left to scroll there and
        // can unfold the header.
        list->verticalScrollBar()->setValue(0);
        QWheelEvent up(QPointF(10, 10), list->viewport()->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 120),
                       Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &up);
        QTRY_COMPARE(listTop(), 60);
    }

    void emptyHolderDefaults() {
        const EmptyHolder::Params p;
        QCOMPARE(p.height, 300);
        QCOMPARE(p.iconSize, 30);
        QCOMPARE(p.textSize, 10);
        const EmptyHolder grey({.message = QStringLiteral("کالایی ثبت نشده")});
        // 38 % of 255 is 96.9, rounded to 97.
        QCOMPARE(grey.color(), QColor(0, 0, 0, 97));  // black at 38 %
        QCOMPARE(grey.height(), 300);
        const EmptyHolder blue({.color = QColor(Qt::blue), .height = 120});
        QCOMPARE(blue.color(), QColor(Qt::blue));
        QCOMPARE(blue.sizeHint().height(), 120);
    }

    void emptyHolderRunsItsTapOnlyWhenGiven() {
        int taps = 0;
        EmptyHolder tappable({.message = QStringLiteral("تلاش دوباره"), .onTap = [&] { ++taps; }});
        // The simulated click lands at the widget's centre, so the widget is given a definite size
        // first.
        tappable.resize(300, 300);
        QTest::mouseClick(&tappable, Qt::LeftButton);
        QCOMPARE(taps, 1);
        EmptyHolder still({.message = QStringLiteral("خالی")});
        still.resize(300, 300);
        // Without a callback the click must pass without effect, and the count stays at 1.
        QTest::mouseClick(&still, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    void glassBlursWhatLiesBehindIt() {
        QWidget window;
        // Behind: black on the left half, white on the right half.
        auto* behind = new QLabel(&window);
        behind->setAutoFillBackground(true);
        QPixmap halves(200, 100);
        halves.fill(Qt::white);
        // The temporary painter ends with this statement, so the pixmap is finished before the
        // label takes it.
        QPainter(&halves).fillRect(0, 0, 100, 100, Qt::black);
        behind->setPixmap(halves);
        behind->setGeometry(0, 0, 200, 100);
        // Created after the label under the same parent, so it is stacked above it and has the
        // label behind it.
        auto* glass = new GlassBackground(new QWidget, &window);
        glass->setGeometry(0, 0, 200, 100);
        showIn(window, 200, 100);
        const QImage backdrop = glass->backdrop();
        QCOMPARE(backdrop.size(), QSize(200, 100));
        // Columns 20 and 180 are 80 pixels from the edge, where blurring should hardly change
        // black and white. Column 100 is the first white one: unblurred it would be 255, so a
        // middle grey there proves the blur.
        QVERIFY(qGray(backdrop.pixel(20, 50)) < 20);
        QVERIFY(qGray(backdrop.pixel(180, 50)) > 235);
        const int edge = qGray(backdrop.pixel(100, 50));
        QVERIFY(edge > 60 && edge < 200);  // the sharp edge is soft
    }

    void hideKeyboardLeavesTheFieldOnAClickBesideIt() {
        QWidget window;
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        auto* field = new QLineEdit;
        auto* label = new QLabel(QStringLiteral("نام کالا"));
        column->addWidget(field);
        column->addWidget(label);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new HideKeyboard(content));
        showIn(window, 300, 200);
        // A widget has keyboard focus only while its window is active, so without this the first
        // focus check could fail for reasons outside the code under test.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QVERIFY(field->hasFocus());
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
        // A plain label does not accept focus on a click, so the field would keep it if the
        // wrapper did not step in.
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(!field->hasFocus());
    }

    void overCageShowsItsDotAtTheTopStartCorner_data() {
        QTest::addColumn<bool>("badge");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("badge, right to left") << true << Qt::RightToLeft;
        QTest::newRow("badge, left to right") << true << Qt::LeftToRight;
        QTest::newRow("no badge") << false << Qt::RightToLeft;
    }
    void overCageShowsItsDotAtTheTopStartCorner() {
        QFETCH(bool, badge);
        QFETCH(Qt::LayoutDirection, direction);
        auto* icon = new QWidget;
        icon->setFixedSize(30, 30);
        // The constructor is given the opposite of the wanted state, so the result is right only
        // if setBadge() really changes it.
        OverCage cage(icon, !badge);
        cage.setBadge(badge);  // as a rebuild of the side bar sets it
        cage.setLayoutDirection(direction);
        cage.resize(34, 34);
        const QImage image = cage.grab().toImage();
        const QPointF centre = cage.dotRect().center();
        // Compares against the badge itself: the dot must be red when it is on, and the same spot
        // must not be red when it is off.
        QCOMPARE(isRed(image.pixelColor(centre.toPoint())), badge);
        const bool startIsRight = direction == Qt::RightToLeft;
        // The cage is 34 wide, so 17 is its middle and tells the right half from the left.
        QCOMPARE(centre.x() > 17, startIsRight);
        QVERIFY(centre.y() < 10);
        QVERIFY(cage.dotRect().width() >= 10 && cage.dotRect().width() <= 14);  // radius 5 to 7
    }

    void dividerIsAPlainIndentedRule() {
        QWidget window;
        QWidget* rule = customDivider(&window);
        QCOMPARE(rule->parentWidget(), &window);
        QCOMPARE(rule->height(), 20);
        QWidget* tall = customDivider(&window, QColor(Qt::red), 31);
        QCOMPARE(tall->height(), 31);

        // With 700 pixels a seventh is 100, so the rule covers columns 100 to 599. The checks on
        // both sides of each end catch an error of one pixel, and row 15 is the middle of the 31
        // rows.
        window.resize(700, 100);
        tall->setGeometry(0, 0, 700, 31);
        const QImage image = tall->grab().toImage();
        // Indented by a seventh of the window's width at both ends.
        QVERIFY(isRed(image.pixelColor(100, 15)));
        QVERIFY(isRed(image.pixelColor(599, 15)));
        QVERIFY(!isRed(image.pixelColor(99, 15)));
        QVERIFY(!isRed(image.pixelColor(600, 15)));
        QVERIFY(!isRed(image.pixelColor(300, 5)));

        rule->setGeometry(0, 40, 700, 20);
        QImage alone(700, 20, QImage::Format_ARGB32);
        alone.fill(Qt::transparent);
        // Asking for children only leaves out the window background. On the transparent image the
        // rule's own alpha then survives, where a grab would have blended it into the background.
        rule->render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
        const QColor grey = alone.pixelColor(350, 10);
        // 12 % of 255 is 30.6, rounded to 31.
        QCOMPARE(grey.alpha(), 31);  // black at 12 %
        QCOMPARE(grey.red() + grey.green() + grey.blue(), 0);
    }
};

TARVO_QTEST(FramesTest)
#include "frames_test.moc"
