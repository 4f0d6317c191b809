#pragma once

#include <QString>

#include "app/shell/page.h"

class QLabel;
class QToolButton;

namespace widgets {
class EmptyHolder;
}  // namespace widgets

namespace photo {

class PhotoView;

// One picture file large, to zoom and move, under a plain bar with the back
// arrow and the zoom buttons. A file that holds no picture shows a message
// instead, and is recorded.
class PhotoViewScreen final : public app::Page {
    Q_OBJECT
public:
    explicit PhotoViewScreen(QString imagePath, QWidget* parent = nullptr);

    const QString& imagePath() const { return imagePath_; }
    // None when the file could not be read.
    PhotoView* view() const { return view_; }
    QToolButton* backButton() const { return back_; }
    QToolButton* zoomInButton() const { return zoomIn_; }
    QToolButton* zoomOutButton() const { return zoomOut_; }
    QToolButton* fitButton() const { return fit_; }

protected:
    void retranslate() override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeBar();
    QWidget* makeBody();
    void refreshBackArrow();
    void showZoom();

    QString imagePath_;
    PhotoView* view_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* zoomIn_ = nullptr;
    QToolButton* zoomOut_ = nullptr;
    QToolButton* fit_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    widgets::EmptyHolder* failure_ = nullptr;
    bool failureRecorded_ = false;
};

}  // namespace photo
