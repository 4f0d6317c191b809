#pragma once

#include "editor_tool.h"

class QToolButton;

namespace image_editor {

class ValueSlider;

// Stickers from the built-in set: a tap adds one in the middle of the
// picture; the chosen one moves with the pointer and grows with the wheel or
// the size slider.
class EmojiTool final : public EditorTool {
    Q_OBJECT
public:
    explicit EmojiTool(EditorCanvas& canvas, QWidget* parent = nullptr);

    std::vector<Operation> result() const override;
    const std::vector<Sticker>& stickers() const { return stickers_; }
    int chosen() const { return chosen_; }
    void add(const QString& emoji);
    void removeChosen();

    void press(const QPointF& point) override;
    void drag(const QPointF& point) override;
    void release(const QPointF& point) override;
    void wheel(const QPointF& point, int notches) override;

protected:
    void begin() override;

private:
    void resizeChosen(qreal size);
    void showLayers();

    ValueSlider* size_;
    QToolButton* remove_;
    std::vector<Sticker> stickers_;
    int chosen_ = -1;
    QPointF grip_;
    bool moving_ = false;
};

}  // namespace image_editor
