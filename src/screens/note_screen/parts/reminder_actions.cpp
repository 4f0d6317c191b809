/*
 * Sends a reminder to the dialog that fits its kind and writes its done flag, then tells the
 * owning view to refresh. The page is held weakly: once it is gone, a tap does nothing.
 */
#include "reminder_actions.h"

#include "app/errors/error_handler.h"
#include "dorv/overloaded.h"
#include "screens/cheque_screen/panels/cheque_info_panel.h"
#include "screens/ledger_screen/panels/ledger_info_panel.h"
#include "screens/note_screen/panels/bill_info_panel.h"
#include "screens/note_screen/panels/note_info_panel.h"
#include "services/shop_data.h"

namespace note {

ReminderActions::ReminderActions(const NoteSetup& setup, app::Page& page, std::function<void()> refresh)
    : setup_(setup), page_(&page), refresh_(std::move(refresh)) {}

void ReminderActions::tap(const ToDoItem& item) const {
    if (!page_) return;
    app::Page& page = *page_;
    // The callback is copied into the handler, so a dialog that closes later does not reach back
    // into this object for it.
    const auto refreshAfter = [refresh = refresh_](const widgets::DialogResult&) {
        if (refresh) refresh();
    };
    std::visit(dorv::Overloaded{
                   [&](const NotePtr& note) { (new NoteInfoPanel(setup_, page, note))->open(&page, refreshAfter); },
                   [&](const BillPtr& bill) { (new BillInfoPanel(setup_, page, bill))->open(&page, refreshAfter); },
                   [&](const ChequeReminder& reminder) {
                       (new cheque::ChequeInfoPanel({setup_.data, setup_.users}, page, reminder))
                           ->open(&page, refreshAfter);
                   },
                   [&](const LedgerPtr& ledger) {
                       (new ledger::LedgerInfoPanel({setup_.data, setup_.users}, page, ledger))
                           ->open(&page, refreshAfter);
                   },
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
