#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/errors/error_handler.h"
#include "dorv/dorv_impl.h"
#include "model/bug.h"

// The record store as the tests of pages and controls use it: boxes opened in
// a folder of their own and closed when the test is done.
namespace test_store {

// Makes the store usable in this process, once: the record adapters, and
// change events delivered through the Qt event loop when there is one.
void prepare();

// A fresh folder whose boxes are opened by name; they close when it goes.
class TempBoxes {
public:
    TempBoxes();
    ~TempBoxes();
    TempBoxes(const TempBoxes&) = delete;
    TempBoxes& operator=(const TempBoxes&) = delete;

    template <class T>
    dorv::Box<T> open(const std::string& name) {
        dorv::Box<T> box = dorv::Dorv().openBox<T>(name, boxFolder());
        opened_.push_back(box.shared());
        return box;
    }

    // A path inside the folder; the folder itself for none.
    QString path(const QString& relative = {}) const;
    // Closes every box opened here; the destructor does it too.
    void closeAll();

private:
    std::string boxFolder() const;

    QTemporaryDir folder_;
    // Weak: a box closed and let go elsewhere (a restore, another fixture
    // opening the same name) must not be closed again through a freed pointer.
    std::vector<std::weak_ptr<dorv::BoxImpl>> opened_;
};

// The error box in a folder of its own: what the error recorder stored there,
// read back.
class RecordedErrors {
public:
    // The error recorder writes into this store's "bug_db" while it lives.
    RecordedErrors();
    ~RecordedErrors();
    RecordedErrors(const RecordedErrors&) = delete;
    RecordedErrors& operator=(const RecordedErrors&) = delete;

    std::vector<std::shared_ptr<const model::Bug>> entries() const { return bugs_.values(); }
    int total() const { return int(bugs_.length()); }
    int count(const QString& title) const;
    // The route recorded with the first entry of that title.
    std::optional<std::string> directoryOf(const QString& title) const;

private:
    TempBoxes boxes_;
    dorv::Box<model::Bug> bugs_;
    std::optional<app::ErrorLog> log_;  // goes first, before the box it writes into
};

}  // namespace test_store
