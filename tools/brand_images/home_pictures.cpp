/*
 * Paints the home page's pictures in code, from simple shapes placed by fixed pixel coordinates. A
 * picture function hands a drawing callback to scene(), which lays an opaque gradient first, or to
 * icon(), which starts from a bare canvas; sideBarMark() instead shrinks the brand logo. The
 * callbacks paint from back to front, so the order of calls decides what covers what. The helpers
 * share one painter: many set a brush and leave the pen alone, so code that needs a pen or a
 * transform has to put the earlier state back.
 */
#include "home_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "brand_marks.h"
#include "paint_kit.h"

namespace home_pictures {

using namespace paint_kit;

namespace {

const QColor kWood{0xC8, 0x9B, 0x6D};
const QColor kSage{0x8F, 0xBF, 0xA4};

// An opaque picture on a soft mist that darkens a little toward the bottom,
// where the card's title stands on the brand wash.
QImage scene(int width, int height, const std::function<void(QPainter&)>& draw) {
    // This format has no transparency and a new QImage starts uninitialised, so the gradient must
    // cover the whole rectangle before the callback draws.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, kMist);
    ground.setColorAt(1, kTint);
    p.fillRect(image.rect(), ground);
    draw(p);
    return image;
}

QImage icon(const std::function<void(QPainter&)>& draw) {
    // No ground is painted here, unlike in scene(): places the callback leaves untouched stay as
    // canvas() made them.
    QImage image = canvas(200, 200);
    QPainter p(&image);
    prepare(p);
    draw(p);
    return image;
}

void dot(QPainter& p, QPointF centre, qreal radius, const QColor& color) {
    p.setBrush(color);
    p.drawEllipse(centre, radius, radius);
}

// A pen lying at an angle: body, grip and nib.
void pen(QPainter& p, QPointF tip, qreal angle, qreal length, const QColor& body) {
    p.save();
    // With the origin at the tip, the pen is drawn along the positive x axis and the rotation lays
    // it at its angle. Qt turns clockwise for positive angles, so -32 sends the body up to the
    // right and -150 up to the left.
    p.translate(tip);
    p.rotate(angle);
    const qreal w = length * 0.085;
    QPainterPath nib;
    nib.moveTo(0, 0);
    nib.lineTo(w * 1.6, -w / 2);
    nib.lineTo(w * 1.6, w / 2);
    nib.closeSubpath();
    p.setBrush(kNavy);
    p.drawPath(nib);
    // The grip starts at 1.5 widths while the nib ends at 1.6, so no gap shows between them. For a
    // length of 150 the width is 12.75, the grip runs from about 19 to 43 and the body from there
    // to 148.
    fillRounded(p, QRectF(w * 1.5, -w / 2, length * 0.16, w), w * 0.2, kLine.darker(110));
    fillRounded(p, QRectF(w * 1.5 + length * 0.16, -w / 2, length * 0.7, w), w / 2, body);
    fillRounded(p, QRectF(length * 0.55, -w / 2 - w * 0.35, length * 0.3, w * 0.3), w * 0.15, body.darker(125));
    p.restore();
}

// A page with a zigzag foot, like a till receipt.
QPainterPath receipt(const QRectF& r, int teeth) {
    QPainterPath path;
    const qreal corner = r.width() * 0.06;
    path.moveTo(r.left(), r.top() + corner);
    path.quadTo(r.left(), r.top(), r.left() + corner, r.top());
    path.lineTo(r.right() - corner, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + corner);
    path.lineTo(r.right(), r.bottom());
    // The foot is traced from right to left, one notch and one point per tooth, and the last point
    // lands on the left edge. A width of 200 with 9 teeth gives steps of 22.2 and notches 11.1
    // high. The count must be at least 1.
    const qreal step = r.width() / teeth;
    for (int i = 0; i < teeth; ++i) {
        path.lineTo(r.right() - step * (i + 0.5), r.bottom() - step * 0.5);
        path.lineTo(r.right() - step * (i + 1), r.bottom());
    }
    // Closing draws the left edge, from the last tooth up to the start below the rounded corner.
    path.closeSubpath();
    return path;
}

void invoiceSheet(QPainter& p, const QRectF& sheet, bool detailed) {
    // The shadow's rectangle ends 16 above the foot, higher than the notches of a 200 wide sheet,
    // which rise 11.1.
    softShadow(p, sheet.adjusted(4, 4, -4, -16), 14, 12);
    p.setBrush(kWhite);
    p.drawPath(receipt(sheet, 9));
    const qreal left = sheet.left() + 22, width = sheet.width() - 44;
    const QRectF mark(left + width - 34, sheet.top() + 22, 34, 34);
    fillRounded(p, mark, 10, brandGradient(mark));
    textLine(p, left, sheet.top() + 26, 90, 11, kNavy);
    textLine(p, left, sheet.top() + 46, 60, 7, kLine);
    if (!detailed) {
        // The lines alternate between 0.9 and 0.6 of the content width, like uneven lines of
        // writing: about 131 and 88 on a sheet 190 wide.
        for (int i = 0; i < 5; ++i) textLine(p, left, sheet.top() + 84 + i * 26, width * (0.9 - (i % 2) * 0.3), 8, kLine);
        return;
    }
    // Offsets from here down are fixed and do not scale with the sheet. The total bar ends 256
    // below the top (78 + 146 + 32), so a detailed sheet must be taller than that by at least the
    // height of its notches.
    const qreal table = sheet.top() + 78;
    fillRounded(p, QRectF(left, table, width, 24), 7, kTint);
    textLine(p, left + 10, table + 9, 50, 7, kBrand);
    textLine(p, left + width - 44, table + 9, 34, 7, kBrand);
    for (int i = 0; i < 4; ++i) {
        const qreal y = table + 38 + i * 26;
        textLine(p, left + 10, y, 80 - (i % 3) * 14, 7, kNavy.lighter(170));
        textLine(p, left + width - 48, y, 38, 7, kLine.darker(112));
    }
    const QRectF total(left, table + 146, width, 32);
    fillRounded(p, total, 9, brandGradient(total));
    textLine(p, total.left() + 12, total.top() + 13, 40, 7, withAlpha(kWhite, 0.7));
    textLine(p, total.right() - 66, total.top() + 11, 54, 11, kWhite);
}

// A round "paid" stamp with a check mark.
void stamp(QPainter& p, QPointF centre, qreal radius) {
    p.save();
    p.translate(centre);
    p.rotate(-14);
    // Without a brush the rings stay open and what lies under the stamp shows through them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kTeal, 0.9), radius * 0.1));
    p.drawEllipse(QPointF(), radius, radius);
    p.setPen(QPen(withAlpha(kTeal, 0.9), radius * 0.05));
    p.drawEllipse(QPointF(), radius * 0.78, radius * 0.78);
    QPainterPath tick;
    tick.moveTo(-radius * 0.38, 0);
    tick.lineTo(-radius * 0.08, radius * 0.3);
    tick.lineTo(radius * 0.42, -radius * 0.3);
    p.setPen(QPen(kTeal, radius * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.restore();
    // restore() brings back the caller's pen; it is then switched off, so shapes drawn after a
    // stamp get no outline.
    p.setPen(Qt::NoPen);
}

void calculator(QPainter& p, const QRectF& body) {
    card(p, body, 16, kNavy);
    const QRectF screen(body.left() + 12, body.top() + 12, body.width() - 24, body.height() * 0.24);
    fillRounded(p, screen, 8, kSage.lighter(115));
    textLine(p, screen.right() - 60, screen.center().y() - 5, 48, 10, kNavy.lighter(140));
    const qreal keyTop = screen.bottom() + 10;
    const qreal gap = 7;
    // Three keys and two gaps fill the width inside the 12 pixel margins, and four rows with three
    // gaps fill the height under the screen. A body of 110 by 150 gives keys 24 wide and 14.75
    // high.
    const qreal key = (body.width() - 24 - 2 * gap) / 3;
    const qreal keyHeight = (body.bottom() - 12 - keyTop - 3 * gap) / 4;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRectF k(body.left() + 12 + col * (key + gap), keyTop + row * (keyHeight + gap), key, keyHeight);
            // The bottom right key stands out in amber.
            const bool accent = row == 3 && col == 2;
            fillRounded(p, k, 6, accent ? kAmber : kNavy.lighter(150));
        }
}

// A shelf board with its two brackets.
void shelf(QPainter& p, qreal left, qreal right, qreal y) {
    // The board's top edge is at y, so goods stand on the shelf when the bottom of their rectangle
    // equals y.
    fillRounded(p, QRectF(left, y, right - left, 12), 4, kWood);
    fillRounded(p, QRectF(left, y + 9, right - left, 5), 2, kWood.darker(125));
    // The offsets differ because x is a bracket's left edge and a bracket is 12 wide: both end up
    // 40 in from their end of the board.
    for (qreal x : {left + 40, right - 52}) fillRounded(p, QRectF(x, y + 12, 12, 20), 3, kWood.darker(140));
}

void jar(QPainter& p, const QRectF& r, const QColor& fill) {
    // The lid goes first and the glass overlaps its lower part, from 0.14 to 0.18 of the height,
    // so the two join without a gap. The contents and then the label are laid over the glass.
    fillRounded(p, QRectF(r.left() + r.width() * 0.1, r.top(), r.width() * 0.8, r.height() * 0.18), 4, kNavy);
    fillRounded(p, QRectF(r.left(), r.top() + r.height() * 0.14, r.width(), r.height() * 0.86), r.width() * 0.22,
                withAlpha(kWhite, 0.85));
    fillRounded(p, QRectF(r.left() + 4, r.top() + r.height() * 0.36, r.width() - 8, r.height() * 0.6), r.width() * 0.18,
                fill);
    fillRounded(p, QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.5, r.width() * 0.6, r.height() * 0.22), 4,
                withAlpha(kWhite, 0.85));
}

void bottle(QPainter& p, const QRectF& r, const QColor& fill) {
    const qreal neck = r.width() * 0.36;
    // Cap, neck and body overlap a little in height (0 to 0.12, 0.10 to 0.32, then 0.28 down),
    // which hides the joins. A later part covers an earlier one, so the order matters.
    fillRounded(p, QRectF(r.center().x() - neck / 2, r.top(), neck, r.height() * 0.12), 3, kNavy);
    fillRounded(p, QRectF(r.center().x() - neck / 2, r.top() + r.height() * 0.1, neck, r.height() * 0.22), 3, fill.lighter(115));
    fillRounded(p, QRectF(r.left(), r.top() + r.height() * 0.28, r.width(), r.height() * 0.72), r.width() * 0.3, fill);
    fillRounded(p, QRectF(r.left(), r.top() + r.height() * 0.5, r.width(), r.height() * 0.26), 2, withAlpha(kWhite, 0.8));
    fillRounded(p, QRectF(r.left() + r.width() * 0.16, r.top() + r.height() * 0.34, r.width() * 0.14, r.height() * 0.12),
                3, withAlpha(kWhite, 0.5));
}

void box(QPainter& p, const QRectF& r, const QColor& fill) {
    fillRounded(p, r, 5, fill);
    // The lighter lid and the strip of tape are painted over the full box, so they must follow it.
    fillRounded(p, QRectF(r.left(), r.top(), r.width(), r.height() * 0.22), 5, fill.lighter(118));
    fillRounded(p, QRectF(r.center().x() - r.width() * 0.09, r.top(), r.width() * 0.18, r.height() * 0.45), 2,
                withAlpha(kWhite, 0.75));
}

// A person from the chest up: hair, face and a shirt of the given colour.
void person(QPainter& p, QPointF feet, qreal size, const QColor& shirt, const QColor& hair, bool longHair) {
    // All measures follow from the size, upward from the bottom centre of the shirt. At size 150
    // with that point at y 206, the head's radius is 30, its centre is at y 89 and the shirt
    // begins at y 131.
    const qreal head = size * 0.2;
    const QPointF face(feet.x(), feet.y() - size * 0.78);
    // Long hair falls behind the shoulders, so it goes first.
    if (longHair)
        fillRounded(p, QRectF(face.x() - head * 1.2, face.y() - head * 1.05, head * 2.4, head * 3.0), head, hair);
    QPainterPath body;
    body.moveTo(feet.x() - size * 0.36, feet.y());
    body.cubicTo(feet.x() - size * 0.36, feet.y() - size * 0.42, feet.x() - size * 0.2, feet.y() - size * 0.5,
                 feet.x(), feet.y() - size * 0.5);
    body.cubicTo(feet.x() + size * 0.2, feet.y() - size * 0.5, feet.x() + size * 0.36, feet.y() - size * 0.42,
                 feet.x() + size * 0.36, feet.y());
    body.closeSubpath();
    p.setBrush(shirt);
    p.drawPath(body);
    // The neck overlaps both the shirt and the face, so it is painted after the one and before the
    // other.
    fillRounded(p, QRectF(feet.x() - size * 0.06, feet.y() - size * 0.6, size * 0.12, size * 0.14), 3,
                QColor(0xE9, 0xB8, 0x94));
    dot(p, face, head, QColor(0xF1, 0xC7, 0xA3));
    // The front hair is a crescent: the first curve goes over the crown from left to right, the
    // second returns lower down across the forehead.
    QPainterPath top;
    top.moveTo(face.x() - head * 1.05, face.y() - head * 0.05);
    top.cubicTo(face.x() - head * 1.1, face.y() - head * 1.3, face.x() + head * 1.1, face.y() - head * 1.3,
                face.x() + head * 1.05, face.y() - head * 0.05);
    top.cubicTo(face.x() + head * 0.5, face.y() - head * 0.6, face.x() - head * 0.4, face.y() - head * 0.55,
                face.x() - head * 1.05, face.y() - head * 0.05);
    p.setBrush(hair);
    p.drawPath(top);
    dot(p, face + QPointF(-head * 0.36, head * 0.1), head * 0.09, kNavy);
    dot(p, face + QPointF(head * 0.36, head * 0.1), head * 0.09, kNavy);
    p.save();
    p.setPen(QPen(kCoral.darker(110), head * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. Starting at 200
    // degrees and sweeping 140 passes through the bottom of the ellipse, which makes a smile.
    p.drawArc(QRectF(face.x() - head * 0.32, face.y() + head * 0.12, head * 0.64, head * 0.5), 200 * 16, 140 * 16);
    p.restore();
}

void bubble(QPainter& p, const QRectF& r, const QColor& fill, bool tailLeft) {
    QPainterPath path;
    path.addRoundedRect(r, r.height() / 2, r.height() / 2);
    QPainterPath tail;
    const qreal x = tailLeft ? r.left() + r.width() * 0.25 : r.right() - r.width() * 0.25;
    // The tail starts 4 above the bubble's lower edge so that the shapes overlap, and its tip
    // leans 6 outward on the chosen side. For a bubble at (274, 12) of 60 by 32 with a left tail,
    // the tip is at (283, 58).
    tail.moveTo(x - 8, r.bottom() - 4);
    tail.lineTo(x + (tailLeft ? -6 : 6), r.bottom() + 14);
    tail.lineTo(x + 8, r.bottom() - 4);
    tail.closeSubpath();
    p.setBrush(fill);
    // Uniting the two gives one outline, so the overlap would not be painted twice with a
    // translucent fill.
    p.drawPath(path.united(tail));
}

void heart(QPainter& p, QPointF centre, qreal size, const QColor& color) {
    QPainterPath path;
    // The outline starts at the lower point, climbs round the left lobe to the dip and comes back
    // down the right one. The control points mirror each other about the centre, which keeps the
    // lobes equal.
    path.moveTo(centre.x(), centre.y() + size * 0.45);
    path.cubicTo(centre.x() - size, centre.y() - size * 0.2, centre.x() - size * 0.45, centre.y() - size * 0.85,
                 centre.x(), centre.y() - size * 0.3);
    path.cubicTo(centre.x() + size * 0.45, centre.y() - size * 0.85, centre.x() + size, centre.y() - size * 0.2,
                 centre.x(), centre.y() + size * 0.45);
    p.setBrush(color);
    p.drawPath(path);
}

void star(QPainter& p, QPointF centre, qreal radius, const QColor& color) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, begin straight up; even ones lie on the full radius and
        // odd ones at 0.45 of it. A radius of 12 puts the inner corners at 5.4.
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 ? radius * 0.45 : radius;
        points << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    }
    p.setBrush(color);
    p.drawPolygon(points);
}

void awning(QPainter& p, const QRectF& r) {
    const int stripes = 6;
    const qreal w = r.width() / stripes;
    for (int i = 0; i < stripes; ++i) {
        QPainterPath scallop;
        const qreal x = r.left() + i * w;
        scallop.moveTo(x, r.top());
        scallop.lineTo(x + w, r.top());
        scallop.lineTo(x + w, r.bottom() - w / 2);
        // A negative sweep runs clockwise, from the right side through the bottom to the left. It
        // begins where the straight edge ended, half a stripe above the bottom: a 150 wide awning
        // has stripes of 25 and scallops 12.5 deep.
        scallop.arcTo(QRectF(x, r.bottom() - w, w, w), 0, -180);
        scallop.closeSubpath();
        p.setBrush(i % 2 ? kTeal.lighter(135) : kBrand);
        p.drawPath(scallop);
    }
    // The rail goes last, over the stripes' top edges, and reaches 6 beyond them on both sides.
    fillRounded(p, QRectF(r.left() - 6, r.top() - 10, r.width() + 12, 14), 6, kNavy);
}

}  // namespace

QImage ledger() {
    return scene(400, 400, [](QPainter& p) {
        dot(p, QPointF(330, 70), 70, withAlpha(kWhite, 0.7));
        dot(p, QPointF(60, 330), 44, withAlpha(kBrand, 0.08));
        // The cover under the pages, then the two pages.
        const QRectF cover(38, 70, 300, 214);
        softShadow(p, cover, 16, 16);
        fillRounded(p, cover, 16, kNavy);
        const QRectF leftPage(50, 60, 138, 212), rightPage(188, 60, 138, 212);
        fillRounded(p, leftPage, 10, kWhite);
        fillRounded(p, rightPage, 10, kWhite);
        // The pages meet at x 188; this strip and the line after it mark the fold, so they must
        // come after both pages.
        p.fillRect(QRectF(182, 60, 12, 212), kMist.darker(104));
        fillRounded(p, QRectF(186, 60, 4, 212), 2, kLine);
        // Ruled columns of figures on the left page.
        textLine(p, 66, 80, 70, 10, kBrand);
        for (int i = 0; i < 7; ++i) {
            const qreal y = 106 + i * 22;
            // Widths cycle through 52, 42 and 32 so that the entries look written rather than
            // ruled.
            textLine(p, 66, y, 52 - (i % 3) * 10, 7, kNavy.lighter(170));
            textLine(p, 140, y, 32, 7, i % 2 ? kTeal : kCoral);
            fillRounded(p, QRectF(64, y + 13, 112, 1.5), 0.75, kMist.darker(106));
        }
        // A chart and a total on the right page.
        textLine(p, 204, 80, 56, 10, kBrand);
        const qreal heights[] = {40, 62, 50, 84, 70};
        // The bars stand on y 196. Index 3 is tested first because it is odd and would otherwise
        // take the brand colour; it is the tallest, at 84.
        for (int i = 0; i < 5; ++i)
            fillRounded(p, QRectF(206 + i * 22, 196 - heights[i], 14, heights[i]), 5, i == 3 ? kAmber : (i % 2 ? kBrand : kTeal));
        fillRounded(p, QRectF(202, 206, 110, 2), 1, kLine);
        const QRectF total(202, 222, 110, 34);
        fillRounded(p, total, 10, brandGradient(total));
        textLine(p, 212, 236, 34, 7, withAlpha(kWhite, 0.7));
        textLine(p, 256, 234, 46, 10, kWhite);
        // A ribbon marker over the top edge.
        QPainterPath ribbon;
        ribbon.moveTo(290, 52);
        ribbon.lineTo(306, 52);
        ribbon.lineTo(306, 104);
        // This point is 8 higher than the two corners beside it and cuts the notch in the ribbon's
        // end.
        ribbon.lineTo(298, 96);
        ribbon.lineTo(290, 104);
        ribbon.closeSubpath();
        p.setBrush(kCoral);
        p.drawPath(ribbon);
        pen(p, QPointF(250, 300), -32, 150, kBrand);
        coin(p, QPointF(78, 312), 28);
        coin(p, QPointF(118, 332), 22);
        sparkle(p, QPointF(352, 170), 12, kAmber);
        sparkle(p, QPointF(28, 40), 9, kTeal);
    });
}

QImage invoices() {
    return scene(600, 400, [](QPainter& p) {
        dot(p, QPointF(470, 90), 90, withAlpha(kWhite, 0.7));
        dot(p, QPointF(60, 70), 30, withAlpha(kBrand, 0.08));
        // The plain sheet is tilted inside its own saved state and painted first, so the detailed
        // sheet stands upright and overlaps it.
        p.save();
        p.translate(150, 50);
        p.rotate(-8);
        invoiceSheet(p, QRectF(0, 0, 190, 260), false);
        p.restore();
        invoiceSheet(p, QRectF(250, 34, 200, 300), true);
        stamp(p, QPointF(430, 110), 34);
        calculator(p, QRectF(60, 208, 110, 150));
        pen(p, QPointF(470, 360), -150, 130, kTeal.darker(115));
        sparkle(p, QPointF(540, 200), 13, kAmber);
        sparkle(p, QPointF(205, 30), 10, kTeal);
        coin(p, QPointF(210, 352), 20);
    });
}

QImage products() {
    return scene(800, 200, [](QPainter& p) {
        dot(p, QPointF(700, 40), 80, withAlpha(kWhite, 0.6));
        // Two shelves across the picture.
        shelf(p, 20, 780, 92);
        shelf(p, 20, 780, 184);
        const QColor colours[] = {kBrand, kTeal, kAmber, kCoral, kSage, kNavy.lighter(130)};
        qreal x = 40;
        // The limit applies to an item's left edge. Four kinds advance x by 230 in all (66 + 52 +
        // 44 + 68), so the last item starts at 730. Six colours against four kinds repeat a
        // pairing after 12 items.
        for (int i = 0; x < 740; ++i) {
            const QColor c = colours[i % 6];
            switch (i % 4) {
                // Top plus height comes to 92 for the box, jar and bottle, the level of the upper
                // shelf. A change to either number must keep that sum.
                case 0: box(p, QRectF(x, 40, 52, 52), c); x += 66; break;
                case 1: jar(p, QRectF(x, 30, 38, 62), c); x += 52; break;
                case 2: bottle(p, QRectF(x, 16, 30, 76), c); x += 44; break;
                default: parcel(p, QPointF(x + 28, 62), 56); x += 68; break;
            }
        }
        x = 56;
        // Starting at 2 with the colours shifted by 3 makes the lower row open with a bottle in
        // the sixth colour, so it does not mirror the row above. Here the sums come to 184, the
        // lower shelf.
        for (int i = 2; x < 740; ++i) {
            const QColor c = colours[(i + 3) % 6];
            switch (i % 4) {
                case 0: box(p, QRectF(x, 124, 60, 60), c); x += 74; break;
                case 1: jar(p, QRectF(x, 118, 42, 66), c); x += 56; break;
                case 2: bottle(p, QRectF(x, 104, 32, 80), c); x += 46; break;
                default: box(p, QRectF(x, 146, 70, 38), c.lighter(110)); x += 84; break;
            }
        }
        sparkle(p, QPointF(620, 20), 9, kAmber);
        sparkle(p, QPointF(300, 14), 7, kTeal);
    });
}

QImage customers() {
    return scene(800, 200, [](QPainter& p) {
        dot(p, QPointF(120, 60), 90, withAlpha(kWhite, 0.6));
        // The awning's scallops reach down to y 54, exactly where the wall begins.
        awning(p, QRectF(30, 14, 150, 40));
        fillRounded(p, QRectF(36, 54, 138, 146), 6, kWhite);
        fillRounded(p, QRectF(52, 74, 64, 60), 6, withAlpha(kTeal, 0.25));
        fillRounded(p, QRectF(126, 74, 36, 126), 4, withAlpha(kBrand, 0.3));
        dot(p, QPointF(154, 140), 3, kNavy);
        const struct {
            qreal x;
            qreal size;
            QColor shirt;
            QColor hair;
            bool longHair;
        } people[] = {
            {250, 150, kTeal, QColor(0x3B, 0x2A, 0x22), true},   {350, 170, kBrand, QColor(0x2B, 0x2B, 0x35), false},
            {452, 150, kAmber, QColor(0x6B, 0x42, 0x26), true},  {548, 166, kCoral, QColor(0x22, 0x22, 0x2A), false},
            {646, 148, kSage.darker(120), QColor(0x8A, 0x5A, 0x36), true}, {736, 162, kNavy.lighter(130), QColor(0x3A, 0x2A, 0x20), false},
        };
        // The shirts end at y 206 in a picture 200 high, so their lower edge is cut off.
        // Neighbours overlap, and the one further right is in front: the first shirt reaches x 304
        // and the second starts near 289.
        for (const auto& who : people) person(p, QPointF(who.x, 206), who.size, who.shirt, who.hair, who.longHair);
        bubble(p, QRectF(274, 12, 60, 32), kWhite, true);
        heart(p, QPointF(304, 30), 13, kCoral);
        bubble(p, QRectF(470, 8, 60, 32), kWhite, true);
        star(p, QPointF(500, 24), 12, kAmber);
        bubble(p, QRectF(664, 16, 60, 32), kWhite, true);
        heart(p, QPointF(694, 34), 13, kTeal);
    });
}

QImage expenseIcon() {
    return icon([](QPainter& p) {
        const QRectF wallet(44, 66, 112, 80);
        softShadow(p, wallet, 16, 8);
        // The back flap is painted before the wallet, which covers its lower part.
        fillRounded(p, QRectF(52, 52, 92, 40), 12, kTeal.lighter(115));
        fillRounded(p, wallet, 16, brandGradient(wallet));
        fillRounded(p, QRectF(118, 92, 42, 30), 12, kNavy);
        dot(p, QPointF(134, 107), 6, kAmber);
        coin(p, QPointF(76, 54), 20);
        // In and out.
        p.save();
        // Both arrows use strokes alone, a line for the shaft and an open polyline for the head.
        // The saved state keeps these pens away from later shapes.
        p.setPen(QPen(kCoral, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(150, 28), QPointF(150, 58));
        p.drawPolyline(QPolygonF{QPointF(140, 38), QPointF(150, 26), QPointF(160, 38)});
        p.setPen(QPen(kTeal, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(50, 150), QPointF(50, 178));
        p.drawPolyline(QPolygonF{QPointF(40, 168), QPointF(50, 180), QPointF(60, 168)});
        p.restore();
    });
}

QImage chequeIcon() {
    return icon([](QPainter& p) {
        // Moving the origin to the middle of the icon lets the slip be laid out around zero and
        // turned about its own centre.
        p.translate(100, 100);
        p.rotate(-12);
        const QRectF slip(-68, -40, 136, 80);
        softShadow(p, slip, 10, 8);
        fillRounded(p, slip, 10, kWhite);
        QPainterPath clip;
        clip.addRoundedRect(slip, 10, 10);
        p.save();
        // The band has square corners; the clip trims them to the slip's rounded ones. The restore
        // below lifts the clip again.
        p.setClipPath(clip);
        const QRectF band(slip.left(), slip.top(), slip.width(), 20);
        p.fillRect(band, brandGradient(band));
        p.restore();
        textLine(p, -56, -33, 40, 6, withAlpha(kWhite, 0.8));
        textLine(p, -56, -8, 60, 6, kLine);
        textLine(p, -56, 6, 44, 6, kLine);
        fillRounded(p, QRectF(14, -12, 42, 20), 6, withAlpha(kAmber, 0.3));
        textLine(p, 20, -5, 30, 6, kAmber.darker(120));
        p.save();
        p.setPen(QPen(kNavy, 3, Qt::SolidLine, Qt::RoundCap));
        // A filled path would close the area between the signature's ends, so the brush is
        // switched off.
        p.setBrush(Qt::NoBrush);
        QPainterPath sign;
        sign.moveTo(8, 28);
        sign.cubicTo(16, 12, 22, 34, 30, 22);
        sign.cubicTo(36, 12, 42, 34, 56, 24);
        p.drawPath(sign);
        p.restore();
        fillRounded(p, QRectF(4, 32, 54, 2), 1, kLine);
    });
}

QImage analyticsIcon() {
    return icon([](QPainter& p) {
        const QRectF base(40, 42, 120, 118);
        softShadow(p, base, 18, 8);
        fillRounded(p, base, 18, kWhite);
        const qreal heights[] = {34, 56, 44, 76};
        const QColor colours[] = {kTeal, kBrand, kTeal, kAmber};
        // Bars 16 wide at steps of 24 run from x 56 to 144, leaving 16 free on both sides of the
        // card. They stand on y 144, with tops at 110, 88, 100 and 68.
        for (int i = 0; i < 4; ++i)
            fillRounded(p, QRectF(56 + i * 24, 144 - heights[i], 16, heights[i]), 5, colours[i]);
        p.save();
        p.setPen(QPen(kCoral, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // The points follow the bars, 8 to 12 above their tops, so a change in the heights needs a
        // change here too.
        const QPolygonF trend{QPointF(58, 98), QPointF(84, 80), QPointF(108, 90), QPointF(140, 58)};
        p.drawPolyline(trend);
        p.restore();
        // Drawn after the restore, so the wide coral pen does not enlarge the end point.
        dot(p, QPointF(140, 58), 7, kCoral);
    });
}

// The 512 pixel logo is reduced with smoothing; it is square, so it fills the full 160 by 160.
QImage sideBarMark() {
    return brand_marks::logo().scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace home_pictures
