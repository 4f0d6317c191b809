#pragma once

#include <QPixmap>
#include <QWidget>

namespace app {
class UserProvider;
}

namespace side_bar {

// The shop's logo in a brand-coloured circle with a light rim, sitting at
// the bottom centre of its area; the brand picture while no logo is chosen
// or the chosen file cannot be read.
class AvatarHolder final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRimRadius = 50;
    static constexpr int kInnerRadius = 48;
    static constexpr int kPadding = 10;
    static constexpr qreal kHeightFactor = 1.7;
    inline static const QString kBrandPicture = QStringLiteral("assets/images/tarvo.png");

    explicit AvatarHolder(const app::UserProvider& users, QWidget* parent = nullptr);

    // Reads the logo path again.
    void refresh();
    bool showsLogo() const { return !logo_.isNull(); }
    // Where the circle is drawn, in this widget's coordinates.
    QRectF circleRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const app::UserProvider& users_;
    QPixmap logo_;
    QPixmap brand_;
};

}  // namespace side_bar
