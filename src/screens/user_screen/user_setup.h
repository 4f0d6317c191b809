#pragma once

#include "app/files/pickers.h"
#include "screens/user_screen/services/sms_gateway.h"
#include "services/shop_data.h"

namespace app {
class UserProvider;
}
namespace services {
class PasswordService;
}

namespace user {

// What the user pages need from start-up: the signed-in operator's holder,
// the boxes, the password hasher's threads, the SMS gateway's settings with
// the source of its password, and the picture slot's file picker (tests
// answer in its place).
struct UserSetup {
    app::UserProvider& users;
    const services::ShopData& data;
    const services::PasswordService& passwords;
    SmsGatewaySettings sms{};
    SmsGateway::PasswordSource smsPassword{};
    app::PathPicker pickFile = app::pickPictureWithDialog;
};

}  // namespace user
