#include "picture_problems.h"

#include <stdexcept>

#include "app/errors/error_handler.h"

namespace printing {

void recordPictureProblems(const std::vector<PictureProblem>& problems, app::UiContext* context) {
    for (const PictureProblem& problem : problems) {
        const QString text = problem.path + QStringLiteral(": ") + problem.reason;
        app::ErrorHandler::errorManger(context, std::make_exception_ptr(std::runtime_error(text.toStdString())),
                                       {.errorText = text, .title = QStringLiteral("خطا در خواندن تصویر سند")});
    }
}

}  // namespace printing
