#pragma once

#include "editor_tool.h"

class QToolButton;

namespace image_editor {

class ChoiceRow;
class ColourChoice;
class ValueSlider;

// Freehand drawing and the shapes, in the chosen colour and line width, with
// an undo and redo of its own over the drawings of the session.
class PaintTool final : public EditorTool {
    Q_OBJECT
public:
    explicit PaintTool(EditorCanvas& canvas, QWidget* parent = nullptr);

    std::vector<Operation> result() const override { return strokes_; }
    StrokeShape shape() const;
    void setShape(StrokeShape shape);
    ValueSlider& lineWidth() const { return *width_; }
    QToolButton* undoButton() const { return undo_; }
    QToolButton* redoButton() const { return redo_; }

    void press(const QPointF& point) override;
    void drag(const QPointF& point) override;
    void release(const QPointF& point) override;

protected:
    void begin() override;

private:
    void showLayers();

    ChoiceRow* shapes_;
    ColourChoice* colours_;
    ValueSlider* width_;
    QToolButton* undo_;
    QToolButton* redo_;
    std::vector<Operation> strokes_;
    std::vector<Operation> undone_;
    std::optional<Stroke> drawing_;
};

}  // namespace image_editor
