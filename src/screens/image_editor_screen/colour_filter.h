#pragma once

#include <QString>
#include <vector>

#include "app/l10n/app_localizations.h"
#include "colour_matrix.h"

namespace image_editor {

// The named looks of the filter tool.
enum class ColourFilter { none, grayscale, sepia, vintage, cool, warm, vivid, noir, invert };

const std::vector<ColourFilter>& allColourFilters();
QString colourFilterName(ColourFilter filter, const app::AppLocalizations& texts = app::AppLocalizations::current());
ColourMatrix colourFilterMatrix(ColourFilter filter);

// The sliders of the adjustment tool, each 0 when neutral. All but `fade`
// run from -1 to 1; `fade` from 0 to 1.
struct ColourAdjustment {
    double brightness = 0;
    double contrast = 0;
    double saturation = 0;
    double exposure = 0;
    double hue = 0;          // -1..1 is a half turn either way
    double temperature = 0;  // below 0 cooler (bluer), above 0 warmer
    double fade = 0;

    bool isNeutral() const;
    bool operator==(const ColourAdjustment&) const = default;
};

// One slider of the adjustment tool.
enum class AdjustmentKind { brightness, contrast, saturation, exposure, hue, temperature, fade };

const std::vector<AdjustmentKind>& allAdjustmentKinds();
QString adjustmentName(AdjustmentKind kind, const app::AppLocalizations& texts = app::AppLocalizations::current());
double adjustmentMinimum(AdjustmentKind kind);
double& adjustmentValue(ColourAdjustment& adjustment, AdjustmentKind kind);
double adjustmentValue(const ColourAdjustment& adjustment, AdjustmentKind kind);

ColourMatrix colourAdjustmentMatrix(const ColourAdjustment& adjustment);

}  // namespace image_editor
