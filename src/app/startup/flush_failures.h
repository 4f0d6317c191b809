#pragma once

#include <QString>
#include <functional>

namespace dorv {
class DorvImpl;
}

namespace app {

class UiContext;

// The page a failure is shown on: the one on top; none before the first.
using CurrentPage = std::function<UiContext*()>;

// Hands what the store reports after the fact (a written box that could not
// be flushed to the disk, after its page already said "saved") to the error
// recorder, shown as an error bar on the current page.
void reportStoreFailures(dorv::DorvImpl& root, CurrentPage currentPage);

// The bar's text and the entry's title.
extern const QString kFlushFailedTitle;

}  // namespace app
