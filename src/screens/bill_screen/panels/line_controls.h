#pragma once

#include <QStringList>
#include <functional>

class QHBoxLayout;
class QWidget;

namespace widgets {
class CounterTextfield;
}

namespace bills {

// The controls a bill line is edited with, shared by the line dialog and the
// picker's inline editor.

// The unit keys' labels in the interface language, in the keys' order.
QStringList unitLabels();
// A decimal counter from 0 to `max` in steps of one.
widgets::CounterTextfield* lineCounter(const QString& label, double max, int width,
                                       std::function<void(const QString&)> onChanged, QWidget* parent);
// Two controls side by side, aligned at their bottom.
QHBoxLayout* sideBySide(QWidget* first, QWidget* second);

}  // namespace bills
