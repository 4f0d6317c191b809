#pragma once

#include <QImage>
#include <QWidget>

namespace notice {

// The picture of an opened notice at 16:9, fitted to its height; the bell
// on the application's gradient when the notice has none.
class NoticePicture final : public QWidget {
    Q_OBJECT
public:
    explicit NoticePicture(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width * 9 / 16; }
    QSize sizeHint() const override { return {500, 250}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace notice
