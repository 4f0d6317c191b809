#pragma once

#include <functional>

#include "page.h"

class QLabel;
class QPushButton;

namespace app {

// A message with a way back, by its button or by Escape. The way back shows
// only while the page stands on the navigator's stack over another page:
// inside another page's panel, or alone, it would lead nowhere. The texts
// are asked again at every rebuild, so they follow a change of language.
class MessagePage : public Page {
    Q_OBJECT
public:
    using Text = std::function<QString()>;

    MessagePage(const QString& route, Text text, Text back, QWidget* parent = nullptr);

    QString text() const;

protected:
    void rebuild() override;
    void showEvent(QShowEvent* event) override;

private:
    Text text_;
    Text backText_;
    QLabel* label_;
    QPushButton* back_;
};

// Shown for a route name the table does not know.
class NotFoundPage final : public MessagePage {
    Q_OBJECT
public:
    explicit NotFoundPage(const QString& requested, QWidget* parent = nullptr);
};

// Shown for a route whose screen is not built yet: honest, with a way back,
// in the language of the run.
class NotBuiltPage final : public MessagePage {
    Q_OBJECT
public:
    explicit NotBuiltPage(const QString& route, QWidget* parent = nullptr);
};

}  // namespace app
