#pragma once

#include <QWidget>

class QVBoxLayout;

namespace analytics {

// The look every card of the screen shares: a white-to-light-grey diagonal
// gradient, corners rounded by 10 and a soft shadow. Its content goes into
// `column()`.
class FigureCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRadius = 10;
    static constexpr int kPadding = 12;

    explicit FigureCard(QWidget* parent = nullptr);

    QVBoxLayout* column() const { return column_; }
    // Draws the card's look at a size it is about to take, unseen, so that
    // it is ready when it does.
    void prepareLook(const QSize& size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLook(QPainter& painter, const QSize& size) const;

private:
    QVBoxLayout* column_;
};

}  // namespace analytics
