#pragma once

#include <QWidget>
#include <functional>

class QLabel;

namespace settings_kit {

// The row of a settings page: a white box with rounded corners and a grey
// border, the label at the start and the control at the end. A row bound to
// a value shows it again on `refresh`.
class Field : public QWidget {
    Q_OBJECT
public:
    Field(const QString& label, QWidget* child, QWidget* parent = nullptr);

    QLabel* label() const { return label_; }
    QWidget* child() const { return child_; }
    void refresh() const;
    // Every row under `root` shows its value again (after a load or a reset).
    static void refreshAll(const QWidget* root);

protected:
    // Rows that hold a bound control set how it is shown again.
    void setRefresh(std::function<void()> refresh) { refresh_ = std::move(refresh); }
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* label_;
    QWidget* child_;
    std::function<void()> refresh_;
};

}  // namespace settings_kit
