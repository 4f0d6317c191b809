#pragma once

#include <QWidget>
#include <functional>

#include "notice_tile_painter.h"

namespace notice {

// One notice as a tile of the carousel: the card and its margin, tappable
// as a whole.
class NoticeTile final : public QWidget {
    Q_OBJECT
public:
    explicit NoticeTile(QWidget* parent = nullptr);

    void setLook(NoticeTileLook look);
    const NoticeTileLook& look() const { return look_; }
    void setOnTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }
    // Square corners where the carousel meets the window's edges.
    void setCornerRadius(qreal radius);

    QSize sizeHint() const override { return {400, kTileHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    NoticeTileLook look_;
    std::function<void()> onTap_;
    qreal cornerRadius_ = 4;
    bool pressed_ = false;
};

}  // namespace notice
