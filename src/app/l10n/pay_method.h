#pragma once

#include <QString>

namespace app {

// Payments store a method key ("cash", "atm", ...); the payment dialog shows
// its Persian label. Both directions match exactly and give "" for anything
// unknown.
class PayMethod {
public:
    static QString pToE(const QString& label);
    static QString eToP(const QString& key);
};

}  // namespace app
