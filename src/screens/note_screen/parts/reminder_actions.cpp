#include "reminder_actions.h"

#include "app/errors/error_handler.h"
#include "app/shell/navigator.h"
#include "dorv/overloaded.h"
#include "screens/cheque_screen/cheque_routes.h"
#include "screens/ledger_screen/ledger_routes.h"
#include "screens/note_screen/panels/bill_info_panel.h"
#include "screens/note_screen/panels/note_info_panel.h"
#include "services/shop_data.h"

namespace note {

ReminderActions::ReminderActions(const NoteSetup& setup, app::Page& page, std::function<void()> refresh)
    : setup_(setup), page_(&page), refresh_(std::move(refresh)) {}

void ReminderActions::tap(const ToDoItem& item) const {
    if (!page_) return;
    app::Page& page = *page_;
    const auto refreshAfter = [refresh = refresh_](const widgets::DialogResult&) {
        if (refresh) refresh();
    };
    const auto openRoute = [&page](const app::PlainRoute& route) {
        if (app::Navigator* navigator = page.navigator()) navigator->push(route);
    };
    std::visit(dorv::Overloaded{
                   [&](const NotePtr& note) { (new NoteInfoPanel(setup_, page, note))->open(&page, refreshAfter); },
                   [&](const BillPtr& bill) { (new BillInfoPanel(setup_, page, bill))->open(&page, refreshAfter); },
                   [&](const ChequeReminder&) { openRoute(cheque::kChequeListRoute); },
                   [&](const LedgerPtr&) { openRoute(ledger::kBookAccountListRoute); },
                   [](const StockReminder&) {},
               },
               item);
}

void ReminderActions::check(const ToDoItem& item, bool done) const {
    const bool stored = app::guard(page_, QStringLiteral("ToDoTools - setDone error"),
                                   [&] { ToDoTools::setDone(setup_.data.boxes(), item, done); });
    if (stored && refresh_) refresh_();
}

}  // namespace note
