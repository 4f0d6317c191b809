#pragma once

#include <QObject>
#include <QPointer>
#include <deque>

#include "snack_bar.h"

namespace widgets {

class OverlayHost;

// The message bars of one window, one at a time: a new bar waits until the
// one shown before it is gone.
class SnackBarQueue final : public QObject {
    Q_OBJECT
public:
    explicit SnackBarQueue(OverlayHost* host);

    void enqueue(const QString& text, app::SnackType type);

    SnackBar* current() const { return current_; }
    std::size_t waiting() const { return waiting_.size(); }

    SnackBarTiming timing() const { return timing_; }
    void setTiming(SnackBarTiming timing) { timing_ = timing; }

signals:
    // The place a bar takes in the window changed: it came, moved or left.
    void areaChanged();

private:
    struct Message {
        QString text;
        app::SnackType type;
    };

    void showNext();

    OverlayHost* host_;
    QPointer<SnackBar> current_;
    std::deque<Message> waiting_;
    SnackBarTiming timing_;
};

}  // namespace widgets
