#pragma once

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/bill.h"
#include "model/ledger.h"
#include "model/note_dorv.h"
#include "model/ware.h"
#include "screens/cheque_screen/services/cheque_tools.h"
#include "services/boxes.h"
#include "dated_records.h"

namespace note {

using BillPtr = std::shared_ptr<const model::Bill>;
using LedgerPtr = std::shared_ptr<const model::Ledger>;
using NotePtr = std::shared_ptr<const model::NoteDorv>;
using WarePtr = std::shared_ptr<const model::Ware>;

// A cheque payment and the record that holds it.
using ChequeReminder = cheque::HeldCheque;

// A low-stock ware: its own kind, as it has no date and is never ticked.
struct StockReminder {
    WarePtr ware;
};

// One reminder, told apart by the record it stands for.
using ToDoItem = std::variant<BillPtr, LedgerPtr, ChequeReminder, NotePtr, StockReminder>;
using ToDoList = std::vector<ToDoItem>;

// What a reminder tile shows.
enum class ToDoKind { bill, ledger, cheque, note, stock };
struct ToDoTileData {
    ToDoKind kind = ToDoKind::note;
    QString title;
    QString subtitle;
    bool checked = false;
    bool showCheckBox = true;
};

// Every record of the box in key order, read without the box's copy of its values.
template <class T>
std::vector<std::shared_ptr<const T>> recordsOf(const services::RecordBox<T>& box) {
    std::vector<std::shared_ptr<const T>> out;
    out.reserve(box.length());
    box.forEach([&out](std::shared_ptr<const T> record) { out.push_back(std::move(record)); });
    return out;
}

// The lists the reminders are worked out from, each in its box's key order.
struct ToDoSources {
    DatedRecords<model::Bill> bills;
    DatedRecords<model::Ledger> ledgers;
    DatedRecords<model::NoteDorv> notes;
    std::vector<WarePtr> wares;
    // The cheques of `bills` and `ledgers`, each once (see `cheque::ChequeIndex`),
    // as a list that follows them keeps them prepared; gathered afresh when missing.
    std::optional<cheque::ChequeSearch> cheques;

    static ToDoSources read(const services::Boxes& boxes);
};

// The reminder list's two parts.
struct ToDoLists {
    ToDoList day;
    ToDoList past;
    // Where a refill makes each list anew before it takes the list's place;
    // kept, with the storage of the lists they replaced, for the next refill.
    ToDoList nextDay;
    ToDoList nextPast;
};

// Reminders are not stored: they are worked out from bills and book
// accounts that fall due, cheques, notes and low stock whenever a view is drawn.
namespace ToDoTools {

// Where the past list ends for the day of `day`: where that local day
// begins. A reminder of the day is listed under it alone, and nothing of a
// later day is ever counted as past.
QDateTime pastBound(const QDateTime& day);

// `getCurrentDayToDoList` of `day` and `getPastDaysToDoList` of `pastBefore`
// in one walk over the records, as the reminder list shows them together.
ToDoLists getToDoLists(const QDateTime& day, const QDateTime& pastBefore, const ToDoSources& sources);
// The same into `lists`, whose storage is kept. A reminder the lists already
// held is moved over rather than copied, so a refill over 200,000 reminders of
// which one changed does not count every record's references up and down.
void fillToDoLists(const QDateTime& day, const QDateTime& pastBefore, const ToDoSources& sources, ToDoLists& lists);

// The reminders that fall on the local calendar day of `day`: due bills,
// due book accounts, cheques, notes, then every low-stock ware whatever the day.
ToDoList getCurrentDayToDoList(const QDateTime& day, const ToDoSources& sources);

// Every dated reminder strictly before `moment`: due bills, due book
// accounts, cheques (of the book accounts first, then of the bills), notes.
ToDoList getPastDaysToDoList(const QDateTime& moment, const ToDoSources& sources);

// Below its warning quantity; a missing warning quantity or stock counts as 0.
bool isLowStock(const model::Ware& ware);

// The texts and flags of the item's tile, in the language now in use.
ToDoTileData tileData(const ToDoItem& item);

// Stores the done flag on every record that holds the reminder: a bill or
// book account under its id, a note in the note box, and a cheque in the bill
// of the bill box that holds it, in every book account's copy of that bill,
// or in the book account whose own payment it is. The records are read
// afresh; one batch per box, and when the book accounts fail, the bill is
// put back. Throws when a write fails; a stock warning is never stored.
void setDone(const services::Boxes& boxes, const ToDoItem& item, bool done);

}  // namespace ToDoTools

}  // namespace note
