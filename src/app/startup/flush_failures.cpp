#include "flush_failures.h"

#include "app/errors/error_handler.h"
#include "app/ui_context.h"
#include "dorv/dorv_impl.h"

namespace app {

const QString kFlushFailedTitle = QString::fromUtf8("خطا در ذخیره‌ی داده‌ها روی دیسک");

void reportStoreFailures(dorv::DorvImpl& root, CurrentPage currentPage) {
    // The file layer's message names the box file, the operation and the platform's reason.
    root.setFailureListener([currentPage = std::move(currentPage)](const dorv::BackgroundFailure& failure) {
        ErrorHandler::errorManger(currentPage(), failure.error, {.showSnackbar = true, .title = kFlushFailedTitle});
    });
}

}  // namespace app
