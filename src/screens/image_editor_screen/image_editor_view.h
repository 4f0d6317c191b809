#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "edit_document.h"

class QStackedWidget;
class QToolButton;

namespace image_editor {

class EditorCanvas;
class EditorTool;

enum class ToolKind { paint, text, cropRotate, filters, adjust, blur, emoji };

// The editor on one picture: the canvas, a bar with close, undo, redo and
// done over it, and the tools under it. Done renders the edited picture at
// full resolution on a worker thread, hands its JPEG bytes (empty when it
// could not be encoded) to the done handler and then calls the close
// handler. Close calls the close handler, after a warning when there are
// changes.
class ImageEditorView final : public QWidget {
    Q_OBJECT
public:
    using DoneHandler = std::function<void(const QByteArray& jpeg)>;
    using CloseHandler = std::function<void()>;

    explicit ImageEditorView(const QString& imagePath, QWidget* parent = nullptr);
    // Goes on with the edits of `document`, its undo and redo among them.
    explicit ImageEditorView(EditDocument document, QWidget* parent = nullptr);

    void setDoneHandler(DoneHandler handler) { done_ = std::move(handler); }
    void setCloseHandler(CloseHandler handler) { close_ = std::move(handler); }

    bool hasPicture() const { return !document_.source().isNull(); }
    const EditDocument& document() const { return document_; }
    EditorCanvas& canvas() const { return *canvas_; }

    // Opens a tool's panel; does nothing while another is open or without a picture.
    void openTool(ToolKind kind);
    EditorTool* tool(ToolKind kind) const { return tools_.at(std::size_t(kind)); }
    EditorTool* activeTool() const { return active_; }
    QToolButton* toolButton(ToolKind kind) const { return toolButtons_.at(std::size_t(kind)); }

    void undo();
    void redo();
    void finish();
    void requestClose();
    bool isBusy() const { return busy_; }

    QToolButton* closeButton() const { return closeButton_; }
    QToolButton* undoButton() const { return undoButton_; }
    QToolButton* redoButton() const { return redoButton_; }
    QToolButton* doneButton() const { return doneButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeTopBar();
    QWidget* makeToolBar();
    QWidget* makeWaitingCover();
    void endTool(bool accepted);
    // The preview from the scaled source through every step done.
    void renderPreview();
    void addLastStepToPreview();
    void refresh();
    void showWaiting(bool waiting);

    EditDocument document_;
    QImage previewSource_;
    qreal previewScale_ = 1;
    QImage preview_;  // the edited picture at the preview's scale

    EditorCanvas* canvas_;
    QWidget* topBar_ = nullptr;
    QStackedWidget* bottom_;
    QWidget* toolBar_ = nullptr;
    QWidget* waiting_ = nullptr;
    QToolButton* closeButton_ = nullptr;
    QToolButton* undoButton_ = nullptr;
    QToolButton* redoButton_ = nullptr;
    QToolButton* doneButton_ = nullptr;
    std::vector<EditorTool*> tools_;
    std::vector<QToolButton*> toolButtons_;
    EditorTool* active_ = nullptr;
    bool busy_ = false;

    DoneHandler done_;
    CloseHandler close_;
};

}  // namespace image_editor
