/*
 * Shows one check button per tag and reports taps without changing its own selection. A tap
 * computes the new list with toggled and passes it to onChanged; the bar looks different only once
 * the owner calls setParams, which rebuilds every chip.
 */
#include "tags_filter_bar.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/wrap_layout.h"
#include "common/widgets/plain_label.h"

namespace print {

TagsFilterBar::TagsFilterBar(Params params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), heading_(new widgets::PlainLabel(this)), chipBox_(new QWidget(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    QFont font = heading_->font();
    font.setPixelSize(14);
    font.setWeight(QFont::DemiBold);
    heading_->setFont(font);
    column->addWidget(heading_);
    // Not stored in a member: rebuild reaches this layout through chipBox_->layout().
    new widgets::WrapLayout(6, chipBox_);
    column->addWidget(chipBox_);
    rebuild();
}

void TagsFilterBar::setParams(Params params) {
    params_ = std::move(params);
    rebuild();
}

// Works on its own copy: with a and b selected, tapping a gives b, and tapping c gives a, b, c.
QStringList TagsFilterBar::toggled(QStringList selected, const QString& tag) {
    if (!selected.removeOne(tag)) selected.append(tag);
    return selected;
}

void TagsFilterBar::rebuild() {
    for (auto* chip : chips_) {  // later: a chip may be the one being tapped
        // Deletion waits for the event loop, so without hiding, the old chips would stay visible
        // beside the new ones.
        chip->hide();
        chip->deleteLater();
    }
    chips_.clear();
    // A missing allTags callback counts as no tags, which hides the whole bar.
    const QStringList tags = params_.allTags ? params_.allTags() : QStringList{};
    setVisible(!tags.isEmpty());
    // Set at each rebuild, so the heading follows the texts currently in use.
    heading_->setText(app::AppLocalizations::current().filterByTags());
    for (const QString& tag : tags) {
        // The tag is captured by value because the list it comes from ends with this call.
        auto* chip = new widgets::CheckButton({.label = tag,
                                               .value = params_.selected.contains(tag),
                                               .onChanged = [this, tag](bool) {
                                                   if (params_.onChanged) params_.onChanged(toggled(params_.selected, tag));
                                               }},
                                              chipBox_);
        chipBox_->layout()->addWidget(chip);
        chips_.push_back(chip);
    }
}

}  // namespace print
