#pragma once

#include <memory>

#include "app/files/pickers.h"
#include "screens/user_screen/services/code_send_log.h"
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
// the source of its password, the picture slot's file picker (tests answer
// in its place), and the log of one-time codes sent (shared by every copy of
// the setup, so by every login page of the run; start-up's keeps it on disk
// for the next run).
struct UserSetup {
    app::UserProvider& users;
    const services::ShopData& data;
    const services::PasswordService& passwords;
    SmsGatewaySettings sms{};
    SmsGateway::PasswordSource smsPassword{};
    app::PathPicker pickFile = app::pickPictureWithDialog;
    std::shared_ptr<CodeSendLog> codes = std::make_shared<CodeSendLog>();
};

}  // namespace user
