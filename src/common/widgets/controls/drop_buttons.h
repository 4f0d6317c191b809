#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QWidget;

namespace widgets {

class ActionButton;

// The small outlined action button of an opened list row: a white button 30
// high whose icon and outline take the given colour, with a dark grey label.
ActionButton* dropButtons(const QString& label, const QString& icon, const QColor& colour,
                          std::function<void()> action, QWidget* parent = nullptr);

}  // namespace widgets
