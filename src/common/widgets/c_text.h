#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QWidget>
#include <optional>

#include "text_block.h"

namespace widgets {

struct TextShadow {
    QColor color{0, 0, 0, 90};
    QPointF offset{0, 1};
    qreal blurRadius = 2;
};

// A text in the given look, cut after its lines with a fade (or an ellipsis,
// and then whole in its tooltip). With a smallest size it first shrinks, one
// pixel at a time, until it fits its width.
class CText : public QWidget {
    Q_OBJECT
public:
    struct Params {
        std::optional<QString> text{};
        std::optional<QString> localizedText{};  // wins over text when given
        int size = 14;                          // pixels; the largest size when shrinking
        int maxLines = 0;                       // 0: as many as the text needs
        QColor color{0, 0, 0, 222};
        std::optional<Qt::LayoutDirection> direction{};  // none: the surrounding one
        Qt::Alignment alignment = Qt::AlignLeading;
        std::optional<TextShadow> shadow{};
        QFont::Weight weight = QFont::Normal;
        std::optional<int> minSize{};  // none: never shrinks
        TextOverflow overflow = TextOverflow::fade;
    };

    explicit CText(Params params, QWidget* parent = nullptr);

    // The localised text, else the text, else nothing.
    QString shownText() const;
    // Shows another text in the same look.
    void setText(const QString& text);
    // The size the text is drawn in at the current width.
    int shownPixelSize() const;
    bool isCut() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshTip();
    TextBlock::Style style(int pixelSize) const;
    int pixelSizeFor(qreal width) const;
    TextBlock block(qreal width) const;

    Params params_;
};

}  // namespace widgets
