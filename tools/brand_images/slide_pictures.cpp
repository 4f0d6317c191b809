/*
 * Composes three pictures of 1200 x 900 from small drawing functions. Each public function hands a
 * lambda to picture, which makes the canvas, prepares the painter, lays the backdrop and then runs
 * the lambda on top. Nothing sorts the shapes, so the order of calls decides what covers what. The
 * functions share one painter and count on it having no pen, so one that sets a pen has to clear
 * it again before filled shapes follow. Positions are canvas pixels, apart from those in the badge
 * and the bell, which move the origin first.
 */
#include "slide_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "paint_kit.h"

namespace slide_pictures {

using namespace paint_kit;

namespace {

// The drawing functions use literal positions that fit this size. Changing these two numbers alone
// resizes the canvas but neither moves nor scales what is on it.
constexpr int kWidth = 1200;
constexpr int kHeight = 900;

// The round backdrop every picture stands on, with a few specks around it.
void backdrop(QPainter& p) {
    p.setBrush(kMist);
    // Spans 210 to 990 across and 80 to 860 down, so the disc stays whole inside the canvas.
    p.drawEllipse(QPointF(600, 470), 390, 390);
    p.setBrush(withAlpha(kTint, 0.7));
    p.drawEllipse(QPointF(910, 250), 90, 90);
    p.drawEllipse(QPointF(250, 700), 60, 60);
    p.setBrush(withAlpha(kTeal, 0.35));
    p.drawEllipse(QPointF(180, 260), 12, 12);
    p.drawEllipse(QPointF(1040, 640), 9, 9);
    p.setBrush(withAlpha(kBrand, 0.25));
    p.drawEllipse(QPointF(1010, 150), 7, 7);
    p.drawEllipse(QPointF(140, 520), 8, 8);
}

void pieChart(QPainter& p, QPointF centre, qreal radius) {
    const QRectF box(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2);
    const QColor colours[] = {kBrand, kTeal, kAmber};
    // Degrees, which must add up to 360 for a closed ring. QPainter counts in sixteenths of a
    // degree, anticlockwise from three o'clock, hence the factor 16 and the start of 90 at the
    // top. The slices begin at 90, 260 and 380, and the last ends at 450, back at the top.
    const int spans[] = {170, 120, 70};
    int start = 90;
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        p.drawPie(box, start * 16, spans[i] * 16);
        start += spans[i];
    }
    // The hole is painted white rather than cut out, so the chart has to stand on a white ground.
    p.setBrush(kWhite);
    p.drawEllipse(centre, radius * 0.5, radius * 0.5);
}

// Draws one row 48 high, with x and y as its top left corner. The two grey lines grow with the
// width but the line on the right is fixed at 62. At the phone's row width of 252 the longer grey
// line ends near 168 and the right one starts at 190.
void ledgerRow(QPainter& p, qreal x, qreal y, qreal width, const QColor& accent) {
    p.setBrush(withAlpha(accent, 0.18));
    p.drawEllipse(QPointF(x + 24, y + 24), 24, 24);
    p.setBrush(accent);
    p.drawEllipse(QPointF(x + 24, y + 24), 9, 9);
    textLine(p, x + 62, y + 10, width * 0.42, 11, kNavy.lighter(160));
    textLine(p, x + 62, y + 29, width * 0.28, 9, kLine);
    textLine(p, x + width - 62, y + 18, 62, 12, accent);
}

void phone(QPainter& p) {
    const QRectF body(440, 110, 320, 650);
    card(p, body, 52, kNavy);
    const QRectF screen = body.adjusted(14, 14, -14, -14);
    QPainterPath screenPath;
    screenPath.addRoundedRect(screen, 40, 40);
    p.save();
    // Keeps the square corners of the white ground and the header inside the screen's rounded
    // ones. It stays in force until the restore after the rows.
    p.setClipPath(screenPath);
    p.fillRect(screen, kWhite);

    const QRectF header(screen.left(), screen.top(), screen.width(), 178);
    p.fillRect(header, brandGradient(header));
    textLine(p, screen.left() + 26, screen.top() + 62, 90, 12, withAlpha(kWhite, 0.65));
    textLine(p, screen.left() + 26, screen.top() + 90, 160, 22, kWhite);
    textLine(p, screen.left() + 26, screen.top() + 128, 110, 10, withAlpha(kWhite, 0.5));
    avatar(p, QPointF(screen.right() - 48, screen.top() + 74), 24, withAlpha(kWhite, 0.3));

    // Begins 150 below the screen's top while the header is 178 high, so the card overlaps the
    // header by 28. It must be drawn after the header.
    const QRectF chart(screen.left() + 18, screen.top() + 150, screen.width() - 36, 150);
    card(p, chart, 22);
    const qreal heights[] = {48, 80, 62, 100, 74, 112};
    for (int i = 0; i < 6; ++i) {
        // Bars are 22 wide and 39 apart, and stand 22 above the card's foot. The tallest, 112,
        // ends 16 below the card's top, so a taller value needs a taller card.
        const qreal x = chart.left() + 26 + i * 39;
        fillRounded(p, QRectF(x, chart.bottom() - 22 - heights[i], 22, heights[i]), 8,
                    i == 5 ? kAmber : (i % 2 ? kBrand : kTeal));
    }

    const QColor accents[] = {kTeal, kBrand, kAmber, kTeal};
    // Rows are 68 apart, which leaves 20 between them. The fourth ends at 582 of the screen's 622,
    // so a fifth would be cut off by the clip.
    for (int i = 0; i < 4; ++i) ledgerRow(p, screen.left() + 20, screen.top() + 330 + i * 68, screen.width() - 40, accents[i]);
    p.restore();
    fillRounded(p, QRectF(body.center().x() - 42, body.top() + 24, 84, 16), 8, kNavy);
}

// A page with a zigzag foot, like a till receipt.
QPainterPath receiptPath(const QRectF& r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top() + 24);
    path.quadTo(r.left(), r.top(), r.left() + 24, r.top());
    path.lineTo(r.right() - 24, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + 24);
    path.lineTo(r.right(), r.bottom());
    const int teeth = 10;
    // The foot runs from right to left. For a width of 400 a step is 40: the line rises 18 at 20
    // from the right edge, returns to the foot at 40, and so on. The tenth tooth ends exactly at
    // the left edge, where closing the path draws the left side.
    const qreal step = r.width() / teeth;
    for (int i = 0; i < teeth; ++i) {
        path.lineTo(r.right() - step * (i + 0.5), r.bottom() - 18);
        path.lineTo(r.right() - step * (i + 1), r.bottom());
    }
    path.closeSubpath();
    return path;
}

void invoice(QPainter& p) {
    const QRectF sheet(370, 110, 400, 600);
    // The shadow's rect ends 20 higher than the sheet, about level with the notches of the zigzag
    // foot, since a rounded rect can't follow the teeth.
    softShadow(p, sheet.adjusted(0, 0, 0, -20), 24);
    p.setBrush(kWhite);
    p.drawPath(receiptPath(sheet));

    const qreal left = sheet.left() + 40, width = sheet.width() - 80;
    const QRectF mark(left + width - 64, sheet.top() + 40, 64, 64);
    fillRounded(p, mark, 18, brandGradient(mark));
    textLine(p, left, sheet.top() + 48, 170, 20, kNavy);
    textLine(p, left, sheet.top() + 84, 120, 12, kLine);

    const qreal tableTop = sheet.top() + 150;
    fillRounded(p, QRectF(left, tableTop, width, 44), 12, kTint);
    textLine(p, left + 20, tableTop + 16, 90, 12, kBrand);
    textLine(p, left + width - 80, tableTop + 16, 60, 12, kBrand);
    for (int i = 0; i < 5; ++i) {
        const qreal y = tableTop + 70 + i * 52;
        // The remainder varies the lengths to 140, 116, 92, 140 and 116, so the rows look like
        // real entries.
        textLine(p, left + 20, y, 140 - (i % 3) * 24, 12, kNavy.lighter(170));
        textLine(p, left + width - 90, y, 70, 12, kLine.darker(112));
        // The last row gets no divider, as the total bar comes next.
        if (i < 4) fillRounded(p, QRectF(left, y + 30, width, 2), 1, kMist);
    }
    const QRectF total(left, tableTop + 340, width, 62);
    fillRounded(p, total, 16, brandGradient(total));
    textLine(p, total.left() + 22, total.top() + 25, 80, 12, withAlpha(kWhite, 0.7));
    textLine(p, total.right() - 132, total.top() + 21, 110, 20, kWhite);
}

void pdfBadge(QPainter& p, const QString& family) {
    p.save();
    // Moves the origin to the badge's centre before turning, so it tilts around its own middle.
    // With y pointing down, a negative angle leans it anticlockwise.
    p.translate(835, 300);
    p.rotate(-8);
    const QRectF badge(-95, -50, 190, 100);
    card(p, badge, 26, kCoral);
    QFont font(family);
    font.setWeight(QFont::Black);
    font.setPixelSize(54);
    p.setFont(font);
    // Text is drawn with the pen, not the brush. The restore below takes the pen away again, or
    // the printer's lamps would get white outlines.
    p.setPen(kWhite);
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("PDF"));
    p.restore();
}

void printer(QPainter& p) {
    const QRectF body(710, 590, 340, 170);
    // The sheet it prints, coming out of the top.
    const QRectF paper(770, 500, 220, 140);
    fillRounded(p, paper, 10, kWhite);
    textLine(p, paper.left() + 24, paper.top() + 28, 120, 12, kLine);
    textLine(p, paper.left() + 24, paper.top() + 52, 160, 12, kLine);
    // Drawn after the paper and covering its lowest 50 pixels, which makes the sheet seem to come
    // out of the body.
    card(p, body, 34, kNavy);
    fillRounded(p, QRectF(body.left() + 40, body.top() - 4, body.width() - 80, 30), 12, kBrand);
    fillRounded(p, QRectF(body.left() + 50, body.bottom() - 66, body.width() - 100, 38), 12, kNavy.lighter(135));
    p.setBrush(kTeal.lighter(130));
    p.drawEllipse(QPointF(body.right() - 44, body.top() + 56), 10, 10);
    p.setBrush(kAmber);
    p.drawEllipse(QPointF(body.right() - 76, body.top() + 56), 10, 10);

    // Wireless waves over its corner.
    QPen wave(kTeal, 12, Qt::SolidLine, Qt::RoundCap);
    p.save();
    p.setBrush(Qt::NoBrush);
    const QPointF origin(1090, 500);
    // Three arcs with radii 26, 52 and 78 fade from full opacity to 0.78 and 0.56. Each sweeps
    // from 100 to 170 degrees, so they open up and to the left of the dot.
    for (int i = 1; i <= 3; ++i) {
        wave.setColor(withAlpha(kTeal, 1.0 - 0.22 * (i - 1)));
        p.setPen(wave);
        const qreal r = 26.0 * i;
        p.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), 100 * 16, 70 * 16);
    }
    p.restore();
    p.setBrush(kTeal);
    p.drawEllipse(origin, 9, 9);
}

void calendar(QPainter& p) {
    const QRectF page(320, 210, 500, 470);
    card(p, page, 40);
    QPainterPath clip;
    clip.addRoundedRect(page, 40, 40);
    p.save();
    p.setClipPath(clip);
    const QRectF band(page.left(), page.top(), page.width(), 118);
    p.fillRect(band, brandGradient(band));
    p.restore();
    textLine(p, page.left() + 40, band.top() + 50, 160, 20, kWhite);
    textLine(p, page.left() + 40, band.top() + 82, 90, 11, withAlpha(kWhite, 0.6));
    for (qreal x : {page.left() + 120, page.right() - 120}) {
        fillRounded(p, QRectF(x - 14, page.top() - 34, 28, 70), 14, kNavy);
        fillRounded(p, QRectF(x - 7, page.top() - 26, 14, 40), 7, kNavy.lighter(160));
    }

    const qreal cell = 50, gap = 14;
    // Centres the seven columns: 7 cells of 50 and 6 gaps of 14 take 434 of the page's 500,
    // leaving 33 on each side. Five rows take 306 and end 16 above the page's foot.
    const qreal gridLeft = page.left() + (page.width() - 7 * cell - 6 * gap) / 2, gridTop = band.bottom() + 30;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 7; ++col) {
            // Counts from zero, so 0 to 30 fill 31 cells and the last four places stay empty. Day
            // 17 is row 2, column 3, the middle of the grid.
            const int day = row * 7 + col;
            if (day > 30) continue;
            const QRectF box(gridLeft + col * (cell + gap), gridTop + row * (cell + gap), cell, cell);
            if (day == 17) {
                fillRounded(p, box, 16, brandGradient(box));
            } else if (day == 9 || day == 24) {
                fillRounded(p, box, 16, withAlpha(kAmber, 0.22));
                p.setBrush(kAmber);
                p.drawEllipse(box.center(), 7, 7);
            } else {
                fillRounded(p, box, 16, day < 10 ? withAlpha(kMist, 0.9) : kMist);
            }
        }
    }
}

void bell(QPainter& p, QPointF centre) {
    p.save();
    // From here to the restore, the shapes are placed around the bell's centre and turn with it,
    // 14 degrees clockwise.
    p.translate(centre);
    p.rotate(14);
    QPainterPath body;
    body.moveTo(-78, 70);
    body.cubicTo(-60, 50, -62, 20, -62, -10);
    body.cubicTo(-62, -62, -30, -92, 0, -92);
    body.cubicTo(30, -92, 62, -62, 62, -10);
    body.cubicTo(62, 20, 60, 50, 78, 70);
    body.closeSubpath();
    softShadow(p, QRectF(-70, -80, 140, 150), 60, 14);
    p.setBrush(kAmber);
    p.drawPath(body);
    fillRounded(p, QRectF(-92, 62, 184, 26), 13, kAmber.darker(112));
    p.setBrush(kAmber.darker(125));
    p.drawEllipse(QPointF(0, 102), 22, 22);
    p.setBrush(kAmber.darker(112));
    p.drawEllipse(QPointF(0, -96), 14, 14);
    p.setBrush(withAlpha(kWhite, 0.45));
    p.drawRoundedRect(QRectF(-40, -56, 14, 80), 7, 7);
    p.restore();

    QPen wave(withAlpha(kAmber, 0.8), 10, Qt::SolidLine, Qt::RoundCap);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    // Drawn after the restore, so the arcs don't tilt with the bell. Radii 130 and 160 keep them
    // clear of it, on its right side.
    for (int i = 1; i <= 2; ++i) {
        const qreal r = 100 + 30 * i;
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -10 * 16, 44 * 16);
    }
    // This pen was set outside a save, so it has to be cleared by hand. Otherwise the dot below
    // and the clock drawn next would get a thick amber outline.
    p.setPen(Qt::NoPen);
    p.setBrush(kCoral);
    p.drawEllipse(centre + QPointF(62, -70), 26, 26);
    p.setBrush(kWhite);
    p.drawEllipse(centre + QPointF(62, -70), 9, 9);
}

// The hands scale with the radius, but the ring's width, the marks' inset and the hub are fixed
// pixels. The radius must stay well above 30, where the marks would all fall on the centre.
void clock(QPainter& p, QPointF centre, qreal radius) {
    softShadow(p, QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), radius, 14);
    p.setBrush(brandGradient(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2)));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(kWhite);
    p.drawEllipse(centre, radius - 14, radius - 14);
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees, clockwise from three o'clock because y points down: i = 3 gives the
        // mark at six. Every third mark is larger and in the brand colour.
        const qreal angle = i * M_PI / 6;
        const qreal r = radius - 30;
        p.setBrush(i % 3 == 0 ? kBrand : kLine);
        p.drawEllipse(centre + QPointF(std::cos(angle) * r, std::sin(angle) * r), i % 3 == 0 ? 5 : 3.5, i % 3 == 0 ? 5 : 3.5);
    }
    p.save();
    p.setPen(QPen(kNavy, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -radius * 0.45));
    p.setPen(QPen(kTeal, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(radius * 0.5, radius * 0.12));
    p.restore();
    p.setBrush(kCoral);
    p.drawEllipse(centre, 10, 10);
}

// Runs draw before it returns, so a lambda may hold references to its caller's arguments, as
// invoicePrint does with family.
QImage picture(const std::function<void(QPainter&)>& draw) {
    QImage image = canvas(kWidth, kHeight);
    QPainter painter(&image);
    prepare(painter);
    backdrop(painter);
    draw(painter);
    return image;
}

}  // namespace

QImage pocketLedger() {
    return picture([](QPainter& p) {
        const QRectF pie(180, 250, 210, 170);
        card(p, pie, 30);
        pieChart(p, pie.center(), 56);

        const QRectF box(820, 170, 180, 160);
        card(p, box, 30);
        parcel(p, box.center() + QPointF(0, 4), 92);

        phone(p);

        const QRectF person(800, 470, 250, 100);
        card(p, person, 30);
        avatar(p, QPointF(person.left() + 52, person.center().y()), 30, kBrand);
        textLine(p, person.left() + 98, person.top() + 34, 110, 13, kNavy.lighter(150));
        textLine(p, person.left() + 98, person.top() + 58, 70, 10, kLine);

        coin(p, QPointF(330, 640), 54);
        // Overlaps the larger coin slightly: the centres are about 89 apart and the radii add up
        // to 94.
        coin(p, QPointF(250, 600), 40);
        sparkle(p, QPointF(1030, 410), 20, kAmber);
        sparkle(p, QPointF(190, 470), 16, kTeal);
        sparkle(p, QPointF(420, 80), 14, kBrand);
    });
}

QImage invoicePrint(const QString& family) {
    return picture([&family](QPainter& p) {
        // The sheet comes first because the badge and the printer both lie over its right side.
        invoice(p);
        pdfBadge(p, family);
        printer(p);
        sparkle(p, QPointF(260, 300), 20, kAmber);
        sparkle(p, QPointF(300, 640), 14, kTeal);
        sparkle(p, QPointF(930, 380), 14, kBrand);
    });
}

QImage dailyReminder() {
    return picture([](QPainter& p) {
        calendar(p);
        // The bell and the clock follow the calendar so that they cover its top right and bottom
        // left corners.
        bell(p, QPointF(880, 235));
        clock(p, QPointF(330, 660), 100);
        sparkle(p, QPointF(1010, 520), 18, kTeal);
        sparkle(p, QPointF(200, 320), 16, kAmber);
        sparkle(p, QPointF(640, 110), 12, kBrand);
    });
}

}  // namespace slide_pictures
