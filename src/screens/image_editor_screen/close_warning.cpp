/*
 * Asks for confirmation before the editor is closed. It builds the text and two buttons, hands
 * them to a dialog through its options, and runs the caller's callback only for an answer that
 * carries a value.
 */
#include "close_warning.h"

#include <QLabel>

#include "common/widgets/answer_button.h"
#include "common/widgets/brand.h"
#include "common/widgets/custom_dialog.h"
#include "common/widgets/material_icon.h"
#include "editor_texts.h"
#include "common/widgets/plain_label.h"

namespace image_editor {

namespace {

const QColor kRed(0xF4, 0x43, 0x36);
const QColor kRedText(0xC6, 0x28, 0x28);

}  // namespace

void showCloseWarning(QWidget* context, std::function<void()> onConfirm) {
    auto* text = new widgets::PlainLabel(texts().closeEditorText());
    text->setObjectName(QStringLiteral("closeWarningText"));
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: #37474F; font-size: 15px;"));
    auto* ok =
        new widgets::AnswerButton(texts().confirm(), widgets::materialIcon(QStringLiteral("check"), widgets::kBrandColor),
                                  widgets::kBrandColor, widgets::kBrandColor);
    auto* cancel =
        new widgets::AnswerButton(texts().cancel(), widgets::materialIcon(QStringLiteral("close"), kRed), kRed, kRedText);
    ok->setObjectName(QStringLiteral("closeWarningOk"));
    cancel->setObjectName(QStringLiteral("closeWarningCancel"));
    widgets::CustomDialogOptions options;
    options.width = 440;
    options.opacity = 1.0;
    options.title = texts().closeEditorTitle();
    options.body = text;
    options.actions = {cancel, ok};
    // The options are moved into the dialog here, so they must be complete by this point.
    auto* dialog = new widgets::CustomDialog(std::move(options));
    dialog->setObjectName(QStringLiteral("closeWarning"));
    QObject::connect(cancel, &QAbstractButton::clicked, dialog, &widgets::ModalCard::dismiss);
    // Naming the dialog as context drops the connection when it is destroyed, so the captured
    // pointer is not used afterwards.
    QObject::connect(ok, &QAbstractButton::clicked, dialog, [dialog] { dialog->closeWith(true); });
    dialog->open(context, [onConfirm = std::move(onConfirm)](const widgets::DialogResult& result) {
        // Tests that a value is present, not what it is, so a button that should not confirm must
        // close without one. An empty callback is skipped.
        if (result.has_value() && onConfirm) onConfirm();
    });
}

}  // namespace image_editor
