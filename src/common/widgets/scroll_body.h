#pragma once

#include <QScrollArea>

namespace widgets {

// A frameless, see-through scroll area that asks for its content's whole
// size: a card grows with its content until the window stops it, and only
// then scrolls.
class ScrollBody final : public QScrollArea {
public:
    explicit ScrollBody(QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    // A content that grows after the card measured it asks for a new measure.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace widgets
