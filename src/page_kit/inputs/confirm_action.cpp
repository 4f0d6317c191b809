/*
 * Opens a yes/no alert whose yes handler runs the action under app::guard and closes the alert
 * with the outcome.
 */
#include "confirm_action.h"

#include "app/errors/error_handler.h"
#include "app/shell/page.h"
#include "common/widgets/custom_alert.h"

namespace widgets {

void confirmAction(app::Page& page, const QString& question, const QString& failureTitle,
                   std::function<void()> action, std::function<void()> done) {
    // The handler holds the page by reference, so the page must outlive the alert.
    auto* alert = new CustomAlert(
        {.question = question,
         .onYes = [&page, failureTitle, action = std::move(action), done = std::move(done)](CustomAlert& shown) {
             const bool completed = app::guard(&page, failureTitle, action);
             shown.closeWith(completed);
             // Calling an empty std::function throws, and `done` is empty by default.
             if (completed && done) done();
         }});
    alert->open(&page);
}

}  // namespace widgets
