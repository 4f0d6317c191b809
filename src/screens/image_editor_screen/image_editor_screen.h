#pragma once

#include <QByteArray>
#include <QString>

#include "app/shell/page.h"
#include "edit_document.h"
#include "page_kit/pictures/image_services.h"

class QStackedLayout;
class QToolButton;
class QVBoxLayout;

namespace widgets {
class CText;
}  // namespace widgets

namespace image_editor {

class ImageEditorView;

// The editor as a page of its own. Done writes the edited picture beside the
// one opened, as "edited_<ms>.jpg", and closes the page with that file's
// path; leaving by the editor's close or the back arrow closes it with none.
// A failed write is recorded and the editor opens afresh on the picture. A
// change of language builds the editor anew over the edits made so far; a
// tool open at the change is left as by its back button.
class ImageEditorScreen final : public app::Page {
    Q_OBJECT
public:
    explicit ImageEditorScreen(QString imagePath, imaging::Clock clock = imaging::currentMilliseconds,
                               QWidget* parent = nullptr);

    bool isSaving() const { return isSaving_; }
    ImageEditorView* editorView() const { return view_; }
    QToolButton* backButton() const { return back_; }

protected:
    void retranslate() override;

private:
    QWidget* makeEditorPage();
    QWidget* makeSavingPage();
    void openEditor(EditDocument document);
    void setSaving(bool saving);
    void onDone(const QByteArray& jpeg);
    void onClose();
    void onWritten(const QString& path, const QString& failure);

    QString imagePath_;
    imaging::Clock clock_;
    bool isSaving_ = false;
    // The editor's close that follows every done is not the user leaving.
    bool closeAfterDone_ = false;
    QStackedLayout* stack_;
    QWidget* editorPage_;
    QVBoxLayout* editorLayout_ = nullptr;
    QWidget* savingPage_;
    widgets::CText* title_ = nullptr;
    widgets::CText* savingText_ = nullptr;
    QToolButton* back_ = nullptr;
    ImageEditorView* view_ = nullptr;
};

}  // namespace image_editor
