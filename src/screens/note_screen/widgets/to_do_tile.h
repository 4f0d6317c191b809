#pragma once

#include <QWidget>
#include <functional>

#include "screens/note_screen/services/to_do_tools.h"

namespace note {

// One reminder as a control of its own, for the few pages of the carousel;
// long lists paint the same tile through ReminderListDelegate. A ticked tile
// takes no tap, but its check box still works.
class ToDoTile final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        ToDoTileData data{};
        std::function<void(bool)> onCheck{};
        std::function<void()> onTap{};
    };

    explicit ToDoTile(Params params, QWidget* parent = nullptr);

    void setParams(Params params);
    const ToDoTileData& data() const { return params_.data; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Params params_;
    bool hovered_ = false;
};

}  // namespace note
