#pragma once

#include <QString>
#include <functional>

namespace app {
class Page;
}

namespace widgets {

// Asks the yes/no question over the page. "بله" runs the action, which may
// throw: a failure is recorded under `failureTitle` and shown on the page,
// and the question closes either way; only when the action completed does
// `done` run, after the question closed.
void confirmAction(app::Page& page, const QString& question, const QString& failureTitle,
                   std::function<void()> action, std::function<void()> done = {});

}  // namespace widgets
