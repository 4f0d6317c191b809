/*
 * Builds a row of fixed height with a menu button, a title and, pushed to the far end by a
 * stretch, a user button. Clicks are only passed on: each button emits one of the bar's signals,
 * and whoever is connected decides what happens. The wording is set apart from the building, in
 * retranslate(), so that it can be renewed without making the widgets again.
 */
#include "home_top_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/round_icon_button.h"
#include "common/widgets/plain_label.h"

namespace home {

namespace {

constexpr int kHeight = 60;

}  // namespace

HomeTopBar::HomeTopBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("homeTopBar"));
    setFixedHeight(kHeight);
    menu_ = new widgets::RoundIconButton(QStringLiteral("menu"), QColor(0, 0, 0, 138), 30, this);
    menu_->setObjectName(QStringLiteral("homeMenu"));
    connect(menu_, &QToolButton::clicked, this, &HomeTopBar::menuRequested);

    title_ = new widgets::PlainLabel(this);
    title_->setObjectName(QStringLiteral("homeTitle"));
    QFont font = title_->font();
    font.setPixelSize(20);
    font.setWeight(QFont::DemiBold);
    title_->setFont(font);
    title_->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 0.87);"));

    user_ = new widgets::ActionButton({.onPressed = [this] { emit userRequested(); },
                                       .icon = QStringLiteral("people"),
                                       .height = 34},
                                      this);
    user_->setObjectName(QStringLiteral("homeUser"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 12, 4);
    row->setSpacing(6);
    row->addWidget(menu_);
    row->addWidget(title_);
    row->addStretch();
    row->addWidget(user_);
    retranslate();
}

// Needs all three children, so the constructor calls it last. The user button takes its label
// through its parameters: they are copied, given the new label and set again, which keeps the
// press handler, icon and height as they were.
void HomeTopBar::retranslate() {
    const auto& texts = app::AppLocalizations::current();
    title_->setText(texts.tarvo());
    menu_->setAccessibleName(texts.menu());
    auto user = user_->params();
    user.label = texts.user();
    user_->setParams(std::move(user));
}

}  // namespace home
