#pragma once

#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "common/widgets/controls/action_button.h"
#include "drop_list_choice.h"

class QLabel;

namespace app {
class ValueProvider;
}

namespace widgets {

class CheckButton;
class DropButton;
class DropEntry;
class FloatingPanel;

// The drop-down list of the application: a button showing the chosen entry
// of a list of values (each with an optional label) that opens a menu of the
// entries under it. Extras: a title before the button; an icon-only button
// whose menu marks the chosen entry; an action control on one entry; and a
// first entry that ticks the shared reverse-order flag. The owner gets the
// chosen value and builds the list anew with it; the list never changes its
// value itself.
class DropListModel final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QStringList items{};
        std::optional<QStringList> labels{};  // by position; missing ones show the value
        QString value{};
        std::function<void(const QString&)> onChanged{};
        int width = 200;                       // of the button and of the menu
        int height = 35;                       // of the button
        QIcon icon{};                          // icon-only mode when given
        qreal elevation = 0;                   // of the button's card; none in icon-only mode
        qreal radius = 10;
        std::optional<ActionButton::Params> customAction{};  // on the entry of customValue
        std::optional<QString> customValue{};
        bool showInvert = false;               // the menu begins with the reverse-order check
        app::ValueProvider* values = nullptr;  // holds that flag
        QColor backgroundColor{255, 255, 255, 138};
        QColor borderColor{0, 0, 0, 115};
        std::optional<QString> title{};
        int fontSize = 13;
    };

    explicit DropListModel(Params params, QWidget* parent = nullptr);
    ~DropListModel() override;

    const Params& params() const { return params_; }
    // The list built anew, as the owner does after a choice. A menu that is
    // open closes.
    void setParams(Params params);

    const DropListChoice& choice() const { return choice_; }
    DropButton* button() const { return button_; }
    QLabel* titleLabel() const { return title_; }

    void openMenu();
    void closeMenu();
    bool isMenuOpen() const;
    FloatingPanel* menu() const;
    // The entries of the open menu, the reverse-order one first when shown.
    QList<DropEntry*> entries() const;
    CheckButton* invertCheck() const;

private:
    void build();
    QWidget* buildMenuContent();
    DropEntry* invertEntry();
    void choose(int index);

    Params params_;
    DropListChoice choice_;
    QLabel* title_ = nullptr;
    DropButton* button_;
    QPointer<FloatingPanel> menu_;
};

}  // namespace widgets
