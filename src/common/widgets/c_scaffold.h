#pragma once

#include <QWidget>

class QAbstractScrollArea;
class QWheelEvent;

namespace widgets {

// The frame of a list page: the app bar on top, a scrolling body under one
// or two header bars that scroll away before it, a floating button at the
// bottom (the start side unless asked otherwise, over the body or in a lane
// of its own under it) and an optional bottom bar, which takes no room
// while it is hidden.
// The scaffold takes ownership of the parts it is given.
class CScaffold final : public QWidget {
    Q_OBJECT
public:
    enum class FloatingPlace { start, centre, end };

    struct Params {
        QWidget* appBar = nullptr;
        QWidget* firstHeader = nullptr;
        QWidget* secondHeader = nullptr;
        QWidget* body = nullptr;
        QWidget* floatingButton = nullptr;
        FloatingPlace floatingPlace = FloatingPlace::start;
        // The body ends above the floating button, which then covers none of
        // it whatever is scrolled under it (a form's fields).
        bool floatingLane = false;
        bool extendBody = false;  // the body runs on behind the bottom bar
        QWidget* bottomBar = nullptr;
        // The wheel folds the header bars away before it scrolls the body;
        // headers that must stay in sight (tabs, a busy line) do not fold.
        bool foldHeaders = true;
    };

    static constexpr int kFloatingMargin = 16;

    explicit CScaffold(Params params, QWidget* parent = nullptr);

    // The area the body and the header bars scroll in.
    QWidget* scrollRegion() const { return region_; }
    // Its parts stacked, for a scaffold shown on its own.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* regionAroundScrollingBody(QAbstractScrollArea* body);
    QWidget* regionScrollingEverything();
    bool foldHeaders(const QWheelEvent& wheel);
    int appBarReach() const;
    // A part's size hint within its own bounds.
    static QSize naturalSize(const QWidget* part);
    int heightOf(const QWidget* part) const;
    void place();

    Params params_;
    QWidget* region_ = nullptr;
    QWidget* headers_ = nullptr;  // over a body that scrolls itself
    QAbstractScrollArea* scrollingBody_ = nullptr;
    int folded_ = 0;  // how much of the headers the wheel has folded away
};

}  // namespace widgets
