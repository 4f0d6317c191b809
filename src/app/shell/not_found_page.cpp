#include "not_found_page.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

MessagePage::MessagePage(const QString& route, const QString& text, const QString& back, QWidget* parent)
    : Page(route, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addSpacing(20);
    auto* button = new QPushButton(back, this);
    button->setObjectName("back");
    connect(button, &QPushButton::clicked, this, [this] { closePage(); });
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addStretch();
    back_ = button;
}

void MessagePage::showEvent(QShowEvent* event) {
    back_->setVisible(isOnNavigatorStack());
    Page::showEvent(event);
}

NotFoundPage::NotFoundPage(const QString& requested, QWidget* parent)
    : MessagePage(requested, "the Screen is not exist.", "Back", parent) {}

NotBuiltPage::NotBuiltPage(const QString& route, QWidget* parent)
    : MessagePage(route, QString::fromUtf8("این بخش هنوز ساخته نشده است."), QString::fromUtf8("برگشت"), parent) {}

}  // namespace app
