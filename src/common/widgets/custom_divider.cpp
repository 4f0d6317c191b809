/*
 * Makes a strip of fixed height with a thin rule across its middle, indented by the window's width
 * rather than its own.
 */
#include "custom_divider.h"

#include <QPainter>

namespace widgets {
namespace {

class IndentedRule final : public QWidget {
public:
    IndentedRule(QColor color, int height, QWidget* parent) : QWidget(parent), color_(color) {
        setFixedHeight(height);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // In a window 700 wide each end loses 100, so a strip of 200 or less shows no rule.
        const int indent = window()->width() / 7;
        painter.fillRect(QRect(indent, height() / 2, std::max(0, width() - 2 * indent), 1), color_);
    }

private:
    QColor color_;
};

}  // namespace

QWidget* customDivider(QWidget* context, std::optional<QColor> color, std::optional<int> height) {
    return new IndentedRule(color.value_or(QColor(0, 0, 0, 31)), height.value_or(20), context);
}

}  // namespace widgets
