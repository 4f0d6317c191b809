/*
 * Lets the user tune several colour adjustments through one slider. values_ holds the amounts of
 * all kinds; the chosen button decides which of them the slider shows and writes. Slider moves
 * update values_ and redraw the picture, while a change of kind only reloads the slider.
 */
#include "adjust_tool.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "editor_texts.h"
#include "editor_theme.h"
#include "panel_controls.h"

namespace image_editor {

namespace {

constexpr int kSteps = 100;

QString kindIcon(AdjustmentKind kind) {
    switch (kind) {
        case AdjustmentKind::brightness: return QStringLiteral("brightness_6");
        case AdjustmentKind::contrast: return QStringLiteral("contrast");
        case AdjustmentKind::saturation: return QStringLiteral("water_drop");
        case AdjustmentKind::exposure: return QStringLiteral("exposure");
        case AdjustmentKind::hue: return QStringLiteral("palette");
        case AdjustmentKind::temperature: return QStringLiteral("thermostat");
        case AdjustmentKind::fade: return QStringLiteral("gradient");
    }
    return {};
}

}  // namespace

AdjustTool::AdjustTool(EditorCanvas& canvas, QWidget* parent)
    : EditorTool(texts().settings(), canvas, parent),
      kinds_(new ChoiceRow(this)),
      slider_(new ValueSlider(adjustmentName(AdjustmentKind::brightness), -kSteps, kSteps, 0, this)) {
    // Buttons are added in the order of allAdjustmentKinds(), because kind() and chooseKind() use
    // a button's position as the index into that list.
    for (AdjustmentKind kind : allAdjustmentKinds()) {
        QToolButton* button = labelledButton(kindIcon(kind), adjustmentName(kind));
        button->setMinimumWidth(52);
        kinds_->add(button);
    }
    content()->addWidget(kinds_);
    content()->addWidget(slider_);
    connect(kinds_, &ChoiceRow::chosenChanged, this, &AdjustTool::showKind);
    connect(slider_, &ValueSlider::valueChanged, this, [this](int value) {
        // Slider steps become fractions: -25 is stored as -0.25.
        adjustmentValue(values_, kind()) = double(value) / kSteps;
        showPicture();
    });
}

std::vector<Operation> AdjustTool::result() const {
    if (values_.isNeutral()) return {};
    return {Adjustment{values_}};
}

AdjustmentKind AdjustTool::kind() const { return allAdjustmentKinds().at(std::max(0, kinds_->chosen())); }

void AdjustTool::chooseKind(AdjustmentKind kind) {
    const auto& kinds = allAdjustmentKinds();
    kinds_->choose(int(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin()));
    showKind();
}

void AdjustTool::begin() {
    values_ = ColourAdjustment{};
    kinds_->choose(0);
    showKind();
    showPicture();
}

void AdjustTool::showKind() {
    // Without the blocker, setting the range and value could run the valueChanged handler and
    // write into values_ while the slider is still being set up for the new kind.
    const QSignalBlocker quiet(slider_);
    slider_->setCaption(adjustmentName(kind()));
    slider_->setRange(int(adjustmentMinimum(kind()) * kSteps), kSteps);
    // Rounds because a stored fraction times 100 may land just under the whole step, and a plain
    // cast would then lose one.
    slider_->setValue(qRound(adjustmentValue(values_, kind()) * kSteps));
}

void AdjustTool::showPicture() {
    QImage shown = preview();
    // Starts from preview() on each call, so successive moves do not add up, and applies all kinds
    // together, not just the one on the slider.
    colourAdjustmentMatrix(values_).applyTo(shown);
    canvas().showPicture(shown, fullSize());
}

}  // namespace image_editor
