/*
 * Edits one picture by passing a canvas and a bottom panel from tool to tool and collecting their
 * results as steps in an EditDocument. Tools and previews work on a reduced copy, while finish
 * renders the document itself on a worker thread. A tool opened by openTool ends in endTool, which
 * applies its operations, updates the preview and has refresh bring canvas and buttons in line
 * with the document. active_ and busy_ are the shared guards: undo, redo, finish and the opening
 * of a tool do nothing while either is set.
 */
#include "image_editor_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include "adjust_tool.h"
#include "blur_tool.h"
#include "common/jobs/run_then_callback.h"
#include "common/widgets/controls/spinner.h"
#include "close_warning.h"
#include "common/widgets/material_icon.h"
#include "crop_tool.h"
#include "editor_canvas.h"
#include "editor_texts.h"
#include "editor_theme.h"
#include "emoji_tool.h"
#include "filter_tool.h"
#include "paint_tool.h"
#include "text_tool.h"
#include "common/widgets/plain_label.h"

namespace image_editor {

namespace {

// The longest side of the copy that previews and tools work on; the saved
// picture is rendered from the full-resolution one.
constexpr int kPreviewSide = 1400;

// The label is a pointer to a member function of the texts, called when the buttons are built. A
// view therefore keeps the language it was built in, and a change of language needs a new view.
struct ToolEntry {
    const char* icon;
    app::TextEntry label;
};

using Texts = app::AppLocalizations;
// The order must match ToolKind and the list of tools in the constructor, because a position here
// is cast to a ToolKind and used as an index into tools_. The fifth entry, for example, has index
// 4, which is ToolKind::adjust.
const ToolEntry kToolEntries[] = {
    {"brush", &Texts::paintTool}, {"text_fields", &Texts::textTool}, {"crop_rotate", &Texts::cropRotate},
    {"filter", &Texts::filters},  {"tune", &Texts::settings},        {"blur_on", &Texts::blur},
    {"emoji_emotions", &Texts::emoji},
};

QPalette darkPalette() {
    const EditorTones& t = editorTones();
    QPalette palette;
    palette.setColor(QPalette::Window, t.canvas);
    palette.setColor(QPalette::WindowText, t.onSurface);
    palette.setColor(QPalette::Base, t.raised);
    palette.setColor(QPalette::Text, t.onSurface);
    palette.setColor(QPalette::PlaceholderText, t.onSurfaceVariant);
    palette.setColor(QPalette::Button, t.raised);
    palette.setColor(QPalette::ButtonText, t.onSurface);
    palette.setColor(QPalette::Highlight, t.primary);
    palette.setColor(QPalette::HighlightedText, t.onPrimary);
    return palette;
}

}  // namespace

ImageEditorView::ImageEditorView(const QString& imagePath, QWidget* parent)
    : ImageEditorView(EditDocument(loadPicture(imagePath)), parent) {}

// The canvas and the bottom stack are created before the body runs, since every tool is
// constructed with a reference to the canvas.
ImageEditorView::ImageEditorView(EditDocument document, QWidget* parent)
    : QWidget(parent),
      document_(std::move(document)),
      canvas_(new EditorCanvas(this)),
      bottom_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("imageEditorView"));
    setAttribute(Qt::WA_StyledBackground);
    setPalette(darkPalette());
    setStyleSheet(editorStyleSheet());

    previewSource_ = document_.source();
    // Only larger pictures are reduced; smaller ones keep the scale 1. A picture of 4000 by 3000
    // becomes 1400 by 1050, and the scale is 1400 / 4000 = 0.35, which the document needs to
    // render its steps at the preview's size.
    if (hasPicture() && std::max(previewSource_.width(), previewSource_.height()) > kPreviewSide) {
        previewSource_ =
            previewSource_.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        previewScale_ = qreal(previewSource_.width()) / document_.source().width();
    }

    // Same order as ToolKind, because tool() uses the kind as an index. The tools are created
    // without a parent and get one when the stack takes them below.
    tools_ = {new PaintTool(*canvas_),  new TextTool(*canvas_), new CropTool(*canvas_), new FilterTool(*canvas_),
              new AdjustTool(*canvas_), new BlurTool(*canvas_), new EmojiTool(*canvas_)};
    bottom_->addWidget(makeToolBar());
    for (EditorTool* tool : tools_) {
        bottom_->addWidget(tool);
        connect(tool, &EditorTool::accepted, this, [this] { endTool(true); });
        connect(tool, &EditorTool::cancelled, this, [this] { endTool(false); });
    }
    // Each page of the stack as high as it needs, not as the highest one.
    const auto fitBottom = [this](int shown) {
        for (int i = 0; i < bottom_->count(); ++i)
            bottom_->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                              i == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        bottom_->adjustSize();
    };
    connect(bottom_, &QStackedWidget::currentChanged, this, fitBottom);
    // The tool bar was added first and is page 0. It became current before the signal was
    // connected, so its height has to be fitted by hand once.
    fitBottom(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeTopBar());
    layout->addWidget(canvas_, 1);
    layout->addWidget(bottom_);
    // The cover is no part of the layout, as it lies over everything else; resizeEvent and
    // showWaiting give it its geometry.
    waiting_ = makeWaitingCover();

    // The shortcuts go through the same methods as the buttons, so their guards hold here too:
    // with a tool open the keys leave the document alone.
    new QShortcut(QKeySequence::Undo, this, [this] { undo(); });
    new QShortcut(QKeySequence::Redo, this, [this] { redo(); });

    if (!hasPicture()) canvas_->setPlaceholder(texts().pictureNotOpened());
    // The document may arrive with steps already done, so the preview is rendered through them
    // before refresh hands it to the canvas.
    renderPreview();
    refresh();
}

QWidget* ImageEditorView::makeTopBar() {
    topBar_ = new QWidget(this);
    topBar_->setProperty("editorBar", true);
    topBar_->setAttribute(Qt::WA_StyledBackground);
    closeButton_ = iconButton(QStringLiteral("close"), texts().close(), topBar_);
    undoButton_ = iconButton(QStringLiteral("undo"), texts().undo(), topBar_);
    redoButton_ = iconButton(QStringLiteral("redo"), texts().redo(), topBar_);
    doneButton_ = new QToolButton(topBar_);
    doneButton_->setText(texts().confirm());
    doneButton_->setAccessibleName(texts().confirm());
    doneButton_->setProperty("accent", true);
    doneButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    doneButton_->setIcon(widgets::materialIcon(QStringLiteral("check"), editorTones().onPrimary));
    doneButton_->setCursor(Qt::PointingHandCursor);
    connect(closeButton_, &QToolButton::clicked, this, &ImageEditorView::requestClose);
    connect(undoButton_, &QToolButton::clicked, this, &ImageEditorView::undo);
    connect(redoButton_, &QToolButton::clicked, this, &ImageEditorView::redo);
    connect(doneButton_, &QToolButton::clicked, this, &ImageEditorView::finish);

    auto* layout = new QHBoxLayout(topBar_);
    layout->setContentsMargins(8, 6, 12, 6);
    layout->addWidget(closeButton_);
    layout->addStretch();
    layout->addWidget(undoButton_);
    layout->addWidget(redoButton_);
    layout->addStretch();
    layout->addWidget(doneButton_);
    return topBar_;
}

QWidget* ImageEditorView::makeToolBar() {
    toolBar_ = new QWidget(this);
    toolBar_->setProperty("editorBar", true);
    toolBar_->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(toolBar_);
    layout->setContentsMargins(4, 6, 4, 8);
    layout->setSpacing(0);
    layout->addStretch();
    for (std::size_t i = 0; i < std::size(kToolEntries); ++i) {
        QToolButton* button =
            labelledButton(QString::fromLatin1(kToolEntries[i].icon), (texts().*kToolEntries[i].label)(), toolBar_);
        button->setIconSize(QSize(26, 26));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumWidth(56);
        button->setMaximumWidth(104);
        // The index is captured by value and stands for the tool. toolButtons_ is filled in the
        // same order, which lets toolButton() look up a button by its kind.
        connect(button, &QToolButton::clicked, this, [this, i] { openTool(ToolKind(i)); });
        toolButtons_.push_back(button);
        layout->addWidget(button);
    }
    layout->addStretch();
    return toolBar_;
}

QWidget* ImageEditorView::makeWaitingCover() {
    auto* cover = new QWidget(this);
    cover->setObjectName(QStringLiteral("editorWaiting"));
    cover->setAttribute(Qt::WA_StyledBackground);
    // The selector names the cover alone, so the label and the spinner do not get a shade of their
    // own. An alpha of 160 out of 255 darkens the editor by about 63 percent and leaves it
    // visible.
    cover->setStyleSheet(QStringLiteral("#editorWaiting { background: rgba(0, 0, 0, 160); }"));
    auto* label = new widgets::PlainLabel(texts().pleaseWait(), cover);
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    auto* layout = new QVBoxLayout(cover);
    layout->addStretch();
    layout->addWidget(new widgets::Spinner(44, editorTones().primary, 4, cover), 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addStretch();
    cover->hide();
    return cover;
}

void ImageEditorView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize can arrive before the cover has been made.
    if (waiting_) waiting_->setGeometry(rect());
}

// Swaps the top bar and the tool bar for the tool's panel and routes the canvas input to the tool.
// The tool starts from the current preview, together with the picture size the document reports,
// so earlier steps are already in what it shows.
void ImageEditorView::openTool(ToolKind kind) {
    if (active_ || busy_ || !hasPicture()) return;
    active_ = tool(kind);
    topBar_->hide();
    bottom_->setCurrentWidget(active_);
    canvas_->setInput(active_);
    active_->start(preview_, document_.imageSize());
}

void ImageEditorView::endTool(bool accepted) {
    if (!active_) return;
    // The result is read while the tool is still the active one. Cancelling stands for an empty
    // list, so both ways out share the path below.
    const std::vector<Operation> made = accepted ? active_->result() : std::vector<Operation>{};
    canvas_->setInput(nullptr);
    active_ = nullptr;
    bottom_->setCurrentWidget(toolBar_);
    topBar_->show();
    // A tool left without a step leaves the preview as it was; a new step is
    // laid over it rather than the whole history rendered again.
    if (document_.apply(made)) addLastStepToPreview();
    // Needed after a cancelled tool as well, since its layers, selection or crop frame may still
    // be on the canvas.
    refresh();
}

void ImageEditorView::undo() {
    if (active_ || busy_ || !document_.canUndo()) return;
    document_.undo();
    // A step cannot be taken out of finished pixels, so the preview is rendered again from the
    // reduced source through the steps that remain.
    renderPreview();
    refresh();
}

void ImageEditorView::redo() {
    if (active_ || busy_ || !document_.canRedo()) return;
    document_.redo();
    // The current preview already holds everything before the redone step, so only that step is
    // drawn on top, which is cheaper than a full render.
    addLastStepToPreview();
    refresh();
}

void ImageEditorView::renderPreview() {
    if (hasPicture()) preview_ = document_.render(previewSource_, previewScale_);
}

void ImageEditorView::addLastStepToPreview() {
    if (hasPicture()) preview_ = EditDocument::renderOperations(preview_, document_.lastStep(), previewScale_);
}

// Brings the canvas and the buttons back to the state of the document. It shows preview_ as it
// stands, so callers update the preview first. Without a picture the canvas keeps its placeholder,
// and done and the tools are disabled.
void ImageEditorView::refresh() {
    if (hasPicture()) canvas_->showPicture(preview_, document_.imageSize());
    canvas_->setLayers({});
    canvas_->setSelection({});
    canvas_->setCropFrame({});
    undoButton_->setEnabled(document_.canUndo());
    redoButton_->setEnabled(document_.canRedo());
    doneButton_->setEnabled(hasPicture());
    for (QToolButton* button : toolButtons_) button->setEnabled(hasPicture());
}

// Sets busy_ together with the cover, so that the state that blocks the actions and the one the
// user sees cannot drift apart. The cover is raised to lie above its sibling widgets.
void ImageEditorView::showWaiting(bool waiting) {
    busy_ = waiting;
    waiting_->setGeometry(rect());
    waiting_->setVisible(waiting);
    if (waiting) waiting_->raise();
}

void ImageEditorView::finish() {
    if (active_ || busy_ || !hasPicture()) return;
    showWaiting(true);
    // The worker renders its own copy of the document, so the view's document is not shared
    // between threads.
    const QFuture<QByteArray> encoded = QtConcurrent::run([document = document_] { return encodeJpeg(document.render()); });
    jobs::thenCallback(encoded, this, [this](const QFuture<QByteArray>& done) {
        showWaiting(false);
        const QByteArray jpeg = done.result();
        // The done handler may destroy this view. The guarded pointer is checked before close_ is
        // read, because that member would be gone with the view.
        const QPointer<ImageEditorView> self(this);
        if (done_) done_(jpeg);
        if (self && close_) close_();
    });
}

void ImageEditorView::requestClose() {
    if (busy_) return;
    if (!document_.hasChanges()) {
        if (close_) close_();
        return;
    }
    const QPointer<ImageEditorView> self(this);
    // The answer comes through a callback, possibly after this view has been replaced, for example
    // on a change of language. The guarded pointer turns a late answer into a no-op.
    showCloseWarning(this, [self] {
        if (self && self->close_) self->close_();
    });
}

}  // namespace image_editor
