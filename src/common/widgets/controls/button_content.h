#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QRectF;

namespace widgets {

// The label-and-icon row that the painted buttons centre in their box. The
// row runs in `direction`, the label first unless `iconLeads`; a label too
// long for the box is first shrunk (down to `smallestPixelSize`, when set)
// and then faded out at its end.
struct ButtonContent {
    QString label{};
    QString icon{};  // a Material icon name; none when empty
    QFont font{};
    QColor textColor = Qt::white;
    QColor iconColor = Qt::white;
    int iconSize = 17;
    int gap = 5;
    bool iconLeads = false;
    Qt::LayoutDirection direction = Qt::RightToLeft;
    int smallestPixelSize = 0;  // 0: never shrinks

    bool hasLabel() const { return !label.isEmpty(); }
    bool hasIcon() const { return !icon.isEmpty(); }
    // Label, gap and icon side by side at the full font size.
    int naturalWidth() const;
    void paint(QPainter& painter, const QRectF& area) const;
};

}  // namespace widgets
