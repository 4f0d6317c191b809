/*
 * Translates between stored payment keys and Persian labels by exact lookup in one constant table,
 * which both directions share through convert. List titles bypass that table and come from the
 * AppLocalizations passed in.
 */
#include "pay_method.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

struct Method {
    QStringView label;
    QStringView key;
};

constexpr std::array kMethods{
    Method{u"نقدی", u"cash"},
    Method{u"کارت\u200Cخوان", u"atm"},
    Method{u"تخفیف", u"discount"},
    Method{u"چک", u"cheque"},
    Method{u"به کارت", u"card"},
    Method{u"other", u"other"},
};

template <typename From, typename To>
QString convert(const QString& text, From from, To to) {
    // The member pointers pick the columns: for eToP("atm") `from` is key and `to` is label, so
    // the second row gives its label. The first match wins, so labels and keys must each stay
    // unique.
    const auto found = std::find_if(kMethods.begin(), kMethods.end(), [&](const Method& m) { return m.*from == text; });
    return found == kMethods.end() ? QString("") : (found->*to).toString();
}

}  // namespace

QString PayMethod::pToE(const QString& label) { return convert(label, &Method::label, &Method::key); }

QString PayMethod::eToP(const QString& key) { return convert(key, &Method::key, &Method::label); }

QString PayMethod::title(const QString& key, const AppLocalizations& texts) {
    if (key == u"atm") return texts.atmPayment();
    if (key == u"cash") return texts.cashPayment();
    if (key == u"card") return texts.cardPayment();
    if (key == u"cheque") return texts.chequePayment();
    return texts.discount();
}

}  // namespace app
