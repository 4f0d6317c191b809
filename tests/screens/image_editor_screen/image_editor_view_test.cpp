/*
 * Drives the picture editor with mouse events on its canvas and clicks on its buttons, and checks
 * what ends up in the document. A tool collects its work in a session of its own, which reaches
 * the document through the done button and is dropped by the back button. Each test builds its own
 * fixture, with a small two-coloured picture and a shown window, so no state passes between tests.
 * Gestures are given in picture points and turned into screen positions, which is why most
 * positions are compared with a tolerance.
 */
#include "screens/image_editor_screen/image_editor_view.h"

#include <QPlainTextEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "screens/image_editor_screen/adjust_tool.h"
#include "screens/image_editor_screen/crop_tool.h"
#include "screens/image_editor_screen/editor_canvas.h"
#include "screens/image_editor_screen/emoji_set.h"
#include "screens/image_editor_screen/emoji_tool.h"
#include "screens/image_editor_screen/paint_tool.h"
#include "screens/image_editor_screen/panel_controls.h"
#include "screens/image_editor_screen/text_tool.h"
#include "support/qt_test_main.h"

using namespace image_editor;

namespace {

// A 200x100 picture, left half red and right half blue, in a shown window.
class ViewFixture {
public:
    ViewFixture() {
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) picture.setPixelColor(x, y, Qt::red);
        // PNG keeps colours exactly, which the pixel comparisons after a crop depend on.
        picture.save(dir_.filePath("picture.png"));
        view = new ImageEditorView(dir_.filePath("picture.png"), &window);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        window.resize(700, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Opens the tool and returns it as its own class. The cast is unchecked, so Tool must be the
    // class that belongs to kind.
    template <class Tool>
    Tool& open(ToolKind kind) {
        view->openTool(kind);
        return *static_cast<Tool*>(view->activeTool());
    }

    // A press, moves and a release of the left button on the canvas, at picture points.
    void dragOnCanvas(std::initializer_list<QPointF> points) {
        QWidget* surface = view->canvas().viewport();
        // Picture points serve as scene points here; the canvas maps them to whole viewport pixels
        // for its current zoom and scroll. sendEvent delivers at once, so the tool has handled the
        // gesture when dragOnCanvas returns.
        auto send = [&](QEvent::Type type, const QPointF& picture, Qt::MouseButtons buttons) {
            const QPointF at = view->canvas().mapFromScene(picture);
            QMouseEvent event(type, at, surface->mapToGlobal(at), Qt::LeftButton, buttons, {});
            QApplication::sendEvent(surface, &event);
        };
        auto it = points.begin();
        send(QEvent::MouseButtonPress, *it, Qt::LeftButton);
        for (++it; it != points.end(); ++it) send(QEvent::MouseMove, *it, Qt::LeftButton);
        // The buttons value is the state after the event, so at the release no button is held any
        // more.
        send(QEvent::MouseButtonRelease, *(points.end() - 1), Qt::NoButton);
    }

    QWidget window;
    // Owned by the window, its parent, and deleted with it.
    ImageEditorView* view;

private:
    QTemporaryDir dir_;
};

// Points pass through whole screen pixels on their way to the canvas.
bool near(const QPointF& a, const QPointF& b) { return QLineF(a, b).length() < 1.5; }
// Comparing two opposite corners covers both place and size. A corner that is off by one unit in
// both directions is 1.41 away and still counts as near.
bool near(const QRectF& a, const QRectF& b) {
    return near(a.topLeft(), b.topLeft()) && near(a.bottomRight(), b.bottomRight());
}

}  // namespace

class ImageEditorViewTest : public QObject {
    Q_OBJECT

private slots:
    // Follows two lines from the gesture to the document: undo and redo inside the session first,
    // then done, then a single undo on the main bar.
    void drawingOnTheCanvasBecomesOneStep() {
        ViewFixture f;
        auto& paint = f.open<PaintTool>(ToolKind::paint);
        paint.setShape(StrokeShape::line);
        f.dragOnCanvas({{20, 50}, {60, 50}, {180, 50}});
        f.dragOnCanvas({{20, 80}, {180, 80}});
        QCOMPARE(paint.result().size(), std::size_t(2));

        // The session's own undo and redo.
        paint.undoButton()->click();
        QCOMPARE(paint.result().size(), std::size_t(1));
        QVERIFY(paint.redoButton()->isEnabled());
        paint.redoButton()->click();
        QCOMPARE(paint.result().size(), std::size_t(2));
        QVERIFY(!f.view->document().hasChanges());  // nothing is kept before done

        paint.doneButton()->click();
        QCOMPARE(f.view->activeTool(), nullptr);
        const auto operations = f.view->document().operations();
        // Each line is an operation of its own, although the main undo further down takes both
        // back together.
        QCOMPARE(operations.size(), std::size_t(2));
        const auto& line = std::get<Stroke>(operations.front());
        QCOMPARE(line.shape, StrokeShape::line);
        QCOMPARE(line.points.size(), std::size_t(2));  // a line keeps its ends only
        QVERIFY(near(line.points.front(), {20, 50}));
        QVERIFY(near(line.points.back(), {180, 50}));
        // The width was chosen on screen; on the picture it follows the zoom.
        QVERIFY(qAbs(line.width * f.view->canvas().zoom() - paint.lineWidth().value()) < 0.01);

        // One undo on the main bar takes back the whole session.
        f.view->undoButton()->click();
        QVERIFY(!f.view->document().hasChanges());
        QVERIFY(f.view->redoButton()->isEnabled());
    }

    // The stroke exists only in the tool's session, so after going back the document is unchanged
    // and the main bar has nothing to undo.
    void goingBackFromAToolKeepsNothing() {
        ViewFixture f;
        auto& paint = f.open<PaintTool>(ToolKind::paint);
        f.dragOnCanvas({{20, 20}, {80, 80}});
        paint.backButton()->click();
        QCOMPARE(f.view->activeTool(), nullptr);
        QVERIFY(!f.view->document().hasChanges());
        QVERIFY(!f.view->undoButton()->isEnabled());
    }

    void theCropFrameFollowsTurnsAndDrags() {
        ViewFixture f;
        auto& crop = f.open<CropTool>(ToolKind::cropRotate);
        // The frame starts as the whole picture.
        QVERIFY(near(crop.frame(), QRectF(0, 0, 200, 100)));
        QVERIFY(crop.result().empty());  // untouched: no step

        f.dragOnCanvas({{200, 100}, {150, 80}});  // the bottom right corner
        QVERIFY(near(crop.frame(), QRectF(0, 0, 150, 80)));
        crop.turn(1);
        // A clockwise quarter turn takes (x, y) to (100 - y, x), as the old height is 100. The
        // frame from (0, 0) to (150, 80) therefore spans x from 20 to 100 and y from 0 to 150.
        QVERIFY(near(crop.frame(), QRectF(20, 0, 80, 150)));
        QCOMPARE(f.view->canvas().pictureSize(), QSizeF(100, 200));
        crop.mirror(true);
        // Mirroring takes x to 100 - x in the turned picture, so the span from 20 to 100 becomes 0
        // to 80 and y stays as it was.
        QVERIFY(near(crop.frame(), QRectF(0, 0, 80, 150)));

        f.dragOnCanvas({{40, 75}, {60, 95}});  // inside: the frame moves, kept within the picture
        QVERIFY(near(crop.frame(), QRectF(20, 20, 80, 150)));

        crop.doneButton()->click();
        QCOMPARE(f.view->document().imageSize(), QSize(80, 150));
        // The left half was red; turned clockwise and mirrored, red is the top of the frame.
        const QImage edited = f.view->document().render();
        // Red fills the top 100 rows of the turned picture. The frame starts at row 20, so about
        // 80 of its rows are red and the rest blue; rows 10 and 140 lie well away from the border.
        QCOMPARE(edited.pixelColor(40, 10), QColor(Qt::red));
        QCOMPARE(edited.pixelColor(40, 140), QColor(Qt::blue));
    }

    void stickersAreAddedMovedResizedAndRemoved() {
        ViewFixture f;
        auto& emoji = f.open<EmojiTool>(ToolKind::emoji);
        emoji.add(builtInEmoji().front());
        QCOMPARE(emoji.stickers().size(), std::size_t(1));
        QCOMPARE(emoji.stickers()[0].centre, QPointF(100, 50));
        QCOMPARE(emoji.stickers()[0].size, 20.0);  // a fifth of the shorter side

        f.dragOnCanvas({{100, 50}, {130, 60}});
        QVERIFY(near(emoji.stickers()[0].centre, {130, 60}));
        // Two wheel steps enlarge by a tenth each, from 20 to 24.2.
        emoji.wheel({130, 60}, 2);
        QCOMPARE(emoji.stickers()[0].size, 20.0 * 1.1 * 1.1);
        emoji.wheel({130, 60}, 100);
        QCOMPARE(emoji.stickers()[0].size, 60.0);  // at most 60 % of the shorter side

        emoji.add(builtInEmoji().at(1));
        f.dragOnCanvas({{10, 10}, {12, 12}});  // a press on no sticker chooses none
        QCOMPARE(emoji.chosen(), -1);
        // Both points are equal, so this acts as a plain click: it chooses a sticker without
        // moving it.
        f.dragOnCanvas({{130, 60}, {130, 60}});
        QCOMPARE(emoji.chosen(), 1);  // the later one lies on top
        emoji.removeChosen();
        QCOMPARE(emoji.stickers().size(), std::size_t(1));
        emoji.doneButton()->click();
        QCOMPARE(f.view->document().operations().size(), std::size_t(1));
    }

    void textIsTypedAlignedAndPlaced() {
        ViewFixture f;
        auto& text = f.open<TextTool>(ToolKind::text);
        QVERIFY(text.result().empty());  // nothing typed: no step
        text.editor()->setPlainText(QStringLiteral("سلام\nدنیا"));
        // The alignment starts at the right, and three clicks on the button come back to it, with
        // the centre after the first.
        QCOMPARE(text.layer().alignment, Qt::Alignment(Qt::AlignRight));
        text.alignmentButton()->click();
        QCOMPARE(text.layer().alignment, Qt::Alignment(Qt::AlignHCenter));
        text.alignmentButton()->click();
        text.alignmentButton()->click();
        QCOMPARE(text.layer().alignment, Qt::Alignment(Qt::AlignRight));
        f.dragOnCanvas({{30, 30}, {60, 40}});
        // The centre ends where the pointer is let go, rather than being shifted by the length of
        // the drag.
        QVERIFY(near(text.layer().centre, {60, 40}));
        text.doneButton()->click();
        const auto operations = f.view->document().operations();
        QCOMPARE(operations.size(), std::size_t(1));
        QCOMPARE(std::get<TextLayer>(operations[0]).text, QStringLiteral("سلام\nدنیا"));
    }

    void adjustmentsKeepEachSliderAndANeutralOneIsNoStep() {
        ViewFixture f;
        auto& adjust = f.open<AdjustTool>(ToolKind::adjust);
        adjust.slider().setValue(40);
        adjust.chooseKind(AdjustmentKind::fade);
        QCOMPARE(adjust.slider().slider()->minimum(), 0);  // fade only lifts
        // Changing the kind shows that kind's own value, so the 40 set before must not appear
        // here.
        QCOMPARE(adjust.slider().value(), 0);
        adjust.slider().setValue(30);
        adjust.chooseKind(AdjustmentKind::brightness);
        // The first value was set before any kind was chosen, and it turns up here: the tool opens
        // on brightness.
        QCOMPARE(adjust.slider().value(), 40);
        // The slider counts in hundredths of the stored value, so 40 becomes 0.4.
        QCOMPARE(adjust.values().brightness, 0.4);
        QCOMPARE(adjust.values().fade, 0.3);

        // Brightness is the chosen kind at this point, so this clears it, and the lines below
        // clear fade. With both back at zero, done adds no operation.
        adjust.slider().setValue(0);
        adjust.chooseKind(AdjustmentKind::fade);
        adjust.slider().setValue(0);
        adjust.doneButton()->click();
        QVERIFY(!f.view->document().hasChanges());
    }
};

TARVO_QTEST(ImageEditorViewTest)
#include "image_editor_view_test.moc"
