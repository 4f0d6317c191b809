#pragma once

#include <QImage>
#include <QWidget>

namespace widgets {

// Frosted glass under its child: what lies behind it, blurred (sigma 5) and
// clipped to its bounds.
class GlassBackground final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSigma = 5;

    explicit GlassBackground(QWidget* child, QWidget* parent = nullptr);

    // What the parent and the siblings below show within this widget's bounds, blurred.
    QImage backdrop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace widgets
