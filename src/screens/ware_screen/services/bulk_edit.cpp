/*
 * Computes the outcome of a bulk edit on copies of wares and stores nothing. PriceRule reads the
 * typed numbers and applies them to one price; BulkEdit runs that rule over the four prices, then
 * sets discount, default price, tags and date. inScope and tagsOf work on whole lists, narrowing
 * the wares to a group and gathering their tags.
 */
#include "bulk_edit.h"

#include <algorithm>

#include "common/number_format.h"
#include "ware_query.h"

namespace ware {

namespace {

// Only a blank text takes the fallback; a text that is no number throws from stringToDouble.
double readOr(const QString& text, double fallback) {
    return text.trimmed().isEmpty() ? fallback : common::stringToDouble(text);
}

}  // namespace

PriceRule PriceRule::read(const QString& fixed, const QString& percent, const QString& coefficient, bool decrease) {
    return {readOr(fixed, 0), readOr(percent, 0), readOr(coefficient, 1), decrease};
}

model::Number PriceRule::apply(const std::optional<model::Number>& price, bool on) const {
    // Checked before the switch, so an absent price becomes 0 even when its switch is off.
    if (!price) return model::Number(int64_t{0});
    if (!on) return *price;
    const double p = price->toDouble();
    // The percentage is of the original price, not of the price after the fixed amount. With price
    // 1000, fixed 50, percent 10 and coefficient 2, an increase gives (1050 + 100) × 2 = 2300 and
    // a decrease (950 - 100) × 2 = 1700.
    const double changed = decrease ? (p - fixed) - (p * percent) / 100 : (p + fixed) + (p * percent) / 100;
    return model::Number(changed * coefficient);
}

model::Ware BulkEdit::applyTo(model::Ware ware, const model::DateTime& now) const {
    ware.sale = rule.apply(ware.sale, sale);
    ware.sale2 = rule.apply(ware.sale2, sale2);
    ware.sale3 = rule.apply(ware.sale3, sale3);
    ware.cost = rule.apply(ware.cost, cost);
    if (discount) ware.discount = *discount;
    if (saleIndex) ware.saleIndex = *saleIndex;
    ware.tags = mergeTags(ware.tags, tagsToAdd, tagsToRemove);
    ware.modifiedDate = now;
    return ware;
}

std::vector<std::string> BulkEdit::mergeTags(const std::optional<std::vector<std::string>>& tags, const QStringList& add,
                                             const QStringList& remove) {
    std::vector<std::string> all = tags.value_or(std::vector<std::string>{});
    for (const QString& tag : add) all.push_back(tag.toStdString());
    std::vector<std::string> merged;
    for (const std::string& tag : all) {
        // Removal wins over adding: tags a, b, a with c and b added and b removed give a, c.
        if (remove.contains(QString::fromStdString(tag))) continue;
        if (std::find(merged.begin(), merged.end(), tag) == merged.end()) merged.push_back(tag);
    }
    return merged;
}

WareList BulkEdit::inScope(const WareList& wares, const QString& scope, const QString& allGroupsValue) {
    if (takesEveryWare(scope, allGroupsValue)) return wares;
    const std::string group = scope.toStdString();
    WareList inGroup;
    // A ware without a category belongs to no group, so it is left out here.
    for (const auto& ware : wares)
        if (ware->category && *ware->category == group) inGroup.push_back(ware);
    return inGroup;
}

QStringList BulkEdit::tagsOf(const WareList& wares) {
    QStringList tags;
    for (const auto& ware : wares)
        for (const std::string& tag : ware->tags.value_or(std::vector<std::string>{}))
            if (!tags.contains(QString::fromStdString(tag))) tags.append(QString::fromStdString(tag));
    return tags;
}

}  // namespace ware
