#pragma once

#include <QAbstractButton>
#include <QColor>
#include <functional>

#include "common/widgets/brand.h"

class QVariantAnimation;

namespace widgets {

// An on/off switch that shows the value its owner gives it and reports a
// flip through `onChanged`; the owner stores the new value and sets it back.
class ToggleSwitch final : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        bool value = false;
        std::function<void(bool)> onChanged{};
        QColor activeColor = kBrandColor;
        qreal scale = 1.0;  // 0.7 where a switch sits beside small text
    };

    explicit ToggleSwitch(Params params, QWidget* parent = nullptr);

    bool value() const { return params_.value; }
    void setValue(bool value);
    void setActiveColor(const QColor& color);
    void setOnChanged(std::function<void(bool)> onChanged) { params_.onChanged = std::move(onChanged); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Params params_;
    qreal knob_;  // 0 off .. 1 on, animated
    QVariantAnimation* slide_;
};

}  // namespace widgets
