#include "not_found_page.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

void layOut(Page* page, const QString& text, const QString& back, const std::function<void()>& onBack) {
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    auto* label = new QLabel(text, page);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addSpacing(20);
    auto* button = new QPushButton(back, page);
    button->setObjectName("back");
    QObject::connect(button, &QPushButton::clicked, page, onBack);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addStretch();
}

}  // namespace

NotFoundPage::NotFoundPage(const QString& requested, QWidget* parent) : Page(requested, parent) {
    layOut(this, "the Screen is not exist.", "Back", [this] { closePage(); });
}

NotBuiltPage::NotBuiltPage(const QString& route, QWidget* parent) : Page(route, parent) {
    layOut(this, QString::fromUtf8("این بخش هنوز ساخته نشده است."), QString::fromUtf8("برگشت"),
           [this] { closePage(); });
}

}  // namespace app
