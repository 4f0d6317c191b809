// Renders a list page (app bar, header, rows painted by the delegate) and a
// page of slidable rows with their actions open, at three window widths, in
// Persian and in English, into PNG files.
// Usage: frames_screenshots OUTPUT_DIR   (under xvfb-run or offscreen)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/widgets/brand.h"
#include "support/screenshot_kit.h"
#include "common/widgets/c_scaffold.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/custom_divider.h"
#include "common/widgets/custom_tile.h"
#include "common/widgets/list_row_delegate.h"

using namespace widgets;
using screenshots::Language;
using screenshots::pick;

namespace {

// A round avatar with the first letter of a name, in the brand gradient.
QIcon avatar(const QString& name) {
    // Takes the letter and the disc from one 64 by 64 canvas, so the picture does not depend on
    // any image file.
    QPixmap pixmap(64, 64);
    // A new QPixmap holds undefined pixels, so without this fill the corners outside the circle
    // could show noise instead of letting the row through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brandGradient(QRectF(pixmap.rect())));
    painter.drawEllipse(pixmap.rect());
    QFont font = QApplication::font();
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    // The ellipse was drawn with no pen, to have no outline, but text is drawn with the pen:
    // without setting it again the letter would not appear.
    painter.setPen(Qt::white);
    // Takes one UTF-16 unit, "A" from "Ali Rezaei" or "ع" from "علی رضایی". An empty name would
    // leave a bare disc.
    painter.drawText(pixmap.rect(), Qt::AlignCenter, name.left(1));
    return QIcon(pixmap);
}

// The button comes back without a parent, so the page it is put into has to take it over. The same
// holds for the other widget builders below.
QWidget* barButton(const QString& text) {
    auto* button = new QToolButton;
    button->setText(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QToolButton { color: white; background: rgba(255,255,255,40); border: 1px solid rgba(255,255,255,90);"
        " border-radius: 15px; padding: 4px 14px; font-size: 13px; }"));
    return button;
}

QWidget* floatingButton(const Language& language) {
    auto* button = new QPushButton(pick(language, "+  مشتری تازه", "+  New customer"));
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: #376281; border: 1px solid #64FFDA; border-radius: 15px;"
        " padding: 12px 22px; font-size: 15px; font-weight: 600; }"));
    return button;
}

// The layout sits on the box, so adding the field makes it the box's child and the one returned
// pointer stands for the whole header.
QWidget* searchHeader(const Language& language) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(16, 12, 16, 6);
    auto* field = new QLineEdit;
    field->setPlaceholderText(pick(language, "جستجوی نام یا شماره", "Search a name or number"));
    field->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; border: 1px solid #D0D7DE; border-radius: 20px; padding: 9px 16px;"
        " font-size: 14px; }"));
    layout->addWidget(field);
    return box;
}

// Holds each text as a Persian and English pair, and pick() chooses between the two by the
// language of the run.
struct Person {
    const char* faName;
    const char* enName;
    const char* faNote;
    const char* enNote;
    const char* faAmount;
    const char* enAmount;
    const char* faPhone;
    const char* enPhone;
};

// The rows differ on purpose of layout: a zero and a negative balance, a very long name, a phone
// number with an extension. tilePage() reads entries 0 to 5 directly, so the table must keep at
// least six.
const Person kPeople[] = {
    {"علی رضایی", "Ali Rezaei", "آخرین خرید: ۱۴۰۲/۰۵/۰۹", "Last purchase: 2023-07-31", "۲,۴۵۰,۰۰۰", "2,450,000",
     "0912 345 6789", "0912 345 6789"},
    {"مریم احمدی", "Maryam Ahmadi", "تسویه شده", "Settled", "۰", "0", "0935 111 2233", "0935 111 2233"},
    {"فروشگاه لوازم خانگی نور با نامی که در دو سطر جا نمی\u200Cشود و کوتاه می\u200Cشود",
     "Noor home appliances store, with a name too long for two lines so it is cut short", "طلبکار", "Creditor",
     "-۱۸۰,۰۰۰", "-180,000", "021 8844 5566 داخلی 214", "021 8844 5566 ext. 214"},
    {"حسین کریمی", "Hossein Karimi", "۳ فاکتور باز", "3 open bills", "۹۸۰,۵۰۰", "980,500", "0921 765 4321", "0921 765 4321"},
    {"زهرا موسوی", "Zahra Mousavi", "آخرین خرید: ۱۴۰۲/۰۴/۲۱", "Last purchase: 2023-07-12", "۱۲۰,۰۰۰", "120,000",
     "0912 000 1122", "0912 000 1122"},
    {"رضا صادقی", "Reza Sadeghi", "بدون فاکتور", "No bills", "۰", "0", "0901 222 3344", "0901 222 3344"},
};

// Repeats the six people to fill forty rows: row 6 is Ali Rezaei again and row 39 is entry 39 % 6
// = 3, Hossein Karimi. The parent owns the model and deletes it with itself.
QStandardItemModel* peopleModel(const Language& language, QObject* parent) {
    auto* model = new QStandardItemModel(parent);
    for (int i = 0; i < 40; ++i) {
        const Person& p = kPeople[i % std::size(kPeople)];
        auto* item = new QStandardItem(pick(language, p.faName, p.enName));
        // The item's text is already in the chosen language, so the letter in the avatar matches
        // the name beside it.
        item->setData(avatar(item->text()), IconRole);
        item->setData(pick(language, p.faNote, p.enNote), SubtitleRole);
        item->setData(pick(language, "مانده:", "Balance:"), TrailingLabelRole);
        item->setData(pick(language, p.faAmount, p.enAmount), TrailingValueRole);
        item->setData(pick(language, p.faPhone, p.enPhone), TrailingSecondLineRole);
        item->setData(pick(language, "مشتری", "Customer"), CaptionRole);
        // The model owns the item from here on.
        model->appendRow(item);
    }
    return model;
}

CScaffold* listPage(const Language& language) {
    auto* view = new QListView;
    // A view does not take ownership of its model or its delegate, so both get the view as their
    // parent and go when it goes.
    view->setModel(peopleModel(language, view));
    view->setItemDelegate(new ListRowDelegate(ListRowDelegate::Look::card, view));
    // The page is built before it gets its width, so the list has to lay its rows out again when
    // it is resized.
    view->setResizeMode(QListView::Adjust);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Makes the second row current, and thereby selected, so the picture shows that state too. It
    // must follow setModel(), which gives the view a new selection model and supplies the index.
    view->setCurrentIndex(view->model()->index(1, 0));
    return new CScaffold({.appBar = new CustomAppBar(pick(language, "مشتریان", "Customers"),
                                                     {barButton(pick(language, "گزارش", "Report")),
                                                      barButton(pick(language, "مرتب\u200Cسازی", "Sort"))}),
                          .firstHeader = searchHeader(language),
                          .body = view,
                          .floatingButton = floatingButton(language)});
}

// The callbacks are empty because the pictures never press an action. What matters is whether
// onDetails is set at all, which withDetails decides.
CustomTile* tile(const Language& language, const Person& p, bool withDetails) {
    CustomTile::Params params{.onDelete = [] {},
                              .waveHeight = 40,
                              .subtitle = pick(language, p.faNote, p.enNote),
                              .title = pick(language, p.faName, p.enName),
                              .trailingValue = pick(language, p.faAmount, p.enAmount),
                              .trailingLabel = pick(language, "مانده:", "Balance:"),
                              .trailingSecondLine = pick(language, p.faPhone, p.enPhone),
                              .caption = pick(language, "مشتری", "Customer"),
                              .icon = avatar(pick(language, p.faName, p.enName))};
    if (withDetails) params.onDetails = [] {};
    return new CustomTile(params);
}

// Adds to open the rows whose actions the caller is to open. The pointers do not own the rows,
// which belong to the returned page, so they must not be used after it is deleted.
CScaffold* tilePage(const Language& language, std::vector<CustomTile*>& open) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // The deep bottom margin leaves 90 empty pixels below the last row, at the end of the page
    // where the button floats.
    column->setContentsMargins(10, 10, 10, 90);
    column->setSpacing(2);
    for (int i = 0; i < 6; ++i) {
        CustomTile* row = tile(language, kPeople[i], i != 3);
        column->addWidget(row, 0, Qt::AlignHCenter);
        // Row 1 has a details callback and row 3 is the one without, so one picture shows both
        // kinds opened.
        if (i == 1 || i == 3) open.push_back(row);
    }
    return new CScaffold({.appBar = new CustomAppBar(pick(language, "یادآورها", "Reminders")),
                          .body = body,
                          .floatingButton = floatingButton(language)});
}

using screenshots::settle;

// The size is set before the page is shown, and the grab comes last because it records the page as
// it stands at that moment. The file format follows from the path's ending.
void shoot(QWidget* page, int width, const QString& path) {
    page->resize(width, 820);
    page->show();
    settle(100);
    page->grab().save(path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Fonts can be registered only once the application object exists.
    screenshots::loadFonts();
    const QDir out = screenshots::outputFolder(argc, argv, "frames_screenshots");
    for (const Language& language : screenshots::kLanguages) {
        // Set before the pages are built: widgets without a direction of their own take the
        // application's.
        QApplication::setLayoutDirection(language.direction);
        for (const int width : {450, 700, 1200}) {
            // With width 450 this gives names such as "list-", then the language tag, then
            // "-450.png", so no run of the loops overwrites another's picture.
            const QString suffix = QStringLiteral("-%1-%2.png").arg(language.tag).arg(width);
            std::unique_ptr<CScaffold> list(listPage(language));
            shoot(list.get(), width, out.filePath(QStringLiteral("list") + suffix));

            std::vector<CustomTile*> open;
            std::unique_ptr<CScaffold> tiles(tilePage(language, open));
            // These steps stand in for shoot(), because the actions have to be opened between
            // showing the page and grabbing it. The second, longer wait keeps the grab until after
            // the rows have opened.
            tiles->resize(width, 820);
            tiles->show();
            settle(50);
            for (CustomTile* row : open) row->openActions();
            settle(400);
            tiles->grab().save(out.filePath(QStringLiteral("tiles") + suffix));
        }
    }
    return 0;
}
