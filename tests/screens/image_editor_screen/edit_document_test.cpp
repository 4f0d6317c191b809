/*
 * Builds small pictures in memory, applies operations to an EditDocument and checks the result by
 * pixel, size or history. The parameterised suites pair a named case with an operation and go
 * through renderOne, which gives each case a fresh document. The plain tests hold on to a
 * document, because they check how several operations combine, what counts as a step, and how undo
 * and redo move through the steps. The last tests cover the two ends of an edit: loading a picture
 * from disk and encoding the rendered one as JPEG. Drawing needs a running GUI application for its
 * fonts.
 */
#include "support/case_names.h"
#include "screens/image_editor_screen/edit_document.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>

#include "screens/image_editor_screen/layer_painter.h"
#include "screens/image_editor_screen/picture_transform.h"

using namespace image_editor;

namespace {

// The fill is required, since a new QImage holds uninitialised pixels. RGB32 has no alpha, so the
// colours read back are opaque.
QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Four quadrants of distinct colours, so any turn or mirror shows.
QImage quadrants(QSize size) {
    // The right and lower quadrants take the remainder of an odd size, so no black is left over.
    // For 40x20 the split is w = 20 and h = 10, which makes red cover x 0 to 19 and y 0 to 9.
    QImage image = filled(size, Qt::black);
    QPainter painter(&image);
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, size.width() - w, h, Qt::green);
    painter.fillRect(0, h, w, size.height() - h, Qt::blue);
    painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::yellow);
    return image;
}

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// Compares channel by channel and ignores alpha. The default tolerance of 2 absorbs rounding,
// while a tolerance of 0 asks for the exact colour.
bool near(QColor a, QColor b, int tolerance = 2) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Renders at full size from a new document, so nothing carries over between cases. The answer of
// apply() is dropped here: an operation that is not taken as a step simply gives the source
// picture back.
QImage renderOne(const QImage& source, const Operation& operation) {
    EditDocument document(source);
    document.apply(operation);
    return document.render();
}

// The strokes are red because the Drawing suite looks for them in the red channel of a black
// picture.
Stroke stroke(StrokeShape shape, std::vector<QPointF> points, qreal width = 3) {
    return Stroke{shape, Qt::red, width, std::move(points)};
}

}  // namespace

// ---- colour filters and adjustments --------------------------------------

struct ColourCase {
    const char* name;
    Operation operation;
    QColor input;
    // A predicate rather than a colour, so a case can ask for exact values or just for a relation
    // between channels, such as red above blue.
    std::function<bool(QColor)> expected;
};

class ColourOperation : public ::testing::TestWithParam<ColourCase> {};

// The input is one flat colour, so a single pixel stands for the whole picture.
TEST_P(ColourOperation, MapsThePixelAsTheLookPromises) {
    const ColourCase& c = GetParam();
    const QColor out = at(renderOne(filled({4, 4}, c.input), c.operation), 1, 1);
    EXPECT_TRUE(c.expected(out)) << c.name << " gave " << out.name().toStdString();
}

// Three clearly different channels, so a filter that mixes or swaps them shows. With the Rec. 709
// weights its luma is 0.2126 * 200 + 0.7152 * 100 + 0.0722 * 50 = 117.65, the 118 expected for
// grayscale and for saturation -1.
const QColor kOrange(200, 100, 50);

// Sets one value and leaves the others at their defaults, so a case measures a single adjustment.
// It relies on adjustmentValue() giving access to the field itself, not to a copy.
ColourAdjustment with(AdjustmentKind kind, double value) {
    ColourAdjustment adjustment;
    adjustmentValue(adjustment, kind) = value;
    return adjustment;
}

INSTANTIATE_TEST_SUITE_P(
    Looks, ColourOperation,
    ::testing::Values(ColourCase{"grayscale keeps the luma", Filter{ColourFilter::grayscale}, kOrange,
                                 [](QColor c) { return near(c, QColor(118, 118, 118), 1); }},
                      ColourCase{"sepia tints brown", Filter{ColourFilter::sepia}, QColor(100, 100, 100),
                                 [](QColor c) { return c.red() > c.green() && c.green() > c.blue(); }},
                      ColourCase{"vintage tints warm and keeps the picture", Filter{ColourFilter::vintage},
                                 QColor(100, 100, 100), [](QColor c) { return c.red() > c.blue() && c.blue() > 60; }},
                      ColourCase{"cool leans blue", Filter{ColourFilter::cool}, QColor(128, 128, 128),
                                 [](QColor c) { return c.blue() > 128 && c.red() < 128; }},
                      ColourCase{"warm leans red", Filter{ColourFilter::warm}, QColor(128, 128, 128),
                                 [](QColor c) { return c.red() > 128 && c.blue() < 128; }},
                      ColourCase{"vivid spreads the channels", Filter{ColourFilter::vivid}, kOrange,
                                 [](QColor c) { return c.red() - c.blue() > 200; }},
                      ColourCase{"noir is grey", Filter{ColourFilter::noir}, kOrange,
                                 [](QColor c) { return c.red() == c.green() && c.green() == c.blue(); }},
                      ColourCase{"invert", Filter{ColourFilter::invert}, kOrange,
                                 [](QColor c) { return near(c, QColor(55, 155, 205), 0); }},
                      ColourCase{"brightness lifts every channel", Adjustment{with(AdjustmentKind::brightness, 0.5)},
                                 kOrange, [](QColor c) { return near(c, QColor(250, 150, 100)); }},
                      ColourCase{"contrast spreads from the middle", Adjustment{with(AdjustmentKind::contrast, 0.5)},
                                 kOrange, [](QColor c) { return near(c, QColor(236, 86, 11)); }},
                      ColourCase{"saturation -1 is grey", Adjustment{with(AdjustmentKind::saturation, -1)}, kOrange,
                                 [](QColor c) { return near(c, QColor(118, 118, 118), 1); }},
                      ColourCase{"exposure +2/3 doubles", Adjustment{with(AdjustmentKind::exposure, 2.0 / 3)},
                                 QColor(60, 40, 20), [](QColor c) { return near(c, QColor(120, 80, 40)); }},
                      ColourCase{"hue half a turn makes red cyan", Adjustment{with(AdjustmentKind::hue, 1)},
                                 QColor(200, 0, 0),
                                 [](QColor c) { return c.red() < 20 && c.green() > 100 && c.blue() > 100; }},
                      ColourCase{"temperature +1 warms", Adjustment{with(AdjustmentKind::temperature, 1)},
                                 QColor(128, 128, 128), [](QColor c) { return c.red() == 168 && c.blue() == 88; }},
                      ColourCase{"fade lifts the blacks", Adjustment{with(AdjustmentKind::fade, 1)}, QColor(0, 0, 0),
                                 [](QColor c) { return near(c, QColor(64, 64, 64), 0); }},
                      ColourCase{"fade dims the whites", Adjustment{with(AdjustmentKind::fade, 1)},
                                 QColor(255, 255, 255), [](QColor c) { return near(c, QColor(217, 217, 217)); }},
                      ColourCase{"a mid grey is steady under hue", Adjustment{with(AdjustmentKind::hue, 0.4)},
                                 QColor(90, 90, 90), [](QColor c) { return near(c, QColor(90, 90, 90), 1); }}),
    case_names::ByName());

TEST(ColourOperation, ChannelsClampInsteadOfWrapping) {
    const QColor out =
        at(renderOne(filled({2, 2}, QColor(250, 5, 128)), Adjustment{with(AdjustmentKind::contrast, 1)}), 0, 0);
    // 128 is the pivot of the contrast and stays put. 250 and 5 are pushed beyond 0 to 255 and
    // must stop at the ends; a value wrapped into eight bits would come back as an unrelated
    // colour.
    EXPECT_EQ(out, QColor(255, 0, 128));
}

// ---- drawings --------------------------------------------------------------

struct DrawCase {
    const char* name;
    Stroke stroke;
    // Pixels that the stroke must cover. Their red has to exceed 180, not reach 255, which leaves
    // room for partly covered pixels.
    std::vector<QPoint> painted;
    // Pixels that must remain exactly black, so choose them clear of any soft edge of the stroke.
    std::vector<QPoint> untouched;
};

class Drawing : public ::testing::TestWithParam<DrawCase> {};

TEST_P(Drawing, PaintsItsShapeAndNothingElse) {
    const DrawCase& c = GetParam();
    const QImage out = renderOne(filled({40, 40}, Qt::black), c.stroke);
    for (QPoint p : c.painted) EXPECT_GT(at(out, p.x(), p.y()).red(), 180) << c.name << " at " << p.x() << "," << p.y();
    for (QPoint p : c.untouched)
        EXPECT_EQ(at(out, p.x(), p.y()), QColor(Qt::black)) << c.name << " at " << p.x() << "," << p.y();
}

// Some points are chosen to tell shapes apart. The rectangle runs from its lower right to its
// upper left corner, so the order of the points must not matter. In the freehand case (16, 8) is 3
// below one segment and 4 left of the other, beyond half the width of 3, so it is painted only if
// the corner is rounded. In the arrow case (26, 23) is off the thin shaft and belongs to the head.
// The circle leaves the corner (10, 10) of its box black.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Drawing,
    ::testing::Values(
        DrawCase{
            "line", stroke(StrokeShape::line, {{5, 20}, {35, 20}}), {{6, 20}, {20, 20}, {34, 20}}, {{20, 10}, {1, 20}}},
        DrawCase{
            "line uses only its ends", stroke(StrokeShape::line, {{5, 20}, {20, 5}, {35, 20}}), {{20, 20}}, {{20, 8}}},
        DrawCase{"freehand follows its points",
                 stroke(StrokeShape::freehand, {{5, 5}, {20, 5}, {20, 35}}),
                 {{16, 8}, {20, 25}, {20, 30}},
                 {{8, 30}}},
        DrawCase{"a freehand tap is a dot", stroke(StrokeShape::freehand, {{20, 20}}, 6), {{20, 20}}, {{30, 30}}},
        DrawCase{"rectangle outlines",
                 stroke(StrokeShape::rectangle, {{30, 30}, {10, 10}}),
                 {{10, 20}, {20, 10}, {30, 20}},
                 {{20, 20}, {5, 5}}},
        DrawCase{"circle outlines",
                 stroke(StrokeShape::circle, {{10, 10}, {30, 30}}),
                 {{10, 20}, {20, 30}},
                 {{20, 20}, {10, 10}}},
        DrawCase{"arrow has a head at its end",
                 stroke(StrokeShape::arrow, {{4, 20}, {36, 20}}, 2),
                 {{10, 20}, {26, 23}},
                 {{32, 30}, {10, 24}}},
        DrawCase{
            "dashed line leaves gaps", stroke(StrokeShape::dashedLine, {{0, 20}, {40, 20}}, 2), {{1, 20}}, {{6, 20}}}),
    case_names::ByName());

TEST(TextAndStickers, DrawWithinTheirBoundsAroundTheirCentre) {
    const TextLayer text{QStringLiteral("سلام"), Qt::yellow, Qt::AlignHCenter, {50, 30}, 20};
    const QRectF bounds = textBounds(text);
    EXPECT_NEAR(bounds.center().x(), 50, 0.5);
    EXPECT_NEAR(bounds.center().y(), 30, 0.5);
    EXPECT_GT(bounds.width(), 10);

    const Sticker sticker{QStringLiteral("⭐"), {70, 70}, 20};
    // The position is the centre and the size is the full side: 70 - 20 / 2 = 60 for the left and
    // top edges.
    EXPECT_EQ(stickerBounds(sticker), QRectF(60, 60, 20, 20));

    EditDocument document(filled({100, 100}, Qt::black));
    // Both operations go in as one vector, which makes them a single step.
    document.apply(std::vector<Operation>{text, sticker});
    const QImage out = document.render();
    int yellow = 0, changedOutside = 0;
    // Glyphs may spill a little over their nominal box, so each box is widened by 2, and the text
    // box by 4 at the bottom.
    const QRectF allowed = bounds.adjusted(-2, -2, 2, 4).united(stickerBounds(sticker).adjusted(-2, -2, 2, 2));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const QColor c = at(out, x, y);
            // Counts strongly yellow pixels. Edge pixels blended with the black background are
            // darker and fall short of 200.
            if (c.red() > 200 && c.green() > 200 && c.blue() < 80) ++yellow;
            // Any difference from pure black counts here, even a faint one, so a soft edge outside
            // the allowed area fails the test too.
            if (c != QColor(Qt::black) && !allowed.contains(x, y)) ++changedOutside;
        }
    EXPECT_GT(yellow, 10);
    EXPECT_EQ(changedOutside, 0);
}

// Each apply() passes an operation that would leave the picture as it is. They share one document
// and one assertion at the end, so a single one taken as a step makes the test fail.
TEST(TextAndStickers, BlankTextOrNoEmojiAreNoStep) {
    EditDocument document(filled({10, 10}, Qt::black));
    document.apply(TextLayer{.text = QStringLiteral("  \n ")});
    document.apply(Sticker{QString(), {5, 5}, 5});
    // A stroke with no points draws nothing, unlike a freehand stroke with one point, which is a
    // dot.
    document.apply(Stroke{StrokeShape::line, Qt::red, 3, {}});
    document.apply(Filter{ColourFilter::none});
    document.apply(Adjustment{});
    document.apply(Blur{0});
    // Four quarter turns make a full turn, so the count has to be judged modulo four.
    document.apply(Transform{.quarterTurns = 4});
    EXPECT_FALSE(document.hasChanges());
}

TEST(BlurOperation, SoftensAnEdgeInProportionToItsStrength) {
    QImage halves = filled({100, 100}, Qt::black);
    // The painter is a temporary and ends with this statement, so the picture is no longer being
    // painted on when it is read below.
    QPainter(&halves).fillRect(50, 0, 50, 100, Qt::white);
    // Measures how wide the edge has become by counting the grey pixels along row 50. The sharp
    // edge at x = 50 gives 0, because pure black and pure white lie outside 20 to 235.
    auto edgeSpread = [&](qreal strength) {
        const QImage out = renderOne(halves, Blur{strength});
        int grey = 0;
        for (int x = 0; x < 100; ++x) {
            const int v = at(out, x, 50).red();
            if (v > 20 && v < 235) ++grey;
        }
        return grey;
    };
    EXPECT_GT(edgeSpread(0.5), 2);
    // Compares the two strengths with each other instead of with fixed widths, so the blur method
    // may change as long as more strength means a wider edge.
    EXPECT_GT(edgeSpread(1), edgeSpread(0.5));
}

// ---- crop, turn and mirror ---------------------------------------------------

struct GeometryCase {
    const char* name;
    Transform transform;
    QSize size;  // of a 40x20 picture afterwards
    QPoint red;  // a pixel that must show the red (top-left) quadrant
};

class Geometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(Geometry, MovesThePixelsAndSizesThePicture) {
    const GeometryCase& c = GetParam();
    // This size is worked out without any pixels, and must agree with the rendered picture checked
    // below.
    EXPECT_EQ(transformedSize({40, 20}, c.transform), c.size) << c.name;
    const QImage out = renderOne(quadrants({40, 20}), c.transform);
    EXPECT_EQ(out.size(), c.size) << c.name;
    EXPECT_EQ(at(out, c.red.x(), c.red.y()), QColor(Qt::red)) << c.name;
}

// A clockwise quarter turn of 40x20 gives 20x40 and carries the top-left corner to the top right,
// hence red at (19, 0). The crop to the middle starts at (15, 5), so its pixel (4, 4) is source
// pixel (19, 9), the last one of the red quadrant. A crop is cut to the picture first: from -10
// with width 25 leaves 15, and from -10 with height 20 leaves 10. If nothing is left, the crop is
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Transforms, Geometry,
    ::testing::Values(GeometryCase{"a quarter turn clockwise", Transform{.quarterTurns = 1}, {20, 40}, {19, 0}},
                      GeometryCase{"a half turn", Transform{.quarterTurns = 2}, {40, 20}, {39, 19}},
                      GeometryCase{"three quarter turns", Transform{.quarterTurns = 3}, {20, 40}, {0, 39}},
                      GeometryCase{"a turn back counts as three", Transform{.quarterTurns = -1}, {20, 40}, {0, 39}},
                      GeometryCase{"mirrored left to right", Transform{.flipHorizontal = true}, {40, 20}, {39, 0}},
                      GeometryCase{"mirrored top to bottom", Transform{.flipVertical = true}, {40, 20}, {0, 19}},
                      GeometryCase{"cropped to the middle", Transform{.crop = QRectF(15, 5, 10, 10)}, {10, 10}, {4, 4}},
                      GeometryCase{"turned, then cropped in the turned picture",
                                   Transform{.quarterTurns = 1, .crop = QRectF(0, 0, 20, 10)},
                                   {20, 10},
                                   {19, 0}},
                      GeometryCase{"a crop partly outside keeps what is inside",
                                   Transform{.crop = QRectF(-10, -10, 25, 20)},
                                   {15, 10},
                                   {0, 0}},
                      GeometryCase{"a crop wholly outside keeps the picture",
                                   Transform{.crop = QRectF(100, 100, 5, 5)},
                                   {40, 20},
                                   {0, 0}}),
    case_names::ByName());

TEST(Geometry, LaterOperationsWorkOnTheCroppedPicture) {
    EditDocument document(quadrants({40, 20}));
    document.apply(Transform{.crop = QRectF(20, 0, 20, 20)});  // the green and yellow half
    // These points count from the corner of the cropped picture. Taken in source coordinates, x 0
    // to 19 would lie in the half that was cut away, and the pixel at (10, 10) would not be red.
    document.apply(Stroke{StrokeShape::line, Qt::red, 2, {{0, 10}, {19, 10}}});
    EXPECT_EQ(document.imageSize(), QSize(20, 20));
    const QImage out = document.render();
    EXPECT_EQ(at(out, 10, 10), QColor(Qt::red));
    EXPECT_EQ(at(out, 10, 2), QColor(Qt::green));
}

TEST(Geometry, APreviewAtReducedScaleMatchesTheFullPicture) {
    EditDocument document(quadrants({400, 200}));
    document.apply(std::vector<Operation>{Transform{.quarterTurns = 1, .crop = QRectF(0, 0, 200, 100)},
                                          Stroke{StrokeShape::line, Qt::white, 20, {{0, 50}, {200, 50}}}});
    const QImage full = document.render();
    // The operations are stored in full-size coordinates, and the scale of 0.25 shrinks them to
    // fit the smaller source. The crop of 200x100 becomes 50x25, and the white line at y = 50 with
    // width 20 becomes one at 12.5 with width 5.
    const QImage preview = document.render(quadrants({100, 50}), 0.25);
    EXPECT_EQ(full.size(), QSize(200, 100));
    EXPECT_EQ(preview.size(), QSize(50, 25));
    EXPECT_EQ(at(full, 100, 50), QColor(Qt::white));
    EXPECT_EQ(at(preview, 25, 12), QColor(Qt::white));
    // The same spot in both pictures: 40 / 0.25 = 160 and 3 / 0.25 = 12.
    EXPECT_EQ(at(preview, 40, 3), at(full, 160, 12));
}

// ---- undo and redo ---------------------------------------------------------

namespace {

// Lists the filters in the order they apply, with steps flattened. std::get throws for any other
// kind of operation, so use this just for histories made of filters.
std::vector<ColourFilter> filtersOf(const EditDocument& document) {
    std::vector<ColourFilter> out;
    for (const Operation& operation : document.operations()) out.push_back(std::get<Filter>(operation).filter);
    return out;
}

}  // namespace

TEST(History, UndoAndRedoStepThroughTheSteps) {
    using F = ColourFilter;
    EditDocument document(filled({2, 2}, Qt::gray));
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.canRedo());

    document.apply(Filter{F::sepia});
    // Two operations but one step, so the single undo below has to remove both.
    document.apply(std::vector<Operation>{Filter{F::cool}, Filter{F::warm}});  // one step
    EXPECT_EQ(filtersOf(document), (std::vector<F>{F::sepia, F::cool, F::warm}));

    document.undo();
    EXPECT_EQ(filtersOf(document), (std::vector<F>{F::sepia}));
    EXPECT_TRUE(document.canRedo());
    document.redo();
    EXPECT_EQ(filtersOf(document), (std::vector<F>{F::sepia, F::cool, F::warm}));
    document.redo();  // nothing left to redo
    EXPECT_EQ(filtersOf(document).size(), 3u);

    document.undo();
    // The undone cool and warm pair must be gone for good: a redo after this would otherwise bring
    // back a step made on another history.
    document.apply(Filter{F::invert});  // drops what could be redone
    EXPECT_FALSE(document.canRedo());
    EXPECT_EQ(filtersOf(document), (std::vector<F>{F::sepia, F::invert}));

    document.undo();
    document.undo();
    // Two steps were left, so this third undo has nothing to take back and must do nothing.
    document.undo();  // nothing left to undo
    EXPECT_FALSE(document.hasChanges());
    EXPECT_EQ(document.render(), document.source());
}

// The size has to be derived from the steps still in force. Going back, 10x10 returns to the
// turned 20x40 and then to the original 40x20.
TEST(History, TheSizeFollowsUndoneCrops) {
    EditDocument document(filled({40, 20}, Qt::gray));
    document.apply(Transform{.quarterTurns = 1});
    document.apply(Transform{.crop = QRectF(0, 0, 10, 10)});
    EXPECT_EQ(document.imageSize(), QSize(10, 10));
    document.undo();
    EXPECT_EQ(document.imageSize(), QSize(20, 40));
    document.undo();
    EXPECT_EQ(document.imageSize(), QSize(40, 20));
}

// The editor lays each new or redone step over the picture it already shows
// instead of rendering the whole history again: that must give the same picture.
TEST(History, TheLastStepOverThePreviousPictureGivesTheWholeRender) {
    const QImage source = quadrants({40, 20});
    EditDocument document(source);
    // apply() reports whether it took a step. A caller that adds lastStep() to the shown picture
    // depends on that answer, or it could draw an older step twice.
    EXPECT_FALSE(document.apply(Stroke{StrokeShape::line, Qt::red, 3, {}}));  // no step taken
    EXPECT_TRUE(document.lastStep().empty());
    // Covers what could depend on earlier steps: a changed size, two operations in one step, a
    // crop of something already drawn, and a blur that reads neighbouring pixels. The stroke is
    // placed in the turned 20x40 picture.
    const std::vector<std::vector<Operation>> steps{
        {Transform{.quarterTurns = 1, .flipHorizontal = true}},
        {Filter{ColourFilter::sepia}, stroke(StrokeShape::line, {{2, 2}, {15, 30}})},
        {Transform{.crop = QRectF(2, 4, 14, 30)}},
        {Blur{0.5}},
    };
    QImage shown = document.render();
    for (const std::vector<Operation>& step : steps) {
        ASSERT_TRUE(document.apply(step));
        shown = EditDocument::renderOperations(shown, document.lastStep(), 1);
        // Equality is exact, so the picture between two steps may not lose any precision that a
        // whole render would keep.
        EXPECT_EQ(shown, document.render());
    }
    document.undo();
    // After the undo the last step is the crop, no longer the blur.
    ASSERT_EQ(document.lastStep().size(), 1u);
    EXPECT_TRUE(std::holds_alternative<Transform>(document.lastStep().front()));
    document.redo();
    EXPECT_TRUE(std::holds_alternative<Blur>(document.lastStep().front()));
}

// ---- opening and export ------------------------------------------------------

TEST(Export, TheJpegDecodesAtTheEditedSize) {
    EditDocument document(quadrants({64, 48}));
    // The turn makes 64x48 into 48x64, and the crop lies wholly inside it, so 40x30 is the size to
    // expect.
    document.apply(Transform{.quarterTurns = 1, .crop = QRectF(4, 4, 40, 30)});
    document.apply(Filter{ColourFilter::sepia});
    const QByteArray bytes = encodeJpeg(document.render());
    ASSERT_GT(bytes.size(), 2);
    // FF D8 is the marker that starts a JPEG. The length is given so that exactly these two bytes
    // are compared.
    EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xD8", 2));
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // The buffer has no file name, so the format is recognised from the bytes. It is asked for
    // before read() moves the device on.
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage decoded = reader.read();
    EXPECT_EQ(decoded.size(), QSize(40, 30));
}

// A null picture must give empty bytes, which a caller can test for.
TEST(Export, NothingToEncodeGivesNoBytes) { EXPECT_TRUE(encodeJpeg(QImage()).isEmpty()); }

TEST(Opening, TransparentPartsAreLaidOnWhite) {
    // This format carries alpha, unlike the RGB32 pictures of the other tests, so it shows what
    // the document does with transparency on opening.
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    EditDocument document(clear);
    EXPECT_EQ(at(document.render(), 1, 1), QColor(Qt::white));
}

TEST(Opening, AFileThatIsNoPictureGivesNone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing flushes the text to disk; before that loadPicture() might find an empty file.
    file.close();
    EXPECT_TRUE(loadPicture(path).isNull());
    // A missing file gives the same null picture as an unreadable one, so callers have one case to
    // check.
    EXPECT_TRUE(loadPicture(dir.filePath("missing.jpg")).isNull());

    // The counterpart: a real picture in the same folder must load, which shows that the null
    // results above come from the files themselves.
    quadrants({8, 6}).save(dir.filePath("real.png"));
    EXPECT_EQ(loadPicture(dir.filePath("real.png")).size(), QSize(8, 6));
}
