#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPoint>

class QAbstractItemView;
class QTimer;

namespace customer {

// Taps and long presses on the rows of a list view: a press held half a
// second (or a right click) is a long press, and the release after it is
// no tap.
class RowPressWatcher final : public QObject {
    Q_OBJECT
public:
    static constexpr int kLongPressMs = 500;

    explicit RowPressWatcher(QAbstractItemView* view);

signals:
    void tapped(const QModelIndex& index);
    void longPressed(const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* view_;
    QTimer* timer_;
    QModelIndex pressed_;
    QPoint pressPoint_;
    bool longDone_ = false;
};

}  // namespace customer
