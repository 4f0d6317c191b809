/*
 * Decides whether a route or action is open to the active user and shows the refusal.
 * guardRoutes() installs a check that maps a route to a permission id through permissionOfRoute()
 * and puts it to userPermission(), which can open the dialog when the answer is no. goTo() can ask
 * the same question before the push.
 */
#include "role_check.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "app/users/permission_catalogue.h"
#include "app/users/user_tools.h"
#include "common/widgets/custom_dialog.h"
#include "common/widgets/plain_label.h"
#include "shell_routes.h"

namespace app {

std::optional<QString> permissionOfRoute(const QString& route) {
    if (route == kLoadBackupRoute.name() || route.startsWith(QStringLiteral("content://")))
        return QString::fromLatin1(kBackupPermission);
    const std::string name = route.toStdString();
    const auto& catalogue = permissionCatalogue();
    // The action ids are no route's name, so only routes match.
    const bool named = std::any_of(catalogue.begin(), catalogue.end(),
                                   [&](const Permission& permission) { return permission.id == name; });
    if (named) return route;
    return std::nullopt;
}

void showAccessDenied(QWidget* context) {
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* title = new widgets::PlainLabel("Access Denied", body);
    title->setObjectName("accessDeniedTitle");
    title->setStyleSheet("color: #D32F2F; font-size: 18px; font-weight: 600;");
    const AppLocalizations& texts = AppLocalizations::current();
    auto* text = new widgets::PlainLabel(texts.accessDenied(), body);
    text->setObjectName("accessDeniedText");
    // The sentence reads from the start edge of its language, the Persian one right to left.
    text->setLayoutDirection(LanguageSwitch::direction());
    // AlignLeading is mirrored by the label's layout direction, so the text sits at the right edge
    // for a right-to-left language.
    text->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    text->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(text);
    auto* back = new QPushButton(texts.back());
    back->setObjectName("accessDeniedBack");
    back->setFlat(true);

    widgets::CustomDialogOptions options;
    options.width = 420;
    options.body = body;
    options.actions = {back};
    auto* dialog = new widgets::CustomDialog(options);
    QObject::connect(back, &QPushButton::clicked, dialog, &widgets::ModalCard::dismiss);
    dialog->open(context);  // a tap outside closes it too
}

bool userPermission(QWidget* context, const UserProvider& users, const QString& permissionId, bool show) {
    const bool allowed = UserTools::isAllowed(users.values().activeUser, users.userTypes(), permissionId, users.operatorsExist());
    // The answer is the same either way; `show` only settles whether a refusal is seen, so a
    // caller can ask silently.
    if (!allowed && show) showAccessDenied(context);
    return allowed;
}

void guardRoutes(Navigator& navigator, const UserProvider& users) {
    // Both are captured by reference and used at each later request, so neither may be destroyed
    // while the guard can still be called.
    navigator.setGuard([&navigator, &users](const QString& route, bool show) {
        const std::optional<QString> permission = permissionOfRoute(route);
        // A route without a permission passes here before the user is looked at.
        return !permission || userPermission(&navigator, users, *permission, show);
    });
}

bool mayOpen(Navigator& navigator, const UserProvider& users, const RouteName& route, bool auth) {
    return !auth || userPermission(&navigator, users, route.name());
}

bool goTo(Navigator& navigator, const UserProvider& users, const PlainRoute& route, bool auth) {
    // Returning before the push keeps a refusal to one dialog, as a guarded navigator could
    // otherwise ask again.
    if (!mayOpen(navigator, users, route, auth)) return false;
    return navigator.push(route);
}

}  // namespace app
