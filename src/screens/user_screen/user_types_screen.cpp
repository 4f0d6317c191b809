/*
 * Edits the user types on a working copy. The constructor reads the stored list into state_; each
 * tap then changes that state and calls refresh(), which makes the labels and the selected type's
 * panel anew from it, so no widget has to be kept in step by hand. The store is written on the way
 * out: by save() when leave() is called, or by the destructor when the page goes without it.
 * saved_ tells the destructor that the first of these has already been done.
 */
#include "user_types_screen.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>

#include "app/l10n/labels.h"
#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "app/l10n/shown_digits.h"
#include "app/users/permission_catalogue.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/wrap_layout.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/lists/list_frame.h"
#include "common/widgets/empty_holder.h"
#include "page_kit/lists/list_stack.h"
#include "page_kit/lists/list_view.h"
#include "user_routes.h"
#include "widgets/rule_label.h"
#include "common/widgets/plain_label.h"
#include "user_texts.h"

namespace user {

namespace {

constexpr int kTypesCardWidth = 760;
constexpr int kColumnWidth = 220;
const QString kDeleteColor = QStringLiteral("#D32F2F");

// Runs from the constructor's initialiser list, when the page base exists but no widget does. A
// read that throws is handled by the guard and leaves `stored` empty, so the state starts from an
// empty list.
UserTypesState readState(const UserStore& store, app::UiContext* context) {
    std::vector<UserType> stored;
    app::guard(context, QStringLiteral("UserTypesScreen getData error"), [&] { stored = store.userTypes(); });
    return UserTypesState(std::move(stored));
}

}  // namespace

// Members are initialised in the order the header declares them: state_ reads through store_, so
// store_ must stay declared before it. refresh() comes after build() because it fills the layouts
// made there.
UserTypesScreen::UserTypesScreen(const UserSetup& setup, QWidget* parent)
    : app::Page(kUserTypesRoute.name(), parent),
      setup_(setup),
      store_(setup.data),
      state_(readState(store_, this)),
      name_(std::make_unique<widgets::TextController>()) {
    setObjectName(QStringLiteral("userTypesScreen"));
    build();
    refresh();
}

// A page closed some other way (the window replaced every page) still
// keeps the changes; a failure can then only be recorded.
UserTypesScreen::~UserTypesScreen() {
    if (saved_ || !state_.changed()) return;
    // An exception that left a destructor would end the program, so every kind is caught here. The
    // page is already being taken down, hence the null context.
    try {
        store_.saveUserTypes(state_.toStore());
    } catch (...) {
        app::ErrorHandler::errorManger(nullptr, std::current_exception(), {.title = texts().userTypesNotSaved()});
    }
}

void UserTypesScreen::build() {
    frame_ = new lists::ListFrame(*this, {.title = texts().manageUserTypes(),
                                          .onBack = [this] { leave(); },
                                          .onLayout = [this] { followWidth(); }});

    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("userTypesCard"));
    card->setMaximumWidth(kTypesCardWidth);
    card->setStyleSheet(QStringLiteral("#userTypesCard { background: white; border-radius: 16px; }"));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 16, 16, 16);
    cardColumn->setSpacing(12);

    add_ = new widgets::CustomButton({.label = texts().addToUserTypes(),
                                           .onPressed = [this] { addTyped(); },
                                           .height = 34,
                                           .fontSize = 13});
    add_->setObjectName(QStringLiteral("addUserType"));
    nameField_ = new widgets::CustomTextField(
        {.label = texts().userTypeName(),
         .controller = name_.get(),
         .maxLength = UserTypesState::kNameLength,
         .suffix = add_,
         .isRequired = true,
         .validator = [this](const QString& name) -> std::optional<QString> {
             // The first match wins: a name that is both in use and the admin's gets the "taken"
             // message. Both checks run against the working copy, so a type added a moment ago and
             // not yet stored counts too.
             if (state_.nameTaken(name)) return texts().userTypeNameTaken();
             if (UserTypesState::namesAdmin(name)) return texts().userTypeNameIsAdmin();
             return std::nullopt;
         }});
    cardColumn->addWidget(nameField_);

    auto* rows = new QWidget;
    row_ = new QBoxLayout(QBoxLayout::LeftToRight, rows);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(12);
    columnHolder_ = new QWidget(rows);
    column_ = new QVBoxLayout(columnHolder_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(6);
    // Stretch 1 here stands against 2 for the panel. With 716 px to share, a third would be 238,
    // so the column stops at its maximum of 220 and the panel takes the other 496.
    row_->addWidget(columnHolder_, 1, Qt::AlignTop);
    followWidth();
    stack_ = new lists::ListStack(rows, {.message = texts().noUserTypeFound(),
                                         .icon = widgets::materialIcon(QStringLiteral("badge"), QColor(0, 0, 0, 97))});
    cardColumn->addWidget(stack_, 1);

    auto* scrolled = new QWidget;
    auto* centring = new QHBoxLayout(scrolled);
    centring->setContentsMargins(12, 12, 12, 12);
    centring->addStretch();
    // The side stretches have factor 0, so the card takes all the width until it reaches its
    // maximum, and only the rest is split between them. With 976 px inside the margins the card
    // gets 760 and each side about 108.
    centring->addWidget(card, 100, Qt::AlignTop);
    centring->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(scrolled);
    scroll->viewport()->setAutoFillBackground(false);
    // Must come after setWidget(), which turns the widget's background filling on; set earlier, it
    // would be undone and the area around the card would be painted over.
    scrolled->setAutoFillBackground(false);
    frame_->column()->addWidget(scroll, 1);
}

// The button's and the field's params are copied, changed in the label alone and put back, so
// their callbacks, controller and limits stay. The type labels and the panel need no such care, as
// refresh() makes them again in the new language.
void UserTypesScreen::retranslate() {
    frame_->setTexts({.title = texts().manageUserTypes()});
    auto add = add_->params();
    add.label = texts().addToUserTypes();
    add_->setParams(std::move(add));
    auto name = nameField_->params();
    name.label = texts().userTypeName();
    nameField_->setParams(std::move(name));
    stack_->emptyHolder()->setMessage(texts().noUserTypeFound());
    refresh();
}

// A narrow window puts the panel under the column, which then takes the width.
void UserTypesScreen::followWidth() {
    // The frame calls this on layout and is made before row_, which is still null until build()
    // gets to it.
    if (!row_) return;
    const bool narrow = lists::isNarrow(*this);
    row_->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    columnHolder_->setMaximumWidth(narrow ? QWIDGETSIZE_MAX : kColumnWidth);
}

void UserTypesScreen::refresh() {
    // The tapped label or chip may be the caller: the old ones go later.
    while (QLayoutItem* item = column_->takeAt(0)) {
        // Deleting a layout item does not delete its widget, and the stretch at the end has none.
        // The widget stays a child of the column until the event loop deletes it, so it is hidden
        // now, or it would show among the new labels.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    labels_.clear();
    const auto& types = state_.types();
    for (std::size_t i = 0; i < types.size(); ++i) {
        // The index is safe to capture only because every change of the list comes through
        // refresh(), which replaces all the labels. A label kept across a deletion would select
        // the wrong type.
        labels_.append(new RuleLabel(app::userTypeTranslate(QString::fromStdString(types[i].name)), state_.selectedIndex() == i,
                                     [this, i] { select(i); }));
        column_->addWidget(labels_.back());
    }
    column_->addStretch();
    // The old panel also goes later, as one of its chips may be the caller. panel_ is cleared so
    // that, with no type selected, it stays null and chips() gives an empty list.
    if (panel_) {
        row_->removeWidget(panel_);
        panel_->hide();
        panel_->deleteLater();
        panel_ = nullptr;
    }
    if (const UserType* type = state_.selected()) {
        panel_ = makePanel(*type);
        row_->addWidget(panel_, 2);
    }
    stack_->showRows(!types.empty());
}

// `type` refers into state_, which the callbacks made here change. It is therefore read only while
// the panel is built: each chip keeps a copy of its permission's id, and the delete button asks
// for the selected type when pressed.
QWidget* UserTypesScreen::makePanel(const UserType& type) {
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("userTypePanel"));
    panel->setStyleSheet(QStringLiteral("#userTypePanel { border: 1px solid rgba(0,0,0,0.2); border-radius: 12px; }"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    auto* name = new widgets::PlainLabel(app::userTypeTranslate(QString::fromStdString(type.name)), panel);
    name->setObjectName(QStringLiteral("selectedUserType"));
    // At the page's start side: a label puts a Persian name at the right by its own
    // reading, on an English page too, beside the delete button.
    name->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute |
                       (app::LanguageSwitch::direction() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    name->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    header->addWidget(name, 1);
    auto* remove = new widgets::CustomButton({.label = texts().deleteUserType(),
                                              .onPressed = [this] { askDelete(); },
                                              .height = 32,
                                              .color = QColor(kDeleteColor),
                                              .fontSize = 13,
                                              .icon = QStringLiteral("delete")});
    remove->setObjectName(QStringLiteral("deleteUserType"));
    header->addWidget(remove);
    column->addLayout(header);

    auto* caption = new widgets::PlainLabel(texts().accessRights(), panel);
    caption->setStyleSheet(QStringLiteral("color: rgba(0,0,0,0.6);"));
    column->addWidget(caption);

    auto* chips = new QWidget(panel);
    auto* wrap = new widgets::WrapLayout(8, chips);
    for (const app::Permission& permission : app::permissionCatalogue()) {
        // The type records what it denies while the chip shows what it allows, hence the negation:
        // a denied id gives an unticked chip, and ticking it calls setAllowed() with true.
        auto* chip = new widgets::CheckButton(
            {.label = (texts().*permission.label)(),
             .value = !type.denies(permission.id),
             .onChanged = [this, id = permission.id](bool allowed) { setAllowed(id, allowed); }});
        // The label changes with the language, so the id on the widget is what tells one chip from
        // another.
        chip->setProperty("permissionId", QString::fromStdString(permission.id));
        wrap->addWidget(chip);
    }
    column->addWidget(chips);
    column->addStretch();
    return panel;
}

bool UserTypesScreen::addTyped() {
    // validate() applies the field's own rules and the validator given in build(). The state may
    // still refuse the name, and then too nothing is redrawn.
    if (!nameField_->validate()) return false;
    if (!state_.add(name_->text())) return false;
    // Cleared only once the type is in the list, so a refused name stays in the field to be
    // corrected.
    name_->setText(QString());
    refresh();
    return true;
}

void UserTypesScreen::select(std::size_t index) {
    state_.select(index);
    refresh();
}

void UserTypesScreen::setAllowed(const std::string& id, bool allowed) {
    state_.setAllowed(id, allowed);
    refresh();
}

void UserTypesScreen::askDelete() {
    const UserType* type = state_.selected();
    if (!type) return;
    // If the count fails, holders stays 0 and the question is asked without the note about
    // operators.
    int holders = 0;
    app::guard(this, QStringLiteral("UserTypesScreen holders error"), [&] { holders = store_.holders(type->name); });
    const QString description =
        holders > 0 ? texts().userTypeHolders().arg(app::shownDigits(QString::number(holders)))
                    : QString();
    // The answer comes later, so the callback does not keep `type`, which points into state_; it
    // removes whatever type is selected by then. Only the working copy loses it: the store follows
    // when the page is left.
    auto* alert = new widgets::CustomAlert(
        {.question = texts().deleteUserTypeQuestion().arg(QString::fromStdString(type->name)),
         .description = description,
         .onYes = [this](widgets::CustomAlert& alert) {
             state_.removeSelected();
             refresh();
             alert.closeWith(true);
         }});
    alert->open(this);
}

bool UserTypesScreen::save() {
    // Without a change nothing is written and leaving counts as a success.
    if (!state_.changed()) return true;
    if (!app::guard(this, texts().userTypesNotSaved(), [this] { store_.saveUserTypes(state_.toStore()); })) return false;
    // Set only after a write that went through. After a failed one it stays false, so the
    // destructor tries once more if the page then goes another way.
    saved_ = true;
    return true;
}

bool UserTypesScreen::leave() {
    if (!save()) return false;
    closePage();
    return true;
}


// Searches the current panel alone; the chips of an older one still waiting to be deleted are not
// found.
QList<widgets::CheckButton*> UserTypesScreen::chips() const {
    return panel_ ? panel_->findChildren<widgets::CheckButton*>() : QList<widgets::CheckButton*>{};
}

bool UserTypesScreen::showsEmpty() const { return stack_->showsEmpty(); }

}  // namespace user
