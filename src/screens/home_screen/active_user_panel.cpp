/*
 * Shows the active operator in a dialog with a way to sign out, or offers to add an admin account
 * when there is none. options() makes the dialog's parts before the panel exists, so the
 * constructor connects the header button afterwards. The content is not updated piece by piece:
 * refresh() empties the column and fills it again, at the start and each time the user provider
 * reports a change. Signing out and adding an account both close the panel before they move the
 * navigator, which may be null.
 */
#include "active_user_panel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/provider/user_provider.h"
#include "app/shell/navigator.h"
#include "common/widgets/brand.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/info_panel_row.h"
#include "common/widgets/material_icon.h"
#include "screens/user_screen/user_routes.h"
#include "common/widgets/plain_label.h"

namespace home {

namespace {

constexpr int kAvatarRadius = 50;

const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

// A missing user and a name of nothing but blanks give the same text, so this result cannot tell
// whether anyone is signed in; refresh() asks the provider for that.
QString nameOf(const app::UserProvider& users) {
    const auto& user = users.values().activeUser;
    if (!user) return texts().noOperatorAccount();
    const QString name = QString::fromStdString(user->fullName()).trimmed();
    return name.isEmpty() ? texts().noOperatorAccount() : name;
}

// The operator's picture in a circle, or the user icon when there is none
// or it cannot be read.
QLabel* avatar(const std::optional<std::string>& image) {
    const int side = 2 * kAvatarRadius;
    // Twice the shown size for sharp edges on dense screens: a side of 100 makes 200 by 200
    // pixels. With the ratio set before the painter starts, drawing still uses coordinates from 0
    // to 100.
    QPixmap shown(side * 2, side * 2);
    shown.setDevicePixelRatio(2);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, side, side));
    // No path, an empty path and a file that cannot be read all end in a null image, and so in the
    // icon.
    const QImage picture = image && !image->empty() ? QImage(QString::fromStdString(*image)) : QImage();
    if (!picture.isNull()) {
        painter.setClipPath(circle);
        // Scaled until the shorter side fills the circle, then cut from the middle: 600 by 400
        // becomes 300 by 200, and the part drawn starts at (300 - 200) / 2 = 50, losing 50 pixels
        // on either side.
        const QImage cover = picture.scaled(side * 2, side * 2, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(QRectF(0, 0, side, side), cover,
                          QRectF((cover.width() - side * 2) / 2.0, (cover.height() - side * 2) / 2.0, side * 2, side * 2));
    } else {
        painter.fillPath(circle, QColor(0, 0, 0, 15));
        widgets::materialIcon(QStringLiteral("account_circle"), widgets::kBrandColor).paint(&painter, 0, 0, side, side);
    }
    // The painting has to be finished before the pixmap is given to the label.
    painter.end();
    auto* label = new widgets::PlainLabel;
    label->setObjectName(QStringLiteral("activeUserPicture"));
    label->setPixmap(shown);
    return label;
}

widgets::CustomDialogOptions options() {
    widgets::CustomDialogOptions options;
    options.width = 420;
    options.title = texts().activeOperator();
    auto* mode = new widgets::CustomButton({.label = texts().switchAppMode(), .height = 30, .fontSize = 12});
    // The constructor finds the button by this name to give it its action, as there is no panel
    // yet for the action to refer to. The two names must stay the same, or the button does
    // nothing.
    mode->setObjectName(QStringLiteral("switchAppMode"));
    options.headerButton = mode;
    // Left bare here; the constructor gets it back through body() and puts the column in it.
    options.body = new QWidget;
    return options;
}

}  // namespace

ActiveUserPanel::ActiveUserPanel(app::UserProvider& users, app::Navigator* navigator, QWidget* parent)
    : widgets::CustomDialog(options(), parent), users_(users), navigator_(navigator), content_(body()) {
    setObjectName(QStringLiteral("activeUserPanel"));
    column_ = new QVBoxLayout(content_);
    column_->setContentsMargins(0, 8, 0, 8);
    column_->setSpacing(8);
    if (auto* mode = findChild<widgets::CustomButton*>(QStringLiteral("switchAppMode"))) {
        // A copy of the button's parameters, so its label and size survive when the whole set is
        // written back with the action added.
        auto params = mode->params();
        // The assistant mode is not part of this program: the answer "بله"
        // changes nothing.
        params.onPressed = [this] {
            (new widgets::CustomAlert(
                 {.question = texts().appModeQuestion(),
                  .onYes = [](widgets::CustomAlert& alert) { alert.closeWith(true); }}))
                ->open(this);
        };
        mode->setParams(params);
    }
    // With the panel as context, the connection ends when the panel is destroyed, and a later
    // change of user cannot reach it.
    connect(&users_, &app::UserProvider::changed, this, [this] { refresh(); });
    refresh();
}

void ActiveUserPanel::refresh() {
    // Taking an item out of the layout hands over the item but does not remove its widget, so the
    // two are disposed of separately.
    while (QLayoutItem* item = column_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Deletion waits for the event loop, so the old row is hidden at once to keep it from
            // showing among the new ones. The delay matters when the refresh is set off by a press
            // on one of these very buttons, which must outlive its own handler.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // Set before the branch, so it also holds the no-account text when nobody is signed in.
    shownName_ = nameOf(users_);
    const auto& user = users_.values().activeUser;
    if (!user) {
        column_->addWidget(new widgets::EmptyHolder(
            {.message = texts().noOperatorAccount(),
             .icon = widgets::materialIcon(QStringLiteral("person_off"), QColor(0, 0, 0, 97)),
             .height = 140,
             .iconSize = 40,
             .textSize = 12}));
        auto* add = new widgets::CustomButton(
            {.label = texts().addAdminAccount(), .onPressed = [this] { addAdmin(); }, .width = 250});
        add->setObjectName(QStringLiteral("addAdminAccount"));
        column_->addWidget(add, 0, Qt::AlignHCenter);
        return;
    }
    column_->addWidget(avatar(user->image), 0, Qt::AlignHCenter);
    // A missing type or phone becomes an empty text, and its row stays.
    const auto text = [](const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); };
    auto* name = new widgets::InfoPanelRow(shownName_, texts().name());
    name->setObjectName(QStringLiteral("activeUserName"));
    column_->addWidget(name);
    column_->addWidget(new widgets::InfoPanelRow(app::userTypeTranslate(text(user->userType)), texts().operatorType()));
    column_->addWidget(new widgets::InfoPanelRow(text(user->phone), texts().contactNumber()));
    auto* out = new widgets::CustomButton({.label = texts().operatorSignOut(),
                                           .onPressed = [this] { signOut(); },
                                           .width = 250,
                                           .color = QColor(0xD3, 0x2F, 0x2F),
                                           .icon = QStringLiteral("logout")});
    out->setObjectName(QStringLiteral("signOut"));
    column_->addWidget(out, 0, Qt::AlignHCenter);
}

void ActiveUserPanel::signOut() {
    // Clearing the user is the step that may fail. If the guard reports failure, the panel stays
    // open and the page does not change. Without a navigator the guard is given no page.
    if (!app::guard(navigator_ ? navigator_->currentPage() : nullptr, QStringLiteral("ActiveUserPanel - logout error"), [this] { users_.setUser(std::nullopt); }))
        return;
    closeWith(true);
    // The user chooser takes the place of the open pages, while addAdmin() puts its page on top of
    // them.
    if (navigator_) navigator_->replaceAll(user::kChooseUserRoute);
}

void ActiveUserPanel::addAdmin() {
    closeWith(true);
    // The route gets a null user, as there is no account to start from.
    if (navigator_) navigator_->push(user::kAddUserRoute, std::shared_ptr<const model::User>());
}

}  // namespace home
