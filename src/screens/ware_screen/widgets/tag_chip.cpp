/*
 * Builds a push button styled as a chip, with its cursor, focus, icon and style sheet chosen once
 * from the kind. The kind is not looked at again after construction, so a chip that must change
 * its look has to be made anew.
 */
#include "tag_chip.h"

#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"

namespace ware {

TagChip::TagChip(const QString& tag, Kind kind, QWidget* parent) : QPushButton(tag, parent), tag_(tag), kind_(kind) {
    setObjectName(QStringLiteral("tagChip"));
    setCursor(kind == Kind::plain ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // A plain chip is only read, so it stays out of the Tab order and keeps the arrow cursor; the
    // other kinds can be reached by keyboard.
    setFocusPolicy(kind == Kind::plain ? Qt::NoFocus : Qt::TabFocus);
    const QString brand = widgets::kBrandColor.name();
    switch (kind) {
        case Kind::removable:
        case Kind::removableMuted:
            setIcon(widgets::materialIcon(QStringLiteral("cancel"), QColor(0xE5, 0x39, 0x35)));
            setIconSize(QSize(14, 14));
            setLayoutDirection(Qt::LeftToRight);  // the mark after the text, seen right to left
            // Both removable kinds share this sheet and differ only in the background put in for
            // %1.
            setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; font-size: 12px;"
                                         " font-weight: 300; border: none; border-radius: 12px; padding: 4px 8px; }")
                              .arg(kind == Kind::removable ? brand : QStringLiteral("#90A4AE")));
            break;
        case Kind::suggestion:
            setStyleSheet(QStringLiteral("QPushButton { background: #EEF1F8; color: #333; font-size: 12px;"
                                         " border: 1px solid #D5DAE6; border-radius: 12px; padding: 3px 10px; }"
                                         "QPushButton:hover { background: #DDE3F2; }"));
            break;
        case Kind::plain:
            setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: #37474F; font-size: 9pt;"
                                         " border: 1px solid #90A4AE; border-radius: 5px; padding: 1px 6px; }"));
            break;
    }
}

}  // namespace ware
