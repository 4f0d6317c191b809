/*
 * Builds small pieces of a bill line's editing form: the list of unit names, a counter for decimal
 * amounts and a row that holds two controls.
 */
#include "line_controls.h"

#include <QHBoxLayout>

#include "app/l10n/labels.h"
#include "app/l10n/unit_keys.h"
#include "common/widgets/controls/counter_textfield.h"

namespace bills {

QStringList unitLabels() {
    QStringList labels;
    for (const QString& key : app::kUnitKeys) labels << app::unitTranslate(key);
    return labels;
}

widgets::CounterTextfield* lineCounter(const QString& label, double max, int width,
                                       std::function<void(const QString&)> onChanged, QWidget* parent) {
    return new widgets::CounterTextfield(
        {.isDecimal = true, .label = label, .onChanged = std::move(onChanged), .minValue = 0, .maxValue = max,
         .width = width},
        parent);
}

// The row comes back without a parent, so the caller must add it to a layout or widget. The
// closing stretch takes the spare width and keeps the controls together.
QHBoxLayout* sideBySide(QWidget* first, QWidget* second) {
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(first, 0, Qt::AlignBottom);
    row->addWidget(second, 0, Qt::AlignBottom);
    row->addStretch();
    return row;
}

}  // namespace bills
