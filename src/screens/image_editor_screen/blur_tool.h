#pragma once

#include "editor_tool.h"

namespace image_editor {

class ValueSlider;

// A blur of the whole picture, its strength on one slider.
class BlurTool final : public EditorTool {
    Q_OBJECT
public:
    explicit BlurTool(EditorCanvas& canvas, QWidget* parent = nullptr);

    std::vector<Operation> result() const override;
    ValueSlider& strength() const { return *strength_; }

protected:
    void begin() override;

private:
    void showPicture();

    ValueSlider* strength_;
};

}  // namespace image_editor
