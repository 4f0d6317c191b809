#include "startup_slider.h"

#include <QApplication>
#include <QHBoxLayout>
#include <algorithm>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/shell/navigator.h"
#include "brand_surface.h"
#include "first_page.h"
#include "splash_routes.h"
#include "page_dots.h"
#include "scaled_picture.h"
#include "slide_view.h"

namespace splash {

namespace {

// A drag longer than this turns the slide.
constexpr qreal kSwipeDistance = 60;

const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

// A slide: its title, its picture and its description, the words read in
// the language in use.
struct Slide {
    QString (app::AppLocalizations::*title)() const;
    QString picture;
    QString (app::AppLocalizations::*description)() const;
};

const Slide kSlides[] = {
    {&app::AppLocalizations::slideBooksTitle, QStringLiteral("assets/images/slider/1.png"),
     &app::AppLocalizations::slideBooksText},
    {&app::AppLocalizations::slideRemindersTitle, QStringLiteral("assets/images/slider/3.png"),
     &app::AppLocalizations::slideRemindersText},
    {&app::AppLocalizations::slideBillsTitle, QStringLiteral("assets/images/slider/2.png"),
     &app::AppLocalizations::slideBillsText},
};

const QString kButtonStyle = QStringLiteral(R"(
QPushButton#next, QPushButton#done {
  background: qlineargradient(x1:0, y1:1, x2:1, y2:0, stop:0 #376281, stop:0.5 #438F9F, stop:1 #233857);
  color: white; border: none; border-radius: 22px; padding: 0 30px; min-height: 44px; min-width: 72px;
  font-size: 15px; font-weight: 600; }
QPushButton#next:pressed, QPushButton#done:pressed { background: #233857; }
QPushButton#skip {
  background: transparent; color: #376281; border: none; border-radius: 22px; padding: 0 20px; min-height: 44px;
  font-size: 15px; font-weight: 500; }
QPushButton#skip:hover { background: #E4EEF5; }
)");

QPushButton* button(const QString& name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

StartupSlider::StartupSlider(const app::UserProvider& users, const services::ShopData& data, QWidget* parent)
    : app::Page(kSliderRoute.name(), parent), users_(users), data_(data) {
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    stack_ = new QStackedWidget(this);
    for (const Slide& content : kSlides) {
        auto* slide = new SlideView(content.picture, stack_);
        slides_.append(slide);
        stack_->addWidget(slide);
    }
    stack_->installEventFilter(this);

    auto* foot = new BrandSurface(BrandSurface::Look::plain, this);
    foot->setObjectName(QStringLiteral("footBar"));
    foot->setFixedHeight(56);
    auto* footRow = new QHBoxLayout(foot);
    footRow->setContentsMargins(0, 12, 0, 12);
    auto* footLogo = new ScaledPicture(QStringLiteral("assets/icons/tarvo-white.png"), foot);
    footLogo->setFixedSize(32, 32);
    footRow->addWidget(footLogo, 0, Qt::AlignCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(stack_, 1);
    column->addWidget(controls());
    column->addWidget(foot);
    // The arrow keys turn the slides as a drag does, whichever button has the
    // focus: toward the next slide is left in a right-to-left page.
    for (const auto key : {Qt::Key_Left, Qt::Key_Right}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, key] { turn((key == Qt::Key_Right ? 1 : -1) * forwardSign()); });
    }
    StartupSlider::retranslate();
    showSlide(0);
}

QWidget* StartupSlider::controls() {
    auto* bar = new QWidget(this);
    bar->setStyleSheet(kButtonStyle);
    skip_ = button(QStringLiteral("skip"), bar);
    next_ = button(QStringLiteral("next"), bar);
    done_ = button(QStringLiteral("done"), bar);
    // No button leads back: the slider only moves on, or is dragged.
    dots_ = new PageDots(count(), bar);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 12, 20, 20);
    // Equal sides keep the dots in the middle whichever buttons show.
    auto* start = new QWidget(bar);
    auto* end = new QWidget(bar);
    for (auto* side : {start, end}) side->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* startRow = new QHBoxLayout(start);
    startRow->setContentsMargins(0, 0, 0, 0);
    startRow->addWidget(skip_);
    startRow->addStretch();
    auto* endRow = new QHBoxLayout(end);
    endRow->setContentsMargins(0, 0, 0, 0);
    endRow->addStretch();
    endRow->addWidget(next_);
    endRow->addWidget(done_);
    row->addWidget(start, 1);
    row->addWidget(dots_, 0, Qt::AlignCenter);
    row->addWidget(end, 1);

    // "پایان" ends the intro from any slide, as its name says: an owner who
    // presses it on the first slide means to start working.
    connect(skip_, &QPushButton::clicked, this, &StartupSlider::finish);
    connect(next_, &QPushButton::clicked, this, [this] { showSlide(current() + 1); });
    connect(done_, &QPushButton::clicked, this, &StartupSlider::finish);
    connect(dots_, &PageDots::pageRequested, this, &StartupSlider::showSlide);
    return bar;
}

void StartupSlider::retranslate() {
    for (int i = 0; i < count(); ++i)
        slides_[i]->setWords((texts().*kSlides[i].title)(), (texts().*kSlides[i].description)());
    skip_->setText(texts().endTour());
    next_->setText(texts().slideNext());
    done_->setText(texts().slideDone());
}

int StartupSlider::current() const { return stack_->currentIndex(); }

void StartupSlider::showSlide(int index) {
    index = std::clamp(index, 0, count() - 1);
    stack_->setCurrentIndex(index);
    dots_->setCurrent(index);
    const bool last = index == count() - 1;
    skip_->setVisible(!last);
    next_->setVisible(!last);
    done_->setVisible(last);
}

void StartupSlider::finish() {
    if (navigator()) navigator()->replaceAll(workingPageRoute(users_, data_));
}

bool StartupSlider::eventFilter(QObject* watched, QEvent* event) {
    if (watched != stack_) return app::Page::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        pressX_ = static_cast<QMouseEvent*>(event)->position().x();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Pages follow the reading direction: in a right-to-left page the
        // next one comes in from the left, so it is reached by dragging right.
        const qreal forward = -forwardSign() * (static_cast<QMouseEvent*>(event)->position().x() - pressX_);
        if (forward > kSwipeDistance) turn(1);
        if (forward < -kSwipeDistance) turn(-1);
    }
    return app::Page::eventFilter(watched, event);
}

void StartupSlider::showEvent(QShowEvent* event) {
    app::Page::showEvent(event);
    // The arrow keys work from the start, before any button has the focus.
    if (!isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
}

int StartupSlider::forwardSign() const { return layoutDirection() == Qt::RightToLeft ? -1 : 1; }

void StartupSlider::turn(int step) { showSlide(current() + step); }

}  // namespace splash
