#pragma once

#include "app/ui_context.h"
#include "common/jobs/recipient.h"

namespace app {

// A page's context carried across a long job. On the application's thread,
// `get()` gives the context while its page lives and none once the page has
// gone (the user went back), so what the job reports late reaches the error
// recorder alone and never a freed page.
class HeldContext {
public:
    explicit HeldContext(UiContext* context) : context_(context), page_(context ? context->lifetime() : nullptr) {}

    UiContext* get() const { return page_.get() ? context_ : nullptr; }
    // The page, for news on the way.
    const jobs::Recipient& page() const { return page_; }

private:
    UiContext* context_;
    jobs::Recipient page_;
};

}  // namespace app
