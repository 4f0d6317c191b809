#pragma once

#include <QWidget>
#include <functional>

namespace widgets {

// A slider with two thumbs over a span of numbers: the lower and the upper
// end of a chosen range. Both values are always shown above their thumbs.
// The thumbs move freely (ticks only mark the divisions); a thumb pulled to
// an end takes that end's exact value. A span of no width cannot be moved.
class RangeSlider final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        double min = 0;
        double max = 100;
        double lower = 0;
        double upper = 100;
        int divisions = 20;                                    // ticks; 0 for none
        std::function<QString(double)> format{};               // none: the number as it is
        std::function<void(double lower, double upper)> onChanged{};
    };

    explicit RangeSlider(Params params, QWidget* parent = nullptr);

    void setParams(Params params);
    double lower() const { return params_.lower; }
    double upper() const { return params_.upper; }
    bool isMovable() const { return params_.max > params_.min; }

    // The thumb nearest to `x` (in the widget) follows it, as a drag does.
    void dragTo(double x, bool pickThumb);
    // Where a value sits along the track, in the widget's x.
    double positionOf(double value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Thumb { none, lower, upper };
    double valueAt(double x) const;
    double trackLeft() const;
    double trackRight() const;
    QString text(double value) const;

    Params params_;
    Thumb dragged_ = Thumb::none;
};

}  // namespace widgets
