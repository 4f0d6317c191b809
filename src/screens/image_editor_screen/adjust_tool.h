#pragma once

#include "editor_tool.h"

namespace image_editor {

class ChoiceRow;
class ValueSlider;

// The colour sliders: one kind chosen at a time, all of them kept.
class AdjustTool final : public EditorTool {
    Q_OBJECT
public:
    explicit AdjustTool(EditorCanvas& canvas, QWidget* parent = nullptr);

    std::vector<Operation> result() const override;
    const ColourAdjustment& values() const { return values_; }
    AdjustmentKind kind() const;
    void chooseKind(AdjustmentKind kind);
    ValueSlider& slider() const { return *slider_; }

protected:
    void begin() override;

private:
    void showKind();
    void showPicture();

    ChoiceRow* kinds_;
    ValueSlider* slider_;
    ColourAdjustment values_;
};

}  // namespace image_editor
