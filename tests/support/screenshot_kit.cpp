/*
 * Helpers that set the application font, find the output folder and write a widget's picture as
 * PNG.
 */
#include "screenshot_kit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace screenshots {

void loadFonts() {
    const QDir fonts(QStringLiteral(TARVO_SOURCE_DIR "/assets/fonts/vazirmatn"));
    // The path is fixed at compile time. If the folder is missing the list is empty, and the later
    // families below serve as fallbacks.
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    QFont font;
    font.setFamilies({QStringLiteral("Vazirmatn"), QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(10);
    QApplication::setFont(font);
}

QDir outputFolder(int argc, char** argv, const char* program) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", program);
        std::exit(2);
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    // Makes missing parent folders too, and succeeds when the folder already exists.
    out.mkpath(QStringLiteral("."));
    return out;
}

void save(QWidget& widget, const QDir& out, const QString& name) {
    QApplication::processEvents();
    widget.grab().save(out.filePath(name + QStringLiteral(".png")));
}

}  // namespace screenshots
