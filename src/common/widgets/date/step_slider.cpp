/*
 * Lays out the card shared by the sliders and routes its three buttons to the virtual stepBack,
 * stepForward and chooseInPicker. Captions are kept as pointers to members of AppLocalizations,
 * not as strings, so showTexts can look them up again after a language change. A derived class has
 * to call showTexts once its date is set: it needs the pure virtual middleCaption, which this
 * constructor cannot call.
 */
#include "step_slider.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>

#include "app/l10n/language_switch.h"
#include "common/time/time_tools.h"
#include "date_buttons.h"
#include "date_card.h"
#include "jalali_picker_dialogs.h"

namespace widgets {

namespace {

constexpr int kCardHeight = 56;

}  // namespace

StepSlider::StepSlider(app::TextEntry previousCaption, app::TextEntry nextCaption, QWidget* parent)
    : QWidget(parent),
      previousCaption_(previousCaption),
      nextCaption_(nextCaption),
      previous_(new DateStepButton(QString(), DateStepButton::Side::right, this)),
      middle_(new DateTextButton({.icon = QStringLiteral("event")}, this)),
      next_(new DateStepButton(QString(), DateStepButton::Side::left, this)) {
    // Right to left makes the layout fill from the right, so the widget added first, previous_,
    // stands at the right.
    setLayoutDirection(Qt::RightToLeft);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    previous_->setObjectName(QStringLiteral("previous"));
    middle_->setObjectName(QStringLiteral("middle"));
    next_->setObjectName(QStringLiteral("next"));

    auto* row = new QHBoxLayout(this);
    const QMargins room = date_card::shadowRoom();
    // Insets the row past the shadow and then 6 pixels into the card, which leaves 56 - 12 = 44 of
    // the card's height for the buttons.
    row->setContentsMargins(room.left() + 6, room.top() + 6, room.right() + 6, room.bottom() + 6);
    row->setSpacing(4);
    row->addWidget(previous_);
    row->addStretch();
    row->addWidget(middle_);
    row->addStretch();
    row->addWidget(next_);

    connect(previous_, &QAbstractButton::clicked, this, [this] { stepBack(); });
    connect(next_, &QAbstractButton::clicked, this, [this] { stepForward(); });
    connect(middle_, &QAbstractButton::clicked, this, [this] { chooseInPicker(); });
    connect(&app::LanguageSwitch::instance(), &app::LanguageSwitch::changed, this, &StepSlider::showTexts);
}

QString StepSlider::middleText() const { return middle_->text(); }

void StepSlider::showTexts() {
    const auto& texts = app::AppLocalizations::current();
    for (auto [button, caption] : {std::pair{previous_, previousCaption_}, std::pair{next_, nextCaption_}}) {
        button->setText((texts.*caption)());
        button->setAccessibleName(button->text());
        // A caption's width differs between languages, so the layout has to ask for the size
        // again.
        button->updateGeometry();
        button->update();
    }
    const QString text = middleCaption();
    middle_->setText(text);
    middle_->setAccessibleName(text);
    middle_->updateGeometry();
}

void StepSlider::chooseDay(const std::shared_ptr<common::JalaliDatePicker>& picker, const DateClock& clock,
                           std::function<void(const QDateTime&)> chosen) {
    const std::shared_ptr<common::JalaliDatePicker> shown =
        picker ? picker : std::make_shared<JalaliDatePickerDialog>(this, clock);
    // `chosen` may hold a raw pointer to the slider, as MonthSlider's does. The QPointer becomes
    // null when the slider is destroyed, and testing it first keeps that pointer from being used.
    common::TimeTools::chooseDate(*shown, nowFrom(clock),
                                  [self = QPointer<StepSlider>(this), chosen = std::move(chosen)](
                                      std::optional<QDateTime> day) {
                                      if (day && self) chosen(*day);
                                  });
}

QSize StepSlider::sizeHint() const {
    const QMargins room = date_card::shadowRoom();
    // Adds the shadow's room to the card's height, because paintEvent takes the same margins off
    // again before it draws the card.
    return {QWidget::sizeHint().width(), kCardHeight + room.top() + room.bottom()};
}

void StepSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    date_card::paint(painter, QRectF(rect()).marginsRemoved(date_card::shadowRoom()));
}

}  // namespace widgets
