#pragma once

#include <QtTest>

#include "common/widgets/overlay_host.h"
#include "screens/user_screen/user_routes.h"
#include "support/stored_shop.h"
#include "services/password_service.h"
#include "support/screen_fixture.h"
#include "support/test_store.h"

// The user pages over fresh boxes, with a quick hasher (a few iterations:
// the form of the hash is the same) and an SMS gateway that tests point at
// a fake of their own.
struct UserRig {
    ScreenFixture store;
    test_store::RecordedErrors errors;
    services::PasswordService passwords{services::PasswordHasher(1000)};
    user::SmsGatewaySettings sms{};
    std::optional<QString> smsPassword = QStringLiteral("0a1b2c3d-0000-4e5f-8a9b-0123456789ab");

    // Start-up always leaves the shop record at key 0.
    UserRig() { stored_shop::put(model::Shop()); }

    user::UserSetup setup() {
        return {.users = store.users,
                .data = store.data(),
                .passwords = passwords,
                .sms = sms,
                .smsPassword = [this] { return QtFuture::makeReadyFuture(smsPassword); },
                .pickFile = [] { return std::optional<QString>(); }};
    }

    template <class Page>
    Page& open(const app::PlainRoute& route, int width = 800) {
        user::registerUserRoutes(store.routes(), setup());
        store.open(route, QSize(width, 800));
        return *qobject_cast<Page*>(store.navigator().currentPage());
    }

    // Signs the stored operator in, as a login does.
    void signIn(const std::string& id) { store.users.setUser(*store.userBox.get(id)); }

    widgets::ModalCard* top() const { return widgets::OverlayHost::of(&store.window())->topModal(); }

    model::User putOperator(const std::string& id, const std::string& type, const std::string& password = "",
                            const std::string& phone = "9121234567") {
        model::User user;
        user.userId = id;
        user.name = "کاربر " + id;
        user.userType = type;
        user.password = password;
        user.phone = phone;
        user.createDate = model::now();
        store.userBox.put(id, std::make_shared<const model::User>(user));
        return user;
    }
};

template <class Card>
Card* waitForCard(const UserRig& rig) {
    Card* card = nullptr;
    [&] { QTRY_VERIFY((card = qobject_cast<Card*>(rig.top()))); }();
    return card;
}
