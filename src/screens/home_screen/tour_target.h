#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace home {

// Where a step of the tour shows its words: above or below its control.
enum class ContentAlign { top, bottom };

// One step of the guided tour: the control it lights up and what it says.
struct TourTarget {
    QString identify;
    QString title;
    QString text;
    ContentAlign align = ContentAlign::bottom;
    QPointer<QWidget> control;  // none: the step is passed over
};

}  // namespace home
