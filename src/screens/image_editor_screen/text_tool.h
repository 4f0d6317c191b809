#pragma once

#include "editor_tool.h"

class QPlainTextEdit;
class QToolButton;

namespace image_editor {

class ColourChoice;
class ValueSlider;

// A block of text, typed in the panel and placed on the picture by dragging.
class TextTool final : public EditorTool {
    Q_OBJECT
public:
    explicit TextTool(EditorCanvas& canvas, QWidget* parent = nullptr);

    std::vector<Operation> result() const override;
    const TextLayer& layer() const { return layer_; }
    QPlainTextEdit* editor() const { return editor_; }
    QToolButton* alignmentButton() const { return alignment_; }

    void press(const QPointF& point) override;
    void drag(const QPointF& point) override;
    void release(const QPointF& point) override;

protected:
    void begin() override;

private:
    void showLayer();
    void showAlignment();

    QPlainTextEdit* editor_;
    QToolButton* alignment_;
    ColourChoice* colours_;
    ValueSlider* size_;
    TextLayer layer_;
    QPointF grip_;  // the pointer's offset from the centre while dragging
};

}  // namespace image_editor
