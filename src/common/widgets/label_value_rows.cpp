#include "label_value_rows.h"

#include <QVBoxLayout>

#include "info_panel_row.h"

namespace widgets {

// Each row is the details panels' own row, so these dialogs look and cut
// long values as the other details do.
LabelValueRows::LabelValueRows(const Rows& rows, QWidget* parent) : QWidget(parent), rows_(rows) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    for (const auto& [label, value] : rows_) column->addWidget(new InfoPanelRow(value, label, this));
}

QString LabelValueRows::valueOf(const QString& label) const {
    for (const auto& [name, value] : rows_)
        if (name == label) return value;
    return {};
}

}  // namespace widgets
