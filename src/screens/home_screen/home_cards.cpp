/*
 * Builds the home page's cards and places the picture cards by hand at one common scale. Each card
 * is filed under its page index, which its tap passes to the handler and which retranslate(),
 * titleOf() and markChosen() use to find it. scaleFor() derives the scale from the width for both
 * heightForWidth() and place(), so the height asked of the parent layout matches what the placing
 * uses. The small cards keep their size and sit in a scroll area below.
 */
#include "home_cards.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "card_button.h"
#include "small_card_button.h"

namespace home {

namespace {

// The widest row of picture cards: the two upright ones with their margins.
constexpr int kRowWidth = 200 + 300 + 4 * CardButton::kMargin;
// These are full-scale heights with margins, 210 and 110, and must agree with the card sizes given
// in the constructor.
constexpr int kUprightHeight = 200 + 2 * CardButton::kMargin;
constexpr int kWideHeight = 100 + 2 * CardButton::kMargin;
constexpr int kScrollBarRoom = 10;

}  // namespace

HomeCards::HomeCards(TapHandler onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("homeCards"));
    using T = app::AppLocalizations;
    // The last argument is the list's place in kPageRoutes, so a change of order there has to be
    // matched here and in the small cards' table.
    ledgers_ = addCard(&T::accountBook, QStringLiteral("ledger-v.jpg"), 200, 200, true, QStringLiteral("ledgers-key"), 0);
    bills_ = addCard(&T::kindBills, QStringLiteral("invoice-v.jpg"), 300, 200, true, QStringLiteral("bill-key"), 1);
    wares_ = addCard(&T::wares, QStringLiteral("products-h.jpg"), 400, 100, false, QStringLiteral("wares-key"), 2);
    customers_ = addCard(&T::kindCustomers, QStringLiteral("customers-h.jpg"), 400, 100, false,
                         QStringLiteral("customers-key"), 3);

    smallRow_ = new QScrollArea(this);
    smallRow_->setObjectName(QStringLiteral("smallCards"));
    smallRow_->setFrameShape(QFrame::NoFrame);
    // The row fills the viewport when there is room, which lets the stretches at both ends centre
    // the cards; below its minimum width it scrolls.
    smallRow_->setWidgetResizable(true);
    smallRow_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    smallRow_->setFocusPolicy(Qt::NoFocus);
    smallRow_->viewport()->setAutoFillBackground(false);
    auto* row = new QWidget;
    row->setAutoFillBackground(false);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    const struct {
        app::TextEntry title;
        const char* icon;
        int pageIndex;
    } smallCards[] = {
        {&T::otherExpensesAndIncomes, "expense.png", 6},
        {&T::cheques, "cheque-icon.png", 4},
        {&T::salesAnalytics, "analytics-icon.png", 5},
    };
    for (const auto& small : smallCards) {
        // The tap handler captures this copy by value, because the table is gone once the
        // constructor ends.
        const int index = small.pageIndex;
        auto* card = new SmallCardButton({.icon = QString::fromUtf8(small.icon), .onTap = [this, index] { onTap_(index); }},
                                         row);
        card->setObjectName(QStringLiteral("card-%1").arg(index));
        byPage_.insert(index, card);
        titles_.insert(index, small.title);
        layout->addWidget(card);
    }
    layout->addStretch();
    smallRow_->setWidget(row);
    retranslate();
    // Placing comes last: it scales the four picture cards and reads the height of small card 4,
    // so they all have to exist.
    place();
}

void HomeCards::retranslate() {
    const auto& texts = app::AppLocalizations::current();
    for (auto it = titles_.cbegin(); it != titles_.cend(); ++it) {
        InkButton* card = byPage_.value(it.key());
        // The map holds pointers to member functions, so the stored entry is called on the texts
        // of the current language.
        card->setText((texts.*it.value())());
        card->setAccessibleName(card->text());
        card->update();
    }
}

CardButton* HomeCards::addCard(app::TextEntry title, const QString& picture, int width, int height, bool upright,
                               const QString& tourKey, int pageIndex) {
    auto* card = new CardButton({.picture = picture, .width = width, .height = height, .upright = upright,
                                 .onTap = [this, pageIndex] { onTap_(pageIndex); }},
                                this);
    card->setObjectName(QStringLiteral("card-%1").arg(pageIndex));
    byPage_.insert(pageIndex, card);
    titles_.insert(pageIndex, title);
    byTourKey_.insert(tourKey, card);
    return card;
}

InkButton* HomeCards::cardFor(int pageIndex) const { return byPage_.value(pageIndex); }

QString HomeCards::titleOf(int pageIndex) const {
    const InkButton* card = byPage_.value(pageIndex);
    return card ? card->text() : QString();
}

void HomeCards::markChosen(int pageIndex) {
    // An index without a card, such as -1, matches no key and so clears the mark everywhere.
    for (auto it = byPage_.cbegin(); it != byPage_.cend(); ++it) it.value()->setChosen(it.key() == pageIndex);
}

qreal HomeCards::scaleFor(int width) {
    // With kRowWidth at 520, a width of 560 gives 520 / 520 = 1 and 300 gives 260 / 520 = 0.5. The
    // clamp keeps cards from growing past full size and turns the negative result at width 0 into
    // 0.1.
    return std::clamp(qreal(width - 2 * kPadding) / kRowWidth, 0.1, 1.0);
}

int HomeCards::smallRowHeight() const {
    // Card 4 stands for the whole row and must be in the map; the extra room is for the horizontal
    // scroll bar.
    return byPage_.value(4)->sizeHint().height() + kScrollBarRoom;
}

int HomeCards::heightForWidth(int width) const {
    const qreal s = scaleFor(width);
    // At width 300 the scale is 0.5, so this is 40 + 105 + 2 * 55 = 255 plus the small row.
    // Heights are rounded card by card, as in CardButton::scaledSize(), so the sum matches the
    // placed cards.
    return 2 * kPadding + qRound(kUprightHeight * s) + 2 * qRound(kWideHeight * s) + smallRowHeight();
}

QSize HomeCards::sizeHint() const { return {kRowWidth + 2 * kPadding, heightForWidth(kRowWidth + 2 * kPadding)}; }

QSize HomeCards::minimumSizeHint() const { return {0, heightForWidth(0)}; }

void HomeCards::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void HomeCards::changeEvent(QEvent* event) {
    // A change of direction swaps the two upright cards without any resize, so they are placed
    // again here.
    if (event->type() == QEvent::LayoutDirectionChange) place();
    QWidget::changeEvent(event);
}

void HomeCards::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A parent paints before its children, so the shadows end up beneath the cards.
    for (const CardButton* card : {ledgers_, bills_, wares_, customers_}) card->paintShadow(painter);
}

void HomeCards::place() {
    scale_ = scaleFor(width());
    for (CardButton* card : {ledgers_, bills_, wares_, customers_}) card->setScale(scale_);
    const int centre = width() / 2;
    int y = kPadding;
    // The row reads from the ledgers card, at the right in a right-to-left page.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    CardButton* first = rtl ? bills_ : ledgers_;
    CardButton* second = rtl ? ledgers_ : bills_;
    // At full scale this is 210 + 310 = 520; in a width of 560 the first card then starts at 280 -
    // 260 = 20.
    const int rowWidth = first->width() + second->width();
    first->move(centre - rowWidth / 2, y);
    second->move(first->x() + first->width(), y);
    y += ledgers_->height();
    for (CardButton* wide : {wares_, customers_}) {
        wide->move(centre - wide->width() / 2, y);
        y += wide->height();
    }
    // The small row spans the full width, without the side padding, so it has more room before it
    // must scroll.
    smallRow_->setGeometry(0, y, width(), smallRowHeight());
}

}  // namespace home
