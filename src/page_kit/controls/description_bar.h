#pragma once

#include <QWidget>
#include <functional>

#include "dorv/value.h"
#include "model/shop.h"
#include "services/shop_settings.h"

class QAbstractButton;
class QHBoxLayout;
class QToolButton;

namespace app {
class UserProvider;
}
namespace widgets {
class TextController;
}

namespace widgets {

// Where the snippets live: the holder the pages show them from, and the shop
// settings whose record they are stored in.
struct SnippetStore {
    app::UserProvider& users;
    services::ShopSettings& shop;
};

// The saved snippets of one description field as a scrolling row of chips,
// and a button that saves the field's text as a new snippet. A tap on a chip
// hands its text to the field; a long press removes the snippet everywhere.
class DescriptionBar final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        widgets::TextController* controller = nullptr;
        QString tag = QStringLiteral("public");
        bool isPrivate = false;
        std::function<void(const QString&)> onChoose{};
    };

    DescriptionBar(Params params, SnippetStore store, QWidget* parent = nullptr);

    // The chips shown now, in order.
    QList<QAbstractButton*> chips() const;
    QToolButton* saveButton() const { return save_; }
    // What the save button and a long press do.
    void saveText();
    void removeSnippet(const dorv::Map& snippet);

private:
    void rebuild();

    Params params_;
    SnippetStore store_;
    QWidget* strip_;
    QHBoxLayout* chipRow_;
    QToolButton* save_;
};

}  // namespace widgets
