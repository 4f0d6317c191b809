#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace widgets {

// A plain rule of the given height (20 when none), 1 thick, in the colour
// (black at 12 % when none), indented at both ends by a seventh of the
// window's width; made as a child of `context`.
QWidget* customDivider(QWidget* context, std::optional<QColor> color = {}, std::optional<int> height = {});

}  // namespace widgets
