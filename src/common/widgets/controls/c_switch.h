#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

#include "common/widgets/brand.h"

class QLabel;

namespace widgets {

class ToggleSwitch;

// A label followed by a small switch; the label takes the active colour
// while the switch is on.
class CSwitch final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        bool value = false;
        std::function<void(bool)> onChanged{};
        QString label{};
        QColor activeColor = kBrandColor;
    };

    explicit CSwitch(Params params, QWidget* parent = nullptr);

    bool value() const { return params_.value; }
    void setValue(bool value);
    QColor labelColor() const;
    ToggleSwitch* toggle() const { return toggle_; }

private:
    void refreshLabel();

    Params params_;
    QLabel* label_;
    ToggleSwitch* toggle_;
};

}  // namespace widgets
