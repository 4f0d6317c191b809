#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>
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
    // The blurred shadow is made once per icon, size and pixel density, not
    // on every hover and press repaint.
    const QImage& shadowFor(const QSizeF& iconSize, qreal dpr);

    struct Shadow {
        QString icon;
        QSizeF size;
        qreal dpr = 0;
        QImage image;
    };

    Params params_;
    Shadow shadow_;
};

}  // namespace widgets
