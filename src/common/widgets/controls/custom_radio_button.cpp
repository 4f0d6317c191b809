/*
 * Shows a row of segments that filter by balance state, at most lighting up those the current
 * value marks. Taps do not change the row: a click works out the value that would follow and hands
 * it to the owner, who calls setValue to make it visible. The segments are kept in the same order
 * as kSegments, so one index serves both lists. The drawing of a segment depends on its place in
 * the row and on the layout direction.
 */
#include "custom_radio_button.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "app/l10n/app_localizations.h"
#include "control_colors.h"

namespace widgets {

namespace {

constexpr int kHeight = 40;
constexpr qreal kRadioRadius = 10;
constexpr qreal kDimmed = 0.6;

// One segment of the row; its reading-order place decides which corners
// are round: the first segment's outer side and the last one's.
class BalanceSegment final : public QAbstractButton {
public:
    BalanceSegment(const QString& label, bool first, bool last, QWidget* parent)
        : QAbstractButton(parent), first_(first), last_(last) {
        setText(label);
        // Being checkable lets setValue mark the segment with setChecked; the empty nextCheckState
        // keeps a click from toggling it.
        setCheckable(true);
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFixedHeight(kHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        QFont f = font();
        f.setPixelSize(14);
        setFont(f);
    }

    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 10, kHeight}; }
    QSize minimumSizeHint() const override { return {40, kHeight}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Applies to everything painted below, so an unchecked segment has its text and focus
        // outline dimmed along with its fill.
        painter.setOpacity(isChecked() ? 1.0 : kDimmed);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // The first segment is at the left end in a left to right layout and at the right end
        // otherwise, so the rounded sides swap.
        const bool roundLeft = rtl ? last_ : first_;
        const bool roundRight = rtl ? first_ : last_;
        const QRectF box = rect();
        QPainterPath shape;
        shape.addRoundedRect(box, kRadioRadius, kRadioRadius);
        // Square off the corners that meet a neighbour.
        if (!roundLeft) shape.addRect(QRectF(box.left(), box.top(), box.width() / 2, box.height()));
        if (!roundRight) shape.addRect(QRectF(box.center().x(), box.top(), box.width() / 2, box.height()));
        // The squared halves overlap the rounded shape. Under the default odd-even rule the
        // overlap would become a hole; winding keeps it filled, and simplified then merges the
        // pieces into one outline.
        shape.setFillRule(Qt::WindingFill);
        shape = shape.simplified();
        painter.fillPath(shape, kMaterialBlue);
        if (underMouse() || isDown()) painter.fillPath(shape, QColor(255, 255, 255, isDown() ? 46 : 26));
        painter.setFont(font());
        painter.setPen(Qt::white);
        painter.drawText(box.adjusted(5, 5, -5, -5), Qt::AlignCenter | Qt::TextSingleLine, text());
        if (hasFocus()) {
            painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(3, 3, -3, -3), 6, 6);
        }
    }

    // The owner decides which segment stands out; a tap only reports.
    void nextCheckState() override {}

private:
    bool first_;
    bool last_;
};

}  // namespace

QString CustomRadioButton::label(Segment segment) {
    switch (segment) {
    case Segment::creditor:
        return app::AppLocalizations::current().creditorSegment();
    case Segment::settled:
        return app::AppLocalizations::current().settledSegment();
    case Segment::unsettled:
        return app::AppLocalizations::current().unsettledSegment();
    }
    // Reached only by a value outside the listed segments, as is the matching return in isActive.
    return {};
}

bool CustomRadioButton::isActive(const app::ButtonLogic& logic, Segment segment) {
    switch (segment) {
    case Segment::creditor:
        return logic.creditor;
    case Segment::settled:
        return logic.settled;
    case Segment::unsettled:
        return logic.unsettled;
    }
    return false;
}

// Tapping the active segment turns the filter off and shows all; tapping another makes it the only
// active one. With settled active, a tap on settled gives showAll and a tap on creditor gives
// creditor alone. While showAll is set, a tap selects its segment whatever the other flags say.
app::ButtonLogic CustomRadioButton::tapped(const app::ButtonLogic& current, Segment segment) {
    if (!current.showAll && isActive(current, segment)) return app::ButtonLogic::setVal(false, false, false, true);
    return app::ButtonLogic::setVal(segment == Segment::settled, segment == Segment::unsettled,
                                    segment == Segment::creditor, false);
}

CustomRadioButton::CustomRadioButton(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 5, 20, 5);
    row->setSpacing(1);
    for (size_t i = 0; i < kSegments.size(); ++i) {
        const Segment segment = kSegments[i];
        auto* button = new BalanceSegment(label(segment), i == 0, i + 1 == kSegments.size(), this);
        connect(button, &QAbstractButton::clicked, this, [this, segment] {
            // The value is read at click time, so the result builds on the latest setValue and not
            // on the value given at construction.
            if (params_.onChanged) params_.onChanged(tapped(params_.value, segment));
        });
        row->addWidget(button, 1);
        segments_[i] = button;
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Has to come after the loop, because it goes through the segment pointers filled in there.
    setValue(params_.value);
}

// Does not call onChanged: setChecked emits no clicked signal, so an owner can call this from its
// own callback without a loop. With showAll set, no segment is checked and the whole row is
// dimmed.
void CustomRadioButton::setValue(const app::ButtonLogic& value) {
    params_.value = value;
    for (size_t i = 0; i < kSegments.size(); ++i)
        segments_[i]->setChecked(!value.showAll && isActive(value, kSegments[i]));
}

QAbstractButton* CustomRadioButton::segment(Segment segment) const {
    for (size_t i = 0; i < kSegments.size(); ++i)
        if (kSegments[i] == segment) return segments_[i];
    // Callers get null for a segment that kSegments does not list.
    return nullptr;
}

}  // namespace widgets
