/*
 * Shows the operators as a wrapping grid of tiles with search, sorting, an add button and a button
 * to the user types page. Everything on display flows through rebuild: it reads the stored
 * operators, keeps those the signed-in operator may see, filters and sorts them by the frame's
 * query and hands them to the model. Taps and buttons only navigate, and adding first checks the
 * rights again.
 */
#include "user_list_screen.h"

#include <QListView>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/provider/user_provider.h"
#include "app/shell/role_check.h"
#include "app/users/user_tools.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/material_icon.h"
#include "page_kit/lists/list_frame.h"
#include "common/widgets/empty_holder.h"
#include "page_kit/lists/list_stack.h"
#include "page_kit/lists/list_view.h"
#include "parts/operator_list_model.h"
#include "parts/user_tile_delegate.h"
#include "screens/user_screen/services/user_store.h"
#include "user_routes.h"
#include "user_texts.h"

namespace user {

UserListScreen::UserListScreen(const UserSetup& setup, QWidget* parent)
    : app::Page(kUserListRoute.name(), parent), setup_(setup) {
    setObjectName(QStringLiteral("userListScreen"));
    // Made before the frame, which takes it as one of its actions; the pointer is kept so that
    // retranslate can change its label.
    types_ = new widgets::CustomButton({.label = texts().manageUserTypes(),
                                             .onPressed = [this] { openUserTypes(); },
                                             .height = 34,
                                             .fontSize = 13,
                                             .icon = QStringLiteral("admin_panel_settings")});
    types_->setObjectName(QStringLiteral("openUserTypes"));
    // The same list serves as values and, translated, as labels, so both must keep the same order.
    const QStringList sorts = sortLabels();
    frame_ = new lists::ListFrame(
        *this, {.title = texts().users(),
                .actions = {types_},
                .search = lists::ListFrame::Search{.hint = texts().searchOperators(),
                                                   .sortLabel = kModifiedSort,
                                                   .sortValues = sorts,
                                                   .sortLabels = app::sortLabelsTranslate(sorts)},
                .add = widgets::CustomFloatActionButton::Params{.icon = QStringLiteral("person_add"),
                                                                .label = texts().addOperator(),
                                                                .onPressed = [this] { openAdd(); }},
                .onQuery = [this] { rebuild(); }});

    // rebuild uses the model and the stack without testing them, so both must exist before its
    // first call at the end of this constructor.
    model_ = new OperatorListModel(this);
    list_ = lists::makeListView(model_, new UserTileDelegate(this), {.name = QStringLiteral("operatorList")});
    list_->setViewMode(QListView::IconMode);
    list_->setFlow(QListView::LeftToRight);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    // Icon mode by itself lets items be dragged about; Static keeps the tiles in their places.
    list_->setMovement(QListView::Static);
    list_->setSpacing(0);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { tapRow(index.row()); });
    stack_ = new lists::ListStack(list_, {.message = texts().noOperatorFound(),
                                          .icon = widgets::materialIcon(QStringLiteral("group"), QColor(0, 0, 0, 97))});
    frame_->addBody(stack_);

    // The rows depend on two sources, the stored operators and who is signed in, so both are
    // watched.
    watch(setup_.data.operators().box());
    watchHolder(&setup_.users);
    rebuild();
}

void UserListScreen::rebuild() {
    // Declared outside the guarded block and empty at first, so a read that fails there leaves no
    // rows, and the steps below still bring the model and the empty message in line.
    std::vector<model::User> users;
    app::guard(this, QStringLiteral("UserListScreen - rebuild error"), [&] {
        const UserStore store(setup_.data);
        // Anyone but the admin sees their own entry alone.
        for (const auto& user : store.accessOf(setup_.users.values().activeUser).visible(store.operators()))
            users.push_back(*user);
    });
    const lists::ListQuery& query = frame_->query();
    std::vector<OperatorListModel::OperatorPtr> shown;
    // filterList takes records by value, so it works on the copies made above and the model's rows
    // are separate from the stored records. With three operators stored, the admin starts from
    // three and anyone else from at most their own; the search then narrows that.
    for (auto& user : app::UserTools::filterList(std::move(users), query.searchText(), query.sortLabel()))
        shown.push_back(std::make_shared<const model::User>(std::move(user)));
    model_->setOperators(shown);
    const auto& active = setup_.users.values().activeUser;
    // The model gets an empty id when nobody is signed in or the active user has no id.
    model_->setSignedIn(active ? active->userId.value_or("") : std::string());
    // Must follow setOperators, as the row count decides between the list and the empty message.
    stack_->showRows(model_->rowCount() > 0);
}

// These untranslated labels are what the query carries and filterList sorts by; translation is for
// display only, so the chosen order doesn't depend on the language.
QStringList UserListScreen::sortLabels() { return {kModifiedSort, kCreatedSort, kNameSort}; }

void UserListScreen::retranslate() {
    frame_->setTexts({.title = texts().users(),
                      .hint = texts().searchOperators(),
                      .sortLabels = app::sortLabelsTranslate(sortLabels()),
                      .add = texts().addOperator()});
    // Changing a copy of the current parameters keeps the button's callback, icon and size; only
    // the label is replaced.
    auto types = types_->params();
    types.label = texts().manageUserTypes();
    types_->setParams(std::move(types));
    stack_->emptyHolder()->setMessage(texts().noOperatorFound());
    scheduleRebuild();
}

void UserListScreen::setSearch(const QString& text) { frame_->setSearch(text); }

void UserListScreen::setSortLabel(const QString& label) { frame_->setSortLabel(label); }

bool UserListScreen::showsEmpty() const { return stack_->showsEmpty(); }

void UserListScreen::tapRow(int row) {
    // An invalid index has row -1, and operatorAt must only be asked for a row the model has.
    if (row < 0 || row >= model_->rowCount()) return;
    app::goTo(*navigator(), setup_.users, kAddUserRoute, model_->operatorAt(row), true);
}

void UserListScreen::openAdd() {
    // Starts as false, so if the stored records can't be read, adding is turned down. The rights
    // are read at the press, since the type of the signed-in operator may have changed since the
    // page was built.
    bool manages = false;
    app::guard(this, QStringLiteral("UserListScreen - access error"), [&] {
        manages = UserStore(setup_.data).accessOf(setup_.users.values().activeUser).managesOperators();
    });
    if (!manages) return app::showSnackBar(*this, texts().adminOnly(), app::SnackType::error);
    // The null operator stands for a new one, where tapRow passes the operator to edit.
    app::goTo(*navigator(), setup_.users, kAddUserRoute, nullptr, true);
}

void UserListScreen::openUserTypes() { app::goTo(*navigator(), setup_.users, kUserTypesRoute, true); }

}  // namespace user
