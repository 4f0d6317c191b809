#pragma once

#include <QFuture>

#include "common/widgets/covering_layer.h"

template <typename T>
class QFutureWatcher;

namespace widgets {

class Spinner;

// The veil over a page while a long action holds it (a save over many
// records): the page shows through, dimmed, with a turning spinner on a
// card in the middle, and taps and keys reach nothing beneath.
class BusyCover final : public CoveringLayer {
    Q_OBJECT
public:
    explicit BusyCover(QWidget* covered);

    // Shows the veil and paints it at once, before the work holds the event loop.
    void showBusy();
    void hideBusy() { uncover(); }
    // Busy while `work` runs (a password check, a file read on another
    // thread): the veil goes however the work ends, cancelled and failed
    // included, and the window answers meanwhile. Pass QFuture<void>(future)
    // for work that gives a value.
    void holdWhile(const QFuture<void>& work);

protected:
    void paintEvent(QPaintEvent* event) override;
    void coveredResized() override;

private:
    QRect card() const;

    Spinner* spinner_;
    QFutureWatcher<void>* watcher_;
};

}  // namespace widgets
