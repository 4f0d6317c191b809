#pragma once

#include <QString>

#include "app/files/pickers.h"
#include "app/shell/page.h"

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;

namespace widgets {
class CustomAppBar;
class CustomIconButton;
}  // namespace widgets

namespace print {

// One saved PDF file on screen with its page count and the next and
// previous page buttons. The file is only read.
class PdfPreviewPage final : public app::Page {
    Q_OBJECT
public:
    explicit PdfPreviewPage(const QString& path, app::PathPicker chooseFolder = app::chooseDirectory,
                            QWidget* parent = nullptr);

    // A picture of what the viewer shows, at three times the screen's
    // density, in the temporary folder as "pdf_page_<page>.png"; none when
    // nothing could be drawn. Throws when it cannot be written.
    std::optional<QString> pagePicture() const;
    // Copies that picture into a folder the user picks; failures are recorded and shown.
    void sharePage();

    // "current/count", "?" for a count not known (a file that did not load);
    // shown in the digits of the language.
    QString pageLabel() const;
    int currentPage() const { return current_; }
    std::optional<int> pageCount() const { return count_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* previousButton() const { return previous_; }
    QPdfView* view() const { return view_; }

protected:
    void retranslate() override;

private:
    void refresh();

    app::PathPicker chooseFolder_;
    QPdfDocument* document_;
    QPdfView* view_;
    widgets::CustomAppBar* bar_;
    widgets::CustomIconButton* share_;
    QLabel* label_;
    QPushButton* next_;
    QPushButton* previous_;
    int current_ = 1;
    std::optional<int> count_;
};

}  // namespace print
