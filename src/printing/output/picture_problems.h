#pragma once

#include <vector>

#include "printing/invoice/picture_loader.h"
#include "problem_report.h"

namespace printing {

// Reports each picture a document had to leave out (and each other part it
// drew only in part) as one failure.
void recordPictureProblems(const std::vector<PictureProblem>& problems, const ProblemReport& report);

}  // namespace printing
