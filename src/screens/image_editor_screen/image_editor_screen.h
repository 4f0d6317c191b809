#pragma once

#include <QByteArray>
#include <QString>

#include "app/shell/page.h"
#include "page_kit/pictures/image_services.h"

class QStackedLayout;
class QToolButton;
class QVBoxLayout;

namespace image_editor {

class ImageEditorView;

// The editor as a page of its own. Done writes the edited picture beside the
// one opened, as "edited_<ms>.jpg", and closes the page with that file's
// path; leaving by the editor's close or the back arrow closes it with none.
// A failed write is recorded and the editor opens afresh on the picture.
class ImageEditorScreen final : public app::Page {
    Q_OBJECT
public:
    static inline const QString kSaveFailedTitle = QStringLiteral("خطا در ذخیره تصویر");

    explicit ImageEditorScreen(QString imagePath, imaging::Clock clock = imaging::currentMilliseconds,
                               QWidget* parent = nullptr);

    bool isSaving() const { return isSaving_; }
    ImageEditorView* editorView() const { return view_; }
    QToolButton* backButton() const { return back_; }

private:
    QWidget* makeEditorPage();
    QWidget* makeSavingPage();
    void openEditor();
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
    QToolButton* back_ = nullptr;
    ImageEditorView* view_ = nullptr;
};

}  // namespace image_editor
