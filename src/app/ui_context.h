#pragma once

#include <QString>
#include <optional>

#include "app/constants/enums.h"

class QObject;

namespace app {

// What shared code may ask of the page it acts for, without knowing widgets.
class UiContext {
public:
    virtual ~UiContext() = default;

    // The route name of the page that holds this context; none outside any route.
    virtual std::optional<QString> pageRouteName() const = 0;
    // Queues a message bar on that page; a new bar waits until the one before it is gone.
    virtual void queueSnackBar(const QString& text, SnackType type) = 0;
    // The object that ends with that page: what a long job reports after it
    // has ended reaches the error recorder alone (see HeldContext). The
    // context itself when it is an object, as a page is; none otherwise.
    virtual QObject* lifetime();
};

// The one way to show a short message: every ASCII digit of the text becomes a
// Persian digit, whatever the kind.
void showSnackBar(UiContext& context, const QString& text, SnackType type = SnackType::normal);

}  // namespace app
