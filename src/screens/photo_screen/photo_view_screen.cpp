/*
 * Reads a picture file once, while the page is constructed, and lays out either a zoomable view or
 * a failure message under a bar. makeBody sets view_ or failure_, one of the two, and the other
 * methods test these pointers to know which case they are in. With a picture, the bar's buttons
 * and the shortcuts call the view's zoom methods, and the view's scaleChanged signal brings the
 * new percentage back to the label. Without one, the zoom controls are not made and the first
 * showing of the page records the error.
 */
#include "photo_view_screen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "common/widgets/brand.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/back_arrow.h"
#include "common/widgets/material_icon.h"
#include "photo_routes.h"
#include "photo_view.h"
#include "common/widgets/plain_label.h"

namespace photo {

namespace {

constexpr int kBarHeight = 56;
const QString kLoadFailedTitle = QStringLiteral("PhotoViewScreen - load image error");

// Auto transform applies the orientation stored in the file, so a photo taken sideways appears
// upright. A file that cannot be read or decoded gives a null image, which makeBody checks.
QImage readWhole(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

// Shared by barButton and retranslate, so the accessible name and the tooltip stay the same text
// after a language change.
void nameButton(QToolButton* button, const QString& name) {
    button->setAccessibleName(name);
    button->setToolTip(widgets::plainToolTip(name));
}

// The icon name also becomes the object name, and makeBar replaces it for the back button. The
// icon is white to stand out on the coloured bar.
QToolButton* barButton(const QString& icon, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(icon);
    nameButton(button, name);
    button->setIcon(widgets::materialIcon(icon, Qt::white));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(40, 40);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 20px; }"
                                         "QToolButton:hover { background: rgba(255, 255, 255, 36); }"
                                         "QToolButton:pressed { background: rgba(255, 255, 255, 64); }"
                                         "QToolButton:focus { border: 1px solid rgba(255, 255, 255, 110); }"));
    return button;
}

// The bar's own fill, the brand colour.
class Bar final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), widgets::kBrandColor); }
};

}  // namespace

PhotoViewScreen::PhotoViewScreen(QString imagePath, QWidget* parent)
    : Page(kPhotoViewRoute.name(), parent), imagePath_(std::move(imagePath)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The body comes first although it sits below the bar: makeBar adds the zoom controls only if
    // makeBody has set view_.
    QWidget* body = makeBody();
    layout->addWidget(makeBar());
    layout->addWidget(body, 1);
    // With auto fill on, the Window colour paints the page background, so the white failure icon
    // and text lie on black.
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Qt::black);
    setPalette(dark);
}

QWidget* PhotoViewScreen::makeBar() {
    auto* bar = new Bar(this);
    bar->setFixedHeight(kBarHeight);
    back_ = barButton(QStringLiteral("arrow_back"), texts().back(), bar);
    back_->setObjectName(QStringLiteral("back"));  // named as every page's way back
    connect(back_, &QToolButton::clicked, this, [this] { closePage(); });
    refreshBackArrow();
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(4);
    row->addWidget(back_);
    row->addStretch();
    // zoomLabel_, zoomOut_, zoomIn_ and fit_ stay null when the picture could not be read, so
    // other code must check view_ before using them.
    if (view_) {
        zoomLabel_ = new widgets::PlainLabel(bar);
        zoomLabel_->setStyleSheet(QStringLiteral("color: white; font-size: 13px;"));
        zoomLabel_->setMinimumWidth(56);
        zoomLabel_->setAlignment(Qt::AlignCenter);
        zoomOut_ = barButton(QStringLiteral("zoom_out"), texts().zoomOut(), bar);
        zoomIn_ = barButton(QStringLiteral("zoom_in"), texts().zoomIn(), bar);
        fit_ = barButton(QStringLiteral("fit_screen"), texts().fitToScreen(), bar);
        connect(zoomOut_, &QToolButton::clicked, view_, &PhotoView::zoomOut);
        connect(zoomIn_, &QToolButton::clicked, view_, &PhotoView::zoomIn);
        connect(fit_, &QToolButton::clicked, view_, &PhotoView::fitToView);
        // The platform's standard zoom keys run the same slots as the buttons. The shortcuts
        // belong to the page, so they are deleted with it.
        for (const auto& [keys, zoom] : {std::pair{QKeySequence::ZoomIn, &PhotoView::zoomIn},
                                         std::pair{QKeySequence::ZoomOut, &PhotoView::zoomOut}})
            connect(new QShortcut(keys, this), &QShortcut::activated, view_, zoom);
        // The label is still empty here. The first resize of the fitted view emits scaleChanged
        // and fills it in.
        connect(view_, &PhotoView::scaleChanged, zoomLabel_, [this] { showZoom(); });
        for (QWidget* w : {static_cast<QWidget*>(zoomLabel_), static_cast<QWidget*>(zoomOut_),
                           static_cast<QWidget*>(zoomIn_), static_cast<QWidget*>(fit_)})
            row->addWidget(w);
    }
    return bar;
}

QWidget* PhotoViewScreen::makeBody() {
    const QImage image = readWhole(imagePath_);
    if (!image.isNull()) {
        view_ = new PhotoView(image, this);
        return view_;
    }
    failure_ = new widgets::EmptyHolder({.message = texts().pictureNotLoaded(),
                                         .icon = widgets::materialIcon(QStringLiteral("broken_image"), Qt::white),
                                         .color = QColor(255, 255, 255, 160),
                                         .height = 220,
                                         .iconSize = 56,
                                         .textSize = 14},
                                        this);
    return failure_;
}

// Recorded when first shown, so the entry names this page.
void PhotoViewScreen::showEvent(QShowEvent* event) {
    Page::showEvent(event);
    if (view_) view_->setFocus();  // so the keys zoom and move the picture at once
    // A page can be shown many times, for instance after being hidden, but the failure is recorded
    // only on the first.
    if (view_ || failureRecorded_) return;
    failureRecorded_ = true;
    app::ErrorHandler::errorManger(this, nullptr,
                                   {.errorText = QStringLiteral("the picture cannot be shown: ") + imagePath_,
                                    .title = kLoadFailedTitle});
}

// The arrow depends on the layout direction, so this runs when the bar is made and again on each
// direction change.
void PhotoViewScreen::refreshBackArrow() {
    back_->setIcon(widgets::materialIcon(widgets::backArrowName(layoutDirection()), Qt::white));
}

void PhotoViewScreen::showZoom() {
    // The scale is rounded to a whole percentage: 0.4 shows 40 and 1.25 shows 125, followed by the
    // percent sign.
    zoomLabel_->setText(app::shownDigits(QString::number(std::lround(view_->scale() * 100))) + u'%');
}

void PhotoViewScreen::retranslate() {
    nameButton(back_, texts().back());
    if (failure_) failure_->setMessage(texts().pictureNotLoaded());
    // What follows exists only with a picture; on the failure page these pointers are null.
    if (!view_) return;
    nameButton(zoomOut_, texts().zoomOut());
    nameButton(zoomIn_, texts().zoomIn());
    nameButton(fit_, texts().fitToScreen());
    // The number itself has not changed, but its digits go through app::shownDigits and are
    // written afresh with the other texts.
    showZoom();
}

void PhotoViewScreen::changeEvent(QEvent* event) {
    // A direction change can arrive before makeBar has created the button, hence the test of
    // back_.
    if (event->type() == QEvent::LayoutDirectionChange && back_) refreshBackArrow();
    Page::changeEvent(event);
}

}  // namespace photo
