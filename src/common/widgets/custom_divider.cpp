#include "custom_divider.h"

#include <QPainter>

namespace widgets {
namespace {

const QColor kLabelColor(0x9E, 0x9E, 0x9E);
constexpr int kLabelPixels = 16;
constexpr int kLabelGap = 12;
constexpr int kPaddingY = 8;

class IndentedRule final : public QWidget {
public:
    IndentedRule(QColor color, int height, QWidget* parent) : QWidget(parent), color_(color) {
        setFixedHeight(height);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int indent = window()->width() / 7;
        painter.fillRect(QRect(indent, height() / 2, std::max(0, width() - 2 * indent), 1), color_);
    }

private:
    QColor color_;
};

}  // namespace

const QString CustomDivider::kLabel = QStringLiteral("همه یادآور\u200Cهای گذشته");

CustomDivider::CustomDivider(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(kLabel);
}

QFont CustomDivider::labelFont() const {
    QFont label = font();
    label.setFamilies({QStringLiteral("Arial"), font().family()});
    label.setPixelSize(kLabelPixels);
    return label;
}

QSize CustomDivider::sizeHint() const {
    const QFontMetrics metrics(labelFont());
    return {metrics.horizontalAdvance(kLabel) + 4 * kLabelGap, metrics.height() + 2 * kPaddingY};
}

void CustomDivider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(labelFont());
    const QFontMetrics metrics(painter.font());
    const int textWidth = std::min(metrics.boundingRect(kLabel).width() + 2, width());
    const QRect text((width() - textWidth) / 2, 0, textWidth, height());
    painter.setPen(kLabelColor);
    painter.drawText(text, Qt::AlignCenter, metrics.elidedText(kLabel, Qt::ElideRight, textWidth));
    const QColor rule(0, 0, 0, 31);
    const int y = height() / 2;
    painter.fillRect(QRect(0, y, std::max(0, text.left() - kLabelGap), 1), rule);
    const int right = text.right() + 1 + kLabelGap;
    painter.fillRect(QRect(right, y, std::max(0, width() - right), 1), rule);
}

QWidget* customDivider(QWidget* context, std::optional<QColor> color, std::optional<int> height) {
    return new IndentedRule(color.value_or(QColor(0, 0, 0, 31)), height.value_or(20), context);
}

}  // namespace widgets
