#pragma once

#include <QString>

#include "app_localizations.h"

namespace app {

// Payments store a method key ("cash", "atm", ...); the payment dialog shows
// its Persian label. Both directions match exactly and give "" for anything
// unknown.
class PayMethod {
public:
    static QString pToE(const QString& label);
    static QString eToP(const QString& key);
    // The title a list of payments gives a payment of the method, in the
    // language of `texts`; any method but the four kinds of payment is a
    // discount.
    static QString title(const QString& key, const AppLocalizations& texts = AppLocalizations::current());
};

}  // namespace app
