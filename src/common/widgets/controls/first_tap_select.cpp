#include "first_tap_select.h"

#include <QAbstractScrollArea>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace widgets {

FirstTapSelect::FirstTapSelect(QWidget* editor) : QObject(editor), editor_(editor) {
    editor->installEventFilter(this);
    // A multi-line editor takes the pointer on its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(editor)) area->viewport()->installEventFilter(this);
}

bool FirstTapSelect::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && watched == editor_) {
        // Coming back to the window (or from a menu) resumes the edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) arm();
    } else if (event->type() == QEvent::MouseButtonPress && armed_ && editor_->isEnabled() &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        armed_ = false;
        editor_->setFocus(Qt::MouseFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(editor_)) line->selectAll();
        if (auto* text = qobject_cast<QPlainTextEdit*>(editor_)) text->selectAll();
        return true;  // the press would place the cursor and undo the selection
    }
    return false;
}

}  // namespace widgets
