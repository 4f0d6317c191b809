/*
 * Sets up the customer pages for a test or a screenshot run and gives short ways to feed and
 * inspect them. The constructor points the documents root at a temporary folder, registers the
 * routes and opens a plain page, so that a later push has something to return to. Records go in
 * through `add` or `put` and come back through `stored`, while the page, message, picture and
 * error readers look at what the screens did with them.
 */
#pragma once

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "app/paths/address.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar.h"
#include "common/widgets/snack_bar_slot.h"
#include "screens/customer_screen/customer_routes.h"
#include "support/screen_fixture.h"

// The customer pages over the screen fixture: a documents folder of their
// own (the customers' pictures go there), a file picker that answers with
// `picked`, and a plain first page under whatever the test opens.
struct CustomerRig {
    static constexpr app::Route<> kFirstRoute{"/first"};

    // Declared before `store`, so the folder is removed only after the fixture and its window are
    // gone.
    QTemporaryDir documents;
    ScreenFixture store;
    // Read anew at each call of the picker, so a test can change the answer while a page is open.
    std::optional<QString> picked;

    explicit CustomerRig(QSize size = {1200, 800}) {
        app::AppPaths::setDocumentsRoot(documents.path());
        customer::registerCustomerRoutes(store.routes(), setup());
        store.routes().add(kFirstRoute, [] { return std::make_unique<app::Page>(kFirstRoute.name()); });
        store.open(kFirstRoute, size);
        // An hour on show keeps a message in place until `shownMessage` reads it, however slow the
        // test runs.
        widgets::OverlayHost::of(&store.window())->snackBars().setTiming({.shown = std::chrono::hours(1)});
    }

    customer::CustomerSetup setup() {
        // The picker holds `this`, so a page must not call it once the rig is gone.
        return {.users = store.users, .data = store.data(), .pickFile = [this] { return picked; }};
    }

    template <class PageType>
    PageType* page() const {
        return qobject_cast<PageType*>(store.navigator().currentPage());
    }

    // A customer put into "customer_db" under its id.
    std::shared_ptr<const model::User> add(const std::string& id, const std::string& name,
                                           const std::string& lastName = "") {
        model::User u;
        u.userId = id;
        u.name = name;
        u.lastName = lastName;
        u.userType = "customer";
        u.createDate = model::now();
        return put(u);
    }
    std::shared_ptr<const model::User> put(model::User u) {
        if (!u.userType) u.userType = "customer";
        if (!u.createDate) u.createDate = model::now();
        auto record = std::make_shared<const model::User>(u);
        // The id is the box key and is dereferenced unchecked, so `u.userId` must be set. Pending
        // events then run, letting queued reactions to the new record finish before the caller
        // goes on.
        store.customerBox.put(*u.userId, record);
        QApplication::processEvents();
        return record;
    }
    // Null when the box has nothing under the id or holds a record of another type.
    std::shared_ptr<const model::User> stored(const std::string& id) const {
        return std::dynamic_pointer_cast<const model::User>(store.customerBox.get(id));
    }

    // A small picture file outside the application's folders.
    QString pictureFile(const QString& name = QStringLiteral("face.png")) const {
        QImage image(32, 18, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = QDir(documents.path()).filePath(name);
        image.save(path);
        return path;
    }
    QStringList customerPictures() const {
        return QDir(app::Address::customersImage()).entryList(QDir::Files, QDir::Name);
    }

    // Whether the widget holds the keyboard in its window.
    static bool hasFocusInWindow(const QWidget* widget) { return widget->window()->focusWidget() == widget; }

    QString shownMessage() const {
        const auto* bar = widgets::OverlayHost::of(&store.window())->snackBars().current();
        return bar ? bar->text() : QString();
    }
    int errors(const QString& title) const {
        int n = 0;
        for (const auto& bug : store.bugBox.values())
            if (bug && bug->title == title.toStdString()) ++n;
        return n;
    }
};
