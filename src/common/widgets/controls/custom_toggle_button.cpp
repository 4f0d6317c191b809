/*
 * Shows a joined row of options of which the selected one is lit, and reports presses without
 * changing the selection itself. Each option is a child button that handles hover, focus and
 * clicks and draws its own text, while the row paints the shared background, borders and dividers
 * beneath them. A click goes through press to the owner's callback; the row changes only when the
 * owner calls setSelected or setParams, which end in refresh. Options, names and flags share one
 * index, so build must run after any change of the names.
 */
#include "custom_toggle_button.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "common/widgets/brand.h"
#include "common/widgets/soft_shadow.h"
#include "control_colors.h"

namespace widgets {

namespace {

constexpr qreal kToggleRadius = 12;
// Strokes are centred on their path, so paintEvent insets the outline by half of this to keep the
// border inside the row.
constexpr qreal kBorderWidth = 1.5;
constexpr int kMinWidth = 40;
// The height hint stays between these two limits: a font 16 high gives 24 and is raised to 28, one
// 30 high gives 38 and is cut to 32.
constexpr int kMinHeight = 28;
constexpr int kMaxHeight = 32;
const QColor kUnselectedText{0, 0, 0, 115};
// Room around the row for its soft shadow (2 down, blur 6).
const QMargins kToggleShadowRoom{6, 4, 6, 8};

// One option of the row. The row paints the joined fills and borders; the
// option paints its text (or hosts its view) and its focus mark.
class ToggleOption final : public QAbstractButton {
public:
    // The parent must be the row that paints the fills, because a hover change asks it to repaint.
    // A null view makes this a text option.
    ToggleOption(QString text, QWidget* view, int fontSize, QWidget* parent)
        : QAbstractButton(parent), view_(view) {
        setText(text);
        setCheckable(true);
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(kMinWidth, kMinHeight);
        setMaximumHeight(kMaxHeight);
        QFont f = font();
        f.setPixelSize(fontSize);
        f.setWeight(QFont::Medium);
        setFont(f);
        if (view_) {
            auto* box = new QHBoxLayout(this);
            box->setContentsMargins(6, 2, 6, 2);
            box->addWidget(view_, 0, Qt::AlignCenter);
            // Presses on the view must reach the option beneath it, or a tap on the owner's label
            // would not count as a click.
            view_->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }

    QWidget* view() const { return view_; }

    // Sets the checked state and the matching ink together. Only this changes the checked state,
    // as nextCheckState does nothing on a click.
    void setLit(bool lit) {
        setChecked(lit);
        QPalette p = palette();
        const QColor text = lit ? QColor(Qt::white) : kUnselectedText;
        // paintEvent reads ButtonText for the option's own text.
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(role, text);
        setPalette(p);
        // A view of the owner's (a label) takes the same ink: the theme's
        // style sheet would leave it grey on the chosen option's fill.
        if (view_)
            view_->setStyleSheet(QStringLiteral("color: rgba(%1, %2, %3, %4);")
                                     .arg(text.red())
                                     .arg(text.green())
                                     .arg(text.blue())
                                     .arg(text.alpha()));
        update();
    }
    bool lit() const { return isChecked(); }

    // The 24 added to the text's width are the 12 that paintEvent leaves free on each side;
    // changing one without the other cuts the text or leaves it loose.
    QSize sizeHint() const override {
        if (view_) return layout()->sizeHint().expandedTo(minimumSize()).boundedTo({QWIDGETSIZE_MAX, kMaxHeight});
        const QFontMetrics metrics(font());
        return QSize(metrics.horizontalAdvance(text()) + 24, metrics.height() + 8)
            .expandedTo(minimumSize())
            .boundedTo({QWIDGETSIZE_MAX, kMaxHeight});
    }

protected:
    bool event(QEvent* e) override {
        // The hover tint is painted by the row, so the option's own repaint on hover is not
        // enough.
        if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave) parentWidget()->update();
        return QAbstractButton::event(e);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!view_) {
            painter.setFont(font());
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(rect().adjusted(12, 0, -12, 0), Qt::AlignCenter | Qt::TextSingleLine, text());
        }
        if (hasFocus()) {
            painter.setPen(QPen(lit() ? QColor(Qt::white) : palette().color(QPalette::Highlight), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 6, 6);
        }
    }

    // The owner decides what is lit; a press only reports.
    void nextCheckState() override {}

private:
    QWidget* view_;
};

}  // namespace

// No selection gives all false. A name that occurs twice is lit in both places, as the comparison
// is by name and not by position.
std::vector<bool> CustomToggleButton::selectionFlags(const QStringList& names, const std::optional<QString>& selected) {
    std::vector<bool> flags;
    flags.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names) flags.push_back(selected && name == *selected);
    return flags;
}

// With names a, b, c and b selected, pressing 1 gives none if deselectable and 1 otherwise;
// pressing 2 gives 2 either way. The range check comes before the lookup, so an index outside the
// names is passed back unchanged.
std::optional<int> CustomToggleButton::pressResult(const QStringList& names, const std::optional<QString>& selected,
                                                   int pressed, bool deselectable) {
    const bool alreadyLit = pressed >= 0 && pressed < names.size() && selected && names[pressed] == *selected;
    if (alreadyLit && deselectable) return std::nullopt;
    return pressed;
}

CustomToggleButton::CustomToggleButton(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* row = new QHBoxLayout(this);
    // Reserves the room that paintEvent takes off again to find the row, so both must use the same
    // margins.
    row->setContentsMargins(kToggleShadowRoom);
    row->setSpacing(0);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    build();
}

void CustomToggleButton::setParams(Params params) {
    // Views handed over again move to the new options; the others go.
    for (QAbstractButton* option : options_) {
        // The cast holds because build puts only ToggleOption objects into the list.
        QWidget* view = static_cast<ToggleOption*>(option)->view();
        if (view && std::find(params.views.begin(), params.views.end(), view) != params.views.end())
            view->setParent(nullptr);
        // Deleting an option also deletes a view that is still its child, which is why a view that
        // is wanted again is detached first.
        delete option;
    }
    options_.clear();
    params_ = std::move(params);
    build();
}

// Does not call onChanged, so an owner can set the choice back from its callback without starting
// a loop.
void CustomToggleButton::setSelected(const std::optional<QString>& selected) {
    params_.selected = selected;
    refresh();
}

QAbstractButton* CustomToggleButton::option(int index) const {
    return index >= 0 && index < optionCount() ? options_[static_cast<size_t>(index)] : nullptr;
}

// Appends one option per name, so the list must be empty beforehand. A missing view falls back to
// text and a missing label to the name: three names with two labels show the third by its name.
void CustomToggleButton::build() {
    for (int i = 0; i < params_.names.size(); ++i) {
        QWidget* view = static_cast<size_t>(i) < params_.views.size() ? params_.views[static_cast<size_t>(i)] : nullptr;
        const QString shown = i < params_.labels.size() ? params_.labels[i] : params_.names[i];
        auto* option = new ToggleOption(params_.labelForm.arg(shown), view, params_.fontSize, this);
        // The index is captured by value, since the loop's counter is gone by the time of the
        // click.
        connect(option, &QAbstractButton::clicked, this, [this, i] { press(i); });
        layout()->addWidget(option);
        options_.push_back(option);
    }
    refresh();
}

void CustomToggleButton::refresh() {
    const std::vector<bool> flags = selectionFlags(params_.names, params_.selected);
    // Both lists have one entry per name, so the index into the flags stays in range as long as
    // build has run for the current names.
    for (size_t i = 0; i < options_.size(); ++i) static_cast<ToggleOption*>(options_[i])->setLit(flags[i]);
    update();
}

void CustomToggleButton::press(int index) {
    if (params_.onChanged) params_.onChanged(pressResult(params_.names, params_.selected, index, params_.deselectable));
}

// Works from back to front: shadow, grey ground, lit fill and hover tint, grey border, dividers,
// then the lit option's border. That border comes last so that the grey lines do not cut into it.
void CustomToggleButton::paintEvent(QPaintEvent*) {
    if (options_.empty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The theme's own colour, not the palette's highlight: a page's style
    // sheet or an inactive window turns that grey, on the grey row.
    const QColor primary = kBrandColor;
    QColor litFill = primary;
    litFill.setAlphaF(0.8f);

    const QRectF row = QRectF(rect().marginsRemoved(kToggleShadowRoom));
    const qreal half = kBorderWidth / 2;
    QPainterPath outline;
    outline.addRoundedRect(row.adjusted(half, half, -half, -half), kToggleRadius, kToggleRadius);
    SoftShadow{QColor(0, 0, 0, 26), QPointF(0, 2), 3}.paint(painter, row, kToggleRadius);
    painter.fillPath(outline, kGrey100);

    // The options from left to right, as the layout placed them.
    std::vector<ToggleOption*> shown;
    for (QAbstractButton* option : options_) shown.push_back(static_cast<ToggleOption*>(option));
    // In a right-to-left layout the first option stands at the right, and the dividers below need
    // neighbours as they appear on screen.
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    auto cell = [&](const ToggleOption* option) {
        QPainterPath area;
        area.addRect(QRectF(option->geometry()));
        // Cutting the cell out of the outline gives the end options the row's round corners and
        // leaves the inner edges straight.
        return outline.intersected(area);
    };

    for (const ToggleOption* option : shown) {
        if (option->lit()) painter.fillPath(cell(option), litFill);
        if (option->underMouse() || option->isDown())
            painter.fillPath(cell(option), option->lit() ? QColor(255, 255, 255, 30) : QColor(0, 0, 0, 12));
    }
    painter.strokePath(outline, QPen(kGrey300, kBorderWidth));
    for (size_t i = 0; i + 1 < shown.size(); ++i) {
        // QRect's right is the last pixel inside, so one more is the shared edge: an option at 6
        // with width 50 has its right at 55 and the line at 56.
        const qreal x = shown[i]->geometry().right() + 1;
        const bool lit = shown[i]->lit() || shown[i + 1]->lit();
        painter.setPen(QPen(lit ? primary : kGrey300, kBorderWidth));
        painter.drawLine(QPointF(x, row.top() + half), QPointF(x, row.bottom() - half));
    }
    for (const ToggleOption* option : shown)
        if (option->lit()) painter.strokePath(cell(option), QPen(primary, kBorderWidth));
}

}  // namespace widgets
