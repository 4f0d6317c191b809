/*
 * Builds a one-button notice card on top of CustomDialog, and uses the same card in a blocking
 * form for failures before the main window exists. The card itself returns at once and reports
 * through a callback; the blocking form turns that callback into the end of a local event loop.
 */
#include "notice_card.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>

#include "app/l10n/app_localizations.h"
#include "common/widgets/answer_button.h"
#include "common/widgets/brand.h"
#include "common/widgets/custom_dialog.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/plain_label.h"

namespace app {

void showNoticeCard(QWidget* context, const QString& title, const QString& text, std::function<void()> onClosed) {
    const bool english = AppLocalizations::currentLocale().language() == QLocale::English;
    auto* body = new widgets::PlainLabel(text);
    body->setObjectName(QStringLiteral("noticeText"));
    body->setWordWrap(true);
    // Lets the user select the text with the mouse and copy it.
    body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body->setStyleSheet(QStringLiteral("color: #37474F; font-size: 15px;"));
    auto* close = new widgets::AnswerButton(english ? QStringLiteral("Close") : QString::fromUtf8("بستن"),
                                            widgets::materialIcon(QStringLiteral("check"), widgets::kBrandColor),
                                            widgets::kBrandColor, widgets::kBrandColor);
    close->setObjectName(QStringLiteral("noticeClose"));
    widgets::CustomDialogOptions options;
    options.width = 480;
    options.opacity = 1.0;
    options.title = title;
    options.body = body;
    options.actions = {close};
    auto* card = new widgets::CustomDialog(std::move(options));
    card->setObjectName(QStringLiteral("noticeCard"));
    // Every language other than English is laid out from right to left.
    card->setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
    QObject::connect(close, &QAbstractButton::clicked, card, &widgets::ModalCard::dismiss);
    card->open(context, [onClosed = std::move(onClosed)](const widgets::DialogResult&) {
        // The callback defaults to an empty std::function, and calling an empty one would throw.
        if (onClosed) onClosed();
    });
}

void showStartupFailure(const QString& title, const QString& text) {
    // Lives on the stack, so it is destroyed as soon as the loop below ends and the function
    // returns.
    QWidget window;
    window.setObjectName(QStringLiteral("startupFailureWindow"));
    window.setWindowTitle(title);
    window.setAttribute(Qt::WA_StyledBackground);
    window.setStyleSheet(QStringLiteral("#startupFailureWindow { background: #ECEFF1; }"));
    window.resize(560, 380);
    window.show();
    QEventLoop loop;
    // The lambda refers to the local loop, which is why this function must not return before exec
    // does.
    showNoticeCard(&window, title, text, [&loop] { loop.quit(); });
    // Closing the window itself is an answer too.
    QObject::connect(qApp, &QApplication::lastWindowClosed, &loop, &QEventLoop::quit);
    // Blocks here while still handling events, so it works without the application's own loop
    // running.
    loop.exec();
}

}  // namespace app
