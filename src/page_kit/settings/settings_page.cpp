/*
 * Keeps edited values in step with storage, over a widget tree that can be replaced at any time.
 * `load` and a successful `store` clear the modified mark, and the reading and writing itself is
 * left to hooks of the derived page. `build` swaps in new content and then has the rows show the
 * values. `left_` marks that leaving has been dealt with, so the path through the destructor does
 * not store a second time.
 */
#include "settings_page.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "common/widgets/back_button.h"
#include "common/widgets/c_scaffold.h"
#include "common/widgets/controls/busy_cover.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/hide_keyboard.h"
#include "common/widgets/message_bar.h"
#include "common/widgets/plain_label.h"
#include "field.h"

namespace settings_kit {

namespace {

bool takesSpareHeight(const QVBoxLayout* column) {
    for (int i = 0; i < column->count(); ++i)
        if (column->stretch(i) > 0) return true;
    return false;
}

}  // namespace

SettingsPage::SettingsPage(QString routeName, QWidget* parent) : app::Page(std::move(routeName), parent) {
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    // `leave` is looked up when the action runs, so a derived page's override is the one called.
    setBackAction([this] { leave(); });
}

void SettingsPage::load() {
    readValues();
    modified_ = false;
    // Before the first `build` there are no rows, and the values wait for it.
    if (content_) refreshRows();
}

bool SettingsPage::store() {
    // A failed write returns before the mark is cleared, so unsaved edits still count as modified.
    if (!writeValues()) return false;
    modified_ = false;
    return true;
}

void SettingsPage::markChanged() {
    // Set before the signal, so a listener that asks `isModified` already gets true.
    modified_ = true;
    emit changed();
}

QList<QWidget*> SettingsPage::appBarActions() { return {new widgets::BackButton([this] { leave(); })}; }

void SettingsPage::build() {
    shownLanguage_ = app::AppLocalizations::current().language();
    if (content_) {
        layout()->removeWidget(content_);
        // Deletion waits for the event loop, so a control in the old content that led to this
        // build can finish its handler.
        content_->deleteLater();
    }
    appBar_ = new widgets::CustomAppBar(title(), appBarActions());
    QWidget* strip = header();
    auto* body = new QWidget;
    auto* centring = new QHBoxLayout(body);
    centring->setContentsMargins(12, 12, 12, 24);
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    auto* columnBox = new QWidget(body);
    columnBox->setMaximumWidth(columnWidth());
    columnBox->setLayout(column);
    column->setContentsMargins(0, 0, 0, 0);
    buildRows(column);
    // Checked after `buildRows`, because only then are the rows' stretches known.
    if (!takesSpareHeight(column)) column->addStretch(1);
    centring->addStretch();
    // The column takes width first, up to its maximum, and the spacers share the rest: with 974
    // inside the margins, a column of 550 leaves 212 on each side.
    centring->addWidget(columnBox, 1);
    centring->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);

    content_ = new widgets::HideKeyboard(new widgets::CScaffold({.appBar = appBar_,
                                                                 .firstHeader = strip,
                                                                 .body = scroll,
                                                                 .floatingButton = floatingButton(),
                                                                 .floatingPlace = floatingPlace(),
                                                                 .floatingLane = true,
                                                                 .bottomBar = footer(),
                                                                 .foldHeaders = false}));
    layout()->addWidget(content_);
    refreshRows();
    // A newly added child is stacked on top, so an existing busy cover has to be raised over it
    // again.
    if (busy_) busy_->raise();
}

void SettingsPage::leave() {
    if (storesOnLeave() && !store()) return;
    // Set before closing, so `storeUnlessLeft` finds the work done.
    left_ = true;
    closePage();
}

void SettingsPage::storeUnlessLeft() {
    if (left_ || !storesOnLeave()) return;
    // Set before the store, so a failure passed to `report` from within it is shown by the window
    // and not by a page on its way out.
    left_ = true;
    store();
}

void SettingsPage::report(const std::exception_ptr& error, const QString& title) {
    // While the page goes it can show nothing itself: the window shows the bar.
    const bool open = !left_ && isVisible();
    app::ErrorHandler::errorManger(open ? this : nullptr, error, {.showSnackbar = open, .title = title});
    if (!open) widgets::showSnackBar(nullptr, title, app::SnackType::error);
}

void SettingsPage::rebuild() {
    if (app::AppLocalizations::current().language() != shownLanguage_)
        build();
    else
        refreshRows();
}

void SettingsPage::scheduleBuild() {
    // Forgets the language shown, so the comparison in `rebuild` finds a difference and builds the
    // content instead of only refreshing it.
    shownLanguage_ = QLocale::AnyLanguage;
    scheduleRebuild();
}

void SettingsPage::refreshRows() {
    if (content_) Field::refreshAll(content_);
}

void SettingsPage::holdWhile(const QFuture<void>& work) {
    // Made on first use and kept for later work.
    if (!busy_) busy_ = new widgets::BusyCover(this);
    busy_->holdWhile(work);
}

QWidget* SettingsPage::heading(const QString& text, int pointSize, QWidget* parent) {
    auto* label = new widgets::PlainLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    label->setContentsMargins(4, 10, 4, 2);
    return label;
}

}  // namespace settings_kit
