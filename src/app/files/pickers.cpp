#include "pickers.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStyleOption>

#include "app/l10n/app_localizations.h"

namespace app {

namespace {

const QString kPictures = QStringLiteral("*.jpg *.jpeg *.png *.bmp *.webp *.gif");

std::optional<QString> chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path;
}

// Qt's boxes paint their text in the application's direction, not their
// own: in the left-to-right dialog on a Persian page a folder read
// "work/pictures/" and a filter "(jpg *.jpeg ... *.gif.*) تصاویر". Parts
// drawn in this style take their own direction.
class OwnDirectionStyle final : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        painter->save();
        painter->setLayoutDirection(option->direction);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

}  // namespace

std::optional<QString> pickFileWithDialog() { return chosen(QFileDialog::getOpenFileName()); }

QStringList pictureFilters(const QString& patterns) {
    const AppLocalizations& texts = AppLocalizations::current();
    return {texts.pictureFiles() + QStringLiteral(" (") + (patterns.isEmpty() ? kPictures : patterns) + u')',
            texts.allFiles() + QStringLiteral(" (*)")};
}

QString pictureStartFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

std::unique_ptr<QFileDialog> pictureDialog(const QString& title, const QString& patterns) {
    auto dialog = std::make_unique<QFileDialog>(nullptr, title, pictureStartFolder());
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(pictureFilters(patterns));
    // Qt's own dialog mirrors its columns on a right-to-left page, which
    // garbles sizes and dates; the list of file names reads left to right,
    // and so do its folder and filter boxes.
    dialog->setLayoutDirection(Qt::LeftToRight);
    auto* style = new OwnDirectionStyle;
    style->setParent(dialog.get());
    for (QComboBox* box : dialog->findChildren<QComboBox*>()) box->setStyle(style);
    return dialog;
}

std::optional<QString> pickWithPictureDialog(const QString& title, const QString& patterns) {
    const auto dialog = pictureDialog(title, patterns);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    return chosen(dialog->selectedFiles().first());
}

std::optional<QString> pickPictureWithDialog() { return pickWithPictureDialog({}); }

std::optional<QString> chooseDirectory() { return chosen(QFileDialog::getExistingDirectory()); }

}  // namespace app
