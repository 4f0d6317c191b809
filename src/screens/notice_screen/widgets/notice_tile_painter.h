#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

namespace notice {

// What a notice tile shows: its texts as plain text, its picture (none: the
// bell in its place) and whether it was opened.
struct NoticeTileLook {
    QString title{};
    QString content{};
    QImage picture{};
    bool seen = false;
};

inline constexpr int kTileHeight = 80;
inline constexpr int kTileMargin = 5;
inline constexpr int kPictureWidth = 200;
inline constexpr int kTextClearance = 150;  // the texts keep this clear of the picture's edge

// One notice as a card of the application's gradient: the picture at the
// start side fading towards the texts, the title over two lines of its
// content. An unseen notice stands out with a shadow, a seen one is faded.
// `card` is the card itself, inside its margin.
void paintNoticeTile(QPainter& painter, const QRectF& card, const NoticeTileLook& look, Qt::LayoutDirection direction,
                     qreal cornerRadius = 4);

}  // namespace notice
