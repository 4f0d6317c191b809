/*
 * Edits a working list of tags in a dialog and hands it back only on save. Chip clicks, the plus
 * button and Enter lead to addTag() or removeTag(), which change tags_ and then call redraw().
 * That rebuilds both chip areas from tags_ and suggestions_, so no chip has to be kept in step by
 * hand.
 */
#include "tags_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "common/widgets/brand.h"
#include "common/widgets/controls/action_button.h"
#include "page_kit/inputs/custom_text_field.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/wrap_layout.h"
#include "screens/ware_screen/widgets/tag_chip.h"
#include "common/widgets/plain_label.h"

namespace ware {

namespace {

constexpr int kTagsWidth = 350;

QWidget* wrapArea(const QString& name) {
    auto* area = new QWidget;
    area->setObjectName(name);
    new widgets::WrapLayout(6, area);
    return area;
}

// A chip may be the one whose tap is running now, so it goes later.
void clearArea(QWidget* area) {
    // takeAt(0) gives null once the layout is empty, which ends the loop. A layout item does not
    // own its widget, so deleting the item leaves the chip alive until its deferred delete; hiding
    // it at once keeps it from showing beside the new chips.
    while (QLayoutItem* item = area->layout()->takeAt(0)) {
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
}

QWidget* titleRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* icon = new widgets::PlainLabel(row);
    icon->setPixmap(widgets::materialIcon(QStringLiteral("sell"), widgets::kBrandColor).pixmap(22, 22));
    auto* title = new widgets::PlainLabel(app::AppLocalizations::current().manageTags(), row);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    layout->addWidget(icon);
    layout->addWidget(title);
    layout->addStretch();
    return row;
}

}  // namespace

TagsPanel::TagsPanel(QStringList tags, QStringList suggestions, QWidget* parent)
    : widgets::CustomDialog({.width = kTagsWidth + 60, .body = new QWidget}, parent),
      tags_(std::move(tags)),
      suggestions_(std::move(suggestions)),
      tagsArea_(wrapArea(QStringLiteral("workingTags"))),
      suggestionsArea_(wrapArea(QStringLiteral("tagSuggestions"))) {
    setObjectName(QStringLiteral("tagsPanel"));
    const auto& texts = app::AppLocalizations::current();

    auto* plus = new QToolButton;
    plus->setObjectName(QStringLiteral("addTagButton"));
    plus->setIcon(widgets::materialIcon(QStringLiteral("add"), widgets::kBrandColor));
    plus->setAutoRaise(true);
    field_ = new widgets::CustomTextField({.maxLength = 50, .hint = texts.newTag(), .suffix = plus});
    connect(plus, &QToolButton::clicked, this, &TagsPanel::addTyped);
    connect(field_->lineEditor(), &QLineEdit::returnPressed, this, &TagsPanel::addTyped);

    auto* column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(titleRow());
    column->addWidget(tagsArea_);
    column->addWidget(field_);
    column->addWidget(suggestionsArea_);

    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(new widgets::ActionButton({.onPressed = [this] { dismiss(); },
                                                  .label = texts.cancel(),
                                                  .backgroundColor = QColor(0x9E, 0x9E, 0x9E)}));
    auto* saveButton = new widgets::ActionButton(
        {.onPressed = [this] { save(); }, .icon = QStringLiteral("check_circle"), .label = texts.save()});
    saveButton->setObjectName(QStringLiteral("saveTags"));
    actions->addWidget(saveButton);
    column->addLayout(actions);
    // Comes last because the areas have a parent only after they were added to the column; showing
    // one without a parent would open it as a separate window.
    redraw();
}

// Keeps the order of suggestions_ and leaves that list untouched: with a, b, c suggested and b in
// use it gives a, c, and b returns to its old place once its tag is removed.
QStringList TagsPanel::shownSuggestions() const {
    QStringList shown;
    for (const QString& tag : suggestions_)
        if (!tags_.contains(tag)) shown.append(tag);
    return shown;
}

void TagsPanel::addTag(const QString& tag) {
    // Keeps empty and repeated tags out of the working list; the comparison is exact, so case
    // matters.
    if (tag.isEmpty() || tags_.contains(tag)) return;
    tags_.append(tag);
    redraw();
}

void TagsPanel::removeTag(const QString& tag) {
    tags_.removeOne(tag);
    redraw();
}

// Typing "  red " adds "red", while spaces alone trim to nothing and add no tag. The field is
// emptied even when the tag was refused.
void TagsPanel::addTyped() {
    addTag(field_->text().trimmed());
    field_->controller()->clear();
}

// Text still waiting in the field is not part of the result; only tags already in the list are.
void TagsPanel::save() { closeWith(tags_); }

void TagsPanel::redraw() {
    clearArea(tagsArea_);
    for (const QString& tag : tags_) {
        auto* chip = new TagChip(tag, TagChip::Kind::removable);
        // The tag is captured by value because removeTag() takes the element out of tags_ and a
        // reference to it would dangle. The copy lives as long as the chip, which outlasts its own
        // click thanks to the deferred delete.
        connect(chip, &QPushButton::clicked, this, [this, tag] { removeTag(tag); });
        tagsArea_->layout()->addWidget(chip);
    }
    clearArea(suggestionsArea_);
    for (const QString& tag : shownSuggestions()) {
        auto* chip = new TagChip(tag, TagChip::Kind::suggestion);
        connect(chip, &QPushButton::clicked, this, [this, tag] { addTag(tag); });
        suggestionsArea_->layout()->addWidget(chip);
    }
    // A hidden area takes neither room nor spacing in the column, so an empty list leaves no gap.
    tagsArea_->setVisible(!tags_.isEmpty());
    suggestionsArea_->setVisible(!shownSuggestions().isEmpty());
}

}  // namespace ware
