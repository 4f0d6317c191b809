#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QLineEdit;

namespace app {
class ValueProvider;
}

namespace services {
class WareIndex;
}

namespace widgets {

class CustomTextField;
class DropListModel;
class TextController;

// The search row of the list pages: the owner's controls, a sort menu (with
// the reverse-order check and, on the "custom" order, a button that opens
// the custom order page with every ware) and a search field that reports
// every change. Its leading icon is chosen when the bar is built: a close
// button while there is text, which empties it, else a search mark.
class CustomSearchBar final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        TextController* controller = nullptr;  // none: the bar keeps its own text
        QString hint{};
        std::function<void(const QString&)> onChanged{};  // each change, and "" on clearing
        QString sortValue{};
        std::function<void(const QString&)> onSort{};
        QStringList sortValues{};
        QStringList sortLabels{};
        std::vector<QWidget*> leading{};        // before the sort menu; the bar takes them
        app::ValueProvider* values = nullptr;   // the reverse-order flag
        const services::WareIndex* wares = nullptr;  // what the custom order page orders
    };

    static constexpr const char* kCustomSort = "custom";

    explicit CustomSearchBar(Params params, QWidget* parent = nullptr);

    const Params& params() const { return params_; }
    // The bar built anew: the icon follows the text now in the controller
    // and the next tap selects the whole text again.
    void setParams(Params params);

    CustomTextField* field() const { return field_; }
    QLineEdit* lineEditor() const;
    DropListModel* sortMenu() const { return sort_; }
    // The close button, when the bar shows one.
    QAbstractButton* closeButton() const { return close_; }

    // Every ware of the index, in key order, to the custom order page. A
    // failure is recorded and shown on the page.
    void openCustomOrder();

private:
    void build();
    QWidget* leadingIcon();

    Params params_;
    std::vector<QWidget*> leading_;
    DropListModel* sort_ = nullptr;
    CustomTextField* field_ = nullptr;
    QPointer<QAbstractButton> close_;
};

}  // namespace widgets
