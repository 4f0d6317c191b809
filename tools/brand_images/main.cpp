// Draws the brand marks, the intro pictures and the home page pictures into
// an assets folder:
//   brand_images ASSETS_DIR
// The display face is read from ASSETS_DIR/fonts/vazirmatn.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "brand_marks.h"
#include "home_pictures.h"
#include "slide_pictures.h"

namespace {

// PNG, or JPEG at quality 85 for a path ending in ".jpg".
bool save(const QImage& image, const QDir& assets, const QString& path) {
    const QString target = assets.filePath(path);
    // QImage::save creates no folders, so the target's parent is made first. If that fails, the
    // save below fails too and reports it.
    QDir().mkpath(QFileInfo(target).path());
    const bool jpeg = path.endsWith(QStringLiteral(".jpg"));
    if (image.save(target, jpeg ? "JPEG" : "PNG", jpeg ? 85 : -1)) return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(target));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to exist before a font is loaded or text is drawn. It also takes Qt's own options out of
    // argc, so the check below doesn't count them.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: brand_images ASSETS_DIR\n");
        // A wrong call exits with 2, which a script can tell from the 1 given for a missing font
        // or an unwritten picture.
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    QString family;
    for (const char* weight : {"Regular", "SemiBold", "Bold"}) {
        const int id = QFontDatabase::addApplicationFont(
            assets.filePath(QStringLiteral("fonts/vazirmatn/Vazirmatn-%1.ttf").arg(weight)));
        if (id < 0) {
            std::fprintf(stderr, "the display face is missing under %s\n", argv[1]);
            return 1;
        }
        // Each pass overwrites the name, so the one kept comes from the last file, Bold.
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    }

    // With &= the save on the right runs even after a failure, where && would skip it. If the
    // second picture can't be written, ok turns false and stays so, yet the later ones are still
    // tried and the exit code is 1.
    bool ok = save(brand_marks::logo(), assets, "icons/tarvo-white.png");
    ok &= save(brand_marks::namePicture(family), assets, "icons/tarvo-text.png");
    ok &= save(brand_marks::makerLogo(family), assets, "icons/brelmont.png");
    ok &= save(slide_pictures::pocketLedger(), assets, "images/slider/1.png");
    ok &= save(slide_pictures::invoicePrint(family), assets, "images/slider/2.png");
    ok &= save(slide_pictures::dailyReminder(), assets, "images/slider/3.png");
    ok &= save(home_pictures::ledger(), assets, "images/ledger-v.jpg");
    ok &= save(home_pictures::invoices(), assets, "images/invoice-v.jpg");
    ok &= save(home_pictures::products(), assets, "images/products-h.jpg");
    ok &= save(home_pictures::customers(), assets, "images/customers-h.jpg");
    ok &= save(home_pictures::expenseIcon(), assets, "icons/expense.png");
    ok &= save(home_pictures::chequeIcon(), assets, "icons/cheque-icon.png");
    ok &= save(home_pictures::analyticsIcon(), assets, "icons/analytics-icon.png");
    ok &= save(home_pictures::sideBarMark(), assets, "images/tarvo.png");
    return ok ? 0 : 1;
}
