#include "pickers.h"

#include <QFileDialog>

namespace app {

namespace {

std::optional<QString> chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path;
}

}  // namespace

std::optional<QString> pickFileWithDialog() { return chosen(QFileDialog::getOpenFileName()); }

std::optional<QString> pickPictureWithDialog() {
    return chosen(QFileDialog::getOpenFileName(nullptr, {}, {}, QStringLiteral("(*.jpg *.jpeg *.png *.bmp *.webp *.gif)")));
}

std::optional<QString> chooseDirectory() { return chosen(QFileDialog::getExistingDirectory()); }

}  // namespace app
