#pragma once

#include <vector>

#include "common/widgets/covering_layer.h"
#include "tour_target.h"

class QPushButton;

namespace home {

// The guided tour over a page: a dark shade with a rounded hole around the
// control of the current step, and a box with its title and text above or
// below it. A tap (or Enter, Space, an arrow key) moves to the next step;
// "پایان" (or Escape) ends the tour. Steps whose control is not on the page
// are passed over. The overlay deletes itself when the tour ends.
class TourOverlay final : public widgets::CoveringLayer {
    Q_OBJECT
public:
    static constexpr qreal kHoleRadius = 20;
    static constexpr int kHolePadding = 8;
    static constexpr int kContentPadding = 20;
    static constexpr int kBoxWidth = 340;

    // Covers `page`, on which every target's control lies.
    TourOverlay(std::vector<TourTarget> targets, QWidget* page);

    // Shows the first step that has a control; false, and nothing shown, when none has.
    bool start();
    // The step shown now; none once the tour is over.
    const TourTarget* current() const;
    void next();
    void finish();
    QPushButton* endButton() const { return end_; }
    // The lit area around the current control, in this widget's coordinates.
    QRectF holeRect() const;
    // The box of words of the current step.
    QRectF boxRect() const;

signals:
    void finished();

protected:
    void coveredResized() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    static bool isOnPage(const TourTarget& target);
    void showStep(std::size_t index);
    QFont titleFont() const;
    QFont textFont() const;
    qreal boxHeight(qreal width) const;

    std::vector<TourTarget> targets_;
    std::size_t index_ = 0;
    bool over_ = false;
    QPushButton* end_;
};

}  // namespace home
