#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "thread_flag.h"

namespace printing {

// Qt's PDF writer deflates each page's drawing at zlib's default level as the
// page ends, on the thread that draws: about a third of a picture
// catalogue's drawing time. While a scope lives on a thread, the zlib streams
// begun on that thread are stored instead (wrapped, not compressed), marked by
// a window no writer asks for; the finishing pass deflates them again at the
// default level on several threads at once. The writer offers no way to ask
// this, so this file defines zlib's deflateInit_ for the whole program: it
// begins a stream as zlib's own does, unless a scope lives on the calling thread.
class StoredDeflate {
public:
    // Whether a deflated stream's bytes were stored under a scope.
    static bool isStored(QByteArrayView data);
    // A stored stream's data deflated at zlib's default level; empty when it cannot be read or deflated.
    static QByteArray deflated(QByteArrayView stored);

    using Scope = ThreadFlag<StoredDeflate>::Scope;
};

}  // namespace printing
