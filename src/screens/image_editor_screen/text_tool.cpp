/*
 * Lets the user type a block of text, style it and drag it over the picture. All of it passes
 * through one layer: the editor, the three style controls and the pointer each change a field of
 * it and then call showLayer, which hands it to the canvas. A session starts in begin with a new
 * layer, and result returns that layer as the only operation, or none when the text is blank.
 */
#include "text_tool.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/widgets/material_icon.h"
#include "editor_texts.h"
#include "editor_theme.h"
#include "layer_painter.h"
#include "panel_controls.h"
#include "common/widgets/plain_label.h"

namespace image_editor {

namespace {

// Right first: the texts are mostly Persian.
const Qt::Alignment kAlignments[] = {Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft};

QString alignmentIcon(Qt::Alignment alignment) {
    if (alignment & Qt::AlignRight) return QStringLiteral("format_align_right");
    if (alignment & Qt::AlignLeft) return QStringLiteral("format_align_left");
    return QStringLiteral("format_align_center");
}

}  // namespace

TextTool::TextTool(EditorCanvas& canvas, QWidget* parent)
    : EditorTool(texts().textTool(), canvas, parent),
      editor_(new QPlainTextEdit(this)),
      alignment_(new QToolButton(this)),
      colours_(new ColourChoice(this)),
      size_(new ValueSlider(texts().size(), 12, 96, 32, this)) {
    editor_->setPlaceholderText(texts().textHint());
    editor_->setAccessibleName(texts().textTool());
    editor_->setFixedHeight(60);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of typing a tab into the text.
    editor_->setTabChangesFocus(true);
    alignment_->setToolTip(widgets::plainToolTip(texts().textAlignment()));
    alignment_->setAccessibleName(texts().textAlignment());
    alignment_->setText(texts().textAlignment());
    alignment_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    alignment_->setIconSize(QSize(22, 22));
    alignment_->setCursor(Qt::PointingHandCursor);
    QFont small = alignment_->font();
    small.setPixelSize(12);
    alignment_->setFont(small);

    auto* typing = new QHBoxLayout;
    typing->addWidget(editor_, 1);
    typing->addWidget(alignment_);
    content()->addLayout(typing);
    content()->addWidget(colours_);
    content()->addWidget(size_);

    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        layer_.text = editor_->toPlainText();
        showLayer();
    });
    connect(alignment_, &QToolButton::clicked, this, [this] {
        // Steps right, centre, left and back to right; an alignment missing from the table also
        // starts again at right. The test for the end comes first, because current + 1 may not be
        // formed there.
        const auto current = std::find(std::begin(kAlignments), std::end(kAlignments), layer_.alignment);
        const auto next = current == std::end(kAlignments) || current + 1 == std::end(kAlignments)
                              ? std::begin(kAlignments)
                              : current + 1;
        layer_.alignment = *next;
        showAlignment();
        showLayer();
    });
    connect(colours_, &ColourChoice::colourChanged, this, [this](const QColor& colour) {
        layer_.colour = colour;
        showLayer();
    });
    connect(size_, &ValueSlider::valueChanged, this, [this](int size) {
        // The slider's number goes through onPicture here just as in begin; if the two differed,
        // the text would jump in size at the first move of the slider.
        layer_.pixelSize = onPicture(size);
        showLayer();
    });
}

// Trimming serves only the test for blank text; the layer keeps the spaces as typed.
std::vector<Operation> TextTool::result() const {
    if (layer_.text.trimmed().isEmpty()) return {};
    return {layer_};
}

// Colour and size come from the controls, so the last choices carry over, while text, place and
// alignment start afresh.
void TextTool::begin() {
    layer_ = TextLayer{.text = QString(),
                       .colour = colours_->colour(),
                       .alignment = kAlignments[0],
                       .centre = QRectF(QPointF(), fullSize()).center(),
                       .pixelSize = onPicture(size_->value())};
    {
        // Clearing the editor would emit textChanged and draw the layer early; with the signal
        // blocked it is drawn once, below.
        const QSignalBlocker quiet(editor_);
        editor_->clear();
    }
    showAlignment();
    showLayer();
    editor_->setFocus();
}

// With the centre at (100, 50), a press on the text at (110, 55) gives a grip of (10, 5), and the
// drag leaves the centre where it was. Outside the text the grip is zero, so the centre moves to
// the pointer.
void TextTool::press(const QPointF& point) {
    // Taken anywhere: the text jumps under the pointer unless it was taken itself.
    grip_ = textBounds(layer_).contains(point) ? point - layer_.centre : QPointF();
    drag(point);
}

void TextTool::drag(const QPointF& point) {
    layer_.centre = point - grip_;
    showLayer();
}

void TextTool::release(const QPointF& point) { drag(point); }

// Has to follow each change of layer_, as the canvas is given its layers anew here. Blank text
// gets an empty selection.
void TextTool::showLayer() {
    canvas().setLayers({layer_});
    canvas().setSelection(layer_.text.trimmed().isEmpty() ? QRectF() : textBounds(layer_));
}

void TextTool::showAlignment() {
    alignment_->setIcon(widgets::materialIcon(alignmentIcon(layer_.alignment), editorTones().onSurface));
}

}  // namespace image_editor
