#pragma once

#include <QString>

#include "common/widgets/custom_dialog.h"

namespace app {
class UserProvider;
}

namespace home {

// The current-operator dialog of the home page's user button: who is signed
// in now, or that nobody is. Signing in and out belongs to the login page.
class ActiveUserPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    inline static const QString kNobody = QStringLiteral("هیچ کاربری وارد نشده است");

    explicit ActiveUserPanel(const app::UserProvider& users, QWidget* parent = nullptr);

    // The signed-in operator's full name, or kNobody.
    const QString& shownName() const { return shownName_; }

private:
    QString shownName_;
};

}  // namespace home
