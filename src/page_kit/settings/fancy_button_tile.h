#pragma once

#include <QColor>
#include <QFuture>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

namespace widgets {
class DynamicButton;
}

namespace settings_kit {

// An action card of the backup screens: a gradient card with a picture, a
// title, an optional subtitle and a button that shows a spinner while its
// action runs. Both shapes take the same inputs.
struct FancyTileParams {
    QString title{};
    std::optional<QString> subtitle{};
    QString buttonLabel{};
    QString icon{};                          // a Material icon name
    std::function<QFuture<void>()> onPressed{};
    QList<QColor> colors{};                  // of the gradient; the last one also marks the button
    QString picture{};                       // a resource or file path
};

// The card painted with its gradient; the shapes lay out its content.
class FancyCard : public QWidget {
    Q_OBJECT
public:
    widgets::DynamicButton* button() const { return button_; }

protected:
    FancyCard(const FancyTileParams& params, QWidget* parent);
    QWidget* picture(int height);
    QWidget* texts(Qt::Alignment alignment);
    void paintEvent(QPaintEvent* event) override;

private:
    FancyTileParams params_;
    widgets::DynamicButton* button_;
};

// The wide card: the picture at the start, the texts, the button at the end.
class FancyButtonTile final : public FancyCard {
    Q_OBJECT
public:
    FancyButtonTile(FancyTileParams params, int height, QWidget* parent = nullptr);
};

// The narrow card, 150 wide: the picture on top, the texts under it and the
// button at the bottom.
class FancyButtonTileVertical final : public FancyCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 150;
    explicit FancyButtonTileVertical(FancyTileParams params, QWidget* parent = nullptr);
};

}  // namespace settings_kit
