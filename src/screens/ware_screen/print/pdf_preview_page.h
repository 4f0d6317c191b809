#pragma once

#include <QString>

#include "app/shell/page.h"

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;

namespace print {

// One saved PDF file on screen with its page count and the next and
// previous page buttons. The file is only read.
class PdfPreviewPage final : public app::Page {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("پیش‌نمایش PDF");
    static inline const QString kLoadFailed = QStringLiteral("خطا در بارگذاری PDF: ");

    explicit PdfPreviewPage(const QString& path, QWidget* parent = nullptr);

    // "current/count", "?" for a count not known (a file that did not load).
    QString pageLabel() const;
    int currentPage() const { return current_; }
    std::optional<int> pageCount() const { return count_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* previousButton() const { return previous_; }
    QPdfView* view() const { return view_; }

private:
    void refresh();

    QPdfDocument* document_;
    QPdfView* view_;
    QLabel* label_;
    QPushButton* next_;
    QPushButton* previous_;
    int current_ = 1;
    std::optional<int> count_;
};

}  // namespace print
