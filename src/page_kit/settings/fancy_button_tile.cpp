/*
 * Paints a gradient card and makes its picture, texts and button, while the two shapes decide only
 * size and arrangement. The base constructor copies the parameters and creates the button; each
 * shape then calls `picture` and `texts` from its own constructor and lays out the results. Those
 * widgets are filled once, whereas the colours are read again at each paint.
 */
#include "fancy_button_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "common/widgets/controls/dynamic_button.h"
#include "common/widgets/plain_label.h"

namespace settings_kit {

namespace {

constexpr qreal kRadius = 10;
constexpr int kButtonHeight = 30;

// An empty list has no last colour to read, so black stands in for it.
QColor markOf(const QList<QColor>& colors) { return colors.isEmpty() ? QColor(Qt::black) : colors.last(); }

}  // namespace

FancyCard::FancyCard(const FancyTileParams& params, QWidget* parent)
    : QWidget(parent),
      params_(params),
      button_(new widgets::DynamicButton({.onPressed = params.onPressed,
                                          .icon = params.icon,
                                          .label = params.buttonLabel,
                                          .backgroundColor = Qt::white,
                                          .iconColor = markOf(params.colors),
                                          .height = kButtonHeight,
                                          .textColor = markOf(params.colors),
                                          .fontSize = 12,
                                          .borderColor = markOf(params.colors)},
                                         this)) {}

// A path that yields no image leaves an empty label that is still `height` tall, so the card keeps
// its shape. Scaling by height keeps the proportions: an image of 200 by 100 asked for at height
// 64 becomes 128 by 64.
QWidget* FancyCard::picture(int height) {
    auto* label = new widgets::PlainLabel(this);
    const QPixmap pixmap(params_.picture);
    if (!pixmap.isNull()) label->setPixmap(pixmap.scaledToHeight(height, Qt::SmoothTransformation));
    label->setFixedHeight(height);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget* FancyCard::texts(Qt::Alignment alignment) {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* title = new widgets::PlainLabel(params_.title, box);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setWordWrap(true);
    title->setAlignment(alignment);
    column->addWidget(title);
    if (params_.subtitle) {
        auto* subtitle = new widgets::PlainLabel(*params_.subtitle, box);
        QFont small = subtitle->font();
        small.setPointSize(10);
        subtitle->setFont(small);
        subtitle->setWordWrap(true);
        subtitle->setAlignment(alignment);
        column->addWidget(subtitle);
    }
    return box;
}

void FancyCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(rect().topLeft(), rect().bottomRight());
    const QList<QColor>& colors = params_.colors;
    // The stops are spread evenly from 0 to 1, so three colours land at 0, 0.5 and 1. A single
    // colour is put at 0 directly, because the division would be zero by zero.
    for (int i = 0; i < colors.size(); ++i) fill.setColorAt(colors.size() == 1 ? 0 : qreal(i) / (colors.size() - 1), colors[i]);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.isEmpty() ? QBrush(Qt::white) : QBrush(fill));
    painter.drawRoundedRect(rect(), kRadius, kRadius);
}

FancyButtonTile::FancyButtonTile(FancyTileParams params, int height, QWidget* parent) : FancyCard(params, parent) {
    setFixedHeight(height);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(12);
    // The 16 is the top and bottom margin of 8 each: a card 80 high gets a picture 64 high.
    row->addWidget(picture(height - 16));
    // Only the texts stretch, which pushes the button to the far end.
    row->addWidget(texts(Qt::AlignLeading | Qt::AlignVCenter), 1);
    row->addWidget(button(), 0, Qt::AlignVCenter);
}

FancyButtonTileVertical::FancyButtonTileVertical(FancyTileParams params, QWidget* parent) : FancyCard(params, parent) {
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 10, 8, 10);
    column->setSpacing(6);
    column->addWidget(picture(100));
    column->addWidget(texts(Qt::AlignHCenter));
    // Spare height collects here, so the button stays at the bottom however short the texts are.
    column->addStretch(1);
    column->addWidget(button(), 0, Qt::AlignHCenter);
}

}  // namespace settings_kit
