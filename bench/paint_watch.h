#pragma once

#include <QEvent>
#include <QObject>

namespace bench {

// Notes whether the widget it filters has painted since it was installed.
struct PaintWatch final : QObject {
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace bench
