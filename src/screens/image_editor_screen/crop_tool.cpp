/*
 * Lets the user turn, mirror and crop the picture, and hands the outcome over as at most one
 * Transform. The turns and flips gather in transform_, while the crop lives apart in frame_,
 * measured in the turned and mirrored picture at full resolution; result() joins the two. Each
 * turn or flip must therefore carry the frame along. A pointer gesture runs press, drag, release,
 * with grabbed_ holding the edges taken in between.
 */
#include "crop_tool.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor_texts.h"
#include "editor_theme.h"
#include "picture_transform.h"

namespace image_editor {

namespace {

// How near, on screen, the pointer must come to an edge to take it.
constexpr qreal kReach = 24;
// The smallest frame, on screen.
constexpr qreal kSmallest = 40;

// The rect as it lies after the picture of `size` turns a quarter clockwise
// (`clockwise`) or back.
QRectF turnedRect(const QRectF& rect, const QSizeF& size, bool clockwise) {
    // In a 400 x 300 picture the rect at (10, 20) sized 100 x 50 has its bottom at 70, so it lands
    // at (230, 10) sized 50 x 100. Turning back puts it at (20, 290) instead.
    if (clockwise) return QRectF(size.height() - rect.bottom(), rect.left(), rect.height(), rect.width());
    return QRectF(rect.top(), size.width() - rect.right(), rect.height(), rect.width());
}

}  // namespace

CropTool::CropTool(EditorCanvas& canvas, QWidget* parent) : EditorTool(texts().cropRotate(), canvas, parent) {
    struct Action {
        const char* icon;
        QString label;
        std::function<void()> run;
    };
    const Action actions[] = {
        {"rotate_right", texts().rotateRight(), [this] { turn(1); }},
        {"rotate_left", texts().rotateLeft(), [this] { turn(-1); }},
        {"flip", texts().flipHorizontally(), [this] { mirror(true); }},
        {"swap_vert", texts().flipVertically(), [this] { mirror(false); }},
        {"restart_alt", texts().resetPicture(), [this] { reset(); }},
    };
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const Action& action : actions) {
        QToolButton* button = labelledButton(QString::fromLatin1(action.icon), action.label, this);
        button->setMinimumWidth(72);
        // The connection keeps its own copy of the function, so the local array may go when the
        // constructor ends.
        connect(button, &QToolButton::clicked, this, action.run);
        row->addWidget(button);
    }
    row->addStretch();
    content()->addLayout(row);
}

// The crop is compared in whole pixels: a frame that rounds to the full picture is left as an
// empty crop, and if there is no turn or flip either, the result is an empty list.
std::vector<Operation> CropTool::result() const {
    Transform out = transform_;
    const QRectF whole(QPointF(), turnedSize());
    const QRect pixels = frame_.toRect();
    out.crop = pixels == whole.toRect() ? QRectF() : QRectF(pixels);
    if (out.isIdentity()) return {};
    return {out};
}

// The member hides the free function of the same name, hence the qualified call.
QSizeF CropTool::turnedSize() const { return image_editor::turnedSize(fullSize().toSize(), transform_.quarterTurns); }

// No turn is in force after the reset, so the untouched full size is the right frame.
void CropTool::begin() {
    transform_ = Transform{};
    frame_ = QRectF(QPointF(), fullSize());
    grabbed_ = 0;
    showFrame(true);
}

void CropTool::turn(int quarterTurns) {
    const bool clockwise = quarterTurns > 0;
    for (int i = 0; i < std::abs(quarterTurns); ++i) {
        // Must come before quarterTurns changes, because turnedSize() reads it and the frame still
        // lies in the picture as it was before this turn.
        frame_ = turnedRect(frame_, turnedSize(), clockwise);
        // Turning a mirrored picture equals mirroring the turned one the other way.
        std::swap(transform_.flipHorizontal, transform_.flipVertical);
        // Keeps the count within 0..3 in both directions; the added 4 is needed because % keeps
        // the sign: from 0 a left turn gives -1, then 3.
        transform_.quarterTurns = ((transform_.quarterTurns + (clockwise ? 1 : -1)) % 4 + 4) % 4;
    }
    showFrame(true);
}

void CropTool::mirror(bool horizontally) {
    const QSizeF size = turnedSize();
    if (horizontally) {
        transform_.flipHorizontal = !transform_.flipHorizontal;
        // The distance from the right edge becomes the distance from the left: in a width of 400,
        // a frame from 10 to 110 moves to 290..390. Its size is kept.
        frame_.moveLeft(size.width() - frame_.right());
    } else {
        transform_.flipVertical = !transform_.flipVertical;
        frame_.moveTop(size.height() - frame_.bottom());
    }
    showFrame(true);
}

void CropTool::reset() { begin(); }

void CropTool::press(const QPointF& point) {
    // The reach is a length on screen, while the point and the frame are in picture pixels.
    const qreal reach = onPicture(kReach);
    const QRectF outer = frame_.adjusted(-reach, -reach, reach, reach);
    grabbed_ = 0;
    if (!outer.contains(point)) return;
    // One side at most is taken per axis, the left winning over the right in a narrow frame. Near
    // a corner both axes match: left and top give 1 | 2 = 3, and the drag then moves two edges.
    if (std::abs(point.x() - frame_.left()) < reach)
        grabbed_ |= left;
    else if (std::abs(point.x() - frame_.right()) < reach)
        grabbed_ |= right;
    if (std::abs(point.y() - frame_.top()) < reach)
        grabbed_ |= top;
    else if (std::abs(point.y() - frame_.bottom()) < reach)
        grabbed_ |= bottom;
    if (!grabbed_ && frame_.contains(point)) grabbed_ = inside;
    lastPoint_ = point;
}

void CropTool::drag(const QPointF& point) {
    if (!grabbed_) return;
    const QRectF whole(QPointF(), turnedSize());
    // Capped by the picture's own sides, so a picture smaller than the minimum on screen can still
    // hold a frame.
    const qreal smallest = std::min({onPicture(kSmallest), whole.width(), whole.height()});
    // A plain comparison is enough, as press() sets `inside` only when no edge was taken.
    if (grabbed_ == inside) {
        QRectF moved = frame_.translated(point - lastPoint_);
        moved.moveLeft(std::clamp(moved.left(), 0.0, whole.width() - moved.width()));
        moved.moveTop(std::clamp(moved.top(), 0.0, whole.height() - moved.height()));
        frame_ = moved;
    } else {
        const QPointF p(std::clamp(point.x(), 0.0, whole.width()), std::clamp(point.y(), 0.0, whole.height()));
        // Each line moves one edge and leaves the opposite one alone. With the right edge at 300
        // and a minimum of 40, a pointer at 280 stops the left edge at 260.
        if (grabbed_ & left) frame_.setLeft(std::min(p.x(), frame_.right() - smallest));
        if (grabbed_ & right) frame_.setRight(std::max(p.x(), frame_.left() + smallest));
        if (grabbed_ & top) frame_.setTop(std::min(p.y(), frame_.bottom() - smallest));
        if (grabbed_ & bottom) frame_.setBottom(std::max(p.y(), frame_.top() + smallest));
    }
    lastPoint_ = point;
    showFrame(false);
}

void CropTool::release(const QPointF& point) {
    // Takes in the last position before letting go; with nothing grabbed, drag() returns at once.
    drag(point);
    grabbed_ = 0;
}

void CropTool::showFrame(bool newPicture) {
    if (newPicture) {
        // The crop is left out so that the part outside the frame stays visible. Passing the
        // full-resolution size along with the reduced preview keeps canvas and frame in the same
        // units. A drag skips this block, since only the frame has moved.
        Transform turnOnly = transform_;
        turnOnly.crop = QRectF();
        canvas().showPicture(turnedAndMirrored(preview(), turnOnly), turnedSize());
    }
    canvas().setCropFrame(frame_);
}

}  // namespace image_editor
