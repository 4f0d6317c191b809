#pragma once

#include "editor_tool.h"

class QToolButton;

namespace image_editor {

// Quarter turns, mirroring and a free crop frame dragged by its corners,
// its edges or its inside.
class CropTool final : public EditorTool {
    Q_OBJECT
public:
    explicit CropTool(EditorCanvas& canvas, QWidget* parent = nullptr);

    std::vector<Operation> result() const override;
    const Transform& transform() const { return transform_; }
    // The frame in the turned and mirrored picture, in full-resolution pixels.
    const QRectF& frame() const { return frame_; }

    void turn(int quarterTurns);
    void mirror(bool horizontally);
    void reset();

    void press(const QPointF& point) override;
    void drag(const QPointF& point) override;
    void release(const QPointF& point) override;

protected:
    void begin() override;

private:
    enum Edge { left = 1, top = 2, right = 4, bottom = 8, inside = 16 };

    QSizeF turnedSize() const;
    void showFrame(bool newPicture);

    Transform transform_;
    QRectF frame_;
    int grabbed_ = 0;
    QPointF lastPoint_;
};

}  // namespace image_editor
