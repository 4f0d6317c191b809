#pragma once

#include <QPixmap>
#include <functional>

#include "ink_button.h"

namespace home {

// A small round icon card of the home page: the icon picture on a light
// silver disc with a soft shadow, the title below it.
class SmallCardButton final : public InkButton {
    Q_OBJECT
public:
    // The title is the button's text, set by the owner in the interface
    // language.
    struct Params {
        QString icon{};  // a file name under "assets/icons/"
        int width = 100;
        int height = 100;
        qreal cornerRadius = 60;
        std::function<void()> onTap{};
    };

    static constexpr int kSideMargin = 10;
    static constexpr int kTopMargin = 15;
    static constexpr int kTitleGap = 5;
    static constexpr int kTitleSize = 13;

    explicit SmallCardButton(Params params, QWidget* parent = nullptr);

    const Params& params() const { return params_; }
    bool hasIcon() const { return !icon_.isNull(); }
    // The disc, in this widget's coordinates.
    QRectF discRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF titleRect() const;
    QFont titleFont() const;

    Params params_;
    QPixmap icon_;
};

}  // namespace home
