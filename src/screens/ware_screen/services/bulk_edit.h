#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "model/ware.h"
#include "prepared_wares.h"

namespace ware {

// The price rule of a bulk edit: a fixed amount, a percent of the price and
// a coefficient, added (or, on a decrease, taken off) in that order:
// ((price ± F) ± price × P / 100) × C. Nothing rounds it or keeps it above 0.
struct PriceRule {
    double fixed = 0;
    double percent = 0;
    double coefficient = 1;
    bool decrease = false;

    // The three typed texts; an empty one is its default (F 0, P 0, C 1).
    // Throws common::NumberFormatError for a text that holds no number.
    static PriceRule read(const QString& fixed, const QString& percent, const QString& coefficient, bool decrease);

    // The price after the rule; an absent price comes out as 0, and a price
    // whose switch is off comes out unchanged.
    model::Number apply(const std::optional<model::Number>& price, bool on) const;
};

// One bulk edit of many wares: which prices the rule changes, the discount
// and default sale price set on every ware, and the tags added and taken off.
struct BulkEdit {
    PriceRule rule{};
    bool sale = true;
    bool cost = false;
    bool sale2 = false;
    bool sale3 = false;
    std::optional<double> discount{};    // none: each discount stays
    std::optional<int64_t> saleIndex{};  // 0, 1 or 2; none: each stays
    QStringList tagsToAdd{};
    QStringList tagsToRemove{};

    // The ware as the edit leaves it, changed at `now`.
    model::Ware applyTo(model::Ware ware, const model::DateTime& now) const;

    // The ware's tags, then the added ones, less the removed ones, each once
    // in order of first appearance.
    static std::vector<std::string> mergeTags(const std::optional<std::vector<std::string>>& tags,
                                              const QStringList& add, const QStringList& remove);

    // The wares a scope covers: all of them for the selection, "همه" or the
    // all-groups word of the texts in use; else those of that group exactly.
    static WareList inScope(const WareList& wares, const QString& scope, const QString& allGroupsValue);
    // The tags the wares carry, each once, in order of first sight.
    static QStringList tagsOf(const WareList& wares);
};

}  // namespace ware
