/*
 * Checks the overlay host that OverlayHost::of finds for a widget: one per window, as large as the
 * window, above its other children and hidden while it has nothing to show. Each test opens its
 * own window and asks for the host through a widget in it.
 */
#include <QLabel>
#include <QtTest>

#include "common/widgets/overlay_host.h"
#include "overlay_test_window.h"
#include "support/qt_test_main.h"

using namespace widgets;

class OverlayHostTest : public QObject {
    Q_OBJECT
private slots:
    void everyWidgetOfAWindowFindsTheSameHost() {
        OverlayTestWindow w;
        OverlayHost* host = OverlayHost::of(w.field);
        QVERIFY(host);
        QCOMPARE(host->parentWidget(), &w.window);
        QCOMPARE(OverlayHost::of(&w.window), host);
        QCOMPARE(OverlayHost::of(w.button), host);
        QCOMPARE(w.window.findChildren<OverlayHost*>().size(), 1);
        QCOMPARE(OverlayHost::of(nullptr), nullptr);

        OverlayTestWindow other;
        QVERIFY(OverlayHost::of(other.button) != host);
    }

    void coversTheWindowAndStaysAboveNewChildren() {
        OverlayTestWindow w;
        OverlayHost* host = OverlayHost::of(w.field);
        QCOMPARE(host->geometry(), w.window.rect());
        w.window.resize(1200, 800);
        QCOMPARE(host->geometry(), QRect(0, 0, 1200, 800));

        auto* late = new QLabel(QStringLiteral("added after the host"), &w.window);
        late->show();
        // Sibling widgets are stacked in the order of this list, so being last means being on top,
        // even of a child added later.
        QCOMPARE(w.window.children().last(), host);
    }

    void withNothingToShowTheHostTakesNoInput() {
        OverlayTestWindow w;
        OverlayHost* host = OverlayHost::of(w.field);
        QVERIFY(host->isHidden());
        // The button's geometry is relative to the page, so the page's position is added to get
        // window coordinates.
        QCOMPARE(w.window.childAt(w.button->geometry().center() + w.page->pos()), w.button);
    }
};

TARVO_QTEST(OverlayHostTest)
#include "overlay_host_test.moc"
