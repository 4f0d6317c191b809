#pragma once

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace backup {

// Puts a new, empty body into `page` in place of `body` and gives its column.
// A page built again for a new language drops its old body this way: hidden
// at once, gone once the event that switched the language is over.
inline QVBoxLayout* freshBody(QWidget* page, QWidget*& body) {
    if (body) {
        body->hide();
        body->deleteLater();
    }
    body = new QWidget(page);
    page->layout()->addWidget(body);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

}  // namespace backup
