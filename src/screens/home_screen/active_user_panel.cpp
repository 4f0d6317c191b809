#include "active_user_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/provider/user_provider.h"
#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"

namespace home {

namespace {

constexpr int kAvatarSize = 64;

QString nameOf(const app::UserProvider& users) {
    const auto& user = users.values().activeUser;
    if (!user) return ActiveUserPanel::kNobody;
    const QString name = QString::fromStdString(user->fullName()).trimmed();
    return name.isEmpty() ? ActiveUserPanel::kNobody : name;
}

QWidget* body(const app::UserProvider& users, const QString& name) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(8);
    const bool signedIn = users.values().activeUser.has_value();
    auto* avatar = new QLabel(box);
    avatar->setPixmap(widgets::materialIcon(QStringLiteral("account_circle"),
                                            signedIn ? widgets::kBrandColor : QColor(0, 0, 0, 97))
                          .pixmap(kAvatarSize, kAvatarSize));
    column->addWidget(avatar, 0, Qt::AlignHCenter);
    auto* label = new QLabel(name, box);
    label->setObjectName(QStringLiteral("activeUserName"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(signedIn ? QStringLiteral("font-size: 17px; font-weight: 600;")
                                  : QStringLiteral("font-size: 14px; color: rgba(0, 0, 0, 0.54);"));
    column->addWidget(label);
    if (signedIn && users.values().activeUser->userType) {
        auto* type = new QLabel(QString::fromStdString(*users.values().activeUser->userType), box);
        type->setObjectName(QStringLiteral("activeUserType"));
        type->setAlignment(Qt::AlignCenter);
        type->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 0.54);"));
        column->addWidget(type);
    }
    return box;
}

widgets::CustomDialogOptions options(const app::UserProvider& users, const QString& name) {
    widgets::CustomDialogOptions options;
    options.width = 380;
    options.title = QStringLiteral("کاربر فعال");
    options.body = body(users, name);
    return options;
}

}  // namespace

ActiveUserPanel::ActiveUserPanel(const app::UserProvider& users, QWidget* parent)
    : widgets::CustomDialog(options(users, nameOf(users)), parent), shownName_(nameOf(users)) {
    setObjectName(QStringLiteral("activeUserPanel"));
}

}  // namespace home
