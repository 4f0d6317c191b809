#pragma once

#include <QPixmap>
#include <functional>

#include "ink_button.h"

namespace home {

// A large picture card of the home page: the picture covering a rounded box,
// a wash of the brand colour rising from its bottom right corner and the
// title in white there. The home page shrinks every card alike when the
// column is narrower than the cards.
class CardButton final : public InkButton {
    Q_OBJECT
public:
    // The title is the button's text, set by the owner in the interface
    // language.
    struct Params {
        QString picture{};  // a file name under "assets/images/"
        int width = 400;
        int height = 100;
        bool upright = false;  // the wash runs up the right side rather than across
        qreal cornerRadius = 8;
        std::function<void()> onTap{};
    };

    static constexpr int kMargin = 5;

    explicit CardButton(Params params, QWidget* parent = nullptr);

    const Params& params() const { return params_; }
    bool hasPicture() const { return !picture_.isNull(); }
    // The size at the given scale, margins included.
    QSize scaledSize(qreal scale) const;
    void setScale(qreal scale);
    // The rounded box the picture fills, in this widget's coordinates.
    QRectF boxRect() const;
    // The card's shadow falls beyond its margins, so the card's parent draws
    // it, under the card, in the parent's coordinates.
    void paintShadow(QPainter& painter) const;

    QSize sizeHint() const override { return scaledSize(scale_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Params params_;
    QPixmap picture_;
    qreal scale_ = 1;
};

}  // namespace home
