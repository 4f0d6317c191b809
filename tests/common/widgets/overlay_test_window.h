#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

// A shown, active window with a page inside it: a field and a button two
// levels down, as a page of the application would hold them.
struct OverlayTestWindow {
    QWidget window;
    QWidget* page = new QWidget(&window);
    QLineEdit* field = new QLineEdit(page);
    QPushButton* button = new QPushButton(QStringLiteral("page button"), page);

    OverlayTestWindow() {
        auto* outer = new QVBoxLayout(&window);
        outer->addWidget(page);
        auto* inner = new QVBoxLayout(page);
        inner->addWidget(field);
        inner->addWidget(button);
        window.resize(700, 500);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window)) qWarning("test window did not become active");
        field->setFocus();
    }
};
