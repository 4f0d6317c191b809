/*
 * Holds the rules for expense entries apart from any widget: folding and filtering for the list,
 * the texts of the details, and the way from a form to a record. searchable() prepares the search
 * texts once per load and filterList() then runs over them for each query. For an edit,
 * startType() and amountFieldText() fill the form, amountError() checks it and saved() merges it
 * back into the stored record.
 */
#include "expense_tools.h"

#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "common/number_format.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "services/lists/search_fold.h"

namespace other_expenses::ExpenseTools {

QStringList sortLabels() { return {kModifiedSort, kRegisteredSort}; }

// Entries and search text both go through this one fold; they could not match reliably if just one
// side did.
QString normalised(const QString& text) { return lists::searchKey(text); }

// The amount as stored, without the separators that the shown texts have.
QString amountText(const model::Payment& entry) {
    return QString::fromStdString(entry.amount.value_or(0).toString());
}

std::vector<SearchableExpense> searchable(const std::vector<ExpensePtr>& entries) {
    std::vector<SearchableExpense> out;
    out.reserve(entries.size());
    // The line break keeps a search from matching across the two parts: without it, amount 125 and
    // description "0 rent" would be found by 1250.
    for (const ExpensePtr& entry : entries)
        out.push_back({entry, normalised(amountText(*entry)) + u'\n' +
                                  normalised(QString::fromStdString(entry->description.value_or("")))});
    return out;
}

std::vector<ExpensePtr> filterList(const std::vector<SearchableExpense>& entries,
                                   const std::optional<QString>& searchText, const QString& sortLabel,
                                   const QDateTime& now) {
    const QString needle = searchText ? normalised(*searchText) : QString();
    std::vector<const SearchableExpense*> kept;
    kept.reserve(entries.size());
    // Pointers into `entries` avoid copying the search texts; they stay valid because the vector
    // is not changed while this runs.
    for (const SearchableExpense& entry : entries)
        if (needle.isEmpty() || entry.searchText.contains(needle)) kept.push_back(&entry);

    // Under the other label the kept entries stay in the order they were passed in.
    if (sortLabel == kRegisteredSort) {
        const qint64 nowMs = now.toMSecsSinceEpoch();
        // An entry without a date counts as registered now. The time is read once, so such entries
        // compare as equal to each other throughout the sort.
        const auto registered = [nowMs](const SearchableExpense* e) {
            return e->entry->deliveryDate ? e->entry->deliveryDate->millis() : nowMs;
        };
        // Newest first: with now at 500, the dates 100, none and 300 come out as none, 300, 100.
        // Being stable, the sort leaves entries of the same time in their former order.
        std::stable_sort(kept.begin(), kept.end(),
                         [&](const auto* a, const auto* b) { return registered(a) > registered(b); });
    }
    std::vector<ExpensePtr> out;
    out.reserve(kept.size());
    for (const SearchableExpense* entry : kept) out.push_back(entry->entry);
    return out;
}

QList<QPair<QString, QString>> infoRows(const model::Payment& entry) {
    // Without a date the row stays, with an empty value.
    const QString registered =
        entry.deliveryDate
            ? app::shownDigits(common::DateTimeFormatter::formatDate(
                  common::toQDateTime(*entry.deliveryDate).toLocalTime(), true))
            : QString();
    const auto& texts = app::AppLocalizations::current();
    return {{texts.expenseAmountRow(), app::shownDigits(common::addSeparator(entry.amount.value_or(0).toDouble()))},
            {texts.expenseTitleRow(), app::shownDigits(QString::fromStdString(entry.description.value_or("")))},
            {texts.registeredDateRow(), registered}};
}

// An entry being edited keeps the type it was stored with; a new one, or one without a type,
// starts as an expense.
QString startType(const model::Payment* edited) {
    if (!edited) return kCost;
    return edited->type ? QString::fromStdString(*edited->type) : kCost;
}

QString amountFieldText(const model::Payment& entry) {
    return common::addSeparator(entry.amount.value_or(0).toDouble());
}

// Uses the parser that saved() uses, so a text accepted here can be parsed there as well. Just the
// number format error becomes a message; another exception passes on to the caller.
std::optional<QString> amountError(const QString& text) {
    try {
        common::stringToDouble(text);
        return std::nullopt;
    } catch (const common::NumberFormatError&) {
        return app::AppLocalizations::current().expenseAmountNotNumber();
    }
}

model::Payment saved(const ExpenseForm& form, const model::Payment* stored, const QString& openedAmountText,
                     const model::DateTime& now, const std::string& newId) {
    // Starting from the stored record carries over the fields that the form doesn't show.
    model::Payment entry = stored ? *stored : model::Payment{};
    // The field's text was made by way of a double, so parsing it again could change an amount
    // that was not edited. An unchanged text therefore keeps the stored value exactly; a record
    // without an amount is parsed in any case.
    const bool amountKept = stored && stored->amount && form.amountText == openedAmountText;
    if (!amountKept) entry.amount = common::stringToDouble(form.amountText);
    entry.type = form.type.toStdString();
    entry.description = form.description.toStdString();
    entry.method = "other";
    entry.deliveryDate = now;
    // An edit keeps its id, so that storing it replaces the old record instead of adding a second
    // one.
    if (!stored) entry.paymentId = newId;
    return entry;
}

}  // namespace other_expenses::ExpenseTools
