#pragma once

#include <QListView>
#include <functional>
#include <optional>

namespace ware {

// The list of the custom order page. A row that can be dragged (its
// Qt::ItemIsDragEnabled flag) is pressed, carried past the drag distance and
// let go where it belongs: on the upper half of a row it goes before that
// row, on the lower half after it, below the last row at the end. The view
// follows the pointer itself, with no platform drag, and marks the place it
// would go with a line; Escape, or the focus lost, puts nothing anywhere.
// Near the top or bottom edge the list scrolls on. From the keyboard,
// Alt+Up and Alt+Down move the current row one place, past the row (or the
// group) before or after it.
class SortListView final : public QListView {
    Q_OBJECT
public:
    // `onDrop(from, before)`: row `from` let go before row `before` (rowCount
    // for the end); it gives the row the moved one stands on afterwards.
    using Drop = std::function<int(int from, int before)>;
    explicit SortListView(Drop onDrop, QWidget* parent = nullptr);

    bool isCarrying() const { return carrying_; }
    // Where the carried row would go now: the row it would stand before.
    std::optional<int> dropPlace() const { return carrying_ ? std::optional(before_) : std::nullopt; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int placeAt(const QPoint& point) const;
    void scrollNearEdge(const QPoint& point);
    void stop();
    void drop(int from, int before);
    // Alt+Up (-1) or Alt+Down (+1): the current row past its neighbour.
    void step(int direction);

    Drop onDrop_;
    std::optional<int> pressed_;  // the row pressed, while the button is down
    QPoint pressPoint_;
    bool carrying_ = false;
    int before_ = 0;
};

}  // namespace ware
