/*
 * Puts a label beside a toggle and colours the label by the value held in params_. A tap on the
 * toggle is passed to the owner, and the label's colour follows when setValue() is called.
 */
#include "c_switch.h"

#include <QHBoxLayout>
#include <QLabel>

#include "control_colors.h"
#include "toggle_switch.h"
#include "common/widgets/plain_label.h"

namespace widgets {

// params_ is declared before the two child pointers, so it is already filled when they are built
// from it.
CSwitch::CSwitch(Params params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), label_(new widgets::PlainLabel(params_.label, this)),
      toggle_(new ToggleSwitch({.value = params_.value,
                                .onChanged = [this](bool v) {
                                    // Looked up at the time of the call, and params_.value stays
                                    // untouched here.
                                    if (params_.onChanged) params_.onChanged(v);
                                },
                                .activeColor = params_.activeColor,
                                .scale = 0.7},
                               this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(label_);
    row->addWidget(toggle_);
    // Takes up spare width, so label and switch stay together at the start.
    row->addStretch();
    label_->setBuddy(toggle_);
    QFont labelFont = label_->font();
    labelFont.setPixelSize(14);  // the size of the styled text elsewhere
    label_->setFont(labelFont);
    refreshLabel();
}

void CSwitch::setValue(bool value) {
    // Stored before refreshLabel(), because labelColor() reads it.
    params_.value = value;
    toggle_->setValue(value);
    refreshLabel();
}

QColor CSwitch::labelColor() const { return params_.value ? params_.activeColor : kBlack54; }

void CSwitch::refreshLabel() {
    QPalette p = label_->palette();
    p.setColor(QPalette::WindowText, labelColor());
    label_->setPalette(p);
}

}  // namespace widgets
