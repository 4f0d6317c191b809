/*
 * Lays out the search row through one build step that the constructor and setParams share. The
 * first build creates the sort menu and the search field; later ones pass new parameters to the
 * same two widgets and exchange only the leading controls that differ. The callbacks look into
 * params_ when they fire, so they follow the latest parameters.
 */
#include "custom_search_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <stdexcept>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/navigator.h"
#include "app/shell/page.h"
#include "screens/ware_screen/ware_routes.h"
#include "common/widgets/material_icon.h"
#include "services/ware_index.h"
#include "custom_text_field.h"
#include "discard.h"
#include "drop_list_model.h"
#include "enclosing_page.h"
#include "text_controller.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

const QColor kTeal{0x00, 0x96, 0x88};
const QColor kIconGrey{0x75, 0x75, 0x75};
constexpr int kFieldWidth = 300;
constexpr int kNarrowestField = 120;  // on a narrow window the field gives way before the title and the actions
constexpr int kHeight = 35;
constexpr int kMenuWidth = 200;
constexpr int kIconSize = 20;

FieldFrame::Look searchLook() {
    return {.fill = QColor(255, 255, 255, 179),
            .radius = 10,
            .idleColor = std::nullopt,
            .focusColor = kTeal,
            .focusWidth = 1,
            .stateRadiusExtra = 0,
            .padding = QMargins(8, 0, 10, 0),
            .textAlignment = Qt::AlignLeading | Qt::AlignVCenter};
}

}  // namespace

CustomSearchBar::CustomSearchBar(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The bar may shrink below its preferred width but does not grow beyond it, and its height is
    // fixed.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    build();
}

// leading_ still holds the previous controls at this point; build needs that old list to tell
// which ones to remove.
void CustomSearchBar::setParams(Params params) {
    params_ = std::move(params);
    build();
}

QLineEdit* CustomSearchBar::lineEditor() const { return field_->lineEditor(); }

// The text comes from the owner's controller, else from the existing field, and counts as empty on
// a first build without a controller. build calls this before it updates the field, so a field
// without an owner's controller is read as it stood.
QWidget* CustomSearchBar::leadingIcon() {
    TextController* controller = params_.controller;
    const QString now = controller ? controller->text() : field_ ? field_->text() : QString();
    // Reset first, so that closeButton() gives null when the search mark is chosen.
    close_ = nullptr;
    if (now.isEmpty()) {
        auto* mark = new widgets::PlainLabel;
        mark->setPixmap(materialIcon(QStringLiteral("search"), kIconGrey).pixmap(kIconSize, kIconSize));
        return mark;
    }
    auto* clear = new QToolButton;
    close_ = clear;
    clear->setIcon(materialIcon(QStringLiteral("close"), kIconGrey));
    clear->setIconSize(QSize(kIconSize, kIconSize));
    clear->setAutoRaise(true);
    clear->setCursor(Qt::PointingHandCursor);
    // Clicking the button leaves the keyboard focus where it is, so typing can go on in the field.
    clear->setFocusPolicy(Qt::NoFocus);
    clear->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 0px; }"));
    connect(clear, &QToolButton::clicked, this, [this] {
        field_->controller()->clear();
        // The field reports only the user's own edits, and a change made through the controller is
        // not one, so the owner is told of the emptied text here.
        if (params_.onChanged) params_.onChanged(QString());
    });
    return clear;
}

void CustomSearchBar::build() {
    // The cast is unchecked: the constructor must install the QHBoxLayout before it calls build.
    auto* row = static_cast<QHBoxLayout*>(layout());
    const auto kept = [](const std::vector<QWidget*>& list, QWidget* widget) {
        return std::find(list.begin(), list.end(), widget) != list.end();
    };
    // Controls in both lists are left alone. Going from {A, B} to {B, C} discards A, keeps B and
    // inserts C at index 1.
    for (QWidget* old : leading_)
        if (!kept(params_.leading, old)) discard(old);
    // The leading controls take the first places of the row, so an index in the list is also the
    // place in the row.
    for (int i = 0; i < int(params_.leading.size()); ++i)
        if (!kept(leading_, params_.leading[i])) row->insertWidget(i, params_.leading[i]);
    leading_ = params_.leading;

    DropListModel::Params sort{
        .items = params_.sortValues,
        .labels = params_.sortLabels,
        .value = params_.sortValue,
        .onChanged = [this](const QString& value) {
            if (params_.onSort) params_.onSort(value);
        },
        .width = kMenuWidth,
        .height = kHeight,
        .icon = materialIcon(QStringLiteral("sort"), kTeal),
        .customAction = ActionButton::Params{.onPressed = [this] { openCustomOrder(); },
                                             .icon = QStringLiteral("settings"),
                                             .label = app::AppLocalizations::current().edit(),
                                             .height = 28,
                                             .iconSize = 15},
        .customValue = QString::fromLatin1(kCustomSort),
        .showInvert = true,
        .values = params_.values,
    };
    // Created once and then only updated, so pointers from sortMenu() and field() stay the same
    // across setParams. Appending the menu before the field fixes their order.
    if (!sort_) {
        sort_ = new DropListModel(std::move(sort));
        row->addWidget(sort_);
    } else {
        sort_->setParams(std::move(sort));
    }

    CustomTextField::Params search{
        .controller = params_.controller,
        .width = kFieldWidth,
        .narrowestWidth = kNarrowestField,
        .height = kHeight,
        .hint = params_.hint,
        .onChanged = [this](const QString& text) {
            if (params_.onChanged) params_.onChanged(text);
        },
        .prefix = leadingIcon(),
        .look = searchLook(),
    };
    if (!field_) {
        field_ = new CustomTextField(std::move(search));
        row->addWidget(field_);
    } else {
        field_->setParams(std::move(search));
    }
}

void CustomSearchBar::openCustomOrder() {
    app::Page* page = enclosingPage(this);
    // The checks stand inside the guard, so a missing page, navigator or ware index becomes an
    // error for it to handle instead of a null dereference.
    app::guard(page, QStringLiteral("CustomSearchBar - openCustomOrder error"), [this, page] {
        if (!page || !page->navigator()) throw std::logic_error("the search bar is not on a page of the navigator");
        if (!params_.wares) throw std::logic_error("the search bar was given no wares to order");
        page->navigator()->push(ware::kSortWareRoute, params_.wares->all());
    });
}

}  // namespace widgets
