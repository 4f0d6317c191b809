/*
 * Sets up the process-wide record store once, then ties opened boxes to the life of a test
 * fixture. Constructing a TempBoxes runs prepare() before a box can be opened through it, and
 * RecordedErrors builds on that to read back stored errors.
 */
#include "test_store.h"

#include <QCoreApplication>

#include "app/qt_executor.h"
#include "model/record_adapters.h"
#include "app/errors/error_handler.h"
#include "services/box_names.h"
#include "services/boxes.h"
#include "shared_store.h"

namespace test_store {

void prepare() {
    // The static runs its initialiser on the first call, so the application object must already
    // exist then for the Qt executor to be installed.
    static const bool prepared = [] {
        if (qApp) dorv::Dorv().init(std::make_shared<app::QtExecutor>(qApp));
        shared_store::registerRecordAdapters();
        return true;
    }();
    (void)prepared;
}

TempBoxes::TempBoxes() { prepare(); }

TempBoxes::~TempBoxes() { closeAll(); }

void TempBoxes::closeAll() {
    for (const auto& weak : opened_)
        if (const auto box = weak.lock()) box->close();
    opened_.clear();
}

QString TempBoxes::path(const QString& relative) const {
    return relative.isEmpty() ? folder_.path() : folder_.filePath(relative);
}

std::string TempBoxes::boxFolder() const { return folder_.filePath(QStringLiteral("db")).toStdString(); }

RecordedErrors::RecordedErrors() : bugs_(boxes_.open<model::Bug>(services::box_names::kBugs)) {
    // The bug box is already open here, since bugs_ is initialised before the constructor body
    // runs.
    log_.emplace(services::Boxes(dorv::Dorv()).box(services::kBugBox));
}

RecordedErrors::~RecordedErrors() = default;

int RecordedErrors::count(const QString& title) const {
    int n = 0;
    for (const auto& bug : bugs_.values())
        if (bug && bug->title == title.toStdString()) ++n;
    return n;
}

std::optional<std::string> RecordedErrors::directoryOf(const QString& title) const {
    for (const auto& bug : bugs_.values())
        if (bug && bug->title == title.toStdString()) return bug->directory;
    return std::nullopt;
}

}  // namespace test_store
