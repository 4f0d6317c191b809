/*
 * Turns presses, drags and releases on the canvas into strokes. An unfinished stroke lives in
 * drawing_ and moves to strokes_ on release; only strokes_ is the tool's result. The undo and redo
 * buttons move strokes between strokes_ and undone_, apart from the document's own history. Each
 * change ends in showLayers, which passes the canvas the full list again.
 */
#include "paint_tool.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor_texts.h"
#include "editor_theme.h"
#include "panel_controls.h"

namespace image_editor {

namespace {

struct ShapeChoice {
    StrokeShape shape;
    const char* icon;
    app::TextEntry label;
};

// The order is that of the buttons in the row, and shape() and setShape() translate between the
// two by index.
const std::vector<ShapeChoice>& shapeChoices() {
    static const std::vector<ShapeChoice> choices{
        {StrokeShape::freehand, "gesture", &app::AppLocalizations::freehand},
        {StrokeShape::arrow, "arrow_right_alt", &app::AppLocalizations::arrowShape},
        {StrokeShape::line, "horizontal_rule", &app::AppLocalizations::lineShape},
        {StrokeShape::rectangle, "crop_square", &app::AppLocalizations::rectangleShape},
        {StrokeShape::circle, "radio_button_unchecked", &app::AppLocalizations::circleShape},
        {StrokeShape::dashedLine, "more_horiz", &app::AppLocalizations::dashedLine},
    };
    return choices;
}

}  // namespace

PaintTool::PaintTool(EditorCanvas& canvas, QWidget* parent)
    : EditorTool(texts().paintTool(), canvas, parent),
      shapes_(new ChoiceRow(this)),
      colours_(new ColourChoice(this)),
      width_(new ValueSlider(texts().lineWidth(), 1, 40, 6, this)),
      undo_(iconButton(QStringLiteral("undo"), texts().undo(), this)),
      redo_(iconButton(QStringLiteral("redo"), texts().redo(), this)) {
    for (const ShapeChoice& choice : shapeChoices())
        shapes_->add(labelledButton(QString::fromLatin1(choice.icon), (texts().*choice.label)()));
    colours_->setColour(ColourChoice::palette().at(2));

    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(width_, 1);
    widthRow->addWidget(undo_);
    widthRow->addWidget(redo_);
    content()->addWidget(shapes_);
    content()->addWidget(colours_);
    content()->addLayout(widthRow);

    // Both lists work as stacks. After A, B and C, two undos leave A drawn and C, B undone, so the
    // next redo brings back B.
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

// A negative index counts as the first entry, freehand.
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
    // Shape, colour and width are fixed at the press; later changes in the panel affect the next
    // stroke only.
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
    // The release point goes through drag, so the stroke ends there even without a move before it.
    drag(point);
    strokes_.push_back(*drawing_);
    // A new stroke starts a new line of history, so strokes undone earlier can no longer be
    // redone.
    undone_.clear();
    drawing_.reset();
    showLayers();
}

// The unfinished stroke is shown on top but does not count for the buttons, which look at finished
// strokes alone.
void PaintTool::showLayers() {
    std::vector<Operation> layers = strokes_;
    if (drawing_) layers.push_back(*drawing_);
    canvas().setLayers(std::move(layers));
    undo_->setEnabled(!strokes_.empty());
    redo_->setEnabled(!undone_.empty());
}

}  // namespace image_editor
