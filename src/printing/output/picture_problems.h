#pragma once

#include <vector>

#include "printing/invoice/picture_loader.h"

namespace app {
class UiContext;
}

namespace printing {

// Records each picture a document had to leave out as one error entry.
void recordPictureProblems(const std::vector<PictureProblem>& problems, app::UiContext* context);

}  // namespace printing
