#include "to_do_tools.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "common/number_format.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "dorv/overloaded.h"
#include "screens/cheque_screen/services/cheque_index.h"
#include "services/lists/kept_capacity.h"

namespace note {

namespace {

using model::DateTime;

// The local day as a half-open span of instants, so that each record's date
// is compared as a number rather than turned into a calendar date.
struct DaySpan {
    qint64 start;
    qint64 end;

    static DaySpan of(const QDateTime& day) {
        const QDate date = day.toLocalTime().date();
        return {date.startOfDay().toMSecsSinceEpoch(), date.addDays(1).startOfDay().toMSecsSinceEpoch()};
    }
    bool holds(qint64 at) const { return at >= start && at < end; }
    bool holds(const std::optional<DateTime>& date) const { return date && holds(date->millis()); }
};

bool before(const std::optional<DateTime>& date, qint64 bound) { return date && date->millis() < bound; }

QString jalaliDate(const std::optional<DateTime>& date) {
    const QString text = date ? common::DateTimeFormatter::formatDate(common::toQDateTime(*date)) : QString();
    return app::shownDigits(text.isEmpty() ? QStringLiteral("0000/00/00") : text);
}

QString amount(const model::Number& number) { return app::shownDigits(common::addSeparator(number.toDouble())); }

QString utf8(const std::optional<std::string>& text) { return QString::fromStdString(text.value_or("")); }

QString personName(const std::optional<model::User>& person) {
    return person ? QString::fromStdString(person->fullName()) : QString();
}

template <class T>
std::shared_ptr<const T> storedOrThrow(const services::RecordBox<T>& box, const std::optional<std::string>& id,
                                      const char* what) {
    auto stored = id ? box.get(*id) : nullptr;
    if (!stored) throw std::runtime_error(std::string(what) + " is no longer stored");
    return stored;
}

template <class T>
void putDone(services::RecordBox<T> box, const std::optional<std::string>& id, bool done, const char* what) {
    T changed = *storedOrThrow(box, id, what);
    changed.isDone = done;
    box.put(*id, std::make_shared<const T>(std::move(changed)));
}

}  // namespace

namespace {

// Which of the two lists a walk fills: a list not wanted is left empty.
struct Wanted {
    std::optional<DaySpan> day;
    std::optional<qint64> pastBound;
};

void walk(const Wanted& wanted, const ToDoSources& sources, ToDoLists& lists) {
    const auto inDay = [&wanted](const std::optional<DateTime>& date) { return wanted.day && wanted.day->holds(date); };
    const auto inPast = [&wanted](const std::optional<DateTime>& date) {
        return wanted.pastBound && before(date, *wanted.pastBound);
    };

    lists.day.clear();
    lists.past.clear();
    if (wanted.pastBound)
        lists::reserveKept(lists.past, sources.bills.size() + sources.ledgers.size() + sources.notes.size());
    for (const BillPtr& bill : sources.bills) {
        if (inDay(bill->dueDate)) lists.day.emplace_back(bill);
        if (inPast(bill->dueDate)) lists.past.emplace_back(bill);
    }
    for (const LedgerPtr& ledger : sources.ledgers) {
        if (inDay(ledger->dueDate)) lists.day.emplace_back(ledger);
        if (inPast(ledger->dueDate)) lists.past.emplace_back(ledger);
    }
    // Each cheque once: a cheque kept by a bill and by a book account's copy
    // of it is one reminder, the bill's.
    std::optional<cheque::ChequeSearch> gathered;
    if (!sources.cheques) gathered.emplace(cheque::ChequeIndex().rebuild(sources.bills, sources.ledgers));
    const cheque::ChequeSearch& cheques = sources.cheques ? *sources.cheques : *gathered;
    // The prepared cheque dates are in microseconds.
    const std::optional<DaySpan> chequeDay =
        wanted.day ? std::optional<DaySpan>(DaySpan{wanted.day->start * 1000, wanted.day->end * 1000}) : std::nullopt;
    const qint64 chequePast = wanted.pastBound ? *wanted.pastBound * 1000 : 0;
    if (chequeDay)
        cheques.forEachDated([&](const ChequeReminder& cheque, int64_t micros) {
            if (chequeDay->holds(micros)) lists.day.emplace_back(cheque);
        });
    // The past list takes the book accounts' cheques before those of the bills.
    if (wanted.pastBound)
        for (const bool ofBills : {false, true})
            cheques.forEachDated([&](const ChequeReminder& cheque, int64_t micros) {
                if (cheque::ChequeTools::inBillBox(cheque) == ofBills && micros < chequePast) lists.past.emplace_back(cheque);
            });
    for (const NotePtr& note : sources.notes) {
        if (inDay(note->deadline)) lists.day.emplace_back(note);
        if (inPast(note->deadline)) lists.past.emplace_back(note);
    }
    if (wanted.day)
        for (const WarePtr& ware : sources.wares)
            if (ToDoTools::isLowStock(*ware)) lists.day.emplace_back(StockReminder{ware});
}

}  // namespace

ToDoSources ToDoSources::read(const services::Boxes& boxes) {
    return {recordsOf(boxes.box(services::kBillBox)), recordsOf(boxes.box(services::kLedgerBox)),
            recordsOf(boxes.box(services::kNoteBox)), recordsOf(boxes.box(services::kWareBox))};
}

namespace ToDoTools {

bool isLowStock(const model::Ware& ware) {
    const double quantity = ware.quantity ? ware.quantity->toDouble() : 0;
    return quantity < ware.warningQuantity.value_or(0);
}

QDateTime pastBound(const QDateTime& day) { return day.toLocalTime().date().startOfDay(); }

ToDoLists getToDoLists(const QDateTime& day, const QDateTime& pastBefore, const ToDoSources& sources) {
    ToDoLists lists;
    fillToDoLists(day, pastBefore, sources, lists);
    return lists;
}

void fillToDoLists(const QDateTime& day, const QDateTime& pastBefore, const ToDoSources& sources, ToDoLists& lists) {
    walk({DaySpan::of(day), pastBefore.toMSecsSinceEpoch()}, sources, lists);
}

ToDoList getCurrentDayToDoList(const QDateTime& day, const ToDoSources& sources) {
    ToDoLists lists;
    walk({DaySpan::of(day), std::nullopt}, sources, lists);
    return std::move(lists.day);
}

ToDoList getPastDaysToDoList(const QDateTime& moment, const ToDoSources& sources) {
    ToDoLists lists;
    walk({std::nullopt, moment.toMSecsSinceEpoch()}, sources, lists);
    return std::move(lists.past);
}

ToDoTileData tileData(const ToDoItem& item) {
    return std::visit(
        dorv::Overloaded{
            [](const NotePtr& note) {
                return ToDoTileData{ToDoKind::note, utf8(note->title), utf8(note->subTitle), note->isDone.value_or(false)};
            },
            [](const StockReminder& stock) {
                const model::Ware& ware = *stock.ware;
                const auto& texts = app::AppLocalizations::current();
                const QString quantity = app::shownDigits(
                    common::DoubleFormatting::withoutTrailingZeros(ware.quantity.value_or(0).toDouble()));
                return ToDoTileData{ToDoKind::stock, texts.stockShortTitle().arg(utf8(ware.wareName)),
                                    texts.stockShortSubtitle().arg(quantity), ware.isChecked.value_or(false), false};
            },
            [](const ChequeReminder& reminder) {
                const model::Payment& cheque = *reminder.cheque;
                const auto& texts = app::AppLocalizations::current();
                return ToDoTileData{ToDoKind::cheque,
                                    texts.chequeDueTitle().arg(utf8(cheque.ownerName), amount(cheque.amount.value_or(0))),
                                    texts.chequeDueSubtitle().arg(jalaliDate(cheque.deliveryDate)),
                                    cheque.isDone.value_or(false)};
            },
            [](const LedgerPtr& ledger) {
                const auto& texts = app::AppLocalizations::current();
                return ToDoTileData{ToDoKind::ledger,
                                    texts.ledgerDueTitle().arg(personName(ledger->customer), amount(ledger->payable())),
                                    texts.ledgerDueSubtitle().arg(jalaliDate(ledger->ledgerDate)),
                                    ledger->isDone.value_or(false)};
            },
            [](const BillPtr& bill) {
                const auto& texts = app::AppLocalizations::current();
                return ToDoTileData{ToDoKind::bill,
                                    texts.billDueTitle().arg(personName(bill->customer), amount(bill->payable())),
                                    texts.billDueSubtitle().arg(jalaliDate(bill->billDate)),
                                    bill->isDone.value_or(false)};
            },
        },
        item);
}

void setDone(const services::Boxes& boxes, const ToDoItem& item, bool done) {
    std::visit(dorv::Overloaded{
                   [&](const NotePtr& note) { putDone(boxes.box(services::kNoteBox), note->noteId, done, "the note"); },
                   [](const StockReminder&) {},
                   [&](const ChequeReminder& cheque) { cheque::ChequeTools::updateCheque(boxes, cheque, done); },
                   [&](const LedgerPtr& ledger) {
                       putDone(boxes.box(services::kLedgerBox), ledger->ledgerId, done, "the book account");
                   },
                   [&](const BillPtr& bill) { putDone(boxes.box(services::kBillBox), bill->billId, done, "the bill"); },
               },
               item);
}

}  // namespace ToDoTools

}  // namespace note
