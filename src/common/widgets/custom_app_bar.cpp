/*
 * Draws a page's top bar and shares its width between a back button, the title and the wrapping
 * actions. The height depends on the window's width, so the bar filters the window's events and
 * calls updateGeometry when it is resized. Each show looks again for a page that can be left, and
 * both that and the bar's own resizes run shareRow, which sets the limits the row layout works
 * within. The widget is kShadowRoom taller than the panel it paints, and the margins, size hints
 * and painting all have to agree on that.
 */
#include "custom_app_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "back_button.h"
#include "back_target.h"
#include "brand.h"
#include "c_text.h"
#include "soft_shadow.h"
#include "wrap_layout.h"

namespace widgets {
namespace {

constexpr int kNarrowHeight = 100;
constexpr int kHomeRadius = 20;
constexpr int kActionGap = 5;
constexpr int kTitlePixels = 20;

CText* titleText(const QString& title, QWidget* parent) {
    // Two lines rather than a cut: a narrow bar beside a search field has
    // the height for them and not always the width for one.
    auto* text = new CText({.text = title,
                            .size = kTitlePixels,
                            .maxLines = 2,
                            .color = Qt::white,
                            .shadow = TextShadow{.color = QColor(0, 0, 0, 60), .offset = {0, 1}, .blurRadius = 3},
                            .weight = QFont::DemiBold},
                           parent);
    // Expanding lets the title take the spare width, which keeps the actions at the end side.
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return text;
}

}  // namespace

CustomAppBar::CustomAppBar(const QString& title, const QList<QWidget*>& actions, Corners corners, int height,
                           QWidget* parent)
    : QWidget(parent), corners_(corners), wideHeight_(height) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    // The shadow's room is added below only, so the contents have 8 above and 8 below within the
    // painted panel.
    row->setContentsMargins(20, 8, 20, 8 + kShadowRoom);
    row->setSpacing(12);

    title_ = titleText(title, this);
    row->addWidget(title_, 1, Qt::AlignVCenter);

    actionBox_ = new QWidget(this);
    auto* wrap = new WrapLayout(kActionGap, actionBox_);
    wrap->setRowAlignment(Qt::AlignTrailing);
    bool anyAction = false;
    for (QWidget* action : actions) {
        // Only the first back button is lifted out to lead the row; a second one would wrap with
        // the other actions.
        if (auto* back = qobject_cast<BackButton*>(action); back && !ownBack_) {
            ownBack_ = back;
            row->insertWidget(0, back, 0, Qt::AlignVCenter);
            continue;
        }
        wrap->addWidget(action);
        anyAction = true;
    }
    QSizePolicy actionPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    actionPolicy.setHeightForWidth(true);
    actionBox_->setSizePolicy(actionPolicy);
    // Hidden when it holds nothing, so that shareRow reserves no width for it.
    actionBox_->setVisible(anyAction);
    row->addWidget(actionBox_, 0, Qt::AlignVCenter);
}

int CustomAppBar::preferredHeight(common::ScreenType layout, int wideHeight) {
    return layout == common::ScreenType::desktop ? wideHeight : kNarrowHeight;
}

// Measures the window, not the bar, so a bar in a narrow pane of a desktop-wide window still gets
// the wide height.
int CustomAppBar::preferredHeight() const { return preferredHeight(common::screenType(window()->width()), wideHeight_); }

QString CustomAppBar::title() const { return title_->shownText(); }

void CustomAppBar::setTitle(const QString& title) { title_->setText(title); }

void CustomAppBar::setColor(const std::optional<QColor>& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

QSize CustomAppBar::sizeHint() const { return {QWidget::sizeHint().width(), preferredHeight() + kShadowRoom}; }

// A minimum width of 0 keeps a long title or many actions from forcing the page wider. The height
// is fixed by policy: 68 in the wide layout with the default 60, 108 in the others.
QSize CustomAppBar::minimumSizeHint() const { return {0, preferredHeight() + kShadowRoom}; }

// Makes the button the first time it is wanted, then only shows or hides it. A page with its own
// back button never gets this one.
void CustomAppBar::offerBack() {
    BackTarget* target = backTargetOf(this);
    const bool wanted = target && target->canNavigateBack() && !ownBack_;
    if (wanted && !back_) {
        back_ = new BackButton(
            [this] {
                // The target is looked up again at the click, since the bar may stand in another
                // page by then.
                if (BackTarget* page = backTargetOf(this)) page->navigateBack();
            },
            this);
        static_cast<QHBoxLayout*>(layout())->insertWidget(0, back_, 0, Qt::AlignVCenter);
    }
    if (back_) back_->setVisible(wanted);
    // The bar was shared out before the button stood in it: share it again,
    // or the title keeps the button's room and runs under the actions.
    shareRow();
}

// Moves the event filter to the window the bar is in now, so that a window it has left no longer
// affects it. A bar that is its own window needs no filter on itself.
void CustomAppBar::followWindow() {
    QWidget* window = this->window();
    if (window == window_) return;
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window != this) window->installEventFilter(this);
    updateGeometry();
}

bool CustomAppBar::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) followWindow();
    if (event->type() == QEvent::Show) offerBack();
    return QWidget::event(event);
}

bool CustomAppBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) updateGeometry();
    return QWidget::eventFilter(watched, event);
}

void CustomAppBar::resizeEvent(QResizeEvent* event) {
    shareRow();
    QWidget::resizeEvent(event);
}

// The title keeps its natural width while the actions keep room for their
// narrowest form, and at least half the bar; the actions wrap in the rest.
void CustomAppBar::shareRow() {
    const QMargins margins = layout()->contentsMargins();
    int backNeed = 0;
    // Tests isHidden rather than isVisible, which would also be false for a shown button while the
    // bar itself is not on screen yet.
    for (const BackButton* back : {back_, ownBack_})
        if (back && !back->isHidden()) backNeed += back->sizeHint().width() + layout()->spacing();
    const int inner = width() - margins.left() - margins.right() - layout()->spacing() - backNeed;
    const int actionsNeed = !actionBox_->isHidden() ? actionBox_->minimumSizeHint().width() : 0;
    // With 400 inside, a title of 300 and actions needing 150, the title gets min(300, max(200,
    // 250)) = 250 and the actions 150. If they need 250, the title still gets its half, 200.
    const int title = std::max(0, std::min(title_->sizeHint().width(), std::max(inner / 2, inner - actionsNeed)));
    actionBox_->setMaximumWidth(std::max(0, inner - title));
    // Held as the title's floor too: the row would otherwise squeeze the
    // title below it for the actions' preferred width, and break a word.
    title_->setMinimumWidth(title);
}

void CustomAppBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stops above the shadow's room, so the shadow has space to be painted inside the widget.
    const QRectF panel(0, 0, width(), height() - kShadowRoom);
    const qreal radius = hasRoundedCorners() ? kHomeRadius : 0;
    SoftShadow{.color = QColor(16, 24, 40, 60), .offset = {0, 2}, .sigma = 3}.paint(painter, panel, radius);
    QPainterPath shape;
    shape.addRoundedRect(panel, radius, radius);
    if (color_)
        painter.fillPath(shape, *color_);
    else
        painter.fillPath(shape, brandGradient(panel));
}

}  // namespace widgets
