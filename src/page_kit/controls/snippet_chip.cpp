/*
 * Tells a tap from a long press with a single-shot timer that runs from mouse press to release: if
 * it fires first, held_ is set and the click that comes with the release emits no tapped.
 */
#include "snippet_chip.h"

#include <QMouseEvent>
#include <QTimer>

namespace widgets {

SnippetChip::SnippetChip(const QString& text, QWidget* parent) : QPushButton(text, parent), hold_(new QTimer(this)) {
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton { border: 1px solid rgba(0,0,0,90); border-radius: 10px;"
                                 " padding: 3px 10px; font-size: 11px; color: rgba(0,0,0,222); background: white; }"
                                 "QPushButton:pressed { background: #e0f2f1; }"));
    hold_->setSingleShot(true);
    hold_->setInterval(kLongPressMs);
    connect(hold_, &QTimer::timeout, this, [this] {
        held_ = true;
        emit longPressed();
    });
    // A click from the keyboard chooses too.
    connect(this, &QPushButton::clicked, this, [this] {
        if (!held_) emit tapped();
        // Cleared here as well as on a mouse press, since a keyboard click has no press before it.
        held_ = false;
    });
}

void SnippetChip::mousePressEvent(QMouseEvent* event) {
    held_ = false;
    hold_->start();
    QPushButton::mousePressEvent(event);
}

void SnippetChip::mouseReleaseEvent(QMouseEvent* event) {
    // Stopped before the base class emits clicked, so the timer cannot fire while a tap's handlers
    // run.
    hold_->stop();
    QPushButton::mouseReleaseEvent(event);
}

}  // namespace widgets
