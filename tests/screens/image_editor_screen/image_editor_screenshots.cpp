// Renders the picture editor page on a sample picture, with each tool's
// panel open, the close warning and the saving state, at three window
// widths in Persian and English into PNG files.
// Usage: image_editor_screenshots OUTPUT_DIR   (under xvfb-run or offscreen)

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

#include "app/l10n/language_switch.h"
#include "app/theme/theme.h"
#include "screens/image_editor_screen/adjust_tool.h"
#include "screens/image_editor_screen/blur_tool.h"
#include "screens/image_editor_screen/crop_tool.h"
#include "screens/image_editor_screen/editor_canvas.h"
#include "screens/image_editor_screen/emoji_set.h"
#include "screens/image_editor_screen/emoji_tool.h"
#include "screens/image_editor_screen/filter_tool.h"
#include "screens/image_editor_screen/image_editor_screen.h"
#include "screens/image_editor_screen/image_editor_view.h"
#include "screens/image_editor_screen/paint_tool.h"
#include "screens/image_editor_screen/panel_controls.h"
#include "screens/image_editor_screen/text_tool.h"
#include "common/widgets/overlay_host.h"
#include "support/screenshot_kit.h"

using namespace image_editor;

namespace {

// A shop shelf at dusk: a sky, a sun, hills and a few boxes, so that filters
// and adjustments have colours to work on.
QImage samplePicture() {
    // Tool gestures further down are given in this picture's own pixels, such as (800, 533) for
    // its middle and (1600, 1067) for its bottom right corner, so a change of size here means
    // changing those points too.
    QImage image(1600, 1067, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(0x1E, 0x3C, 0x72));
    sky.setColorAt(0.55, QColor(0xF2, 0x9E, 0x6B));
    sky.setColorAt(1, QColor(0xFB, 0xD7, 0x86));
    painter.fillRect(image.rect(), sky);
    QRadialGradient sun(QPointF(1150, 520), 170);
    sun.setColorAt(0, QColor(255, 244, 200));
    sun.setColorAt(0.6, QColor(255, 214, 120));
    sun.setColorAt(1, QColor(255, 180, 90, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(1150, 520), 170, 170);
    const QColor hills[] = {QColor(0x3D, 0x5A, 0x80), QColor(0x29, 0x3D, 0x5C), QColor(0x1B, 0x2A, 0x41)};
    // Hills are painted from the farthest to the nearest: each layer starts 110 pixels lower and
    // covers the foot of the one before. At x = 0 the first ridge is at 640 and the second at 750
    // + 60 * sin(1.7), about 809.
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath ridge(QPointF(0, image.height()));
        // The width is a multiple of 20, so the last step lands exactly on the right edge and the
        // ridge leaves no gap there.
        for (int x = 0; x <= image.width(); x += 20)
            ridge.lineTo(x, 640 + layer * 110 + 60 * qSin(x / (180.0 + 60 * layer) + layer * 1.7));
        ridge.lineTo(image.width(), image.height());
        painter.setBrush(hills[layer]);
        painter.drawPath(ridge);
    }
    const QColor boxes[] = {QColor(0xE5, 0x39, 0x35), QColor(0x43, 0xA0, 0x47), QColor(0xFD, 0xD8, 0x35),
                            QColor(0x1E, 0x88, 0xE5)};
    for (int i = 0; i < 4; ++i) {
        // Odd boxes start 40 higher and are 40 taller, so all four stand on the same floor: 820 +
        // 160 and 780 + 200 both give 980.
        const QRectF box(220 + i * 170, 820 - (i % 2) * 40, 140, 160 + (i % 2) * 40);
        painter.setBrush(boxes[i]);
        painter.drawRoundedRect(box, 14, 14);
        painter.setBrush(QColor(255, 255, 255, 200));
        painter.drawRoundedRect(box.adjusted(24, 40, -24, -80), 6, 6);
    }
    return image;
}

// One picture to take: the name becomes part of the file name, and prepare brings a freshly shown
// editor into the state to be grabbed.
struct Shot {
    QString name;
    std::function<void(ImageEditorView&)> prepare;
};

// Plays one gesture straight into the tool, past the canvas, so the points don't depend on zoom or
// window size. The list needs at least one point; with two, the tool gets a press on the first,
// then a drag and a release on the second.
void drag(EditorTool& tool, std::initializer_list<QPointF> points) {
    auto it = points.begin();
    tool.press(*it);
    for (++it; it != points.end(); ++it) tool.drag(*it);
    tool.release(*(points.end() - 1));
}

QList<Shot> shots() {
    return {
        {"main", [](ImageEditorView&) {}},
        {"paint",
         [](ImageEditorView& view) {
             view.openTool(ToolKind::paint);
             // The cast is unchecked and relies on openTool having just made this tool the active
             // one, so the kind and the class must be changed together. The other entries do the
             // same.
             auto& paint = static_cast<PaintTool&>(*view.activeTool());
             drag(paint, {{200, 300}, {320, 260}, {420, 330}, {520, 280}, {640, 340}});
             // The shape is set between gestures, because it applies to the stroke drawn next and
             // leaves the freehand one above as it is.
             paint.setShape(StrokeShape::arrow);
             drag(paint, {{900, 250}, {1080, 470}});
             paint.setShape(StrokeShape::rectangle);
             drag(paint, {{200, 760}, {900, 1030}});
         }},
        {"text",
         [](ImageEditorView& view) {
             view.openTool(ToolKind::text);
             auto& text = static_cast<TextTool&>(*view.activeTool());
             text.editor()->setPlainText(QStringLiteral("حراج ویژهٔ پاییز\nتا ۳۰٪ تخفیف"));
             // Starts in the middle of the picture and ends 153 pixels higher, which moves the
             // text off the centre.
             drag(text, {{800, 533}, {800, 380}});
         }},
        {"crop",
         [](ImageEditorView& view) {
             view.openTool(ToolKind::cropRotate);
             auto& crop = static_cast<CropTool&>(*view.activeTool());
             // Two gestures, one for each of two opposite corners, leave a frame from about (180,
             // 120) to (1400, 960). The second relies on the bottom right corner still being at
             // the picture's own corner.
             drag(crop, {{0, 0}, {180, 120}});
             drag(crop, {{1600, 1067}, {1400, 960}});
         }},
        {"filters",
         [](ImageEditorView& view) {
             view.openTool(ToolKind::filters);
             static_cast<FilterTool&>(*view.activeTool()).choose(ColourFilter::vintage);
         }},
        {"adjust",
         [](ImageEditorView& view) {
             view.openTool(ToolKind::adjust);
             auto& adjust = static_cast<AdjustTool&>(*view.activeTool());
             // The kind comes first, since the one slider serves whichever kind is chosen at that
             // moment.
             adjust.chooseKind(AdjustmentKind::temperature);
             adjust.slider().setValue(45);
         }},
        {"blur",
         [](ImageEditorView& view) {
             view.openTool(ToolKind::blur);
             static_cast<BlurTool&>(*view.activeTool()).strength().setValue(35);
         }},
        {"emoji",
         [](ImageEditorView& view) {
             view.openTool(ToolKind::emoji);
             auto& emoji = static_cast<EmojiTool&>(*view.activeTool());
             emoji.add(builtInEmoji().at(13));
             // A new sticker appears in the middle, so the drag picks it up there and clears the
             // place for the second one, which would otherwise cover it.
             drag(emoji, {{800, 533}, {420, 420}});
             emoji.add(builtInEmoji().at(2));
         }},
        {"close-warning",
         [](ImageEditorView& view) {
             view.openTool(ToolKind::filters);
             static_cast<FilterTool&>(*view.activeTool()).choose(ColourFilter::warm);
             // Done puts the filter into the document, so there is a change to lose by the time
             // closing is requested.
             view.activeTool()->doneButton()->click();
             view.requestClose();
         }},
        {"waiting", [](ImageEditorView& view) { view.finish(); }},
    };
}

}  // namespace

// Takes ten shots at three widths in two languages, plus one saving picture for each language: 62
// files. Every shot gets its own window and page, so no tool state carries over from one to the
// next.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "image_editor_screenshots");
    app::Theme().apply(application);

    // Has to live until the end of main, because every page below loads the sample from this
    // folder.
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("sample.jpg"));
    samplePicture().save(picture, "JPG", 92);

    // Persian files carry no language mark: the same shot is saved as editor-paint-450.png and
    // editor-paint-en-450.png.
    for (const auto& [language, suffix] : {std::pair{"fa", ""}, std::pair{"en", "-en"}}) {
        app::LanguageSwitch::apply(QString::fromLatin1(language));
        for (int width : {450, 700, 1200}) {
            for (const Shot& shot : shots()) {
                QWidget window;
                window.resize(width, width < 1000 ? 820 : 760);
                auto* layout = new QVBoxLayout(&window);
                layout->setContentsMargins(0, 0, 0, 0);
                // A clock far in the future: a save made here never meets a real file.
                auto* page = new ImageEditorScreen(picture, [] { return qint64(1) << 50; });
                layout->addWidget(page);
                window.show();
                // Set anew for every shot, as the previous window is destroyed at the end of its
                // round.
                widgets::OverlayHost::setRootWindow(&window);
                // Lets the window take its real size before prepare works on the editor.
                QApplication::processEvents();
                shot.prepare(*page->editorView());
                // Events queued by prepare may queue others in turn, so a few rounds are run
                // before the grab.
                for (int i = 0; i < 3; ++i) QApplication::processEvents();
                window.grab().save(
                    out.filePath(QStringLiteral("editor-%1%2-%3.png").arg(shot.name, suffix).arg(width)));
            }
        }
        // The saving state.
        QWidget window;
        window.resize(450, 820);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The 1 is widened to qint64 before the shift, since a shift by 50 doesn't fit a 32-bit
        // int.
        auto* page = new ImageEditorScreen(picture, [] { return qint64(1) << 50; });
        layout->addWidget(page);
        window.show();
        // Finishing is asked for once, then events run until the page reports that it is saving.
        // The grab follows with no events in between, so the saving state can't end before it is
        // captured.
        page->editorView()->finish();
        while (!page->isSaving()) QApplication::processEvents();
        window.grab().save(out.filePath(QStringLiteral("editor-saving%1-450.png").arg(suffix)));
        // Gives the save time to end before the window goes: at most 50 rounds of up to 20 ms,
        // about a second, after which the program moves on either way.
        for (int i = 0; i < 50 && page->isSaving(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The loop ends in English, so Persian is put back before leaving.
    app::LanguageSwitch::apply(QStringLiteral("fa"));
    return 0;
}
