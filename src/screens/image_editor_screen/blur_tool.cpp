/*
 * Previews and reports a blur whose strength is the slider's value. Both the picture shown and the
 * final operation come from result(), so they use the same strength.
 */
#include "blur_tool.h"

#include <QVBoxLayout>

#include "edit_document.h"
#include "editor_texts.h"
#include "panel_controls.h"

namespace image_editor {

namespace {

constexpr int kBlurSteps = 100;

}  // namespace

BlurTool::BlurTool(EditorCanvas& canvas, QWidget* parent)
    : EditorTool(texts().blur(), canvas, parent), strength_(new ValueSlider(texts().blur(), 0, kBlurSteps, 0, this)) {
    content()->addWidget(strength_);
    content()->addStretch();
    connect(strength_, &ValueSlider::valueChanged, this, &BlurTool::showPicture);
}

std::vector<Operation> BlurTool::result() const {
    // Zero yields no operation at all, so showPicture() leaves the preview unblurred; 40 yields a
    // strength of 0.4.
    if (strength_->value() <= 0) return {};
    return {Blur{qreal(strength_->value()) / kBlurSteps}};
}

void BlurTool::begin() {
    // The reset is silent, so the picture is drawn once, by the call below.
    const QSignalBlocker quiet(strength_);
    strength_->setValue(0);
    showPicture();
}

void BlurTool::showPicture() {
    QImage shown = preview();
    for (const Operation& blur : result()) EditDocument::applyOperation(shown, blur, 1);
    canvas().showPicture(shown, fullSize());
}

}  // namespace image_editor
