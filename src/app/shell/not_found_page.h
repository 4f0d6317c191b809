#pragma once

#include "page.h"

namespace app {

// Shown for a route name the table does not know.
class NotFoundPage final : public Page {
    Q_OBJECT
public:
    explicit NotFoundPage(const QString& requested, QWidget* parent = nullptr);
};

// Shown for a route whose screen is not built yet: honest, with a way back.
class NotBuiltPage final : public Page {
    Q_OBJECT
public:
    explicit NotBuiltPage(const QString& route, QWidget* parent = nullptr);
};

}  // namespace app
