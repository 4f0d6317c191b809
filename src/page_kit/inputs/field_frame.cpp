/*
 * Draws a box around a line or multi-line editor and keeps the margins, the fixed height and the
 * placeholder in step with the label, hint, error and note. Changes that may need other room go
 * through relayout(), which ends in refresh(); text, focus and hint changes go straight to
 * refresh(). The margins, sizeHint() and boxRect() all build on labelRoom() and errorRoom(), so
 * layout and painting agree on where the box is. The state is not stored: state() works it out
 * from the editor and the error when asked.
 */
#include "field_frame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <algorithm>

#include "discard.h"

namespace widgets {

namespace {

constexpr int kNotchGap = 4;     // room on each side of a floating label
constexpr int kErrorGap = 4;     // between the box and its error line
constexpr int kErrorSize = 12;

}  // namespace

const QColor FieldFrame::kErrorColor{0xF4, 0x43, 0x36};

FieldFrame::FieldFrame(QWidget* editor, Look look, QWidget* parent)
    : QWidget(parent), look_(std::move(look)), editor_(editor), row_(new QHBoxLayout(this)) {
    row_->setSpacing(6);
    row_->addWidget(editor_, 1);
    // The frame draws the box; the editor is only its text.
    editor_->setStyleSheet(QStringLiteral(
        "QLineEdit, QPlainTextEdit { background: transparent; border: none; padding: 0px; margin: 0px; }"));
    // Focus and enabled changes are delivered to the editor, not to the frame, so the frame has to
    // listen in to repaint its border.
    editor_->installEventFilter(this);
    if (auto* line = qobject_cast<QLineEdit*>(editor_)) {
        line->setFrame(false);
        connect(line, &QLineEdit::textChanged, this, &FieldFrame::refresh);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(editor_)) {
        text->setFrameShape(QFrame::NoFrame);
        text->viewport()->setAutoFillBackground(false);
        connect(text, &QPlainTextEdit::textChanged, this, &FieldFrame::refresh);
    }
    setAttribute(Qt::WA_Hover);
    relayout();
}

void FieldFrame::setLook(const Look& look) {
    look_ = look;
    relayout();
}

// Handing in the widget already in the slot changes nothing; otherwise it would be discarded and
// then inserted again. Null leaves the slot empty.
void FieldFrame::replace(QPointer<QWidget>& slot, QWidget* widget, int index) {
    if (slot == widget) return;
    discard(slot);
    slot = widget;
    if (widget) row_->insertWidget(index, widget, 0, Qt::AlignVCenter);
    relayout();
}

void FieldFrame::setLeading(QWidget* widget) { replace(leading_, widget, 0); }

void FieldFrame::setTrailing(QWidget* widget) { replace(trailing_, widget, row_->count()); }

void FieldFrame::setLabel(const std::optional<QString>& label) {
    label_ = label;
    relayout();
}

// A hint takes no room of its own, so the margins and the height can stay as they are.
void FieldFrame::setHint(const std::optional<QString>& hint) {
    hint_ = hint;
    refresh();
}

// An error that is set but holds an empty string still counts: it brings the error border and
// takes up the line.
void FieldFrame::setError(const std::optional<QString>& error) {
    if (error == error_) return;
    error_ = error;
    relayout();
}

void FieldFrame::setNote(const std::optional<QString>& note) {
    if (note == note_) return;
    note_ = note;
    relayout();
}

void FieldFrame::setNoteRoom(bool kept) {
    if (kept == noteRoom_) return;
    noteRoom_ = kept;
    relayout();
}

void FieldFrame::setBoxSize(std::optional<int> width, std::optional<int> height, std::optional<int> narrowest) {
    boxWidth_ = width;
    boxHeight_ = height;
    // The narrowest may not pass the width, or the minimum would exceed the maximum: 300 with a
    // width of 200 becomes 200. Without a width it is dropped.
    narrowest_ = width && narrowest ? std::optional(std::min(*narrowest, *width)) : std::nullopt;
    relayout();
}

bool FieldFrame::editorEmpty() const {
    if (auto* line = qobject_cast<QLineEdit*>(editor_)) return line->text().isEmpty();
    if (auto* text = qobject_cast<QPlainTextEdit*>(editor_)) return text->document()->isEmpty();
    return true;
}

bool FieldFrame::editorFocused() const { return editor_->hasFocus(); }

bool FieldFrame::labelFloats() const { return label_ && (editorFocused() || !editorEmpty()); }

// The order of the checks decides: disabled hides an error, and an error keeps its border while
// the editor has the focus.
FieldFrame::State FieldFrame::state() const {
    if (!editor_->isEnabled()) return State::disabled;
    if (error_) return State::error;
    if (editorFocused()) return State::focused;
    return State::idle;
}

QColor FieldFrame::borderColor() const {
    switch (state()) {
    case State::disabled: return look_.idleColor.value_or(Qt::transparent);
    case State::error: return kErrorColor;
    case State::focused: return look_.focusColor;
    case State::idle: break;
    }
    return look_.idleColor.value_or(Qt::transparent);
}

// Zero makes paintEvent() skip the border, so a look without an idle colour has no line until it
// is focused or in error.
qreal FieldFrame::borderWidth() const {
    switch (state()) {
    case State::disabled: return look_.idleColor ? look_.disabledWidth : 0;
    case State::error: return kErrorWidth;
    case State::focused: return look_.focusWidth;
    case State::idle: break;
    }
    return look_.idleColor ? look_.idleWidth : 0;
}

qreal FieldFrame::borderRadius() const {
    const State s = state();
    return s == State::focused || s == State::error ? look_.radius + look_.stateRadiusExtra : look_.radius;
}

QFont FieldFrame::labelFont(bool floating) const {
    QFont f = font();
    f.setPixelSize(floating ? look_.labelSize - 1 : look_.labelSize);
    return f;
}

QFont FieldFrame::errorFont() const {
    QFont f = font();
    f.setPixelSize(kErrorSize);
    return f;
}

// The floating label is centred on the box's top edge, so half its height sticks out: a height of
// 15 gives 7.
int FieldFrame::labelRoom() const { return label_ ? QFontMetrics(labelFont(true)).height() / 2 : 0; }

// An error, a note and a kept line take the same room, so going from one to another moves nothing.
int FieldFrame::errorRoom() const {
    return error_ || note_ || noteRoom_ ? QFontMetrics(errorFont()).height() + kErrorGap : 0;
}

// Half the error border's width stays free on each side, so that its pen is not cut off at the
// widget's edge. The inset is the same in every state, so the box stays put when the border
// changes. A 200 by 50 frame with a label room of 7 and no error line gives a box from (0.75,
// 7.75) to (199.25, 49.25).
QRectF FieldFrame::boxRect() const {
    const qreal inset = kErrorWidth / 2;
    return QRectF(rect()).adjusted(inset, labelRoom() + inset, -inset, -errorRoom() - inset);
}

void FieldFrame::relayout() {
    const QMargins& p = look_.padding;
    row_->setContentsMargins(p.left(), p.top() + labelRoom(), p.right(), p.bottom() + errorRoom());
    // An editor aligns by its text's own direction (Persian typed on an
    // English form stands at the right); the page's is wanted.
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), look_.textAlignment & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute));
    if (auto* line = qobject_cast<QLineEdit*>(editor_)) {
        line->setAlignment(horizontal | (look_.textAlignment & Qt::AlignVertical_Mask));
        // Only the vertical part goes to the row; a horizontal one would shrink the editor to its
        // hint width instead of letting it fill the row.
        row_->setAlignment(editor_, look_.textAlignment & Qt::AlignVertical_Mask);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(editor_)) {
        QTextOption option = text->document()->defaultTextOption();
        option.setAlignment(horizontal);
        text->document()->setDefaultTextOption(option);
    }
    if (boxWidth_ && narrowest_) {
        setMinimumWidth(*narrowest_);
        setMaximumWidth(*boxWidth_);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else if (boxWidth_) {
        setFixedWidth(*boxWidth_);
    } else {
        // Undoes the limits an earlier box width may have set.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Has to follow the new margins, because sizeHint() reads the row with them.
    setFixedHeight(sizeHint().height());
    refresh();
}

// A resting label stands where the hint would, so the hint waits until the label floats, unless
// there is no label.
void FieldFrame::refresh() {
    const bool showHint = hint_ && (!label_ || labelFloats());
    // An en space before the hint: the caret is drawn where the hint begins
    // and would otherwise stand over its first letter.
    const QString hint = showHint ? QChar(0x2002) + *hint_ : QString();
    if (auto* line = qobject_cast<QLineEdit*>(editor_)) line->setPlaceholderText(hint);
    if (auto* text = qobject_cast<QPlainTextEdit*>(editor_)) text->setPlaceholderText(hint);
    update();
}

QSize FieldFrame::sizeHint() const {
    const QSize content = row_->sizeHint();  // with the margins
    // A given box height leaves out the label and error room, so they are added here: 7 + 40 + 19
    // gives 66.
    const int height = boxHeight_ ? labelRoom() + *boxHeight_ + errorRoom() : content.height();
    return {boxWidth_.value_or(content.width()), height};
}

QSize FieldFrame::minimumSizeHint() const {
    return {narrowest_.value_or(boxWidth_.value_or(row_->minimumSize().width())), sizeHint().height()};
}

// Qt has already moved the focus when these events arrive, so refresh() sees the new state.
// Returning false lets the editor handle them too.
bool FieldFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::EnabledChange:
            refresh();
            break;
        default:
            break;
        }
    }
    return false;
}

void FieldFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) relayout();
    QWidget::changeEvent(event);
}

void FieldFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxRect();
    const qreal radius = borderRadius();
    // A field that takes no typing looks it: shaded, its label faint, so
    // that nobody types into it in vain.
    const bool disabled = state() == State::disabled;
    painter.setPen(Qt::NoPen);
    painter.setBrush(look_.fill);
    painter.drawRoundedRect(box, radius, radius);
    if (disabled) {
        painter.setBrush(QColor(0, 0, 0, 16));
        painter.drawRoundedRect(box, radius, radius);
    }

    const bool dark = palette().color(QPalette::Base).lightness() < 128;
    QColor labelColor = dark ? QColor(Qt::white) : QColor(Qt::black);
    if (disabled) labelColor.setAlpha(110);
    const bool floating = labelFloats();
    QRectF notch;
    if (label_ && floating) {
        const QFontMetricsF metrics(labelFont(true));
        // The label may cover only the straight part of the top border, less a gap on each side: a
        // box 198.5 wide with a radius of 15 leaves 198.5 - 30 - 8 = 160.5.
        const qreal width = std::min(metrics.horizontalAdvance(*label_), box.width() - 2 * radius - 2 * kNotchGap);
        notch = QRectF(box.center().x() - width / 2, box.top() - metrics.height() / 2, width, metrics.height());
    }

    if (const qreal width = borderWidth(); width > 0) {
        painter.save();
        // The border is left open behind the label by clipping, not painted over, since the fill
        // may be translucent. The clip has to be gone before the label is drawn in that same gap,
        // hence the save and restore around it.
        if (!notch.isNull())
            painter.setClipRegion(QRegion(rect()).subtracted(
                QRegion(notch.adjusted(-kNotchGap, 0, kNotchGap, 0).toAlignedRect())));
        painter.setPen(QPen(borderColor(), width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, radius, radius);
        painter.restore();
    }

    if (label_) {
        painter.setPen(labelColor);
        if (floating) {
            painter.setFont(labelFont(true));
            // The cast cuts off the fraction, so one pixel is added back; otherwise a label 60.7
            // wide would be measured against 60 and elided although it fits.
            painter.drawText(notch, Qt::AlignCenter,
                             QFontMetrics(labelFont(true)).elidedText(*label_, Qt::ElideRight, int(notch.width()) + 1));
        } else {
            // Resting, it stands where the typed text will, in its own direction.
            painter.setFont(labelFont(false));
            const QRectF area = editor_->geometry();
            const Qt::Alignment side = look_.textAlignment & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute);
            QTextOption option(QStyle::visualAlignment(layoutDirection(), side) | Qt::AlignVCenter);
            option.setTextDirection(label_->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
            painter.drawText(area, QFontMetrics(labelFont(false)).elidedText(*label_, Qt::ElideRight, int(area.width())),
                             option);
        }
    }

    if (const auto& below = error_ ? error_ : note_) {
        painter.setFont(errorFont());
        painter.setPen(error_ ? kErrorColor : QColor(Qt::darkGray));
        // errorRoom() includes the gap, so taking it off leaves the height of one line of the
        // error font.
        const QRectF line(look_.padding.left(), box.bottom() + kErrorGap, width() - 2 * look_.padding.left(),
                          errorRoom() - kErrorGap);
        // The error reads in its own direction, at the start of the field.
        QTextOption option(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading) | Qt::AlignVCenter);
        option.setTextDirection(below->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        painter.drawText(line, *below, option);
    }
}

}  // namespace widgets
