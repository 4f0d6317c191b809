/*
 * Gathers the text held by a widget tree and picks out the entries in Arabic script, so that a
 * test can assert there are none. shownTexts() puts the root and its descendants through a series
 * of type checks and asks a match for the text it was given; persianTexts() passes that list
 * through holdsPersian(). Nothing is rendered, so a widget type without a branch here adds no
 * entry.
 */
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/dynamic_button.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/custom_dialog.h"
#include "common/widgets/custom_tile.h"
#include "common/widgets/empty_holder.h"
#include "page_kit/inputs/drop_button.h"
#include "page_kit/inputs/drop_entry.h"
#include "page_kit/inputs/field_frame.h"

// The texts the visible widgets under `root` show, each with the class that
// shows it, for checks of the interface's language. Painted controls are
// read from what they were given to paint.
inline QStringList shownTexts(const QWidget* root) {
    QStringList texts;
    // The class comes from the meta-object, so a label subclass with its own meta-object is listed
    // under its own name; a plain label gives "QLabel: Save". Blank text is dropped here, which
    // lets callers pass an absent value as an empty string.
    const auto add = [&texts](const QObject* widget, const QString& text) {
        if (!text.trimmed().isEmpty()) texts << QString::fromLatin1(widget->metaObject()->className()) + ": " + text;
    };
    // findChildren() does not return the widget it is called on, so the root goes in first.
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>()) widgets << child;
    for (const QWidget* widget : widgets) {
        // isVisibleTo() tells whether the widget would show once the window does, so a tree can be
        // read before its window is shown, while the contents of a hidden page are skipped. The
        // root itself is read even when hidden.
        if (!widget->isVisibleTo(root->window()) && widget != root) continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) add(label, label->text());
        // A button that shows a view of its own does not paint its text.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
            button && button->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            add(button, button->text());
        if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
            add(line, line->text());
            add(line, line->placeholderText());
        }
        if (const auto* action = qobject_cast<const widgets::ActionButton*>(widget)) add(action, action->params().label);
        if (const auto* dynamic = qobject_cast<const widgets::DynamicButton*>(widget))
            add(dynamic, dynamic->params().label);
        if (const auto* frame = qobject_cast<const widgets::FieldFrame*>(widget)) {
            add(frame, frame->label().value_or(""));
            add(frame, frame->error().value_or(""));
            add(frame, frame->note().value_or(""));
        }
        if (const auto* entry = qobject_cast<const widgets::DropEntry*>(widget)) add(entry, entry->label());
        if (const auto* drop = qobject_cast<const widgets::DropButton*>(widget); drop && !drop->isIconOnly())
            add(drop, drop->shownLabel().value_or(widgets::DropButton::hint()));
        if (const auto* bar = qobject_cast<const widgets::CustomAppBar*>(widget)) add(bar, bar->title());
        if (const auto* dialog = qobject_cast<const widgets::CustomDialog*>(widget)) add(dialog, dialog->title());
        if (const auto* empty = qobject_cast<const widgets::EmptyHolder*>(widget)) add(empty, empty->message());
        if (const auto* tile = qobject_cast<const widgets::CustomTile*>(widget)) {
            const auto& row = tile->params();
            for (const QString& text : {row.subtitle, row.trailingValue, row.trailingLabel, row.trailingSecondLine,
                                        row.caption})
                add(tile, text);
        }
    }
    return texts;
}

// Arabic-script letters, or Persian or Arabic-Indic digits.
inline bool holdsPersian(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        // The first range holds both digit sets, the other two the presentation forms. One match
        // is enough: "Total ۱۲" counts because ۱ is U+06F1, while "Total 12" does not.
        return (u >= 0x0600 && u <= 0x06FF) || (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
    });
}

// The shown texts that are not wholly English.
inline QStringList persianTexts(const QWidget* root) {
    QStringList found;
    for (const QString& text : shownTexts(root))
        if (holdsPersian(text)) found << text;
    return found;
}
