#pragma once

class QWidget;

namespace app {
class Page;
}

namespace widgets {

// The page a control sits on: the context its failures are recorded for and
// the navigator it opens routes with. None outside any page.
app::Page* enclosingPage(QWidget* widget);

}  // namespace widgets
