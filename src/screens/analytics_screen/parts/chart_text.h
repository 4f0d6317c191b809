#pragma once

#include <QString>

namespace analytics {

// QtCharts lays out every title, slice label, legend entry and axis label as
// HTML, with no plain mode: an operator's name read from a bill could turn
// bold, load a picture or read a device until memory runs out. Every text a
// chart shows passes here first, so that it shows as it was written.
inline QString chartText(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace analytics
