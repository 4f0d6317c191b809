#include "paint_tool.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor_labels.h"
#include "editor_theme.h"
#include "panel_controls.h"

namespace image_editor {

namespace {

struct ShapeChoice {
    StrokeShape shape;
    const char* icon;
    const QString& label;
};

const std::vector<ShapeChoice>& shapeChoices() {
    static const std::vector<ShapeChoice> choices{
        {StrokeShape::freehand, "gesture", labels::kFreehand},
        {StrokeShape::arrow, "arrow_right_alt", labels::kArrow},
        {StrokeShape::line, "horizontal_rule", labels::kLine},
        {StrokeShape::rectangle, "crop_square", labels::kRectangle},
        {StrokeShape::circle, "radio_button_unchecked", labels::kCircle},
        {StrokeShape::dashedLine, "more_horiz", labels::kDashedLine},
    };
    return choices;
}

}  // namespace

PaintTool::PaintTool(EditorCanvas& canvas, QWidget* parent)
    : EditorTool(labels::kPaint, canvas, parent),
      shapes_(new ChoiceRow(this)),
      colours_(new ColourChoice(this)),
      width_(new ValueSlider(labels::kLineWidth, 1, 40, 6, this)),
      undo_(iconButton(QStringLiteral("undo"), labels::kUndo, this)),
      redo_(iconButton(QStringLiteral("redo"), labels::kRedo, this)) {
    for (const ShapeChoice& choice : shapeChoices())
        shapes_->add(labelledButton(QString::fromLatin1(choice.icon), choice.label));
    colours_->setColour(ColourChoice::palette().at(2));

    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(width_, 1);
    widthRow->addWidget(undo_);
    widthRow->addWidget(redo_);
    content()->addWidget(shapes_);
    content()->addWidget(colours_);
    content()->addLayout(widthRow);

    connect(undo_, &QToolButton::clicked, this, [this] {
        if (strokes_.empty()) return;
        undone_.push_back(strokes_.back());
        strokes_.pop_back();
        showLayers();
    });
    connect(redo_, &QToolButton::clicked, this, [this] {
        if (undone_.empty()) return;
        strokes_.push_back(undone_.back());
        undone_.pop_back();
        showLayers();
    });
}

StrokeShape PaintTool::shape() const { return shapeChoices().at(std::max(0, shapes_->chosen())).shape; }

void PaintTool::setShape(StrokeShape shape) {
    const auto& choices = shapeChoices();
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].shape == shape) shapes_->choose(int(i));
}

void PaintTool::begin() {
    strokes_.clear();
    undone_.clear();
    drawing_.reset();
    showLayers();
}

void PaintTool::press(const QPointF& point) {
    drawing_ = Stroke{shape(), colours_->colour(), onPicture(width_->value()), {point}};
    showLayers();
}

void PaintTool::drag(const QPointF& point) {
    if (!drawing_) return;
    if (drawing_->shape == StrokeShape::freehand)
        drawing_->points.push_back(point);
    else
        drawing_->points = {drawing_->points.front(), point};
    showLayers();
}

void PaintTool::release(const QPointF& point) {
    if (!drawing_) return;
    drag(point);
    strokes_.push_back(*drawing_);
    undone_.clear();
    drawing_.reset();
    showLayers();
}

void PaintTool::showLayers() {
    std::vector<Operation> layers = strokes_;
    if (drawing_) layers.push_back(*drawing_);
    canvas().setLayers(std::move(layers));
    undo_->setEnabled(!strokes_.empty());
    redo_->setEnabled(!undone_.empty());
}

}  // namespace image_editor
