/*
 * Provides the two tap areas with which a page lets the user choose a colour or a file. Both
 * pickers draw through the same square button, which calls a paint function reading the picker's
 * current parameters. Choices go out through the callbacks in those parameters, while setColor()
 * and setPath() bring values in without calling them, so an owner can refresh a picker without
 * causing a new report. The colour picker shows a choice at once, whereas the file picker waits
 * for its owner to call setPath().
 */
#include "print_pickers.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/page.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/custom_icon_button.h"
#include "common/widgets/custom_dialog.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/plain_label.h"
#include "page_kit/inputs/enclosing_page.h"
#include "services/regular_file.h"

namespace print {

namespace {

const QColor kSlotBorder(0xBD, 0xBD, 0xBD);
const QColor kSlotFill(0xF5, 0xF5, 0xF5);
const QColor kRed(0xE5, 0x39, 0x35);

// A square tap area that paints what the owner gives it.
class Slot final : public QAbstractButton {
public:
    // The paint function is kept and called on each repaint, so what it captures must live as long
    // as the button.
    Slot(int side, std::function<void(QPainter&, const QRectF&)> paint, QWidget* parent)
        : QAbstractButton(parent), paint_(std::move(paint)) {
        setFixedSize(side, side);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The content is clipped to the rounded box, and the clip is lifted before the border is
    // drawn, or the outer half of the line would be cut away. The inset of 1 leaves room for that
    // half, which is 0.75 wide.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        QPainterPath rounded;
        rounded.addRoundedRect(box, 10, 10);
        painter.setClipPath(rounded);
        paint_(painter, box);
        painter.setClipping(false);
        painter.setPen(QPen(kSlotBorder, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(rounded);
    }

private:
    std::function<void(QPainter&, const QRectF&)> paint_;
};

// The label wraps, so callers give it a fixed width and long texts grow downwards instead of
// widening the picker.
QLabel* caption(const QString& text, int pixelSize, bool bold, const QColor& color, QWidget* parent) {
    auto* label = new widgets::PlainLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// The icon takes 45 percent of the box's width, centred. For a slot of 110 the box is 108 wide
// with its centre at 55, so the icon is 48 wide and starts at 31.
void paintIcon(QPainter& painter, const QRectF& box, const QString& icon, const QColor& color) {
    const int side = int(box.width() * 0.45);
    const QRect at(int(box.center().x()) - side / 2, int(box.center().y()) - side / 2, side, side);
    widgets::materialIcon(icon, color).paint(&painter, at);
}

// The picture of the file scaled to cover the slot, read no larger than needed.
QImage coverPicture(const QString& path, const QSize& slot) {
    // The size is asked for before the decoding, so that a large picture can be scaled while it is
    // read. Twice the slot is covered in both directions: for a box of 108, a picture of 4000 by
    // 3000 is read as 288 by 216. If the format does not tell its size, the picture is read in
    // full. An unreadable file gives a null image.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid()) reader.setScaledSize(full.scaled(slot * 2, Qt::KeepAspectRatioByExpanding));
    return reader.read();
}

}  // namespace

CustomColorPicker::CustomColorPicker(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(6);
    swatch_ = new Slot(
        kSwatch,
        [this](QPainter& painter, const QRectF& box) {
            // Squares behind the colour show how transparent it is.
            const int cell = 10;
            // The sum of the column and row numbers decides the shade: cell 1,0 is grey and cell
            // 1,1 is white. The last cells reach beyond the box of 98 and are cut by the slot's
            // clip.
            for (int y = 0; y < box.height(); y += cell)
                for (int x = 0; x < box.width(); x += cell)
                    painter.fillRect(QRectF(box.x() + x, box.y() + y, cell, cell),
                                     (x / cell + y / cell) % 2 ? QColor(0xE0, 0xE0, 0xE0) : Qt::white);
            painter.fillRect(box, params_.color);
        },
        this);
    swatch_->setToolTip(widgets::plainToolTip(params_.label));
    connect(swatch_, &QAbstractButton::clicked, this, [this] { openPicker(); });
    column->addWidget(swatch_, 0, Qt::AlignHCenter);
    auto* label = caption(params_.label, 13, true, QColor(0x26, 0x32, 0x38), this);
    label->setFixedWidth(kSwatch + 20);
    column->addWidget(label, 0, Qt::AlignHCenter);
}

// Does not call onChanged, so setting the colour from outside reports nothing back.
void CustomColorPicker::setColor(const QColor& color) {
    params_.color = color;
    swatch_->update();
}

// Puts a colour dialog as a plain widget into the body of a CustomDialog. Each colour moved to is
// shown and reported at once, so confirming only closes the dialog, and closing it in another way
// does not bring the earlier colour back.
widgets::CustomDialog* CustomColorPicker::openPicker() {
    const app::AppLocalizations& texts = app::AppLocalizations::current();
    auto* picker = new QColorDialog(params_.color);
    // Without this the colour dialog would remain a window of its own instead of part of the body.
    // For the same reason its own buttons and the platform's native dialog are turned off.
    picker->setWindowFlags(Qt::Widget);
    picker->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog | QColorDialog::ShowAlphaChannel);
    picker->setLayoutDirection(Qt::LeftToRight);
    // Connected after the starting colour was given, so opening the dialog reports no change. The
    // swatch is updated first, so color() is already the new one when onChanged runs.
    connect(picker, &QColorDialog::currentColorChanged, this, [this](const QColor& color) {
        setColor(color);
        if (params_.onChanged) params_.onChanged(color);
    });
    picker_ = picker;
    auto* confirm = new widgets::ActionButton({.label = texts.confirm(), .height = 36});
    confirm->setObjectName(QStringLiteral("confirmColor"));
    auto* remove = params_.onRemove
                       ? new widgets::ActionButton({.label = texts.deleteItem(), .backgroundColor = kRed, .height = 36})
                       : nullptr;
    QList<QWidget*> actions;
    if (remove) actions.append(remove);
    actions.append(confirm);
    auto* dialog = new widgets::CustomDialog(
        {.width = 560, .title = texts.chooseNamed(params_.label), .body = picker, .actions = actions});
    connect(confirm, &QAbstractButton::clicked, dialog, [dialog] { dialog->closeWith(true); });
    if (remove) {
        remove->setObjectName(QStringLiteral("removeColor"));
        // The owner removes the colour before the dialog closes, so the swatch can already show
        // its replacement when the dialog goes.
        connect(remove, &QAbstractButton::clicked, dialog, [this, dialog] {
            params_.onRemove();
            dialog->closeWith(false);
        });
    }
    // The colour dialog is the body of this dialog, so the pointer is dropped as soon as the
    // dialog reports its result; picker() then gives null.
    dialog->open(this, [this](const widgets::DialogResult&) { picker_ = nullptr; });
    return dialog;
}

// The patterns are separated by spaces. The choice with PDF offers fewer picture formats than the
// one for pictures alone.
QString CustomFilePicker::filterOf(Kind kind) {
    if (kind == Kind::pictureOrPdf) return QStringLiteral("*.jpg *.jpeg *.png *.pdf");
    return QStringLiteral("*.jpg *.jpeg *.png *.bmp *.webp *.gif *.tif *.tiff *.apng");
}

CustomFilePicker::CustomFilePicker(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    // Paints one of four states: no file, a PDF, a picture that cannot be read, or the picture
    // itself. The path is looked up on each repaint, so changing it needs only an update() of the
    // slot.
    slot_ = new Slot(
        kSlot,
        [this](QPainter& painter, const QRectF& box) {
            painter.fillRect(box, kSlotFill);
            if (!params_.path) {
                paintIcon(painter, box, params_.kind == Kind::picture ? QStringLiteral("image")
                                                                      : QStringLiteral("insert_drive_file"),
                          QColor(0x9E, 0x9E, 0x9E));
                return;
            }
            // Decided by the file's ending alone, in either case of letters; the content is not
            // opened.
            if (params_.path->endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
                return paintIcon(painter, box, QStringLiteral("picture_as_pdf"), kRed);
            const QImage picture = coverPicture(*params_.path, box.size().toSize());
            if (picture.isNull()) return paintIcon(painter, box, QStringLiteral("broken_image"), QColor(0x9E, 0x9E, 0x9E));
            // Scaled to cover the box and centred on it, so the longer side hangs over and is
            // clipped. A picture of 288 by 216 in a box of 108 is drawn 144 by 108, with 18 cut
            // off on the left and on the right.
            const QSizeF shown = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
            painter.drawImage(QRectF(box.center() - QPointF(shown.width() / 2, shown.height() / 2), shown), picture);
        },
        this);
    connect(slot_, &QAbstractButton::clicked, this, &CustomFilePicker::pick);
    remove_ = new widgets::CustomIconButton(
        {.onTap = [this] {
             // Only tells the owner. The file stays in the slot until the owner calls setPath()
             // without one.
             if (params_.onRemove) params_.onRemove();
         },
         .icon = QStringLiteral("delete"),
         .color = kRed,
         .size = 22});
    remove_->setObjectName(QStringLiteral("removeFile"));
    row->addStretch();
    row->addWidget(slot_);
    row->addWidget(remove_, 0, Qt::AlignTop);
    row->addStretch();
    column->addLayout(row);
    auto* label = caption(params_.label, 16, false, QColor(0x26, 0x32, 0x38), this);
    label->setFixedWidth(kSlot + 60);
    column->addWidget(label, 0, Qt::AlignHCenter);
    if (!params_.hint.isEmpty()) {
        auto* hint = caption(params_.hint, 12, false, QColor(0x75, 0x75, 0x75), this);
        hint->setFixedWidth(kSlot + 60);
        column->addWidget(hint, 0, Qt::AlignHCenter);
    }
    // Comes last because it uses both the slot and the delete button.
    setPath(params_.path);
}

void CustomFilePicker::setPath(const std::optional<QString>& path) {
    // An empty path counts as no file, so path() holds either nothing or some text.
    params_.path = path && !path->isEmpty() ? path : std::nullopt;
    // Keeps its room when hidden, so the slot does not jump.
    QSizePolicy keep = remove_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    remove_->setSizePolicy(keep);
    remove_->setVisible(params_.path.has_value());
    slot_->update();
}

// The chosen path is handed to onPick and not stored here. Errors thrown by the chooser, by the
// check or by onPick itself all end in the same message on the enclosing page.
void CustomFilePicker::pick() {
    try {
        const std::optional<QString> chosen =
            params_.choose ? params_.choose() : app::pickWithPictureDialog(params_.label, filterOf(params_.kind));
        if (!chosen) return;
        // Refused at once: a print would wait on a pipe for good.
        services::checkRegularFile(*chosen);
        if (params_.onPick) params_.onPick(*chosen);
    } catch (...) {
        app::ErrorHandler::errorManger(widgets::enclosingPage(this), std::current_exception(),
                                       {.showSnackbar = true, .title = app::AppLocalizations::current().picturesNotPicked()});
    }
}

}  // namespace print
