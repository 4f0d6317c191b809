#pragma once

#include "editor_tool.h"

namespace image_editor {

class ChoiceRow;

// The named looks, each shown as a small copy of the picture under its name.
class FilterTool final : public EditorTool {
    Q_OBJECT
public:
    explicit FilterTool(EditorCanvas& canvas, QWidget* parent = nullptr);

    std::vector<Operation> result() const override;
    ColourFilter chosen() const;
    void choose(ColourFilter filter);

protected:
    void begin() override;

private:
    void showChosen();

    ChoiceRow* looks_;
};

}  // namespace image_editor
