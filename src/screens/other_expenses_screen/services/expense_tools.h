#pragma once

#include <QDateTime>
#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/payment.h"

namespace other_expenses {

using ExpensePtr = std::shared_ptr<const model::Payment>;

// An entry with the text a search looks in, made once per change of the box
// rather than at every keystroke.
struct SearchableExpense {
    ExpensePtr entry;
    QString searchText;
};

// What the add/edit dialog hands over on save.
struct ExpenseForm {
    QString type;        // "cost" or "sale"
    QString amountText;  // as typed
    QString description;
};

// Other expenses and income: payments of the method "other" kept in their own box.
namespace ExpenseTools {

inline const QString kModifiedSort = QStringLiteral("تاریخ ویرایش");
inline const QString kRegisteredSort = QStringLiteral("تاریخ ثبت");
inline const QString kCost = QStringLiteral("cost");
inline const QString kSale = QStringLiteral("sale");

QStringList sortLabels();

// Lower-cased, every blank removed and every digit in ASCII, so that an
// amount is found whichever digits the search was typed in.
QString normalised(const QString& text);

// The amount as a number prints: whole without decimals, a real with its
// decimal part (250 saved as a real prints "250.0").
QString amountText(const model::Payment& entry);

std::vector<SearchableExpense> searchable(const std::vector<ExpensePtr>& entries);

// The entries to show, in order: those whose amount or description holds the
// search text, sorted by the label. "تاریخ ثبت" puts the newest registration
// first (a missing one counts as `now`); any other label keeps the box's key order.
std::vector<ExpensePtr> filterList(const std::vector<SearchableExpense>& entries,
                                   const std::optional<QString>& searchText, const QString& sortLabel,
                                   const QDateTime& now = QDateTime::currentDateTime());

// The label/value rows of the details dialog and side panel: the amount,
// the description in Persian digits, and the registration date and time.
QList<QPair<QString, QString>> infoRows(const model::Payment& entry);

// The type the dialog starts with: "cost" (an expense, as the dialog's title
// says) for a new entry, the stored type of an edited one, "cost" when it has none.
QString startType(const model::Payment* edited);

// The amount field's text when an entry is opened for an edit.
QString amountFieldText(const model::Payment& entry);

// The error of an amount that is no number; none for a number. An empty
// field is the required check's to report.
std::optional<QString> amountError(const QString& text);

// The entry a save stores. An edit starts from the stored entry and keeps
// its amount exactly unless the amount field was changed; the registration
// date is the moment of the save. Throws common::NumberFormatError for an
// amount that is no number.
model::Payment saved(const ExpenseForm& form, const model::Payment* stored, const QString& openedAmountText,
                     const model::DateTime& now, const std::string& newId);

}  // namespace ExpenseTools

}  // namespace other_expenses
