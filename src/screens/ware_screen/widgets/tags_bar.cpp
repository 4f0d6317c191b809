/*
 * Shows a list of tags as plain chips after one button and opens a panel to edit them. The panel's
 * result goes to onChanged and leaves the bar as it is; the chips change only when setTags is
 * called, which rebuilds them.
 */
#include "tags_bar.h"

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/wrap_layout.h"
#include "screens/ware_screen/panels/tags_panel.h"
#include "tag_chip.h"

namespace ware {

TagsBar::TagsBar(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("tagsBar"));
    new widgets::WrapLayout(4, this);
    button_ = new widgets::ActionButton({.onPressed = [this] { openTagsPanel(); }});
    layout()->addWidget(button_);
    rebuild();
}

void TagsBar::setTags(const QStringList& tags) {
    params_.tags = tags;
    rebuild();
}

TagsPanel* TagsBar::openTagsPanel() {
    auto* panel = new TagsPanel(params_.tags, params_.suggestions ? params_.suggestions() : QStringList{});
    // The callback is captured by value, so the handler doesn't reach into the bar. A result that
    // holds no QStringList is ignored.
    panel->open(this, [onChanged = params_.onChanged](const widgets::DialogResult& result) {
        if (const auto* tags = std::any_cast<QStringList>(&result); tags && onChanged) onChanged(*tags);
    });
    return panel;
}

void TagsBar::rebuild() {
    // Item 0 is the button and stays. Taking a layout item out doesn't delete its widget, so both
    // are deleted.
    while (layout()->count() > 1) {
        QLayoutItem* item = layout()->takeAt(1);
        delete item->widget();
        delete item;
    }
    const bool none = params_.tags.isEmpty();
    auto look = button_->params();
    look.icon = none ? QStringLiteral("add") : QStringLiteral("edit");
    const auto& texts = app::AppLocalizations::current();
    look.label = none ? texts.addTag() : texts.manageTags();
    button_->setParams(look);
    for (const QString& tag : params_.tags) layout()->addWidget(new TagChip(tag, TagChip::Kind::plain));
}

}  // namespace ware
