/*
 * Stacks the logo, the name, the maker's mark and the version line over a decorated brand surface.
 * The layout only places them: fitMarks gives the three pictures fixed sizes, once at construction
 * and again on each resize.
 */
#include "splash_face.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <algorithm>

#include "brand_surface.h"
#include "common/widgets/plain_label.h"
#include "scaled_picture.h"

namespace splash {

SplashFace::SplashFace(QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* surface = new BrandSurface(BrandSurface::Look::decorated, this);
    outer->addWidget(surface);

    logo_ = new ScaledPicture(QStringLiteral("assets/icons/tarvo-white.png"), surface);
    name_ = new ScaledPicture(QStringLiteral("assets/icons/tarvo-text.png"), surface);
    maker_ = new ScaledPicture(QStringLiteral("assets/icons/brelmont.png"), surface);
    maker_->setObjectName(QStringLiteral("maker"));
    version_ = new widgets::PlainLabel(
        QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion(), surface);
    version_->setObjectName(QStringLiteral("version"));
    version_->setAlignment(Qt::AlignCenter);
    version_->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 190); font-size: 12px; letter-spacing: 1px;"));

    auto* column = new QVBoxLayout(surface);
    column->setContentsMargins(24, 24, 24, 28);
    column->setSpacing(0);
    // Spare height is shared 5 to 6 between this stretch and the one above the maker's mark.
    column->addStretch(5);
    column->addWidget(logo_, 0, Qt::AlignHCenter);
    column->addSpacing(28);
    column->addWidget(name_, 0, Qt::AlignHCenter);
    column->addStretch(6);
    column->addWidget(maker_, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    column->addWidget(version_);
    fitMarks();
}

void SplashFace::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitMarks();
}

void SplashFace::fitMarks() {
    // About a quarter of the shorter side, within limits: an 800 by 600 window gives 156, and one
    // with a shorter side of 400 or less gives 104.
    const int side = std::clamp(std::min(width(), height()) * 26 / 100, 104, 176);
    logo_->setFixedSize(side, side);
    const int nameHeight = side * 44 / 100;
    // The width follows from the picture's proportions, so the name fills its box. With a side of
    // 156 the height is 68.
    name_->setFixedSize(int(nameHeight * name_->aspectRatio()), nameHeight);
    const int makerHeight = 24;
    maker_->setFixedSize(int(makerHeight * maker_->aspectRatio()), makerHeight);
}

}  // namespace splash
