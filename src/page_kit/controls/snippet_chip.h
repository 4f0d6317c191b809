#pragma once

#include <QPushButton>

class QTimer;

namespace widgets {

// One saved snippet in a description bar: a tap chooses it, a press held
// for half a second removes it instead.
class SnippetChip final : public QPushButton {
    Q_OBJECT
public:
    explicit SnippetChip(const QString& text, QWidget* parent = nullptr);

    static constexpr int kLongPressMs = 500;

signals:
    void tapped();
    void longPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QTimer* hold_;
    bool held_ = false;
};

}  // namespace widgets
