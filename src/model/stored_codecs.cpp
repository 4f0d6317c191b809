/*
 * Converts a list of numbers to and from the store while each element stays whole or real.
 */
#include "stored_codecs.h"

namespace model {

dorv::Value StoredCodec<std::vector<Number>>::store(const std::vector<Number>& amounts) {
    dorv::List list;
    list.reserve(amounts.size());
    for (const Number& n : amounts) list.push_back(StoredCodec<Number>::store(n));
    return list;
}

std::optional<std::vector<Number>> StoredCodec<std::vector<Number>>::load(StoredValue& stored) {
    const dorv::Value& v = stored.value();
    if (v.isNull()) return std::nullopt;
    // Typed lists are accepted too; their elements become all whole or all real.
    if (const auto* l = v.getIf<dorv::IntList>()) return std::vector<Number>(l->begin(), l->end());
    if (const auto* l = v.getIf<dorv::DoubleList>()) return std::vector<Number>(l->begin(), l->end());
    const auto* l = v.getIf<dorv::List>();
    if (!l) stored.fail("a list of numbers");
    std::vector<Number> out;
    // The kind is told apart per element: [5, 2.5] gives a whole 5 and a real 2.5, while a none or
    // a text inside fails the read.
    for (const auto& e : *l) {
        if (const auto* i = e.getIf<int64_t>())
            out.emplace_back(*i);
        else if (const auto* d = e.getIf<double>())
            out.emplace_back(*d);
        else
            stored.fail("a list of numbers");
    }
    return out;
}

}  // namespace model
