/*
 * Builds and rebuilds the content of a settings page, and sees to it that leaving stores its
 * values. The derived page supplies the rows and the store function; `build` wraps the rows in a
 * centred, scrolling column under the app bar. `shownLanguage_` decides whether a rebuild makes
 * new widgets or only refreshes the present ones. `left_` records that the page is done, which
 * keeps it from storing twice and sends its messages to the window.
 */
#include "settings_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "common/widgets/back_button.h"
#include "common/widgets/c_scaffold.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/hide_keyboard.h"
#include "common/widgets/message_bar.h"
#include "page_kit/settings/field.h"
#include "common/widgets/plain_label.h"

namespace settings {

SettingsPage::SettingsPage(QString routeName, QWidget* parent) : app::Page(std::move(routeName), parent) {
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    setBackAction([this] { leave(); });
}

// Calls the pure virtual `title` and `buildRows`, so it cannot run from this class's constructor.
void SettingsPage::build() {
    shownLanguage_ = app::AppLocalizations::current().language();
    if (content_) {
        layout()->removeWidget(content_);
        // Deleted only once control is back in the event loop, as the rebuild may have been
        // started by a widget inside the old content.
        content_->deleteLater();
    }
    auto* body = new QWidget;
    auto* centring = new QHBoxLayout(body);
    centring->setContentsMargins(12, 12, 12, 24);
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    auto* columnBox = new QWidget(body);
    columnBox->setMaximumWidth(kColumnWidth);
    columnBox->setLayout(column);
    column->setContentsMargins(0, 0, 0, 0);
    buildRows(column);
    column->addStretch(1);
    centring->addStretch();
    // The box alone has a stretch factor, so it takes the width first, up to its maximum; the rest
    // goes to both sides. A body 800 wide leaves 776 inside the margins: 550 for the column and
    // 113 on each side.
    centring->addWidget(columnBox, 1);
    centring->addStretch();

    auto* scroll = new QScrollArea;
    // Lets the body follow the viewport's width, which the centring needs.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);

    appBar_ = new widgets::CustomAppBar(title(), {new widgets::BackButton([this] { leave(); })});
    content_ = new widgets::HideKeyboard(new widgets::CScaffold({.appBar = appBar_,
                                                                 .body = scroll,
                                                                 .floatingButton = floatingButton(),
                                                                 .floatingPlace = floatingPlace(),
                                                                 .floatingLane = true}));
    layout()->addWidget(content_);
}

// The store comes before `left_` is set, so after a failure the page still counts as open and can
// try again. Once `left_` is set, the destructor's call to `storeUnlessLeft` does nothing.
void SettingsPage::leave() {
    if (storeOnLeave_ && !storeOnLeave_()) return;
    left_ = true;
    closePage();
}

void SettingsPage::storeUnlessLeft() {
    if (left_ || !storeOnLeave_) return;
    // Set before the store, so that an error reported during it goes to the window and not to a
    // page being destroyed.
    left_ = true;
    storeOnLeave_();
}

void SettingsPage::report(const std::exception_ptr& error, const QString& title) {
    // While the page goes it can show nothing itself: the window shows the bar.
    const bool open = !left_ && isVisible();
    app::ErrorHandler::errorManger(open ? this : nullptr, error, {.showSnackbar = open, .title = title});
    // The handler was told to show nothing in this case, so just one bar appears.
    if (!open) widgets::showSnackBar(nullptr, title, app::SnackType::error);
}

void SettingsPage::tellKept(const std::vector<KeptNumber>& kept) {
    // Shown by the window: the page may be going.
    for (const KeptNumber& number : kept)
        widgets::showSnackBar(nullptr,
                              number.label + QStringLiteral(": ") + app::AppLocalizations::current().keptNumber(number.typed),
                              app::SnackType::warning);
}

void SettingsPage::rebuild() {
    if (app::AppLocalizations::current().language() != shownLanguage_)
        build();
    else
        refreshRows();
}

void SettingsPage::scheduleBuild() {
    // No longer equal to the current language, so `rebuild` takes the branch that builds instead
    // of the one that refreshes.
    shownLanguage_ = QLocale::AnyLanguage;
    scheduleRebuild();
}

void SettingsPage::refreshRows() {
    // There is no content before the first build.
    if (content_) settings_kit::Field::refreshAll(content_);
}

QWidget* SettingsPage::heading(const QString& text, int pointSize, QWidget* parent) {
    auto* label = new widgets::PlainLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    label->setContentsMargins(4, 10, 4, 2);
    return label;
}

}  // namespace settings
