/*
 * Builds a row of a wrapping name and a decimal counter from 0 to 1000000, and carries the
 * quantity both ways. The counter's text becomes a number through QuickAddTools::rowQuantity
 * before onQuantity gets it; a quantity from outside is written back as text by setQuantity, which
 * the constructor also uses for the first value.
 */
#include "quick_ware_dorv_tile.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/controls/label_font.h"
#include "screens/bill_screen/services/form_number.h"
#include "screens/bill_screen/services/quick_add_tools.h"

namespace bill {

QuickWareDorvTile::QuickWareDorvTile(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("quickWareRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(12);
    auto* name = widgets::formLabel(params_.name, 14, QColor(0x26, 0x32, 0x38), this);
    name->setWordWrap(true);
    // On the row's start side whatever the name's own direction.
    const bool rightToLeft = QApplication::layoutDirection() == Qt::RightToLeft;
    // AlignAbsolute stops Qt from mirroring left and right in a right-to-left layout, which would
    // undo the side chosen here.
    name->setAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
    row->addWidget(name, 1);
    counter_ = new widgets::CounterTextfield({.isDecimal = true,
                                              .label = app::AppLocalizations::current().quantity(),
                                              .onChanged =
                                                  [this](const QString& text) {
                                                      if (params_.onQuantity)
                                                          params_.onQuantity(QuickAddTools::rowQuantity(text));
                                                  },
                                              .minValue = 0,
                                              .maxValue = 1000000,
                                              .width = 170},
                                             this);
    row->addWidget(counter_);
    setQuantity(params_.quantity);
}

// A quantity that arrives while the entry has focus is dropped, not kept for later: the text
// catches up only at a later call made without focus.
void QuickWareDorvTile::setQuantity(double quantity) {
    // Replacing a text being typed would swallow a decimal point ("1." reads 1).
    if (!counter_->entry()->hasFocus()) counter_->setText(counterText(quantity));
}

}  // namespace bill
