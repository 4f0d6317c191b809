#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "edit_operation.h"
#include "editor_canvas.h"

class QToolButton;
class QVBoxLayout;

namespace image_editor {

// One tool of the editor: its panel under the canvas, headed by "Back", its
// title and "OK", and what it does on the canvas. A session starts on
// the picture as edited so far and ends with the operations it made, which
// the editor commits as one step, or with none when the user goes back.
class EditorTool : public QWidget, public CanvasInput {
    Q_OBJECT
public:
    EditorTool(const QString& title, EditorCanvas& canvas, QWidget* parent = nullptr);

    // `preview` is the edited picture at a reduced scale, `fullSize` its
    // full-resolution size; the canvas already shows it.
    void start(const QImage& preview, const QSizeF& fullSize);
    virtual std::vector<Operation> result() const = 0;

    QToolButton* backButton() const { return back_; }
    QToolButton* doneButton() const { return done_; }

    void press(const QPointF&) override {}
    void drag(const QPointF&) override {}
    void release(const QPointF&) override {}

signals:
    void accepted();
    void cancelled();

protected:
    virtual void begin() = 0;
    QVBoxLayout* content() const { return content_; }
    EditorCanvas& canvas() const { return canvas_; }
    const QImage& preview() const { return preview_; }
    const QSizeF& fullSize() const { return fullSize_; }
    // Screen pixels as picture pixels at the canvas's zoom.
    qreal onPicture(qreal screenPixels) const;

private:
    EditorCanvas& canvas_;
    QImage preview_;
    QSizeF fullSize_;
    QVBoxLayout* content_;
    QToolButton* back_;
    QToolButton* done_;
};

}  // namespace image_editor
