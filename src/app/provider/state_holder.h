#pragma once

#include <QObject>

namespace app {

// An app-wide holder of state that many pages share. Pages that watch a
// holder rebuild when it reports `changed()`; which operations report is
// decided by each holder, and writes that no page needs to see at once stay
// silent.
class StateHolder : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void changed();
};

}  // namespace app
