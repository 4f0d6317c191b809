#pragma once

#include <QWidget>

namespace widgets {

// A child with a small red dot behind its top start corner while the badge
// is on: new notices on the side bar's notices button.
class OverCage final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kDotRadius = 6;

    OverCage(QWidget* child, bool badge, QWidget* parent = nullptr);

    bool hasBadge() const { return badge_; }
    void setBadge(bool badge);
    // Where the dot is drawn, in this widget's coordinates.
    QRectF dotRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool badge_;
};

}  // namespace widgets
