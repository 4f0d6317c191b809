#pragma once

#include <vector>

#include "printing/invoice/picture_loader.h"
#include "problem_report.h"

namespace printing {

// Reports each picture a document had to leave out as one failure.
void recordPictureProblems(const std::vector<PictureProblem>& problems, const ProblemReport& report);

}  // namespace printing
