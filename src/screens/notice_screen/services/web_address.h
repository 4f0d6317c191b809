#pragma once

#include <QString>
#include <QUrl>

namespace notice {

// Notices come from outside and are not trusted: only addresses of the web
// are followed, whether a link to open or a picture to fetch.

// http or https, with a host; "file:", "javascript:" and the rest are not.
bool isWebAddress(const QUrl& url);
// The same for a text; empty, "null" and anything unparsable are not.
bool isWebAddress(const QString& text);

// The service's own address: https, or plain http to this machine (the
// tests' fake server).
bool isServiceAddress(const QUrl& url);

}  // namespace notice
