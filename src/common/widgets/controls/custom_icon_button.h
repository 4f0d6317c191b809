#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QMargins>
#include <functional>
#include <optional>

namespace widgets {

// A bare icon in a rounded tap area that lights up under the pointer and
// when pressed; optionally the icon casts a small shadow.
class CustomIconButton final : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        std::function<void()> onTap{};
        QString icon{};               // a Material icon name
        std::optional<QColor> color{};  // none: deep purple
        std::optional<int> size{};      // none: 24
        qreal borderRadius = 20;
        QMargins margin{};
        bool shadow = false;
    };

    static constexpr int kPadding = 5;

    explicit CustomIconButton(Params params, QWidget* parent = nullptr);

    const Params& params() const { return params_; }
    void setParams(Params params);
    QColor iconColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int iconSide() const { return params_.size.value_or(24); }

    Params params_;
};

}  // namespace widgets
