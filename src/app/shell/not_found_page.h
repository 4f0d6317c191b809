#pragma once

#include "page.h"

namespace app {

// A message with a way back. The way back shows only while the page stands
// on the navigator's stack: inside another page's panel it would lead nowhere.
class MessagePage : public Page {
    Q_OBJECT
public:
    MessagePage(const QString& route, const QString& text, const QString& back, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* back_;
};

// Shown for a route name the table does not know.
class NotFoundPage final : public MessagePage {
    Q_OBJECT
public:
    explicit NotFoundPage(const QString& requested, QWidget* parent = nullptr);
};

// Shown for a route whose screen is not built yet: honest, with a way back.
class NotBuiltPage final : public MessagePage {
    Q_OBJECT
public:
    explicit NotBuiltPage(const QString& route, QWidget* parent = nullptr);
};

}  // namespace app
