/*
 * Puts a centred message over one button, and derives two pages that differ only in the texts they
 * supply. The texts are held as functions that rebuild() calls, while a click runs the base page's
 * navigateBack().
 */
#include "not_found_page.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "common/widgets/plain_label.h"

namespace app {

MessagePage::MessagePage(const QString& route, Text text, Text back, QWidget* parent)
    : Page(route, parent), text_(std::move(text)), backText_(std::move(back)) {
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    label_ = new widgets::PlainLabel(this);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    layout->addWidget(label_);
    layout->addSpacing(20);
    back_ = new QPushButton(this);
    back_->setObjectName("back");
    connect(back_, &QPushButton::clicked, this, &MessagePage::navigateBack);
    layout->addWidget(back_, 0, Qt::AlignHCenter);
    layout->addStretch();
    // Called directly instead of scheduled, so the texts are set before the page is first shown;
    // both widgets must exist by now.
    rebuild();
}

QString MessagePage::text() const { return label_->text(); }

void MessagePage::rebuild() {
    label_->setText(text_());
    back_->setText(backText_());
}

void MessagePage::showEvent(QShowEvent* event) {
    // Settled at each showing, since the navigator is still unset while the constructor runs and
    // the stack may have changed since.
    back_->setVisible(canNavigateBack());
    Page::showEvent(event);
    // Escape reaches the page from its button without a click first.
    if (canNavigateBack() && !isAncestorOf(focusWidget())) back_->setFocus(Qt::OtherFocusReason);
}

NotFoundPage::NotFoundPage(const QString& requested, QWidget* parent)
    : MessagePage(requested, [] { return QStringLiteral("the Screen is not exist."); },
                  [] { return QStringLiteral("Back"); }, parent) {}

NotBuiltPage::NotBuiltPage(const QString& route, QWidget* parent)
    : MessagePage(route, [] { return AppLocalizations::current().notBuiltYet(); },
                  [] { return AppLocalizations::current().back(); }, parent) {}

}  // namespace app
