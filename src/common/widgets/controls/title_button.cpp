/*
 * Builds a row of title and flat push button, and turns the button's click into a call of the
 * stored callback, if there is one.
 */
#include "title_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "control_colors.h"
#include "label_font.h"

namespace widgets {

TitleButton::TitleButton(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    // An alternative that is set but empty still replaces the title, since value_or looks only at
    // whether it is there.
    title_ = formLabel(params_.alternativeTitle.value_or(params_.title), 11, kBlack54, this);
    value_ = new QPushButton(params_.value, this);
    value_->setFlat(true);
    value_->setCursor(Qt::PointingHandCursor);
    value_->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 2px; font-size: 12px; }")
                              .arg(kMaterialBlue.name()));
    connect(value_, &QPushButton::clicked, this, [this] {
        if (params_.onTap) params_.onTap();
    });
    row->addWidget(title_);
    row->addWidget(value_);
    row->addStretch();
    if (params_.width) setFixedWidth(*params_.width);
}

// Changes the button's text alone; params_ keeps the first value.
void TitleButton::setValue(const QString& value) { value_->setText(value); }

QString TitleButton::shownTitle() const { return title_->text(); }

}  // namespace widgets
