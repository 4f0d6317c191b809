#include "pickers.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "app/l10n/app_localizations.h"

namespace app {

namespace {

const QString kPictures = QStringLiteral("*.jpg *.jpeg *.png *.bmp *.webp *.gif");

std::optional<QString> chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path;
}

}  // namespace

std::optional<QString> pickFileWithDialog() { return chosen(QFileDialog::getOpenFileName()); }

QStringList pictureFilters(const QString& patterns) {
    const AppLocalizations& texts = AppLocalizations::current();
    // The dialog runs left to right; a filter that starts with a Persian name
    // would be laid out right to left and read "(jpg *.jpeg ... *.gif.*) تصاویر".
    // A left-to-right mark in front keeps the name first and the patterns whole.
    const QChar ltr(0x200E);
    return {ltr + texts.pictureFiles() + QStringLiteral(" (") + (patterns.isEmpty() ? kPictures : patterns) + u')',
            ltr + texts.allFiles() + QStringLiteral(" (*)")};
}

QString pictureStartFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

std::optional<QString> pickWithPictureDialog(const QString& title, const QString& patterns) {
    QFileDialog dialog(nullptr, title, pictureStartFolder());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(pictureFilters(patterns));
    // Qt's own dialog mirrors its columns on a right-to-left page, which
    // garbles sizes and dates; the list of file names reads left to right.
    dialog.setLayoutDirection(Qt::LeftToRight);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return chosen(dialog.selectedFiles().first());
}

std::optional<QString> pickPictureWithDialog() { return pickWithPictureDialog({}); }

std::optional<QString> chooseDirectory() { return chosen(QFileDialog::getExistingDirectory()); }

}  // namespace app
