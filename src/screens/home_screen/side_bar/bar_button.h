#pragma once

#include <QAbstractButton>
#include <functional>
#include <optional>

namespace side_bar {

// One entry of the side bar: a Material icon and a title in white on a dark
// band of the brand gradient, with a red dot at its end while the badge is on.
class BarButton final : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        QString title{};
        QString icon{};  // a Material icon name
        std::function<void()> onTap{};
        bool badge = false;
        std::optional<int> iconSize{};  // none: the icons' usual 24
    };

    static constexpr int kDotSize = 15;

    explicit BarButton(Params params, QWidget* parent = nullptr);

    const QString& iconName() const { return params_.icon; }
    int iconSize() const { return params_.iconSize.value_or(24); }
    bool hasBadge() const { return params_.badge; }
    // Where the badge dot is drawn, in this widget's coordinates.
    QRectF dotRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QRectF boxRect() const;
    QRectF contentRect() const;

    Params params_;
    bool keyboardFocus_ = false;
};

}  // namespace side_bar
