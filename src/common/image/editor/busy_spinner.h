/*
 * A fixed-size widget that paints its own turning arc and ties the animation to its visibility.
 */
#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace image_editor {

// A turning arc: work is under way.
class BusySpinner final : public QWidget {
    Q_OBJECT
public:
    explicit BusySpinner(const QColor& colour, int diameter = 40, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor colour_;
    // A child of this widget, which deletes it; its current value is the angle in degrees.
    QVariantAnimation* turn_;
};

}  // namespace image_editor
