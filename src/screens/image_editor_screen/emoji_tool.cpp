/*
 * Lets the user place, move, resize and remove emoji on the picture. The state is a list of
 * stickers and the index of the chosen one, or -1; clicks, pointer moves, the wheel and the slider
 * change it and then call showLayers(), which brings the canvas, the frame, the remove button and
 * the slider into line. Sizes and positions are in full-resolution picture pixels, while the
 * slider works in percent of the shorter side.
 */
#include "emoji_tool.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor_texts.h"
#include "editor_theme.h"
#include "emoji_set.h"
#include "layer_painter.h"
#include "panel_controls.h"

namespace image_editor {

namespace {

constexpr int kPerRow = 12;
constexpr int kButton = 34;
// The size slider is a share of the picture's shorter side, in percent.
constexpr int kSmallestEmoji = 5, kLargest = 60, kStartSize = 20;

QIcon emojiIcon(const QString& emoji) {
    QPixmap pixmap(2 * kButton, 2 * kButton);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // With a button of 34 the pixmap is 68 square and the sticker sits at its middle with a size
    // of 54.4.
    paintSticker(painter, Sticker{emoji, QPointF(kButton, kButton), 1.6 * kButton});
    return QIcon(pixmap);
}

}  // namespace

EmojiTool::EmojiTool(EditorCanvas& canvas, QWidget* parent)
    : EditorTool(texts().emoji(), canvas, parent),
      size_(new ValueSlider(texts().size(), kSmallestEmoji, kLargest, kStartSize, this)),
      remove_(iconButton(QStringLiteral("delete_outline"), texts().deleteItem(), this)) {
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    const QStringList& emoji = builtInEmoji();
    for (int i = 0; i < emoji.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setIcon(emojiIcon(emoji[i]));
        button->setIconSize(QSize(kButton - 6, kButton - 6));
        button->setFixedSize(kButton, kButton);
        button->setAccessibleName(emoji[i]);
        button->setCursor(Qt::PointingHandCursor);
        // The lambda holds its own copy of the emoji, because the loop index is gone by the time
        // of a click.
        connect(button, &QToolButton::clicked, this, [this, e = emoji[i]] { add(e); });
        grid->addWidget(button, i / kPerRow, i % kPerRow);
    }
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(grid);
    centred->addStretch();
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(size_, 1);
    sizeRow->addWidget(remove_);
    content()->addLayout(centred);
    content()->addLayout(sizeRow);

    connect(size_, &ValueSlider::valueChanged, this,
            [this](int percent) { resizeChosen(percent / 100.0 * std::min(fullSize().width(), fullSize().height())); });
    connect(remove_, &QToolButton::clicked, this, &EmojiTool::removeChosen);
}

std::vector<Operation> EmojiTool::result() const { return {stickers_.begin(), stickers_.end()}; }

// The slider is left alone, so a new session's first sticker takes the size last set.
void EmojiTool::begin() {
    stickers_.clear();
    chosen_ = -1;
    moving_ = false;
    showLayers();
}

void EmojiTool::add(const QString& emoji) {
    const qreal side = std::min(fullSize().width(), fullSize().height());
    // Each new one a little below and beside the last, so none hides another.
    const qreal step = 0.04 * side * (stickers_.size() % 5);
    // On a 4000 by 3000 picture the step is 120, so stickers land 0, 120, 240, 360 and 480 from
    // the centre and the sixth starts over. At 20 percent the size is 600.
    stickers_.push_back(
        Sticker{emoji, QRectF(QPointF(), fullSize()).center() + QPointF(step, step), size_->value() / 100.0 * side});
    chosen_ = int(stickers_.size()) - 1;
    showLayers();
}

void EmojiTool::removeChosen() {
    if (chosen_ < 0) return;
    // Erasing shifts the later stickers down by one, so the old index must not be kept.
    stickers_.erase(stickers_.begin() + chosen_);
    chosen_ = -1;
    showLayers();
}

void EmojiTool::press(const QPointF& point) {
    // The topmost sticker under the pointer.
    chosen_ = -1;
    // Runs backwards because the last one added counts as the topmost.
    for (int i = int(stickers_.size()) - 1; i >= 0; --i) {
        if (stickerBounds(stickers_[i]).contains(point)) {
            chosen_ = i;
            break;
        }
    }
    moving_ = chosen_ >= 0;
    // Keeps the sticker from jumping to the pointer: pressed at (1010, 990) with its centre at
    // (1000, 1000), it has a grip of (10, -10), and a drag to (1110, 1090) puts the centre at
    // (1100, 1100).
    if (moving_) grip_ = point - stickers_[chosen_].centre;
    showLayers();
}

void EmojiTool::drag(const QPointF& point) {
    if (!moving_) return;
    stickers_[chosen_].centre = point - grip_;
    showLayers();
}

void EmojiTool::release(const QPointF& point) {
    // The pointer may have moved since the last drag, so the release point counts as well.
    drag(point);
    moving_ = false;
}

void EmojiTool::wheel(const QPointF&, int notches) {
    if (chosen_ < 0) return;
    // Each notch multiplies or divides by 1.1, so one up and one down cancel out within the
    // limits.
    resizeChosen(stickers_[chosen_].size * std::pow(1.1, notches));
}

void EmojiTool::resizeChosen(qreal size) {
    if (chosen_ < 0) return;
    const qreal side = std::min(fullSize().width(), fullSize().height());
    // Wheel and slider share these limits; a shorter side of 3000 allows 150 to 1800.
    stickers_[chosen_].size = std::clamp(size, side * kSmallestEmoji / 100, side * kLargest / 100);
    showLayers();
}

void EmojiTool::showLayers() {
    canvas().setLayers(result());
    canvas().setSelection(chosen_ >= 0 ? stickerBounds(stickers_[chosen_]) : QRectF());
    remove_->setEnabled(chosen_ >= 0);
    if (chosen_ >= 0) {
        // The slider holds whole percents, so its signal must not come back as a resize: 726 of
        // 3000 shows as 24, which would pull the sticker to 720.
        const QSignalBlocker quiet(size_);
        const qreal side = std::min(fullSize().width(), fullSize().height());
        size_->setValue(qRound(stickers_[chosen_].size / side * 100));
    }
}

}  // namespace image_editor
