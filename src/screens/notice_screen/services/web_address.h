#pragma once

#include <QString>
#include <QUrl>

namespace notice {

// Notices come from outside and are not trusted: only addresses of the web
// are followed, whether a link to open or a picture to fetch.

// http or https, with a host; "file:", "javascript:" and the rest are not.
// Whether a picture is fetched from it is the network layer's to say.
bool isWebAddress(const QUrl& url);
// The same for a text; empty, "null" and anything unparsable are not.
bool isWebAddress(const QString& text);

}  // namespace notice
