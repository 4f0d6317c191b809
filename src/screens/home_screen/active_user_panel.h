#pragma once

#include <QString>

#include "common/widgets/custom_dialog.h"

class QVBoxLayout;

namespace app {
class Navigator;
class UserProvider;
}  // namespace app

namespace home {

// "کاربر حاضر", the home page's user button: the signed-in operator with
// their picture, name, type and phone, and the logout; or, with nobody
// signed in, the way to add the admin account. It follows the holder, so a
// login, a logout or an edit of the operator shows at once.
class ActiveUserPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    ActiveUserPanel(app::UserProvider& users, app::Navigator* navigator, QWidget* parent = nullptr);

    // The signed-in operator's full name, or "no account found".
    const QString& shownName() const { return shownName_; }
    // "خروج کاربر": signs out and opens the login page in place of every page.
    void signOut();
    // "افزودن اکانت ادمین": the operator editor, without the role check.
    void addAdmin();

private:
    void refresh();

    app::UserProvider& users_;
    app::Navigator* navigator_;
    QWidget* content_;
    QVBoxLayout* column_;
    QString shownName_;
};

}  // namespace home
