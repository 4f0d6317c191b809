#pragma once

#include <QWidget>
#include <vector>

#include "app/ui_context.h"
#include "support/test_store.h"

// A page stand-in: the context a control records its failures through,
// remembering the bars it was asked to show.
class PageStub : public QWidget, public app::UiContext {
public:
    std::optional<QString> pageRouteName() const override { return QStringLiteral("/stub"); }
    void queueSnackBar(const QString& text, app::SnackType) override { bars.push_back(text); }

    std::vector<QString> bars;
};

using test_store::RecordedErrors;
