#pragma once

#include <QWidget>

namespace widgets {

// A click on its child that no control inside takes leaves the field being
// typed in, as a tap beside a field closes a phone's keyboard. On a desktop
// nothing else changes.
class HideKeyboard final : public QWidget {
    Q_OBJECT
public:
    explicit HideKeyboard(QWidget* child, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace widgets
