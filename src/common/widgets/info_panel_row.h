#pragma once

#include <QWidget>
#include <optional>

class QLabel;

namespace widgets {

// One label and value row of the details panels and dialogs, over a thin
// line. Both texts show every digit as a Persian digit, whatever the
// language, and wrap in a narrow panel; the value is selectable and cut
// after its seventh line.
class InfoPanelRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxValueLines = 7;

    InfoPanelRow(const std::optional<QString>& value, const QString& label, QWidget* parent = nullptr);

    QLabel* labelText() const { return label_; }
    QLabel* valueText() const { return value_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void limitValueLines();
    void alignValue();

    QLabel* label_;
    QLabel* value_;
};

}  // namespace widgets
