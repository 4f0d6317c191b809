/*
 * Ties the button, the floating menu and the owner's callback together. build() turns the
 * parameters into a DropListChoice and dresses the button; a click opens the menu, whose rows are
 * made anew at each opening. A chosen row closes the menu and reports its value through onChanged,
 * and the button shows another entry only after the owner calls setParams(). The reverse-order
 * flag takes a separate path: it is written straight to the shared ValueProvider, and its change
 * signal updates the check.
 */
#include "drop_list_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/provider/value_provider.h"
#include "common/widgets/controls/check_button.h"
#include "drop_button.h"
#include "drop_entry.h"
#include "floating_panel.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

constexpr int kMenuElevation = 8;
constexpr int kMenuInset = 4;
// Room for eight rows: 8 * 48 + 2 * 4 = 392. Longer lists scroll.
constexpr int kTallestMenu = 8 * DropEntry::kHeight + 2 * kMenuInset;

}  // namespace

DropListModel::DropListModel(Params params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), choice_({}, {}, {}), button_(new DropButton({})) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(button_);
    connect(button_, &QAbstractButton::clicked, this, [this] { isMenuOpen() ? closeMenu() : openMenu(); });
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    build();
}

// The menu lives on the window; it may be the one reporting right now.
DropListModel::~DropListModel() {
    if (menu_) menu_->deleteLater();
}

void DropListModel::setParams(Params params) {
    params_ = std::move(params);
    build();
}

void DropListModel::build() {
    // Comes before the choice is replaced: the rows of an open menu hold positions in the old
    // list, which choose() would look up in the new one.
    closeMenu();
    choice_ = DropListChoice(params_.items, params_.labels, params_.value);
    if (params_.title) {
        if (!title_) {
            title_ = new widgets::PlainLabel;
            // Position 0 puts the title before the button, which the constructor has already
            // added.
            static_cast<QHBoxLayout*>(layout())->insertWidget(0, title_);
        }
        QFont font = title_->font();
        font.setPixelSize(params_.fontSize);
        title_->setFont(font);
        title_->setText(*params_.title);
    } else {
        delete title_;
        title_ = nullptr;
    }
    button_->setLook({.width = params_.width,
                      .height = params_.height,
                      .icon = params_.icon,
                      .elevation = params_.icon.isNull() ? params_.elevation : 0,
                      .radius = params_.radius,
                      .backgroundColor = params_.backgroundColor,
                      .borderColor = params_.borderColor,
                      .fontSize = qreal(params_.fontSize)});
    button_->setShown(choice_.shownLabel());
}

FloatingPanel* DropListModel::menu() const { return menu_; }

bool DropListModel::isMenuOpen() const { return menu_ && menu_->isOpen(); }

void DropListModel::closeMenu() {
    if (menu_) menu_->close();
    // Done whether or not a menu was ever made, so the arrow points down after each build.
    button_->setOpen(false);
}

void DropListModel::openMenu() {
    // The reverse-order row counts as an entry, so a list without items still opens when it is
    // shown. Three items with it make 4 * 48 + 8 = 200 pixels of height.
    const int count = choice_.count() + (params_.showInvert ? 1 : 0);
    if (count == 0) return;
    if (!menu_) {
        menu_ = new FloatingPanel(button_, {.radius = params_.radius,
                                            .elevation = kMenuElevation,
                                            .gradient = true,
                                            .inset = kMenuInset});
        // Turns the arrow back also when the panel closes by a way other than closeMenu().
        connect(menu_, &FloatingPanel::closed, button_, [this] { button_->setOpen(false); });
    }
    // The content is made at each opening, so it starts from the current choice and the current
    // state of the flag.
    menu_->setContent(buildMenuContent());
    menu_->open(params_.width, std::min(count * DropEntry::kHeight + 2 * kMenuInset, kTallestMenu));
    button_->setOpen(true);
}

QWidget* DropListModel::buildMenuContent() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (params_.showInvert) layout->addWidget(invertEntry());
    const auto selected = choice_.selectedIndex();
    const bool iconOnly = !params_.icon.isNull();
    for (int i = 0; i < choice_.count(); ++i) {
        // Only the icon-only menu marks the chosen row, since there the button shows no label to
        // tell which one it is.
        auto* entry = new DropEntry(choice_.label(i), params_.fontSize, iconOnly && selected == i);
        // An unset customValue equals no item. If the value occurs twice, both rows get the
        // control.
        if (params_.customAction && params_.customValue == choice_.items().at(i)) {
            ActionButton::Params action = *params_.customAction;
            // Wraps the owner's callback in a copy of the parameters, so the menu closes before
            // the owner's action runs and params_ keeps the original.
            action.onPressed = [this, owner = action.onPressed] {
                closeMenu();
                if (owner) owner();
            };
            entry->setTrailing(new ActionButton(std::move(action)));
        }
        connect(entry, &DropEntry::pressed, this, [this, i] { choose(i); });
        layout->addWidget(entry);
    }
    // Takes up spare height at the bottom, so the rows stay together at the top.
    layout->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // Lets the panel's gradient show behind the rows instead of the scroll area's own background.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    scroll->setWidget(column);
    return scroll;
}

// Without a ValueProvider the row still appears, but its check starts unticked and ticking it
// changes no shared flag.
DropEntry* DropListModel::invertEntry() {
    auto* entry = new DropEntry(QString(), params_.fontSize, false);
    app::ValueProvider* values = params_.values;
    auto* check = new CheckButton({.label = app::AppLocalizations::current().invert(),
                                   .value = values && values->invertSort(),
                                   .onChanged = [values](bool invert) {
                                       if (values) values->setInvertSort(invert);
                                   }});
    check->setObjectName(QStringLiteral("invertCheck"));
    entry->setLeading(check);
    if (values)
        connect(values, &app::StateHolder::changed, check, [values, check, entry] {
            check->setValue(values->invertSort());
            entry->relayout();
        });
    // The entry itself carries no value: it only closes the menu.
    connect(entry, &DropEntry::pressed, this, &DropListModel::closeMenu);
    return entry;
}

// Reports the item's value, not its label, and does so even when the row chosen is the one already
// shown.
void DropListModel::choose(int index) {
    closeMenu();
    if (params_.onChanged) params_.onChanged(choice_.items().at(index));
}

// Empty until the menu has been given content. The reverse-order row is added to the column first,
// so it also comes first here and shifts the items by one.
QList<DropEntry*> DropListModel::entries() const {
    if (!menu_ || !menu_->content()) return {};
    return menu_->content()->findChildren<DropEntry*>();
}

CheckButton* DropListModel::invertCheck() const {
    if (!menu_ || !menu_->content()) return nullptr;
    return menu_->content()->findChild<CheckButton*>(QStringLiteral("invertCheck"));
}

}  // namespace widgets
