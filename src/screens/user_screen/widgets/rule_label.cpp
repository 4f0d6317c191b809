/*
 * A button that takes its look from the selection once, when it is made, and passes its clicks to
 * the callback it was given.
 */
#include "rule_label.h"

#include "common/widgets/brand.h"

namespace user {

RuleLabel::RuleLabel(const QString& name, bool selected, std::function<void()> onTap, QWidget* parent)
    : QPushButton(name, parent), selected_(selected) {
    setObjectName(QStringLiteral("ruleLabel"));
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(38);
    const QString brand = widgets::kBrandColor.name();
    // Chosen here and not changed later, so another selection needs a new label. Only the
    // unselected style has a hover colour.
    setStyleSheet(selected ? QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                            " border-radius: 8px; padding: 6px 12px; font-weight: 600; }")
                                 .arg(brand)
                           : QStringLiteral("QPushButton { background: rgba(0,0,0,0.05); color: #263238; border: none;"
                                            " border-radius: 8px; padding: 6px 12px; }"
                                            " QPushButton:hover { background: rgba(0,0,0,0.1); }"));
    // onTap must hold a function: calling an empty one throws.
    connect(this, &QPushButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
}

}  // namespace user
