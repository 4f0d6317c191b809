/*
 * Lays picture slots out in equal shares and caps their size. The cap depends on the number of
 * slots and on the row's size, so it is worked out again after each of them changes.
 */
#include "picture_slots_row.h"

#include <QHBoxLayout>

#include "page_kit/pictures/holders/image_picker_holder.h"

namespace settings {

namespace {

constexpr int kRowPadding = 8;
constexpr int kSlotGap = 12;

}  // namespace

PictureSlotsRow::PictureSlotsRow(int height, QWidget* parent) : QWidget(parent), row_(new QHBoxLayout(this)) {
    setFixedHeight(height);
    row_->setContentsMargins(0, kRowPadding, 0, kRowPadding);
    row_->setSpacing(kSlotGap);
}

void PictureSlotsRow::add(imaging::ImagePickerHolder* slot) {
    slots_ << slot;
    row_->addWidget(slot, 1, Qt::AlignCenter);
    bound();
}

void PictureSlotsRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    bound();
}

void PictureSlotsRow::bound() {
    // A resize can come before the first slot, and the share below divides by the count.
    if (slots_.isEmpty()) return;
    const auto count = static_cast<int>(slots_.size());
    // Three slots in a row 400 wide and 120 high: (400 - 24) / 3 = 125 by width, 120 - 16 = 104 by
    // height, so 104 is the cap.
    const int share = (width() - kSlotGap * (count - 1)) / count;
    const int largest = std::min(share, height() - 2 * kRowPadding);
    for (imaging::ImagePickerHolder* slot : slots_) slot->setLargestSide(largest);
}

}  // namespace settings
