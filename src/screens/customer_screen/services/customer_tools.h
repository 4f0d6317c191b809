#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "customer_form.h"
#include "prepared_customers.h"

namespace customer {

// One label and its value in a customer's details, in the order shown.
using InfoRows = std::vector<std::pair<QString, QString>>;

// The customer rules the editor, the list and the counter-party card share.
class CustomerTools {
public:
    // Lower case without any blank (U+0020): how searches and the texts they
    // look in are compared.
    static QString normalise(QStringView text);

    // The customers that match the search (none: everyone), ordered by the
    // sort label; `now` stands in for a missing date.
    static Customers filterList(const Customers& customers, const std::optional<QString>& search,
                                const QString& sortLabel, const model::DateTime& now = model::now());

    // The record the editor writes. A new customer (`stored` none) gets
    // `newId`, the score 10 and `now` as its creation date; an edit starts
    // from the stored customer and changes only what the form shows, so its
    // further phones, address, e-mail, discount and score stay. The second
    // phone stands for the first of the further phones: typed, it replaces
    // that one; emptied, it removes it. `image` is the picture to keep.
    static model::User customerToSave(const CustomerForm& form, const model::User* stored, const std::string& newId,
                                      const std::optional<std::string>& image, const model::DateTime& now);

    // The card's line of further phones, in Persian digits: none when the
    // first phone is the empty text (a missing one counts as given), else
    // the phone list ("a، b") or the empty text without further phones.
    static std::optional<QString> otherPhonesLine(const model::User& customer);

    // The rows of the details panels.
    static InfoRows infoRows(const model::User& customer);
    // A score as its panel shows it: 10 as "10.0", 7.5 as "7.5".
    static QString scoreText(double score);
};

}  // namespace customer
