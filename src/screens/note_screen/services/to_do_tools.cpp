#include "to_do_tools.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "common/number_format.h"
#include "common/persian_digits.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "dorv/overloaded.h"

namespace note {

namespace {

using model::DateTime;

// The local day as a half-open span of instants, so that each record's date
// is compared as a number rather than turned into a calendar date.
struct DaySpan {
    qint64 start;
    qint64 end;

    explicit DaySpan(const QDateTime& day) {
        const QDate date = day.toLocalTime().date();
        start = date.startOfDay().toMSecsSinceEpoch();
        end = date.addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    bool holds(const std::optional<DateTime>& date) const {
        if (!date) return false;
        const qint64 ms = date->millis();
        return ms >= start && ms < end;
    }
};

bool before(const std::optional<DateTime>& date, qint64 bound) { return date && date->millis() < bound; }

using cheque::ChequeTools::getCheques;

QString jalaliDate(const std::optional<DateTime>& date) {
    if (!date) return QStringLiteral("0000/00/00");
    const QString text = common::DateTimeFormatter::formatDate(common::toQDateTime(*date));
    return text.isEmpty() ? QStringLiteral("0000/00/00") : text;
}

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

ToDoLists walk(const Wanted& wanted, const ToDoSources& sources) {
    const auto inDay = [&wanted](const std::optional<DateTime>& date) { return wanted.day && wanted.day->holds(date); };
    const auto inPast = [&wanted](const std::optional<DateTime>& date) {
        return wanted.pastBound && before(date, *wanted.pastBound);
    };
    const auto either = [&](const std::optional<DateTime>& date) { return inDay(date) || inPast(date); };

    ToDoLists lists;
    if (wanted.pastBound)
        lists.past.reserve(sources.bills.size() + sources.ledgers.size() + sources.notes.size());
    for (const BillPtr& bill : sources.bills) {
        if (inDay(bill->dueDate)) lists.day.emplace_back(bill);
        if (inPast(bill->dueDate)) lists.past.emplace_back(bill);
    }
    for (const LedgerPtr& ledger : sources.ledgers) {
        if (inDay(ledger->dueDate)) lists.day.emplace_back(ledger);
        if (inPast(ledger->dueDate)) lists.past.emplace_back(ledger);
    }
    // One walk over every cheque for both lists; the past list takes the
    // book accounts' cheques before those of the bills.
    std::vector<ChequeReminder> cheques =
        getCheques(sources.bills, sources.ledgers, [&](const model::Payment& cheque) { return either(cheque.chequeDate); });
    // A cheque kept by a bill and by a book account's copy of it is one reminder.
    cheque::ChequeTools::dropCopiesHeldByTheBillBox(cheques);
    for (const ChequeReminder& cheque : cheques)
        if (inDay(cheque.cheque->chequeDate)) lists.day.emplace_back(cheque);
    // The walk meets the bills' cheques first, then the book accounts'.
    const auto accounts = std::find_if(cheques.begin(), cheques.end(),
                                       [](const ChequeReminder& c) { return !c.ledgerId.empty(); });
    const auto takePast = [&](auto from, auto to) {
        for (auto at = from; at != to; ++at)
            if (inPast(at->cheque->chequeDate)) lists.past.emplace_back(std::move(*at));
    };
    takePast(accounts, cheques.end());
    takePast(cheques.begin(), accounts);
    for (const NotePtr& note : sources.notes) {
        if (inDay(note->deadline)) lists.day.emplace_back(note);
        if (inPast(note->deadline)) lists.past.emplace_back(note);
    }
    if (wanted.day)
        for (const WarePtr& ware : sources.wares)
            if (ToDoTools::isLowStock(*ware)) lists.day.emplace_back(StockReminder{ware});
    return lists;
}

}  // namespace

ToDoSources ToDoSources::read(const services::Boxes& boxes) {
    return {recordsOf(boxes.box(services::kBillBox)), recordsOf(boxes.box(services::kLedgerBox)),
            recordsOf(boxes.box(services::kNoteBox)), recordsOf(boxes.box(services::kWareBox))};
}

namespace ToDoTools {

std::vector<ChequeReminder> cheques(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers) {
    return getCheques(bills, ledgers);
}

bool isLowStock(const model::Ware& ware) {
    const double quantity = ware.quantity ? ware.quantity->toDouble() : 0;
    return quantity < ware.warningQuantity.value_or(0);
}

ToDoLists getToDoLists(const QDateTime& day, const QDateTime& pastBefore, const ToDoSources& sources) {
    return walk({DaySpan(day), pastBefore.toMSecsSinceEpoch()}, sources);
}

ToDoList getCurrentDayToDoList(const QDateTime& day, const ToDoSources& sources) {
    return walk({DaySpan(day), std::nullopt}, sources).day;
}

ToDoList getPastDaysToDoList(const QDateTime& moment, const ToDoSources& sources) {
    return walk({std::nullopt, moment.toMSecsSinceEpoch()}, sources).past;
}

ToDoTileData tileData(const ToDoItem& item) {
    return std::visit(
        dorv::Overloaded{
            [](const NotePtr& note) {
                return ToDoTileData{ToDoKind::note, utf8(note->title), utf8(note->subTitle), note->isDone.value_or(false)};
            },
            [](const StockReminder& stock) {
                const model::Ware& ware = *stock.ware;
                const QString quantity = common::toPersianDigits(
                    common::DoubleFormatting::withoutTrailingZeros(ware.quantity.value_or(0).toDouble()));
                return ToDoTileData{ToDoKind::stock, QStringLiteral("کمبود موجودی کالا ") + utf8(ware.wareName),
                                    QStringLiteral("تعداد کالا حاضر ") + quantity, ware.isChecked.value_or(false),
                                    false};
            },
            [](const ChequeReminder& reminder) {
                const model::Payment& cheque = *reminder.cheque;
                return ToDoTileData{ToDoKind::cheque,
                                    QStringLiteral(" زمان برداشت چک ") + utf8(cheque.ownerName) +
                                        QStringLiteral(" به مبلغ ") +
                                        common::addSeparator(cheque.amount.value_or(0).toDouble()) + u' ',
                                    QStringLiteral(" تاریخ تحویل: ") + jalaliDate(cheque.deliveryDate),
                                    cheque.isDone.value_or(false)};
            },
            [](const LedgerPtr& ledger) {
                return ToDoTileData{ToDoKind::ledger,
                                    QStringLiteral(" زمان تسویه حساب ") + personName(ledger->customer) +
                                        QStringLiteral(" به مانده حساب ") +
                                        common::addSeparator(ledger->payable().toDouble()) + u' ',
                                    QStringLiteral(" تاریخ حساب: ") + jalaliDate(ledger->ledgerDate),
                                    ledger->isDone.value_or(false)};
            },
            [](const BillPtr& bill) {
                return ToDoTileData{ToDoKind::bill,
                                    QStringLiteral(" زمان تسویه فاکتور ") + personName(bill->customer) +
                                        QStringLiteral(" به مبلغ ") + common::addSeparator(bill->payable().toDouble()) +
                                        u' ',
                                    QStringLiteral(" تاریخ فاکتور: ") + jalaliDate(bill->billDate),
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
