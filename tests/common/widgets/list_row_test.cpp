/*
 * Checks list rows at three levels: the painter on its own, the tile widgets built on the same row
 * data, and the delegate that draws rows inside a list view. A sample row is painted into an image
 * and judged by counting pixels near a colour, so no reference pictures are needed. For the
 * delegate, a model makes up its rows from the row number, and the size hint is held against the
 * height of the matching tile widget. Most limits are lower bounds or comparisons between two
 * renderings, which leaves room for differences in fonts and edges.
 */
#include <QAbstractListModel>
#include <QListView>
#include <QPainter>
#include <QtTest>

#include "common/widgets/c_list_tile.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/list_row_painter.h"
#include "common/widgets/my_list_tile.h"
#include "common/widgets/tile_card.h"
#include "support/qt_test_main.h"

using namespace widgets;

namespace {

const QColor kIconRed(255, 0, 0);

// A solid fill in one pure colour, so that the icon can be found again by its pixels after
// painting.
QIcon redSquare() {
    QPixmap pixmap(20, 20);
    pixmap.fill(kIconRed);
    return QIcon(pixmap);
}

// Gives each text part and the icon a value but leaves iconColor and selected at their defaults.
// Tests change one part of this row and compare.
ListRow fullRow() {
    return {.icon = redSquare(),
            .subtitle = QStringLiteral("تسویه شده"),
            .title = QStringLiteral("مریم احمدی"),
            .trailingValue = QStringLiteral("۲,۴۵۰,۰۰۰"),
            .trailingLabel = QStringLiteral("مانده:"),
            .trailingSecondLine = QStringLiteral("0912 345 6789"),
            .caption = QStringLiteral("مشتری")};
}

// A pixel counts when each channel is less than 20 away. Against (255, 0, 0), the pixel (240, 10,
// 10) counts with differences of 15, 10 and 10, while (255, 20, 0) does not. Edges blended into
// the background mostly fall out, so callers use lower bounds; alpha is not compared.
int pixelsNear(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 20 && qAbs(c.green() - colour.green()) < 20 &&
                qAbs(c.blue() - colour.blue()) < 20)
                ++count;
        }
    return count;
}

QImage painted(const ListRow& row, int width, const ListRowOptions& options = {}) {
    const ListRowPainter painter(row, options, QApplication::font(), Qt::RightToLeft);
    // The painter names its own height for the width, so the row gets all the room it asks for. A
    // new QImage holds undefined pixels, hence the fill; white is far from the colours that are
    // counted.
    QImage image(width, painter.heightForWidth(width), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, image.rect());
    return image;
}

// A hundred thousand customers made up on request, as a box-backed model would give them.
class ManyRows final : public QAbstractListModel {
public:
    // A list is flat: only the invalid root index has rows, and a row has no children.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 100'000; }
    // Each text comes from the row number alone, so nothing is stored. Row 7 gives "0912 000 7"
    // and row 12345 gives "0912 000 2345". Other roles get an invalid QVariant, which stands for
    // no value.
    QVariant data(const QModelIndex& index, int role) const override {
        switch (role) {
        case TitleRole: return QStringLiteral("مشتری %1").arg(index.row());
        case SubtitleRole: return QStringLiteral("بدون فاکتور");
        case TrailingLabelRole: return QStringLiteral("مانده:");
        case TrailingValueRole: return QString::number(index.row() * 1000);
        case TrailingSecondLineRole: return QStringLiteral("0912 000 %1").arg(index.row() % 10000);
        default: return {};
        }
    }
};

}  // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the table
// for its namesake. Q_OBJECT in a .cpp file needs the .moc include at the end.
class ListRowTest : public QObject {
    Q_OBJECT
private slots:
    void cListTileDefaults() {
        const CListTile tile(ListRow{.title = QStringLiteral("x")});
        QVERIFY(!tile.row().selected);
        QVERIFY(!tile.row().iconColor.isValid());
        QVERIFY(tile.row().subtitle.isEmpty());
        QVERIFY(tile.hasHeightForWidth());
    }

    // The values of a row must follow the order and types of the columns. Widths sit on both sides
    // of each limit: 199 and 200 for the icon column, 299 and 300 for the trailing one.
    void columnsFollowTheWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("withIcon");
        QTest::addColumn<bool>("myListTile");
        QTest::addColumn<bool>("leading");
        QTest::addColumn<bool>("trailing");
        QTest::newRow("199: title and subtitle only") << 199 << true << false << false << false;
        QTest::newRow("200: icon column") << 200 << true << false << true << false;
        QTest::newRow("299") << 299 << true << false << true << false;
        QTest::newRow("300: trailing column") << 300 << true << false << true << true;
        // The two widgets part ways without an icon: CListTile still reserves the leading column
        // at 250, while MyListTile at 350, wide enough for both columns, has only the trailing
        // one.
        QTest::newRow("CListTile keeps the column without an icon") << 250 << false << false << true << false;
        QTest::newRow("MyListTile drops it without an icon") << 350 << false << true << false << true;
        QTest::newRow("MyListTile with an icon") << 250 << true << true << true << false;
    }
    void columnsFollowTheWidth() {
        QFETCH(int, width);
        QFETCH(bool, withIcon);
        QFETCH(bool, myListTile);
        QFETCH(bool, leading);
        QFETCH(bool, trailing);
        ListRow row = fullRow();
        if (!withIcon) row.icon = QIcon();
        std::unique_ptr<ListRowWidget> tile;
        if (myListTile)
            tile = std::make_unique<MyListTile>(row, true, false);
        else
            tile = std::make_unique<CListTile>(row);
        tile->resize(width, 80);
        // The outer parentheses keep the comma between the braces from splitting the macro's
        // arguments.
        QCOMPARE(tile->columns(), (RowColumns{.leading = leading, .trailing = trailing}));
    }

    // The painter, not only the column rule: the icon shows from 200 wide.
    void iconIsPaintedOnlyWithItsColumn() {
        // Zero at 199 also proves that no other part of the row is painted in this red, so the
        // count at 200 comes from the icon alone.
        QCOMPARE(pixelsNear(painted(fullRow(), 199), kIconRed), 0);
        QVERIFY(pixelsNear(painted(fullRow(), 200), kIconRed) > 300);
        ListRow tinted = fullRow();
        tinted.iconColor = QColor(0, 150, 0);
        const QImage image = painted(tinted, 320);
        // The tint has to replace the icon's colour, not mix with it: no red may be left.
        QCOMPARE(pixelsNear(image, kIconRed), 0);
        QVERIFY(pixelsNear(image, QColor(0, 150, 0)) > 300);
    }

    void selectedRowShowsBlue() {
        ListRow row = fullRow();
        // Counted on the unselected row first, so that blue the row might show anyway cannot pass
        // for the selection.
        const int plainBlue = pixelsNear(painted(row, 360), QColor(0x1E, 0x88, 0xE5));
        row.selected = true;
        QVERIFY(pixelsNear(painted(row, 360), QColor(0x1E, 0x88, 0xE5)) > plainBlue);
    }

    void titleTakesAtMostTwoLines() {
        ListRow row = fullRow();
        const int oneLine = ListRowPainter(row, {}, QApplication::font(), Qt::RightToLeft).heightForWidth(360);
        row.title = QStringLiteral("فروشگاه لوازم خانگی نور ").repeated(3);
        const int twoLines = ListRowPainter(row, {}, QApplication::font(), Qt::RightToLeft).heightForWidth(360);
        // The title is now 15 copies of the phrase instead of 3. It would need more lines, yet the
        // height must stay that of the two-line title.
        row.title = row.title.repeated(5);
        const int many = ListRowPainter(row, {}, QApplication::font(), Qt::RightToLeft).heightForWidth(360);
        QVERIFY(twoLines > oneLine);
        QCOMPARE(many, twoLines);
    }

    // Uniform rows of a long list are as high as the first: a longer row keeps inside its rectangle.
    void aLowRectangleKeepsTheRowInside() {
        const int oneLine = ListRowPainter(fullRow(), {}, QApplication::font(), Qt::RightToLeft).heightForWidth(360);
        ListRow row = fullRow();
        row.title = QStringLiteral("فروشگاه لوازم خانگی نور ").repeated(4);
        row.subtitle = QStringLiteral("آخرین خرید ").repeated(30);
        // The row's rectangle starts at y = 20 and is oneLine high, which leaves 20 clear pixel
        // rows above and below to catch paint that spills over.
        QImage image(360, oneLine + 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            ListRowPainter(row, {}, QApplication::font(), Qt::RightToLeft).paint(painter, QRect(0, 20, 360, oneLine));
        }
        // Counts pixels that are not fully transparent in the rows from "from" up to, not
        // including, "to". This is why the image starts transparent: a white background would
        // count as ink.
        const auto inkInRows = [&](int from, int to) {
            int ink = 0;
            for (int y = from; y < to; ++y)
                for (int x = 0; x < image.width(); ++x) ink += qAlpha(image.pixel(x, y)) > 0;
            return ink;
        };
        // Nothing beyond the rectangle, and the row's padding stays clear: title and subtitle kept to a line each rather than cut off.
        QCOMPARE(inkInRows(0, 23), 0);
        // Covers the last 3 pixel rows of the rectangle and the 20 below it, as the check above
        // covers the 20 before it and its first 3.
        QCOMPARE(inkInRows(20 + oneLine - 3, image.height()), 0);
        // Without this, a painter that drew nothing would pass both checks above.
        QVERIFY(inkInRows(20, 20 + oneLine) > 500);
    }

    void delegateSizeHintMatchesTheRowControls_data() {
        QTest::addColumn<bool>("card");
        QTest::newRow("plain") << false;
        QTest::newRow("card") << true;
    }
    void delegateSizeHintMatchesTheRowControls() {
        QFETCH(bool, card);
        QListView view;
        view.setLayoutDirection(Qt::RightToLeft);
        view.resize(420, 400);
        auto* model = new ManyRows;
        // setModel does not take ownership, so the view is made the model's parent.
        model->setParent(&view);
        view.setModel(model);
        auto* delegate =
            new ListRowDelegate(card ? ListRowDelegate::Look::card : ListRowDelegate::Look::plain, &view);
        view.setItemDelegate(delegate);
        const QModelIndex index = model->index(7, 0);
        const ListRow row = listRowAt(index);
        QCOMPARE(row.title, QStringLiteral("مشتری 7"));
        QCOMPARE(row.trailingSecondLine, QStringLiteral("0912 000 7"));

        QStyleOptionViewItem option;
        option.initFrom(&view);
        // initFrom fills the direction and palette from the view but not this member, so it is set
        // by hand.
        option.widget = &view;
        const QSize hint = delegate->sizeHint(option, index);
        // The viewport's width counts, not the 420 of the view, whose frame and scroll bar may
        // take a share.
        QCOMPARE(hint.width(), view.viewport()->width());
        if (card) {
            MyListTile tile(row, true, false);
            tile.setLayoutDirection(Qt::RightToLeft);
            const QMargins m = TileCard::margins();
            // The tile lies inside the card's margins, so they come off the width before the
            // height is asked and go onto the height afterwards. With margins of 8 all round, a
            // 400 wide hint would measure the tile at 384 and add 16.
            QCOMPARE(hint.height(), tile.heightForWidth(hint.width() - m.left() - m.right()) + m.top() + m.bottom());
        } else {
            CListTile tile(row);
            tile.setLayoutDirection(Qt::RightToLeft);
            QCOMPARE(hint.height(), tile.heightForWidth(hint.width()));
        }
    }

    void delegatePaintsAHundredThousandRows() {
        QListView view;
        view.setLayoutDirection(Qt::RightToLeft);
        // With uniform sizes the view takes one item's size for all, instead of measuring a
        // hundred thousand rows.
        view.setUniformItemSizes(true);
        auto* model = new ManyRows;
        model->setParent(&view);
        view.setModel(model);
        view.setItemDelegate(new ListRowDelegate(ListRowDelegate::Look::card, &view));
        view.resize(450, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setCurrentIndex(model->index(2, 0));
        // Of the view's 450 × 700 = 315,000 pixels, at least 90,000 must be near white in this
        // picture.
        QImage top = view.grab().toImage();
        view.scrollTo(model->index(99'999, 0));
        QImage bottom = view.grab().toImage();
        QVERIFY(view.indexAt(view.viewport()->rect().center()).row() > 99'000);
        // Cards drawn: the white card over the view differs from an empty view.
        QVERIFY(pixelsNear(top, Qt::white) > 450 * 200);
        QVERIFY(top != bottom);
        // The card's waves take the colour the list gives them.
        const auto green = [](const QImage& image) {
            // Green has to lead red and blue by more than 60, so white and greys, with their equal
            // channels, never count.
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    count += c.green() > c.red() + 60 && c.green() > c.blue() + 60;
                }
            return count;
        };
        QCOMPARE(green(top), 0);
        // The delegate is already in use by the view; the next grab has to show the new colour.
        static_cast<ListRowDelegate*>(view.itemDelegate())->setWave(QColor(0, 160, 0), 60);
        QVERIFY(green(view.grab().toImage()) > 1000);
        // And an empty row and a row on a rectangle narrower than its padding paint without fault.
        QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
        // The image is not filled first because its pixels are not compared: these two calls only
        // have to return.
        QPainter painter(&image);
        ListRowPainter(ListRow{}, {}, QApplication::font(), Qt::LeftToRight).paint(painter, QRect(0, 0, 10, 40));
        ListRowPainter(fullRow(), {}, QApplication::font(), Qt::RightToLeft).paint(painter, QRect(0, 0, 0, 0));
    }
};

TARVO_QTEST(ListRowTest)
#include "list_row_test.moc"
