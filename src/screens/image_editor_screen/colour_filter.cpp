/*
 * Turns the named looks and the adjustment sliders into colour matrices, and supplies the lists
 * and labels for offering them. A look or a whole set of slider values becomes a single
 * ColourMatrix, built by chaining simple maps with after(), so the pixels are mapped once per
 * filter or adjustment. In such a chain the innermost or last-written map acts first. Nothing is
 * clamped between the links; only the final mapping of a pixel is.
 */
#include "colour_filter.h"

#include <cmath>

namespace image_editor {

namespace {

const ColourMatrix kGrey = ColourMatrix::saturation(0);
// The first two rows add up to more than 1, so bright tones overflow and rely on the clamp in
// map(): white gives 344.5, 306.8 and 238.9, shown as 255, 255, 239.
const ColourMatrix kSepia({0.393, 0.769, 0.189, 0}, {0.349, 0.686, 0.168, 0}, {0.272, 0.534, 0.131, 0});

// Half of the colour kept under the sepia tone, the blacks lifted and the
// whites dimmed a little, as an old print looks.
ColourMatrix vintage() {
    // Each weight is the mean of the identity's and kSepia's, so a change to the sepia weights has
    // to be repeated here by hand.
    const ColourMatrix halfSepia({0.5 + 0.5 * 0.393, 0.5 * 0.769, 0.5 * 0.189, 0},
                                 {0.5 * 0.349, 0.5 + 0.5 * 0.686, 0.5 * 0.168, 0},
                                 {0.5 * 0.272, 0.5 * 0.534, 0.5 + 0.5 * 0.131, 0});
    // Contrast runs on the toned colour. Around the pivot 110 the shift is 110 * 0.15 = 16.5,
    // which is what black becomes, while a channel at 110 stays put.
    return ColourMatrix::contrast(0.85, 110).after(halfSepia);
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the reference may be held. A
// new enumerator has to be added to this list by hand.
const std::vector<ColourFilter>& allColourFilters() {
    static const std::vector<ColourFilter> filters{
        ColourFilter::none, ColourFilter::grayscale, ColourFilter::sepia, ColourFilter::vintage, ColourFilter::cool,
        ColourFilter::warm, ColourFilter::vivid,     ColourFilter::noir,  ColourFilter::invert};
    return filters;
}

QString colourFilterName(ColourFilter filter, const app::AppLocalizations& texts) {
    // Having no default label lets a compiler warn when an enumerator has no case; the empty
    // result after the switch covers values outside the enum.
    switch (filter) {
        case ColourFilter::none: return texts.noFilter();
        case ColourFilter::grayscale: return texts.blackAndWhite();
        case ColourFilter::sepia: return texts.sepia();
        case ColourFilter::vintage: return texts.vintage();
        case ColourFilter::cool: return texts.coolTone();
        case ColourFilter::warm: return texts.warmTone();
        case ColourFilter::vivid: return texts.vivid();
        case ColourFilter::noir: return texts.noir();
        case ColourFilter::invert: return texts.negative();
    }
    return {};
}

// The default matrix returned for `none` is the identity, which applyTo() skips without touching a
// pixel.
ColourMatrix colourFilterMatrix(ColourFilter filter) {
    switch (filter) {
        case ColourFilter::none: return {};
        case ColourFilter::grayscale: return kGrey;
        case ColourFilter::sepia: return kSepia;
        case ColourFilter::vintage: return vintage();
        // The scale acts first, then the offset: mid-grey 128 becomes 0.92 * 128 - 8 = 110 in red,
        // 132 in green and 156 in blue.
        case ColourFilter::cool: return ColourMatrix::offset(-8, 4, 18).after(ColourMatrix::scale(0.92, 1.0, 1.08));
        case ColourFilter::warm: return ColourMatrix::offset(14, 6, -10).after(ColourMatrix::scale(1.06, 1.02, 0.9));
        case ColourFilter::vivid: return ColourMatrix::contrast(1.1).after(ColourMatrix::saturation(1.5));
        // Grey comes first, so the contrast acts on equal channels and adds no tint. With the
        // default pivot 128 the shift is -57.6: greys below about 39 end black, those above about
        // 216 white.
        case ColourFilter::noir: return ColourMatrix::contrast(1.45).after(kGrey);
        // Each channel becomes 255 minus itself, so 200 turns into 55.
        case ColourFilter::invert: return {{-1, 0, 0, 255}, {0, -1, 0, 255}, {0, 0, -1, 255}};
    }
    return {};
}

// An exact comparison with the defaults: a slider at 0.001 already counts as a change.
bool ColourAdjustment::isNeutral() const { return *this == ColourAdjustment{}; }

const std::vector<AdjustmentKind>& allAdjustmentKinds() {
    static const std::vector<AdjustmentKind> kinds{
        AdjustmentKind::brightness, AdjustmentKind::contrast,    AdjustmentKind::saturation, AdjustmentKind::exposure,
        AdjustmentKind::hue,        AdjustmentKind::temperature, AdjustmentKind::fade};
    return kinds;
}

QString adjustmentName(AdjustmentKind kind, const app::AppLocalizations& texts) {
    switch (kind) {
        case AdjustmentKind::brightness: return texts.brightness();
        case AdjustmentKind::contrast: return texts.contrast();
        case AdjustmentKind::saturation: return texts.saturation();
        case AdjustmentKind::exposure: return texts.exposure();
        case AdjustmentKind::hue: return texts.hue();
        case AdjustmentKind::temperature: return texts.temperature();
        case AdjustmentKind::fade: return texts.fade();
    }
    return {};
}

double adjustmentMinimum(AdjustmentKind kind) { return kind == AdjustmentKind::fade ? 0 : -1; }

// The reference points into `a`, so writing through it moves that slider, and it lives no longer
// than `a`. The fallback after the switch is there because a reference must refer to something.
double& adjustmentValue(ColourAdjustment& a, AdjustmentKind kind) {
    switch (kind) {
        case AdjustmentKind::brightness: return a.brightness;
        case AdjustmentKind::contrast: return a.contrast;
        case AdjustmentKind::saturation: return a.saturation;
        case AdjustmentKind::exposure: return a.exposure;
        case AdjustmentKind::hue: return a.hue;
        case AdjustmentKind::temperature: return a.temperature;
        case AdjustmentKind::fade: return a.fade;
    }
    return a.brightness;
}

// Reuses the switch of the writable overload on a copy; the value is returned as a plain double,
// so the copy may go.
double adjustmentValue(const ColourAdjustment& a, AdjustmentKind kind) {
    ColourAdjustment copy = a;
    return adjustmentValue(copy, kind);
}

ColourMatrix colourAdjustmentMatrix(const ColourAdjustment& a) {
    // Light first (exposure scales, brightness shifts), then the spread of
    // the tones, then colour, and fade last so it lifts the final blacks.
    const double gain = std::pow(2.0, 1.5 * a.exposure);
    // At temperature 1 red gains 40, green 8, and blue loses 40; at -1 the signs turn round.
    const double warmth = 40 * a.temperature;
    // At full fade this is 0.4: the tones are scaled by 0.6 and lifted by 64, so black becomes 64
    // and white 217.
    const double fade = 0.4 * a.fade;
    // Read the chain from the bottom up, as the last after() acts first. With every slider at 0
    // each link is an identity. At the ends, exposure 1 multiplies by about 2.83, contrast -1
    // flattens every channel to 128 and saturation -1 gives grey.
    return ColourMatrix::offset(fade * 160, fade * 160, fade * 160)
        .after(ColourMatrix::scale(1 - fade, 1 - fade, 1 - fade))
        .after(ColourMatrix::offset(warmth, 0.2 * warmth, -warmth))
        .after(ColourMatrix::hueRotation(180 * a.hue))
        .after(ColourMatrix::saturation(1 + a.saturation))
        .after(ColourMatrix::contrast(1 + a.contrast))
        .after(ColourMatrix::offset(100 * a.brightness, 100 * a.brightness, 100 * a.brightness))
        .after(ColourMatrix::scale(gain, gain, gain));
}

}  // namespace image_editor
