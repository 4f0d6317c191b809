/*
 * Draws the counter-party card and carries the user's choices to its owner. Both faces are built
 * once, and refresh() shows the one that fits the current parameters. A choice made in the picker
 * or the details dialog does not alter the card: it goes out through onCustomerChanged, and the
 * card changes when setParams() is called. The arrangement follows the window's width and the
 * layout direction, so it is renewed on a resize and on a direction change.
 */
#include "customer_info_holder.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "app/l10n/app_localizations.h"
#include "app/shell/page.h"
#include "app/shell/role_check.h"
#include "common/screen_type.h"
#include "common/widgets/controls/action_button.h"
#include "page_kit/inputs/enclosing_page.h"
#include "screens/customer_screen/customer_routes.h"
#include "screens/customer_screen/panels/customer_info_panel.h"
#include "screens/customer_screen/services/customer_tools.h"
#include "common/widgets/elided_label.h"

namespace customer {

namespace {

constexpr int kAvatarRadius = 32;

widgets::ElidedLabel* text(int size, const QColor& color, QWidget* parent) {
    auto* label = new widgets::ElidedLabel(parent);
    label->setStyleSheet(QStringLiteral("font-size: %1px; color: %2;").arg(size).arg(color.name()));
    // Presses pass through the label, and through the face that holds it, to the card, whose
    // mouseReleaseEvent() opens the details.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

// The round picture of the filled face, the person behind it.
class CustomerInfoHolder::Avatar final : public QWidget {
public:
    // The holder is kept by reference, which holds because the avatar is a descendant of the card
    // and goes with it. Its picture is read at each paint, so refresh() has nothing to hand over.
    explicit Avatar(const CustomerInfoHolder& holder, QWidget* parent) : QWidget(parent), holder_(holder) {
        setFixedSize(2 * kAvatarRadius, 2 * kAvatarRadius);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // One pixel in from each edge: 62 of the widget's 64 pixels are left for the picture.
        holder_.picture_.paintAvatar(painter, QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    const CustomerInfoHolder& holder_;
};

CustomerInfoHolder::CustomerInfoHolder(Params params, const app::UserProvider& users, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), users_(users) {
    setObjectName(QStringLiteral("customerInfoHolder"));
    choose_ = new widgets::ActionButton({.onPressed = [this] { chooseCustomer(); },
                                         .icon = QStringLiteral("person_add"),
                                         .label = app::AppLocalizations::current().chooseCounterParty(),
                                         .height = 40,
                                         .iconSize = 20,
                                         .fontSize = 13},
                                        this);
    filled_ = new QWidget(this);
    filled_->setAttribute(Qt::WA_TransparentForMouseEvents);
    avatar_ = new Avatar(*this, filled_);
    fullName_ = text(15, QColor(0x1A, 0x23, 0x7E), filled_);
    // Setting a style sheet replaces the former one, so the weight is added to the size and colour
    // that text() gave.
    fullName_->setStyleSheet(fullName_->styleSheet() + QStringLiteral(" font-weight: 600;"));
    nickName_ = text(12, QColor(0x54, 0x6E, 0x7A), filled_);
    phones_ = text(12, QColor(0x37, 0x47, 0x4F), filled_);
    phones_->setWholeWords(true);
    description_ = text(10, QColor(0x78, 0x90, 0x9C), filled_);
    filledLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, filled_);
    filledLayout_->setContentsMargins(12, 8, 12, 8);
    filledLayout_->setSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    for (QLabel* label : {fullName_, nickName_, phones_, description_}) texts->addWidget(label);
    filledLayout_->addWidget(avatar_, 0, Qt::AlignCenter);
    filledLayout_->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(choose_, 0, Qt::AlignCenter);
    layout->addWidget(filled_);
    // Comes last because it uses both faces, the labels and the layout made above.
    refresh();
}

void CustomerInfoHolder::setParams(Params params) {
    params_ = std::move(params);
    refresh();
}

void CustomerInfoHolder::refresh() {
    choose_->setVisible(!isFilled());
    filled_->setVisible(isFilled());
    setCursor(isFilled() && params_.showDetailsOnTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Without a customer there is nothing to read below. The hidden face keeps its old texts, and
    // the repaint clears the frame.
    if (!isFilled()) return update();
    const model::User& c = *params_.customer;
    // Loaded here so that the avatar's paintEvent() merely draws what is already held.
    picture_ = CustomerPicture::load(c.image, 200);
    fullName_->setFullText(QString::fromStdString(c.fullName()));
    const QString nick = QString::fromStdString(c.nickName.value_or(""));
    nickName_->setFullText(nick);
    nickName_->setVisible(!nick.isEmpty());
    // None hides the line, while an empty text still counts as a value and leaves the line in
    // place, though blank.
    const auto phones = CustomerTools::otherPhonesLine(c);
    phones_->setFullText(phones.value_or(QString()));
    phones_->setVisible(phones.has_value());
    description_->setFullText(QString::fromStdString(c.description.value_or("")));
    arrange();
    update();
}

// Beside the texts on a narrow window, above them otherwise. Beside them,
// every line keeps to the page's start side, whatever its own direction: a
// Latin phone under a Persian name on a Persian page, and the reverse.
void CustomerInfoHolder::arrange() {
    const bool narrow = common::screenType(window()->width()) == common::ScreenType::mobile;
    filledLayout_->setDirection(narrow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Qt mirrors left and right in a right-to-left widget unless AlignAbsolute is set; without it
    // the side worked out here would be flipped back.
    const Qt::Alignment start = Qt::AlignAbsolute | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    const Qt::Alignment align = narrow ? start : Qt::AlignHCenter;
    for (QLabel* label : {fullName_, nickName_, phones_, description_}) label->setAlignment(align | Qt::AlignVCenter);
}

QStringList CustomerInfoHolder::shownTexts() const {
    QStringList texts;
    if (!isFilled()) return texts;
    for (const QLabel* label : {fullName_, nickName_, phones_, description_})
        if (!label->isHidden()) texts << label->text();
    return texts;
}

void CustomerInfoHolder::chooseCustomer() {
    app::Page* page = widgets::enclosingPage(this);
    app::Navigator* navigator = page ? page->navigator() : nullptr;
    if (!navigator) return;
    // The callback is copied into the answer, which therefore does not touch the card and can
    // arrive after the card is gone. Leaving the picker without a choice reports nothing, so the
    // current counter-party stays.
    app::goTo(*navigator, users_, kCustomerListRoute, std::optional<app::PageKey>(kPickerKey), true,
              [onChanged = params_.onCustomerChanged](const std::optional<CustomerPtr>& chosen) {
                  if (chosen && *chosen && onChanged) onChanged(*chosen);
              });
}

void CustomerInfoHolder::openDetails() {
    app::Page* page = widgets::enclosingPage(this);
    // The conditions are checked here so that callers, such as a mouse release on the empty face,
    // need not do so. The page must exist because the panel takes it by reference.
    if (!isFilled() || !params_.showDetailsOnTap || !page) return;
    auto* dialog = new CustomerInfoPanel(params_.customer, CustomerInfoPanel::Buttons::counterParty, *page, users_,
                                         nullptr);
    dialog->open(this, [this](const std::any& result) { handleDetailsResult(result); });
}

void CustomerInfoHolder::handleDetailsResult(const std::any& result) {
    const auto& onChanged = params_.onCustomerChanged;
    // The type of the result tells what happened: a customer pointer is a new counter-party, a
    // QString names the button pressed, and anything else changes nothing. any_cast matches the
    // exact type, so the panel has to close with precisely a CustomerPtr or a QString.
    if (const auto* chosen = std::any_cast<CustomerPtr>(&result)) {
        // A null pointer is dropped here, since passing it on would read as a removal, which is
        // what the delete button reports below.
        if (*chosen && onChanged) onChanged(*chosen);
        return;
    }
    const auto* word = std::any_cast<QString>(&result);
    if (word && *word == CustomerInfoPanel::kDeleteResult) {
        if (onChanged) onChanged(nullptr);
        return;
    }
    if (!word || *word != CustomerInfoPanel::kChangeResult) return;
    // The picker in place of the dialog; leaving it without a choice brings
    // the dialog back as it was.
    app::Page* page = widgets::enclosingPage(this);
    app::Navigator* navigator = page ? page->navigator() : nullptr;
    if (!navigator) return;
    // This answer needs the card itself to bring the details back, so it holds a guarded pointer,
    // which turns null if the card is destroyed while the picker is open.
    const bool opened = app::goTo(*navigator, users_, kCustomerListRoute, std::optional<app::PageKey>(kPickerKey), true,
                                  [self = QPointer(this)](const std::optional<CustomerPtr>& chosen) {
                                      if (!self) return;
                                      if (!chosen || !*chosen) return self->openDetails();
                                      if (self->params_.onCustomerChanged) self->params_.onCustomerChanged(*chosen);
                                  });
    // The picker did not open, so its answer will not bring the dialog back; that is done here.
    if (!opened) openDetails();
}

void CustomerInfoHolder::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the card before the release does not count as a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) openDetails();
    QWidget::mouseReleaseEvent(event);
}

void CustomerInfoHolder::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The empty face needs no arranging; refresh() does it once a customer is set.
    if (isFilled()) arrange();
}

void CustomerInfoHolder::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The texts are aligned to an absolute side, which Qt does not mirror by itself, so it is
    // worked out again.
    if (event->type() == QEvent::LayoutDirectionChange && isFilled()) arrange();
}

void CustomerInfoHolder::paintEvent(QPaintEvent*) {
    if (!isFilled()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1));
    painter.setBrush(Qt::white);
    // Half a pixel in, the one-pixel line covers whole pixels and stays inside the widget: at a
    // width of 100 it runs from 0.5 to 99.5 and paints 0 to 100.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

}  // namespace customer
