#pragma once

#include <QAbstractButton>
#include <functional>

namespace widgets {

// The small up or down arrow of a number entry: an icon of size 18 in a
// 40 by 20 area, in the brand colour. It leaves the keyboard focus where it
// is, so the entry keeps its cursor while the user steps.
class MiniButton final : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        std::function<void()> onPressed{};
        QString icon{};  // a Material icon name
    };

    static constexpr QSize kSize{40, 20};
    static constexpr int kIconSize = 18;

    explicit MiniButton(Params params, QWidget* parent = nullptr);

    QSize sizeHint() const override { return kSize; }
    QSize minimumSizeHint() const override { return kSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Params params_;
};

}  // namespace widgets
