/*
 * Checks a layer that covers a page, holding the keyboard while it is open and handing it back
 * when it closes. Page builds a window with a field, an Escape shortcut and a closed layer; a test
 * then opens the layer and watches where focus, keys and geometry go. The window has to be active
 * first, since a widget gains the keyboard focus only in an active window.
 */
#include <QLineEdit>
#include <QShortcut>
#include <QtTest>

#include "common/widgets/covering_layer.h"
#include "support/qt_test_main.h"

using namespace widgets;

namespace {

// A layer with two buttons, opened and closed from the test.
class Layer final : public CoveringLayer {
public:
    // Starts hidden, so nothing is covered before open. The fields are created in the order in
    // which the Tab test expects to visit them.
    explicit Layer(QWidget* page) : CoveringLayer(page) {
        hide();
        setFocusPolicy(Qt::StrongFocus);
        first = new QLineEdit(this);
        second = new QLineEdit(this);
    }
    void open() { cover(); }
    void close() { uncover(); }
    int resizes = 0;
    QLineEdit* first;
    QLineEdit* second;

protected:
    void coveredResized() override { ++resizes; }
};

struct Page {
    Page() {
        window.resize(400, 300);
        field = new QLineEdit(&window);
        // A shortcut covers its whole window by default, so Escape typed in one of the layer's
        // fields would also fire it if the layer did not hold it back.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
        QObject::connect(escape, &QShortcut::activated, [this] { ++escapes; });
        layer = new Layer(&window);
        window.show();
        window.activateWindow();
        // A failed check could not stop the test from inside a constructor, so a warning is left
        // to explain the focus checks that fail later.
        if (!QTest::qWaitForWindowActive(&window)) qWarning("the window did not become active");
        field->setFocus();
    }
    QWidget window;
    QLineEdit* field;
    Layer* layer;
    int escapes = 0;
};

}  // namespace

class CoveringLayerTest : public QObject {
    Q_OBJECT
private slots:
    void whileCoveringItKeepsTheKeyboardAndHandsItBack() {
        Page page;
        page.layer->open();
        QVERIFY(page.layer->hasFocus());
        page.field->setFocus();  // the page under the layer takes no keyboard
        QVERIFY(page.layer->hasFocus());
        page.layer->second->setFocus();  // the layer's own children may have it
        QVERIFY(page.layer->second->hasFocus());
        QTest::keyClick(page.layer->second, Qt::Key_Escape);
        QCOMPARE(page.escapes, 0);  // nor does the page's Escape fire under it
        page.layer->close();
        QVERIFY(page.field->hasFocus());
        QTest::keyClick(page.field, Qt::Key_Escape);
        QCOMPARE(page.escapes, 1);
    }

    void itFollowsThePageAndStaysAboveItsChildren() {
        Page page;
        page.layer->open();
        // Opening may already have resized the layer, so the count is taken afterwards and the
        // window's resize has to add exactly one.
        const int resizes = page.layer->resizes;
        page.window.resize(520, 330);
        QCOMPARE(page.layer->geometry(), QRect(0, 0, 520, 330));
        QCOMPARE(page.layer->resizes, resizes + 1);
        auto* late = new QLineEdit(&page.window);
        late->show();
        // Qt stacks siblings in the order of the child list, the last on top. The late field was
        // appended after the layer, so the layer must have moved itself to the end again.
        QCOMPARE(page.window.children().last(), page.layer);
    }

    void tabCyclesWithinAContainer() {
        Page page;
        page.layer->open();
        // The layer itself has the focus at this point, so the first step forward enters at its
        // first field.
        QVERIFY(cycleFocusWithin(page.layer, true));
        QVERIFY(page.layer->first->hasFocus());
        QVERIFY(cycleFocusWithin(page.layer, true));
        QVERIFY(page.layer->second->hasFocus());
        QVERIFY(cycleFocusWithin(page.layer, true));  // round from the last to the first
        QVERIFY(page.layer->first->hasFocus());
        QVERIFY(cycleFocusWithin(page.layer, false));
        QVERIFY(page.layer->second->hasFocus());
        // A container with no child to focus has nowhere to go, and the false result tells the
        // caller so.
        QWidget empty(&page.window);
        QVERIFY(!cycleFocusWithin(&empty, true));
    }
};

TARVO_QTEST(CoveringLayerTest)
#include "covering_layer_test.moc"
