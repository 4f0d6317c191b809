#include "line_picker_page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "bill_routes.h"
#include "common/widgets/floating_place.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/back_arrow.h"
#include "common/widgets/back_button.h"

namespace bill {

namespace {

bool persian() { return app::AppLocalizations::current().language() == QLocale::Persian; }

}  // namespace

LinePickerPage::LinePickerPage(QString routeName, const Title& title, QWidget* parent)
    : app::Page(std::move(routeName), parent), backButton_(new widgets::BackButton([this] { back(); })) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    setBackAction([this] { back(); });
    page->setSpacing(0);
    page->addWidget(new widgets::CustomAppBar(persian() ? title.persian : title.english, {backButton_}));

    handBack_ = new widgets::CustomFloatActionButton(
        {.icon = widgets::backArrowName(QApplication::layoutDirection()),
         .label = persian() ? QStringLiteral("افزودن به فاکتور") : QStringLiteral("Add to the bill"),
         .onPressed = [this] { handBack(); }},
        this);
    handBack_->setObjectName(QStringLiteral("handBack"));
}

LinePickerPage::~LinePickerPage() = default;

void LinePickerPage::setBody(QWidget* body) {
    static_cast<QVBoxLayout*>(layout())->addWidget(body, 1);
    handBack_->raise();
}

widgets::CustomAlert* LinePickerPage::back() {
    if (question_) return question_;
    if (chosen_.empty()) {
        closePage();
        return nullptr;
    }
    question_ = new widgets::CustomAlert(
        {.question = kHandBackQuestion, .onYes = [](widgets::CustomAlert& alert) { alert.closeWith(true); }});
    question_->open(this, [this](const widgets::DialogResult& result) {
        if (!result.has_value()) return;  // closed without an answer: the page stays
        if (std::any_cast<bool>(result))
            handBack();
        else
            closePage();
    });
    return question_;
}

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
