#pragma once

#include <QAbstractButton>
#include <QColor>

namespace widgets {

// One action of a row's sliding pane: an icon over a short label, white on a
// rounded coloured block. It takes the keyboard like any button.
class SlideActionButton final : public QAbstractButton {
    Q_OBJECT
public:
    SlideActionButton(const QString& label, const QIcon& icon, const QColor& background, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor background_;
    bool hovered_ = false;
};

}  // namespace widgets
