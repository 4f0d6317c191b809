#pragma once

#include <QWidget>

class QLabel;

namespace widgets {
class ActionButton;
class RoundIconButton;
}  // namespace widgets

namespace home {

// The home page's see-through top bar: the menu button that opens the side
// bar, the brand name, and the current user's button at the end.
class HomeTopBar final : public QWidget {
    Q_OBJECT
public:
    explicit HomeTopBar(QWidget* parent = nullptr);

    // The brand name in the language of the run: "تاروو" or "TARVO".
    void retranslate();

    widgets::RoundIconButton* menuButton() const { return menu_; }
    QLabel* title() const { return title_; }
    widgets::ActionButton* userButton() const { return user_; }

signals:
    void menuRequested();
    void userRequested();

private:
    widgets::RoundIconButton* menu_;
    QLabel* title_;
    widgets::ActionButton* user_;
};

}  // namespace home
