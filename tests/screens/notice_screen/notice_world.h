/*
 * Builds the surroundings that the notice page needs in a test: a store, a fake server, the
 * services pointed at it, and a list that takes the links a user opens. put() fills the box before
 * or after open(), and tapAndWait() works on the page that open() returned.
 */
#pragma once

#include "common/widgets/overlay_host.h"
#include "fake_notice_server.h"
#include "screens/notice_screen/notice_routes.h"
#include "screens/notice_screen/notice_screen.h"
#include "screens/notice_screen/panels/notice_detail_panel.h"
#include "screens/notice_screen/services/backend_services.h"
#include "screens/notice_screen/services/notice_pictures.h"
#include "support/screen_fixture.h"

namespace notice {

// The notice pages over a fixture, with the service at a fake address and
// the links handed to a recorder instead of the platform.
struct NoticeWorld {
    ScreenFixture store;
    // Must stand above backend, whose initialiser asks it for the address; members are built in
    // the order they are declared.
    FakeNoticeServer server;
    BackendServices backend{{.address = server.address()}};
    NoticePictures pictures{{}};
    QList<QUrl> opened;

    NoticeSetup setup() {
        return {.data = store.data(), .users = store.users, .backend = backend, .pictures = pictures,
                .openLink = [this](const QUrl& url) {
                    // The lambda keeps a pointer to this world, so the world must stay in place
                    // and outlive the pages made from the setup.
                    opened.append(url);
                    return true;
                }};
    }

    void put(const std::string& id, bool seen, const std::string& title = "notice", const std::string& link = "") {
        model::Notice notice;
        notice.noticeId = id;
        notice.title = title;
        notice.content = "a text";
        notice.seen = seen;
        // An empty text leaves the field unset, which is different from a link that is set but
        // empty.
        if (!link.empty()) notice.link = link;
        store.noticeBox.put(id, std::make_shared<const model::Notice>(notice));
    }

    NoticeScreen& open() {
        // The route has to be known before it can be opened.
        registerNoticeRoutes(store.routes(), setup());
        store.open(kNoticeRoute, QSize(1200, 800));
        return *qobject_cast<NoticeScreen*>(store.navigator().currentPage());
    }

    widgets::ModalCard* topCard() const { return widgets::OverlayHost::of(&store.window())->topModal(); }

    NoticeDetailPanel* tapAndWait(NoticeScreen& page, int row) {
        page.tapRow(row);
        QTest::qWait(50);
        // Null when no card is up or the top one is of another type, so callers check the result
        // before using it.
        return qobject_cast<NoticeDetailPanel*>(topCard());
    }
};

}  // namespace notice
