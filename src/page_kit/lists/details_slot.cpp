#include "details_slot.h"

#include <QBoxLayout>

#include "list_view.h"

namespace lists {

// A page in the home page's panel is narrower than its window.
bool DetailsSlot::wide() const { return !isNarrow(page_) && page_.width() >= place_.room; }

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
