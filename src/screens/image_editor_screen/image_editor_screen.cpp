/*
 * Shows one picture in an editor view and switches to a progress page while the edited result is
 * written to disk. The constructor builds both pages into a stack, then opens the first view on
 * the loaded picture. The view's done handler starts the write on a worker thread, and the outcome
 * comes back to onWritten, which either closes the page with the new path or builds a fresh view.
 * In between, isSaving_ and closeAfterDone_ decide which close requests count.
 */
#include "image_editor_screen.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <stdexcept>

#include "app/errors/error_handler.h"
#include "common/jobs/run_then_callback.h"
#include "page_kit/pictures/image_files.h"
#include "services/files/whole_file.h"
#include "common/widgets/controls/spinner.h"
#include "common/widgets/brand.h"
#include "common/widgets/c_text.h"
#include "common/widgets/back_button.h"
#include "editor_texts.h"
#include "editor_theme.h"
#include "image_editor_routes.h"
#include "image_editor_view.h"

namespace image_editor {

namespace {

// The page's bar: the back arrow and the title, white on the brand colour.
class EditorAppBar final : public QWidget {
public:
    // The bar becomes the parent of both widgets when the layout takes them, so the title can be
    // created without one.
    EditorAppBar(QToolButton* back, widgets::CText* title, QWidget* parent) : QWidget(parent) {
        setProperty("appBar", true);
        setFixedHeight(56);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(8, 0, 16, 0);
        layout->setSpacing(8);
        layout->addWidget(back);
        layout->addWidget(title, 1, Qt::AlignVCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), widgets::kBrandColor); }
};

}  // namespace

ImageEditorScreen::ImageEditorScreen(QString imagePath, imaging::Clock clock, QWidget* parent)
    : app::Page(kImageEditorRoute.name(), parent), imagePath_(std::move(imagePath)), clock_(std::move(clock)) {
    stack_ = new QStackedLayout(this);
    // Both pages have to be built before openEditor runs, since it uses editorPage_ as the parent
    // and editorLayout_ to place the view. The page added first is the one the stack shows at the
    // start.
    editorPage_ = makeEditorPage();
    savingPage_ = makeSavingPage();
    stack_->addWidget(editorPage_);
    stack_->addWidget(savingPage_);
    openEditor(EditDocument(loadPicture(imagePath_)));
}

QWidget* ImageEditorScreen::makeEditorPage() {
    auto* page = new QWidget(this);
    back_ = new widgets::BackButton(
        [this] {
            if (!isSaving_) closePage();
        },
        page);
    back_->setObjectName(QStringLiteral("backButton"));
    editorLayout_ = new QVBoxLayout(page);
    editorLayout_->setContentsMargins(0, 0, 0, 0);
    editorLayout_->setSpacing(0);
    title_ = new widgets::CText(
        {.text = texts().editPicture(), .size = 18, .color = Qt::white, .weight = QFont::DemiBold});
    editorLayout_->addWidget(new EditorAppBar(back_, title_, page));
    return page;
}

QWidget* ImageEditorScreen::makeSavingPage() {
    auto* page = new QWidget(this);
    // A plain child widget does not paint its palette's window colour unless auto fill is on.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, editorTones().canvas);
    page->setPalette(palette);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(new widgets::Spinner(44, widgets::kBrandColor, 4, page), 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    savingText_ = new widgets::CText(
        {.text = texts().savingPictureChanges(), .size = 16, .color = Qt::white, .alignment = Qt::AlignCenter});
    layout->addWidget(savingText_);
    layout->addStretch();
    return page;
}

// Takes the document by value, because retranslate passes the one held by the very view that is
// replaced here; the copy is complete before that view is let go.
void ImageEditorScreen::openEditor(EditDocument document) {
    if (view_) {
        // Deletion waits for the event loop, so the old view is hidden at once; otherwise the
        // layout would share the space between both views until then.
        view_->hide();
        view_->deleteLater();
    }
    view_ = new ImageEditorView(std::move(document), editorPage_);
    view_->setDoneHandler([this](const QByteArray& jpeg) { onDone(jpeg); });
    view_->setCloseHandler([this] { onClose(); });
    editorLayout_->addWidget(view_, 1);
}

void ImageEditorScreen::setSaving(bool saving) {
    isSaving_ = saving;
    stack_->setCurrentWidget(saving ? savingPage_ : editorPage_);
}

// Runs inside the view's finish, which calls the close handler straight afterwards.
// closeAfterDone_ must be set by then, so that onClose lets that one call pass without closing the
// page.
void ImageEditorScreen::onDone(const QByteArray& jpeg) {
    closeAfterDone_ = true;
    setSaving(true);
    const QString path = imaging::stampedPathBeside(imagePath_, imaging::kEditedPrefix, clock_());
    // The worker gets copies of the path and the bytes and touches no member of the page. It
    // reports through its return value: an empty string for success, otherwise the message of the
    // exception.
    const QFuture<QString> written = QtConcurrent::run([path, jpeg] {
        try {
            // An empty picture is a failed encoding, never a file to report as saved.
            if (jpeg.isEmpty()) throw std::runtime_error("the edited picture could not be encoded");
            services::writeWholeFile(path, jpeg);
            return QString();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    });
    jobs::thenCallback(written, this, [this, path](const QFuture<QString>& done) { onWritten(path, done.result()); });
}

void ImageEditorScreen::onWritten(const QString& path, const QString& failure) {
    if (failure.isEmpty()) {
        closePage(path);
        return;
    }
    setSaving(false);
    // The picture is read from its file again, so the edits of the failed save are not carried
    // over. The stack is already back on the editor page when the error is reported.
    openEditor(EditDocument(loadPicture(imagePath_)));
    app::ErrorHandler::errorManger(this, std::make_exception_ptr(std::runtime_error(failure.toStdString())),
                                   {.showSnackbar = true, .title = texts().pictureNotSaved()});
}

void ImageEditorScreen::retranslate() {
    title_->setText(texts().editPicture());
    savingText_->setText(texts().savingPictureChanges());
    // While the picture is being encoded or written the page is about to
    // close, or opens the editor afresh, in the new language either way.
    if (!isSaving_ && !view_->isBusy()) openEditor(view_->document());
}

// Swallows one call after each done and clears the flag, so that the next close, for instance
// after a failed write, is the user's again.
void ImageEditorScreen::onClose() {
    if (closeAfterDone_) {
        closeAfterDone_ = false;
        return;
    }
    if (!isSaving_) closePage();
}

}  // namespace image_editor
