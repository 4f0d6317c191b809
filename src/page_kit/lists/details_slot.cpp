#include "details_slot.h"

#include <QBoxLayout>

#include "list_view.h"

namespace lists {

bool DetailsSlot::wide() const { return !isNarrow(page_); }

void DetailsSlot::put(QWidget* panel) {
    clear();
    panel_ = panel;
    place_.layout->insertWidget(place_.at, panel, place_.stretch);
    if (place_.holder) place_.holder->show();
}

void DetailsSlot::clear() {
    if (QWidget* old = panel_.data()) {
        old->hide();
        old->deleteLater();
    }
    panel_ = nullptr;
    if (place_.holder) place_.holder->hide();
}

}  // namespace lists
