#pragma once

#include <QPointer>
#include <QWidget>

namespace widgets {

// One entry of a drop list's menu: its label, cut with an ellipsis, with an
// optional control before it and one at its far end. A press on the entry
// outside those controls reports `pressed`.
class DropEntry final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 48;

    DropEntry(QString label, int fontSize, bool highlighted, QWidget* parent = nullptr);

    // The entry takes these controls.
    void setLeading(QWidget* widget);
    void setTrailing(QWidget* widget);
    // Places the controls again after one of them changed its size.
    void relayout() { place(); }

    const QString& label() const { return label_; }
    bool isHighlighted() const { return highlighted_; }
    QColor labelColor() const;
    QWidget* trailing() const { return trailing_; }

    QSize sizeHint() const override;

signals:
    void pressed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF labelArea() const;
    void place();

    QString label_;
    int fontSize_;
    bool highlighted_;
    QPointer<QWidget> leading_;
    QPointer<QWidget> trailing_;
};

}  // namespace widgets
