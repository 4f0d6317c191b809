/*
 * Makes the random values of a PKCE sign-in and the S256 challenge derived from its verifier, both
 * random strings drawn from the operating system's generator.
 */
#include "pkce.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

namespace backup::pkce {

namespace {

constexpr auto kEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

}  // namespace

QString randomState() {
    QByteArray bytes(24, Qt::Uninitialized);
    // The 24 bytes fill the base64 exactly: 192 bits at 6 a character give 32 characters.
    for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(bytes.toBase64(kEncoding));
}

QString codeVerifier() {
    // The array also holds a closing zero, so the draw is bounded by `sizeof - 1`, which is 66.
    static constexpr char kUnreserved[] = "0123456789-._~ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString verifier;
    verifier.reserve(128);
    for (int i = 0; i < 128; ++i)
        verifier += QLatin1Char(kUnreserved[QRandomGenerator::system()->bounded(int(sizeof kUnreserved - 1))]);
    return verifier;
}

QString codeChallenge(const QString& verifier) {
    return QString::fromLatin1(
        QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256).toBase64(kEncoding));
}

}  // namespace backup::pkce
