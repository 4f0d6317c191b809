// Renders the compression dialog in its states, the picture holders and the
// photo view, at three window widths, in Persian and in English, into PNGs.
// Usage: image_screenshots OUTPUT_DIR   (under xvfb-run or offscreen)

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/l10n/language_switch.h"
#include "app/shell/navigator.h"
#include "page_kit/pictures/image_compression_dialog.h"
#include "page_kit/pictures/holders/image_picker_holder.h"
#include "page_kit/pictures/holders/item_image_holder.h"
#include "page_kit/pictures/holders/main_image_display.h"
#include "page_kit/pictures/holders/multi_image_holder.h"
#include "common/widgets/brand.h"
#include "image_test_support.h"
#include "screens/photo_screen/photo_routes.h"
#include "screens/photo_screen/photo_view.h"
#include "screens/photo_screen/photo_view_screen.h"
#include "support/screenshot_kit.h"

using namespace imaging;
using namespace imaging_test;
using screenshots::Language;
using screenshots::pick;

namespace {

// 450 falls below the 500 limit that picks other page heights further down, and 700 is the width
// at which the additional dialog states are drawn.
const int kWidths[] = {450, 700, 1200};

// The ware editor as it might look behind the dialog: a header and fields.
class EditorPage final : public app::Page {
public:
    // The language is kept as well as the direction, because the header text and its alignment are
    // chosen at paint time.
    explicit EditorPage(const Language& language) : Page(QStringLiteral("/addWareScreen")), language_(language) {
        setLayoutDirection(language.direction);
    }

protected:
    // Paints the whole backdrop by hand without child widgets, since it only has to be seen behind
    // the dialog.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(0xF3, 0xF6, 0xF9));
        const QRectF header(0, 0, width(), 100);
        p.fillRect(header, widgets::brandGradient(header));
        p.setPen(Qt::white);
        QFont big = font();
        big.setPixelSize(22);
        big.setBold(true);
        p.setFont(big);
        p.drawText(header.adjusted(24, 0, -24, 0), Qt::AlignVCenter | (language_.persian ? Qt::AlignRight : Qt::AlignLeft),
                   pick(language_, "کالای تازه", "New ware"));
        // Field tops lie 76 apart and each is 56 high, leaving gaps of 20. The ninth runs from 124
        // + 8 * 76 = 732 to 788, so all fit in the lower page height of 820.
        for (int i = 0; i < 9; ++i) {
            const QRectF field(24, 124 + i * 76, width() - 48, 56);
            p.setPen(QPen(QColor(0xCF, 0xD8, 0xDC), 1));
            p.setBrush(Qt::white);
            p.drawRoundedRect(field, 12, 12);
        }
    }

private:
    Language language_;
};

// A page of its own colour holding the controls in a column.
class HolderPage final : public app::Page {
public:
    explicit HolderPage(const Language& language) : Page(QStringLiteral("/addWareScreen")) {
        setLayoutDirection(language.direction);
        setAutoFillBackground(true);
        // The this-> is needed: the local variable already hides the palette() method inside its
        // own initialiser.
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(0xF3, 0xF6, 0xF9));
        setPalette(palette);
        column = new QVBoxLayout(this);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(14);
    }
    // Appends at the current end of the column, so captions and holders must be added in the order
    // they should appear.
    void caption(const QString& text) {
        auto* label = new QLabel(text, this);
        label->setStyleSheet(QStringLiteral("color: #376281; font-size: 15px; font-weight: 600;"));
        column->addWidget(label);
    }
    // Public so that the shoot functions can add holders to it; as the page's layout it is owned
    // by the page.
    QVBoxLayout* column;
};

// A shop logo: a round mark with the shop's initial.
QImage logo() {
    // The format needs an alpha channel for the transparent ground. The circle of 200 at (80, 20)
    // has its centre at (180, 120), the middle of the image.
    QImage image(360, 240, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(widgets::brandGradient(QRectF(60, 0, 240, 240)));
    p.drawEllipse(QRectF(80, 20, 200, 200));
    QFont font = QApplication::font();
    font.setPixelSize(110);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(80, 20, 200, 200), Qt::AlignCenter, QStringLiteral("ت"));
    return image;
}

struct Folder {
    // Must stay the first member: the paths below are initialised in order of declaration and each
    // one writes into this folder.
    PictureFolder files;
    QString photo = files.write(QStringLiteral("tea.jpg"), encoded(landscape({2400, 1600}), "JPEG"));
    QString second = files.write(QStringLiteral("cups.jpg"), encoded(landscape({1600, 1600}, QColor(0xE9, 0x6A, 0x3B)), "JPEG"));
    QString third = files.write(QStringLiteral("jar.jpg"), encoded(landscape({1200, 1800}, QColor(0x6A, 0x4C, 0x93)), "JPEG"));
    // Text under a picture's name, used for the shots of pictures that cannot be read.
    QString notes = files.write(QStringLiteral("notes.jpg"), "not a picture");
    QString shopLogo = files.write(QStringLiteral("logo.png"), encoded(logo(), "PNG"));
};

// Unlike the tests, this uses the real clock. The editor and the file picker are left unset, since
// no shot uses them.
ImageServices services(PreviewCompressor::Worker worker) {
    return {.clock = [] { return QDateTime::currentMSecsSinceEpoch(); }, .compress = std::move(worker)};
}

// Long enough for a switch to finish sliding.
void settle() { QTest::qWait(250); }

// Shoots the ready dialog at each width and the other states at 700 alone. The file name joins the
// state, language tag and width, so shots don't overwrite each other.
void shootDialogs(const Folder& folder, const Language& language, int width, const QDir& out) {
    const QString size = language.tag + "_" + QString::number(width);
    const int height = width < 500 ? 900 : 820;
    // Each shot gets a new page and dialog, so no state carries over. The first settle lets the
    // dialog open before arrange acts on it, the second lets the outcome of arrange appear before
    // the picture is saved.
    const auto shoot = [&](const QString& state, const QString& path, auto&& arrange, PreviewCompressor::Worker worker) {
        EditorPage page(language);
        page.resize(width, height);
        page.show();
        auto* dialog = new ImageCompressionDialog(path, {}, services(std::move(worker)));
        dialog->open(&page);
        settle();
        arrange(*dialog);
        settle();
        screenshots::save(page, out, "dialog_" + state + "_" + size);
    };
    shoot("ready", folder.photo, [](ImageCompressionDialog&) {}, immediateWorker());
    if (width != 700) return;
    // Never told to finish, so the first preview stays pending in the shot. It is declared outside
    // shoot and so outlives the page made there.
    HeldWorker held;
    shoot("preparing", folder.photo, [](ImageCompressionDialog&) {}, held.worker());
    // One job is finished so that a preview exists, then the quality is changed. No finishNext
    // follows, so the work this starts is still pending when the shot is taken.
    HeldWorker later;
    shoot("compressing", folder.photo,
          [&](ImageCompressionDialog& d) {
              later.finishNext();
              d.setQuality(35);
          },
          later.worker());
    shoot("off", folder.photo, [](ImageCompressionDialog& d) { d.setCompressionEnabled(false); }, immediateWorker());
    shoot("error", folder.notes, [](ImageCompressionDialog&) {}, immediateWorker());
}

// Each block builds its own page, so the groups of holders are laid out and saved independently.
void shootHolders(const Folder& folder, const Language& language, int width, const QDir& out) {
    const QString size = language.tag + "_" + QString::number(width);
    {
        HolderPage page(language);
        page.caption(pick(language, "تصاویر کالا", "Ware pictures"));
        page.column->addWidget(new MultiImageHolder({}, {}, &page));
        page.caption(pick(language, "تصاویر کالا (سه تصویر)", "Ware pictures (three)"));
        // The middle picture is the main one, so the selected tile stands between two unselected
        // ones.
        auto* three = new MultiImageHolder(
            {.mainImagePath = folder.second, .images = {folder.photo, folder.second, folder.third}}, {}, &page);
        page.column->addWidget(three);
        page.column->addStretch();
        page.resize(width, 760);
        page.show();
        settle();
        // The hover is faked after the page has settled, so the shot includes the buttons that
        // show only under the pointer.
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(three->mainDisplay(), &enter);
        screenshots::save(page, out, "multi_holder_" + size);
    }
    {
        HolderPage page(language);
        page.caption(pick(language, "تصویر مشتری", "Customer picture"));
        page.column->addWidget(new ItemImageHolder({}, {}, &page));
        page.caption(pick(language, "با تصویر", "With a picture"));
        page.column->addWidget(new ItemImageHolder({.imagePath = folder.photo}, {}, &page));
        page.caption(pick(language, "تصویری که باز نمی‌شود", "A picture that cannot be read"));
        page.column->addWidget(new ItemImageHolder({.imagePath = folder.notes}, {}, &page));
        page.column->addStretch();
        page.resize(width, width < 500 ? 1000 : 1500);
        page.show();
        settle();
        screenshots::save(page, out, "item_holder_" + size);
    }
    {
        HolderPage page(language);
        page.caption(pick(language, "اطلاعات فروشگاه", "Shop information"));
        // Each slot is a quarter of the page wide, so three fit in a row: at 450 they take 3 * 112
        // plus two gaps of 12, 360 in all, within the 410 left between the margins.
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(new ImagePickerHolder({.label = QStringLiteral("انتخاب لوگو"), .file = folder.shopLogo}, &page));
        row->addWidget(new ImagePickerHolder({.label = QStringLiteral("انتخاب امضا")}, &page));
        row->addWidget(new ImagePickerHolder({.label = QStringLiteral("انتخاب مهر")}, &page));
        row->addStretch();
        page.column->addLayout(row);
        page.column->addStretch();
        page.resize(width, 420);
        page.show();
        settle();
        screenshots::save(page, out, "picker_holder_" + size);
    }
}

void shootPhoto(const Folder& folder, const Language& language, int width, const QDir& out) {
    // Declared before the navigator built on it, so it is destroyed after it. The routes are
    // registered before the push that needs one.
    app::RouteTable routes;
    photo::registerPhotoRoutes(routes);
    app::Navigator navigator(routes);
    navigator.setLayoutDirection(language.direction);
    navigator.resize(width, 700);
    navigator.push(photo::kPhotoViewRoute, folder.photo);
    navigator.setVisible(true);
    settle();
    // The cast relies on the photo route pushed above being the current page.
    auto* screen = qobject_cast<photo::PhotoViewScreen*>(navigator.currentPage());
    // Three steps make the zoom plain to see, and the settle after them gives the view time to
    // reach its final scale.
    screen->view()->zoomIn();
    screen->view()->zoomIn();
    screen->view()->zoomIn();
    settle();
    screenshots::save(navigator, out, "photo_view_" + language.tag + "_" + QString::number(width));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "image_screenshots");
    screenshots::loadFonts();
    // Kept for the whole run, because the shots with unreadable pictures make the widgets record
    // errors.
    BugBox bugs;
    // Made after the application and the fonts, since drawing the logo writes a letter in the
    // application's font.
    Folder folder;
    for (const Language& language : screenshots::kLanguages) {
        // Switched before any page is built, so that the widgets are created under the language
        // being shot.
        app::LanguageSwitch::apply(language.tag);
        for (int width : kWidths) {
            shootDialogs(folder, language, width, out);
            shootHolders(folder, language, width, out);
            shootPhoto(folder, language, width, out);
        }
    }
    // Leaves the switch on Persian, whichever language the loop ended with.
    app::LanguageSwitch::apply(QStringLiteral("fa"));
    return 0;
}
