/*
 * Turns each problem into one report of its path and reason, under a general title when it brings
 * none, and marked as not to be shown on the page.
 */
#include "picture_problems.h"

#include <stdexcept>


namespace printing {

void recordPictureProblems(const std::vector<PictureProblem>& problems, const ProblemReport& report) {
    for (const PictureProblem& problem : problems) {
        const QString text = problem.path + QStringLiteral(": ") + problem.reason;
        report(std::make_exception_ptr(std::runtime_error(text.toStdString())), text,
               problem.title.isEmpty() ? QStringLiteral("خطا در خواندن تصویر سند") : problem.title, false);
    }
}

}  // namespace printing
