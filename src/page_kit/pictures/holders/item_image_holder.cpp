/*
 * Runs one picture slot through four states: empty, picking, picture shown and picture unreadable.
 * refresh derives the visible child widgets from isLoading_, the path in params_ and picture_, so
 * code that changes one of these must call it afterwards; paintEvent draws the card and the
 * picture beneath those children. A tap on an empty slot leads to chooseImageFunction, which
 * checks the picked file and hands its path to onChanged. The slot takes on a new path only when
 * setParams is called with it.
 */
#include "item_image_holder.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/errors/error_handler.h"
#include "app/shell/page.h"
#include "page_kit/pictures/image_services.h"
#include "common/widgets/controls/spinner.h"
#include "common/widgets/brand.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/material_icon.h"
#include "holder_look.h"
#include "services/regular_file.h"
#include "common/widgets/plain_label.h"

namespace imaging {

namespace {

const QString kPickFailed = QStringLiteral("ItemImageHolder widget error");
const QString kShowFailed = QStringLiteral("itemImageHolder widget imageDecoration error");
const QColor kFaint(0, 0, 0, 97);
constexpr qreal kItemRadius = 20;
constexpr int kBorder = 1;

QLabel* faintLabel(const QString& text, int pixelSize, QWidget* parent) {
    auto* label = new widgets::PlainLabel(text, parent);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 97);"));
    return label;
}

}  // namespace

ItemImageHolder::ItemImageHolder(Params params, app::PathPicker pickFile, QWidget* parent)
    : QWidget(parent), pickFile_(std::move(pickFile)), loading_(new QWidget(this)), empty_(new QWidget(this)),
      broken_(new widgets::EmptyHolder({.message = app::AppLocalizations::current().pictureNotLoaded(),
                                        .icon = widgets::materialIcon(QStringLiteral("broken_image"), kFaint),
                                        .height = 110,
                                        .iconSize = 44,
                                        .textSize = 12},
                                       this)),
      delete_(new QToolButton(this)) {
    setObjectName(QStringLiteral("itemImageHolder"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* spinner = new widgets::Spinner(36, widgets::kBrandColor, 3, loading_);
    const auto& texts = app::AppLocalizations::current();
    spinner->setAccessibleName(texts.pictureBusy());
    auto* busy = new QVBoxLayout(loading_);
    busy->setSpacing(10);
    busy->addStretch();
    busy->addWidget(spinner, 0, Qt::AlignCenter);
    busy->addWidget(faintLabel(texts.pictureBusy(), 13, loading_));
    busy->addStretch();

    auto* emptyColumn = new QVBoxLayout(empty_);
    emptyColumn->setSpacing(10);
    emptyColumn->addStretch();
    auto* add = faintLabel(texts.addPicture(), 15, empty_);
    // Replaces the faint colour set by faintLabel, so this line stands out as the call to act.
    add->setStyleSheet(QStringLiteral("color: #376281; font-weight: 600;"));
    emptyColumn->addWidget(add);
    emptyColumn->addWidget(new widgets::EmptyHolder({.message = texts.pictureHolderFiles(),
                                                     .icon = widgets::materialIcon(QStringLiteral("photo_library"), kFaint),
                                                     .height = 80,
                                                     .iconSize = 50,
                                                     .textSize = 11},
                                                    empty_));
    emptyColumn->addStretch();
    empty_->setCursor(Qt::PointingHandCursor);
    // Mouse events pass through to the holder, whose mouseReleaseEvent starts the pick and whose
    // own cursor, set in refresh, is the one seen here.
    empty_->setAttribute(Qt::WA_TransparentForMouseEvents);

    delete_->setObjectName(QStringLiteral("deleteImage"));
    delete_->setAccessibleName(texts.deletePicture());
    delete_->setIcon(widgets::materialIcon(QStringLiteral("delete"), QColor(0xE5, 0x39, 0x35)));
    delete_->setIconSize(QSize(25, 25));
    delete_->setFixedSize(36, 36);
    delete_->setCursor(Qt::PointingHandCursor);
    delete_->setStyleSheet(QStringLiteral(
        "QToolButton { border: none; border-radius: 18px; background: rgba(255, 255, 255, 210); }"
        "QToolButton:hover { background: white; }"));
    auto* shadow = new QGraphicsDropShadowEffect(delete_);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 1);
    shadow->setColor(QColor(0, 0, 0, 110));
    delete_->setGraphicsEffect(shadow);
    // The file stays where it is: what becomes of a stored picture is the
    // owner's business when it saves.
    connect(delete_, &QAbstractButton::clicked, this, [this] {
        // Only the owner is told. The slot keeps its picture until setParams arrives without a
        // path.
        if (params_.onChanged) params_.onChanged(std::nullopt);
    });
    // Needs every child in place, because refresh shows or hides each of them.
    setParams(std::move(params));
}

bool ItemImageHolder::hasPath() const { return params_.imagePath && !params_.imagePath->isEmpty(); }

void ItemImageHolder::setParams(Params params) {
    // A picture that could not be read is tried again: it may be there now.
    const bool samePicture = params.imagePath == params_.imagePath && !picture_.isNull();
    // The order matters: samePicture compares against the old path and so is worked out before
    // this move, while hasPath below must see the new one.
    params_ = std::move(params);
    if (!samePicture) picture_ = hasPath() ? Picture::fromFile(*params_.imagePath) : Picture();
    refresh();
}

// Of this and showsLoadFailure, exactly one holds while a path is set and no pick is running;
// otherwise neither does.
bool ItemImageHolder::showsPicture() const { return !isLoading_ && hasPath() && !picture_.isNull(); }

bool ItemImageHolder::showsLoadFailure() const { return !isLoading_ && hasPath() && picture_.isNull(); }

void ItemImageHolder::refresh() {
    loading_->setVisible(isLoading_);
    empty_->setVisible(!isLoading_ && !hasPath());
    broken_->setVisible(showsLoadFailure());
    // Depends on the path, not on the picture, so an unreadable picture can be taken out as well.
    delete_->setVisible(!isLoading_ && hasPath());
    setCursor(!isLoading_ && !hasPath() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A failure found while the slot is still hidden is not recorded here; showEvent runs refresh
    // again and catches it then.
    if (showsLoadFailure() && isVisible()) recordLoadFailure();
    update();
}

void ItemImageHolder::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

// Recorded once for each path given, however often the slot is drawn, and
// only once shown, so the entry names the page that holds the slot.
void ItemImageHolder::recordLoadFailure() {
    // Only the last recorded path is remembered, so failures of a, b and then a again give three
    // entries.
    if (recordedFailure_ == params_.imagePath) return;
    // Noted before the handler runs, so a refresh in the meantime does not record the same failure
    // twice.
    recordedFailure_ = params_.imagePath;
    app::ErrorHandler::errorManger(pageOf(this), nullptr,
                                   {.errorText = QStringLiteral("the picture cannot be shown: ") + *params_.imagePath,
                                    .route = QStringLiteral("ItemImageHolder::recordLoadFailure"),
                                    .title = kShowFailed});
}

void ItemImageHolder::chooseImageFunction() {
    if (hasPath() || isLoading_) return;
    // Raised before the picker runs, so that a second call during the pick stops at the guard
    // above.
    isLoading_ = true;
    refresh();
    try {
        const std::optional<QString> picked = pickFile_();
        // Refused at once, before anything waits to read it or keeps its path.
        if (picked) services::checkRegularFile(*picked);
        // Loading ends before the owner is told, so a setParams made from within onChanged already
        // shows the final state. A cancelled pick gives no path and simply returns the slot to
        // empty.
        isLoading_ = false;
        refresh();
        if (picked && params_.onChanged) params_.onChanged(*picked);
    } catch (...) {
        // Every failure in the block above ends here, one thrown by onChanged included. The flag
        // must be cleared, or the slot would stay busy and refuse further picks.
        isLoading_ = false;
        refresh();
        app::ErrorHandler::errorManger(pageOf(this), std::current_exception(), {.showCause = true, .title = kPickFailed});
    }
}

QRect ItemImageHolder::area() const { return rect().adjusted(kBorder, kBorder, -kBorder, -kBorder); }

// Keeps the inside of the border at 16:9 and adds the border back: a width of 400 gives 398 * 9 /
// 16 = 223, plus 2, so 225.
int ItemImageHolder::heightForWidth(int width) const { return (width - 2 * kBorder) * 9 / 16 + 2 * kBorder; }

QSize ItemImageHolder::sizeHint() const { return {400, heightForWidth(400)}; }

void ItemImageHolder::resizeEvent(QResizeEvent*) {
    loading_->setGeometry(area());
    empty_->setGeometry(area());
    // The failure message keeps its own height and is centred in the area, whereas the other two
    // layers fill it.
    QRect failure(0, 0, area().width(), broken_->height());
    failure.moveCenter(area().center());
    broken_->setGeometry(failure);
    delete_->move(width() - delete_->width() - 10, 10);
}

void ItemImageHolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // During a pick neither card nor picture is drawn; only the spinner layer is seen.
    if (isLoading_) return;
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0, 0, 0, 66), kBorder));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, kItemRadius, kItemRadius);
    // One border width less than the card's radius (19 instead of 20), so the picture's corners
    // follow the inner edge of the outline.
    if (showsPicture()) picture_.paintCover(painter, area(), kItemRadius - kBorder);
}

void ItemImageHolder::mouseReleaseEvent(QMouseEvent* event) {
    // With a path set, a tap on the slot does nothing here; the picture must be removed before
    // another can be picked.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && !hasPath()) {
        chooseImageFunction();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace imaging
