/*
 * Drives a page that gathers bill lines and hands them to whoever opened it. The constructor puts
 * the title bar in a layout but lets the button float outside it, so showing, resizing and a
 * language change must each place the button again. Both back triggers run back(), which closes at
 * once while chosen_ is empty and otherwise opens one question whose answer picks between
 * handBack() and a plain close.
 */
#include "line_picker_page.h"

#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/l10n/language_switch.h"
#include "bill_routes.h"
#include "common/widgets/floating_place.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/back_arrow.h"
#include "common/widgets/back_button.h"

namespace bill {

namespace {

const app::AppLocalizations& pickerTexts() { return app::AppLocalizations::current(); }

}  // namespace

LinePickerPage::LinePickerPage(QString routeName, TitleText title, QWidget* parent)
    : app::Page(std::move(routeName), parent),
      title_(title),
      backButton_(new widgets::BackButton([this] { back(); })),
      appBar_(new widgets::CustomAppBar((pickerTexts().*title_)(), {backButton_})) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    setBackAction([this] { back(); });
    page->setSpacing(0);
    page->addWidget(appBar_);

    handBack_ = new widgets::CustomFloatActionButton({.onPressed = [this] { handBack(); }}, this);
    handBack_->setObjectName(QStringLiteral("handBack"));
    // Fills in the button's icon and label, which were left out when it was made. The qualified
    // name shows that a derived page's override is not reached from here.
    LinePickerPage::retranslate();
}

LinePickerPage::~LinePickerPage() = default;

void LinePickerPage::retranslate() {
    appBar_->setTitle((pickerTexts().*title_)());
    auto button = handBack_->params();
    button.icon = widgets::backArrowName(app::LanguageSwitch::direction());
    button.label = pickerTexts().addToBill();
    handBack_->setParams(std::move(button));
    placeButton();
}

void LinePickerPage::setBody(QWidget* body) {
    if (body_) {
        layout()->removeWidget(body_);
        body_->hide();
        body_->deleteLater();  // later: it may hold the control whose signal led here
    }
    body_ = body;
    static_cast<QVBoxLayout*>(layout())->addWidget(body, 1);
    // The body joins the page after the button and would otherwise be stacked above it, covering
    // it and taking its clicks.
    handBack_->raise();
}

widgets::CustomAlert* LinePickerPage::back() {
    // The QPointer turns null once the alert is destroyed; until then a repeated back press gets
    // the same alert instead of a second one.
    if (question_) return question_;
    if (chosen_.empty()) {
        closePage();
        return nullptr;
    }
    question_ = new widgets::CustomAlert(
        {.question = pickerTexts().addChosenToBill(), .onYes = [](widgets::CustomAlert& alert) { alert.closeWith(true); }});
    question_->open(this, [this](const widgets::DialogResult& result) {
        if (!result.has_value()) return;  // closed without an answer: the page stays
        if (std::any_cast<bool>(result))
            handBack();
        else
            closePage();
    });
    return question_;
}

// Passes the lines even when there are none, which differs from closePage() without an argument.
void LinePickerPage::handBack() { closePage(bill::PurchaseLines(chosen_.lines())); }

void LinePickerPage::placeButton() {
    widgets::placeAtStartBottom(*handBack_);
}

void LinePickerPage::resizeEvent(QResizeEvent* event) {
    app::Page::resizeEvent(event);
    placeButton();
}

void LinePickerPage::showEvent(QShowEvent* event) {
    app::Page::showEvent(event);
    placeButton();
}

void LinePickerPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Back) return void(back());
    app::Page::keyPressEvent(event);
}

}  // namespace bill
