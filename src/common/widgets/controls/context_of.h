#pragma once

class QWidget;

namespace app {
class UiContext;
}

namespace widgets {

// The page a widget sits on, as the context its failures are recorded and
// shown through; none when it sits on no page.
app::UiContext* contextOf(QWidget* widget);

}  // namespace widgets
