#pragma once

#include <QAbstractButton>

class QVariantAnimation;

namespace widgets {

// The small on/off switch of the date-range box. Like the box it keeps no
// state: it shows the value it is given, and a click (or Space) announces the
// opposite value through `flipped`; the owner then gives it the new value.
// It stands apart so that the shared toggle switch can take its place.
class DateRangeSwitch final : public QAbstractButton {
    Q_OBJECT
public:
    explicit DateRangeSwitch(qreal scale, QWidget* parent = nullptr);

    bool isOn() const { return on_; }
    void setOn(bool on);

    QSize sizeHint() const override;

signals:
    void flipped(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal scale_;
    bool on_ = false;
    qreal position_ = 0;  // 0 off, 1 on; moves between them when the value changes
    QVariantAnimation* slide_;
};

}  // namespace widgets
