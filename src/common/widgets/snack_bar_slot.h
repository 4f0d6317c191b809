#pragma once

#include <QObject>
#include <QPointer>

#include "snack_bar.h"

namespace widgets {

class OverlayHost;

// The message bar of one window. One message at a time: a newer one takes
// the place of the one shown at once, so an error never waits behind an older
// success. A message belongs to the page that raised it and goes when
// another page covers that page, so it never shows over another page; when
// the page closes (QWidget::close), its message stays.
class SnackBarSlot final : public QObject {
    Q_OBJECT
public:
    explicit SnackBarSlot(OverlayHost* host);

    // `context` is the widget that raised the message: the outermost page
    // holding it owns the bar. A message raised from no page, or from a page
    // no longer shown (one that has just closed), belongs to none.
    void show(const QString& text, app::SnackType type, QWidget* context);

    SnackBar* current() const { return current_; }

    SnackBarTiming timing() const { return timing_; }
    void setTiming(SnackBarTiming timing) { timing_ = timing; }

signals:
    // The place a bar takes in the window changed: it came, moved or left.
    void areaChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes the shown bar away without its leaving motion.
    void drop();
    void follow(QWidget* owner);

    OverlayHost* host_;
    QPointer<SnackBar> current_;
    QPointer<QWidget> owner_;
    SnackBarTiming timing_;
};

}  // namespace widgets
