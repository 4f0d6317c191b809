#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QMargins>
#include <functional>
#include <optional>

namespace widgets {

class Spinner;

// The gradient button of forms and cards: the brand gradient, or one colour
// fading to its translucent self, from the lower left to the upper right.
// Its label shrinks down to size 10 to fit. A loading button shows a spinner
// and still runs its action; the owner decides.
class CustomButton final : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        QString label{};
        std::function<void()> onPressed{};
        std::optional<int> width{};       // none: as wide as the label and icon
        int height = 40;
        std::optional<QColor> color{};    // none: the brand gradient
        int fontSize = 15;                // the largest label size
        qreal borderRadius = 10;
        QString icon{};                   // a Material icon name; none when empty
        std::optional<int> iconSize{};    // none: a little above the label
        std::optional<QColor> iconColor{};  // none: white
        QMargins margin{};
        bool isLoading = false;
    };

    static constexpr int kSmallestFontSize = 10;

    explicit CustomButton(Params params, QWidget* parent = nullptr);

    const Params& params() const { return params_; }
    void setParams(Params params);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply();
    QBrush fill(const QRectF& box) const;
    int iconSize() const;
    QRectF buttonRect() const;

    Params params_;
    Spinner* spinner_;
};

}  // namespace widgets
