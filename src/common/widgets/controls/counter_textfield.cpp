/*
 * Joins a line edit and two arrow buttons into a number box with a caption. Typed text goes to the
 * owner as it stands, while steps from the buttons or the Up and Down keys are computed by
 * CounterTools and reported by putStepped(). When the user leaves with the mouse, settle() puts
 * the text through CounterTools with the current range. The error is not stored: caption and
 * outline both ask error(), which reads the entry's text.
 */
#include "counter_textfield.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/language_switch.h"
#include "app/l10n/shown_digits.h"
#include "common/widgets/brand.h"
#include "control_colors.h"
#include "first_tap_select.h"
#include "mini_button.h"
#include "outside_click.h"
#include "shown_digits_validator.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

const QColor kOutline{0xB0, 0xBE, 0xC5};

}  // namespace

CounterTextfield::CounterTextfield(Params params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), label_(new widgets::PlainLabel(this)), box_(new QWidget(this)),
      entry_(new QLineEdit(box_)),
      up_(new MiniButton({.onPressed = [this] { stepUp(); }, .icon = QStringLiteral("keyboard_arrow_up")}, box_)),
      down_(new MiniButton({.onPressed = [this] { stepDown(); }, .icon = QStringLiteral("keyboard_arrow_down")},
                           box_)),
      firstTap_(new FirstTapSelect(entry_)),
      outside_(new OutsideClickWatcher({box_}, [this] {
          // If the focus has already gone, the FocusOut branch of eventFilter() has dealt with the
          // text.
          if (entry_->hasFocus()) settle();
      }, this)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(label_);
    column->addWidget(box_);

    QFont captionFont = label_->font();
    captionFont.setPixelSize(12);
    label_->setFont(captionFont);
    QPalette captionColours = label_->palette();
    captionColours.setColor(QPalette::WindowText, kBlack54);
    label_->setPalette(captionColours);
    label_->setContentsMargins(12, 0, 12, 0);

    box_->setFixedHeight(kBoxHeight);
    auto* row = new QHBoxLayout(box_);
    row->setSpacing(0);
    row->addWidget(entry_, 1);
    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(up_);
    arrows->addWidget(down_);
    row->addLayout(arrows);

    entry_->setAlignment(Qt::AlignCenter);
    entry_->setValidator(new ShownDigitsValidator(ShownDigitsValidator::Point::shown, entry_));
    // The application's sheet frames every line edit; here the box is the frame.
    entry_->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; padding: 0 2px; }"
                                         "QLineEdit:disabled { color: rgba(0, 0, 0, 97); }"));
    QFont entryFont = entry_->font();
    entryFont.setPixelSize(15);
    entry_->setFont(entryFont);
    // Lets eventFilter() see the entry's focus changes and arrow keys before the entry does.
    entry_->installEventFilter(this);
    // textEdited fires for the user's typing but not for setText(), so a value set by the owner is
    // not echoed back.
    connect(entry_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (params_.onChanged) params_.onChanged(text);
    });
    // textChanged fires for typed and set text alike, so the error is up to date after both.
    connect(entry_, &QLineEdit::textChanged, this, &CounterTextfield::showError);
    // An error on show has to be worded again in the new language.
    connect(&app::LanguageSwitch::instance(), &app::LanguageSwitch::changed, this, &CounterTextfield::showError);
    // Comes last because it touches all the children and the row's layout built above.
    apply();
}

CounterTextfield::~CounterTextfield() = default;

// Leaves the entry's text alone; a new value is given through setText().
void CounterTextfield::setParams(Params params) {
    params_ = std::move(params);
    firstTap_->arm();
    apply();
}

void CounterTextfield::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) placeRow();
}

void CounterTextfield::placeRow() {
    // The arrows sit at the end; room at the start keeps the number near the
    // middle. Layout margins do not follow the reading direction by themselves.
    constexpr int start = 22, end = 2;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Left and right are 22 and 2 when reading left to right, 2 and 22 the other way.
    box_->layout()->setContentsMargins(rtl ? end : start, 0, rtl ? start : end, 0);
}

std::optional<QString> CounterTextfield::error() const {
    if (CounterTools::holdsNumber(entry_->text())) return std::nullopt;
    return app::AppLocalizations::current().notANumber();
}

// The caption doubles as the error line. With an empty label it stays hidden until there is an
// error, and the widget then needs the extra height.
void CounterTextfield::showError() {
    const auto error = this->error();
    label_->setText(error.value_or(params_.label));
    label_->setVisible(error || !params_.label.isEmpty());
    QPalette colours = label_->palette();
    colours.setColor(QPalette::WindowText, error ? kErrorRed : kBlack54);
    label_->setPalette(colours);
    // The outline, which turns red on an error, is painted by this widget and not by the label.
    update();
}

void CounterTextfield::apply() {
    showError();
    entry_->setInputMethodHints(params_.isDecimal ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly);
    entry_->setEnabled(params_.enabled);
    up_->setEnabled(params_.enabled);
    down_->setEnabled(params_.enabled);
    setFixedWidth(params_.width.value_or(kDefaultWidth));
    placeRow();
    update();
}

CounterRange CounterTextfield::range() const {
    return {.step = params_.step, .minValue = params_.minValue, .maxValue = params_.maxValue,
            .isDecimal = params_.isDecimal};
}

QString CounterTextfield::text() const { return entry_->text(); }

// The one place that writes the entry's text: steps and settling pass through here as well, so
// they get the same conversion to the shown digits.
void CounterTextfield::setText(const QString& text) {
    entry_->setText(app::shownNumber(CounterTools::ownerText(text)));
}

void CounterTextfield::stepUp() { putStepped(CounterTools::stepUp(entry_->text(), range())); }

void CounterTextfield::stepDown() { putStepped(CounterTools::stepDown(entry_->text(), range())); }

// setText() does not raise textEdited, so the owner is told here. It gets the entry's text after
// conversion, in the same form as typed text.
void CounterTextfield::putStepped(const QString& text) {
    if (!params_.enabled) return;
    setText(text);
    if (params_.onChanged) params_.onChanged(entry_->text());
}

void CounterTextfield::settle() { setText(CounterTools::settle(entry_->text(), range())); }

bool CounterTextfield::eventFilter(QObject* watched, QEvent* event) {
    if (watched != entry_) return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // The watcher is on just while the entry has the focus.
        outside_->setActive(true);
        // The focus outline belongs to this widget, and a focus change in the entry does not
        // repaint it.
        update();
        break;
    case QEvent::FocusOut:
        outside_->setActive(false);
        // A press on another control took the focus before the press was seen.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) settle();
        update();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            key == Qt::Key_Up ? stepUp() : stepDown();
            // Consumed, so the line edit does not act on the key as well. The focus events above
            // are passed on, because the entry needs them itself.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void CounterTextfield::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool focused = entry_->hasFocus();
    const qreal width = focused ? 2 : 1;
    // Half the pen's width inwards, so both the 1 and the 2 pixel outline stay inside the box.
    const QRectF box = QRectF(box_->geometry()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    const qreal radius = qMin(params_.borderRadius, box.height() / 2);
    // An error outranks the focus colour, and the disabled grey below outranks both.
    QColor outline = error() ? kErrorRed : focused ? kBrandColor : kOutline;
    if (!params_.enabled) outline = kGrey300;
    painter.setPen(QPen(outline, width));
    painter.setBrush(params_.enabled ? QColor(Qt::white) : kGrey100);
    painter.drawRoundedRect(box, radius, radius);
}

}  // namespace widgets
