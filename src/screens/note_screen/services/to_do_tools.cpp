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
    qint64 start = 0;
    qint64 end = 0;  // an empty span holds no moment

    static DaySpan of(const QDateTime& day) {
        const QDate date = day.toLocalTime().date();
        return {date.startOfDay().toMSecsSinceEpoch(), date.addDays(1).startOfDay().toMSecsSinceEpoch()};
    }
    bool holds(qint64 at) const { return at >= start && at < end; }
};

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

// The record a reminder stands for, told apart without touching its count.
const void* identityOf(const BillPtr& bill) { return bill.get(); }
const void* identityOf(const LedgerPtr& ledger) { return ledger.get(); }
const void* identityOf(const ChequeReminder& cheque) { return cheque.cheque; }
const void* identityOf(const NotePtr& note) { return note.get(); }
const void* identityOf(const WarePtr& ware) { return ware.get(); }
const void* identityOf(const StockReminder& stock) { return identityOf(stock.ware); }

// A cheque set aside by a walk, with what tells it apart, so that taking it
// up later reads its entry again only when it is new to the list.
struct SetAside {
    const ChequeReminder* cheque;
    const model::Payment* payment;
};
const void* identityOf(const SetAside& aside) { return aside.payment; }

// The reminder a source makes.
template <class Item>
const Item& reminderOf(const Item& item) {
    return item;
}
StockReminder reminderOf(const WarePtr& ware) { return {ware}; }
const ChequeReminder& reminderOf(const SetAside& aside) { return *aside.cheque; }

// Makes a list again, reminder by reminder in order, in the spare list, and
// then swaps the two. A reminder the list held at the place reached, or one
// place on (one reminder dropped before it), is moved over; only a reminder
// not held before is copied, which counts its record's references up.
class ListRefill {
public:
    ListRefill(ToDoList& list, ToDoList& spare) : held_(list), made_(spare) {
        made_.clear();
        lists::reserveKept(made_, held_.size());
    }
    ListRefill(const ListRefill&) = delete;
    ListRefill& operator=(const ListRefill&) = delete;
    ~ListRefill() {
        std::swap(held_, made_);
        made_.clear();
    }

    template <class Item>
    void add(const Item& item) {
        add<Item, Item>(item);
    }
    // Adds the reminder `Item` made of `source`.
    template <class Item, class Source>
    void add(const Source& source) {
        for (std::size_t at = next_; at < std::min(next_ + 2, held_.size()); ++at) {
            const Item* held = std::get_if<Item>(&held_[at]);
            if (held && identityOf(*held) == identityOf(source)) {
                made_.push_back(std::move(held_[at]));
                next_ = at + 1;
                return;
            }
        }
        made_.emplace_back(std::in_place_type<Item>, reminderOf(source));
    }

private:
    ToDoList& held_;
    ToDoList& made_;
    std::size_t next_ = 0;
};

// Calls `visit` with each record in turn. The records lie apart in memory:
// the `field` of those a little ahead is asked for while one is looked at,
// rather than each waited for in turn.
template <class T, class Field, class Visit>
void forEachReadingAhead(const std::vector<std::shared_ptr<const T>>& records, Field T::*field, Visit visit) {
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i + kAhead < records.size()) __builtin_prefetch(&(records[i + kAhead].get()->*field));
        visit(records[i]);
    }
}

// Calls `visit(record, moment)` for each dated record in turn, reading the
// dates kept beside the records rather than the records themselves.
template <class T, class Visit>
void forEachDated(const DatedRecords<T>& records, Visit visit) {
    const std::vector<int64_t>& dates = records.dates();
    for (std::size_t i = 0; i < dates.size(); ++i)
        if (dates[i] != kUndated) visit(records[i], dates[i]);
}

void walk(const Wanted& wanted, const ToDoSources& sources, ToDoLists& lists) {
    const auto inDay = [&wanted](int64_t at) { return wanted.day && wanted.day->holds(at); };
    const auto inPast = [&wanted](int64_t at) { return wanted.pastBound && at < *wanted.pastBound; };

    ListRefill day(lists.day, lists.nextDay);
    ListRefill past(lists.past, lists.nextPast);
    const auto dated = [&](const auto& record, int64_t at) {
        if (inDay(at)) day.add(record);
        if (inPast(at)) past.add(record);
    };
    forEachDated(sources.bills, dated);
    forEachDated(sources.ledgers, dated);
    // Each cheque once: a cheque kept by a bill and by a book account's copy
    // of it is one reminder, the bill's.
    std::optional<cheque::ChequeSearch> gathered;
    if (!sources.cheques)
        gathered.emplace(cheque::ChequeIndex().rebuild(sources.bills.records(), sources.ledgers.records()));
    const cheque::ChequeSearch& cheques = sources.cheques ? *sources.cheques : *gathered;
    // The prepared cheque dates are in microseconds.
    const DaySpan chequeDay = wanted.day ? DaySpan{wanted.day->start * 1000, wanted.day->end * 1000} : DaySpan{};
    const qint64 chequePast = wanted.pastBound ? *wanted.pastBound * 1000 : 0;
    // The past list takes the book accounts' cheques before those of the
    // bills: the bills' wait aside, so the cheques are walked once.
    std::vector<SetAside> pastOfBills;
    cheques.forEachDated([&](const ChequeReminder& cheque, int64_t micros) {
        if (chequeDay.holds(micros)) day.add(cheque);
        if (!wanted.pastBound || micros >= chequePast) return;
        if (cheque::ChequeTools::inBillBox(cheque)) pastOfBills.push_back({&cheque, cheque.cheque});
        else past.add(cheque);
    });
    for (const SetAside& aside : pastOfBills) past.add<ChequeReminder>(aside);
    forEachDated(sources.notes, dated);
    if (wanted.day)
        forEachReadingAhead(sources.wares, &model::Ware::quantity, [&](const WarePtr& ware) {
            if (ToDoTools::isLowStock(*ware)) day.add<StockReminder>(ware);
        });
}

}  // namespace

ToDoSources ToDoSources::read(const services::Boxes& boxes) {
    return {recordsOf(boxes.box(services::kBillBox)), recordsOf(boxes.box(services::kLedgerBox)),
            recordsOf(boxes.box(services::kNoteBox)), recordsOf(boxes.box(services::kWareBox)), std::nullopt};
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
