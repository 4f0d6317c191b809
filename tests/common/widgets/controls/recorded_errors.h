#pragma once

#include <QTemporaryDir>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "app/paths/address.h"
#include "app/ui_context.h"
#include "model/record_adapters.h"
#include "services/box_names.h"
#include "services/dorv_boxes.h"

// A page stand-in: the context a control records its failures through,
// remembering the bars it was asked to show.
class PageStub : public QWidget, public app::UiContext {
public:
    std::optional<QString> pageRouteName() const override { return QStringLiteral("/stub"); }
    void queueSnackBar(const QString& text, app::SnackType) override { bars.push_back(text); }

    std::vector<QString> bars;
};

// An open "bug_db" in a temporary folder, so recorded failures can be read back.
class RecordedErrors {
public:
    RecordedErrors() {
        if (!dorv::Dorv().findAdapterForTypeId(model::ShopAdapter().typeId() + 32))
            model::registerRecordAdapters(dorv::Dorv());
        app::AppPaths::setDocumentsRoot(dir_.path() + "/docs");
        bugs_ = dorv::Dorv().openBox<model::Bug>(services::box_names::kBugs, (dir_.path() + "/store").toStdString());
    }
    ~RecordedErrors() { bugs_.impl().close(); }

    std::vector<std::shared_ptr<const model::Bug>> entries() const { return bugs_.values(); }

private:
    QTemporaryDir dir_;
    dorv::Box<model::Bug> bugs_;
};
