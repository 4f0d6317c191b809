#pragma once

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

#include "app/constants/enums.h"

class QLabel;
class QVariantAnimation;

namespace widgets {

// How long a bar stays and how long it takes to come and go.
struct SnackBarTiming {
    std::chrono::milliseconds shown{4000};
    std::chrono::milliseconds motion{250};
};

// The colour of each kind: the primary shades of the material palette.
QColor snackColor(app::SnackType type);

// One floating message bar at the bottom of its window: a dark frosted panel
// with the wave of its kind's colour and the text in white, right to left. It
// slides in, leaves by itself after a while, and goes at once when clicked or
// swiped sideways; the pointer coming onto it holds it until it leaves.
class SnackBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 350;
    static constexpr int kHeight = 50;  // one or two lines; a longer text makes the bar taller

    SnackBar(const QString& text, app::SnackType type, SnackBarTiming timing, QWidget* host);

    QString text() const;
    app::SnackType type() const { return type_; }

    // What lies behind the bar's resting place, already blurred.
    void setBackdrop(const QImage& frosted);
    // Where a bar of `height` rests in a host of the given size.
    static QRect restingGeometry(const QSize& hostSize, int height = kHeight);
    // Where it rests in the host: above the floating action buttons it would
    // cover, so a click on one right after a message still reaches it.
    static QRect restingGeometry(const QWidget& host, int height = kHeight);
    // Where this bar rests in its host, tall enough for its whole text.
    QRect restingGeometry() const;

    void present();
    void dismiss();

signals:
    void moved();
    // The bar has left; it deletes itself next.
    void gone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void slideTo(const QPoint& target, std::function<void()> then = {});
    // Starts the stay.
    void stay();
    void leaveTowards(const QPoint& target);

    app::SnackType type_;
    SnackBarTiming timing_;
    QLabel* label_;
    QImage backdrop_;
    QTimer stay_;
    QPointer<QVariantAnimation> motion_;
    bool leaving_ = false;
    std::optional<QPointF> pressedAt_;
    QPoint pointerAtPresent_;
    bool dragging_ = false;
};

}  // namespace widgets
