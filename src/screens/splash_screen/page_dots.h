#pragma once

#include <QWidget>

namespace splash {

// Where the reader is among a few pages: one dot per page, the current one
// drawn long in the main colour. A click on a dot asks for that page.
class PageDots final : public QWidget {
    Q_OBJECT

public:
    explicit PageDots(int count, QWidget* parent = nullptr);

    int current() const { return current_; }
    void setCurrent(int index);

    QSize sizeHint() const override;

signals:
    void pageRequested(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF dotRect(int index) const;

    int count_;
    int current_ = 0;
};

}  // namespace splash
