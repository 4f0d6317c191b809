/*
 * Builds the small controls that the editor's panels share: a row of colour dots, a slider with
 * its caption and number, and a row of buttons that scrolls sideways. Each wraps standard Qt
 * widgets and turns their signals into one signal of its own that carries the new value. In the
 * colour and button rows an exclusive button group holds the choice and reports clicks, so a
 * choice made in code is silent. The slider reports each change of value, whoever makes it.
 */
#include "panel_controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSlider>

#include "app/l10n/shown_digits.h"
#include "editor_texts.h"
#include "editor_theme.h"

namespace image_editor {

namespace {

constexpr int kSwatch = 26;

// The colour row puts nothing but these into its group, and its static_casts from QAbstractButton
// depend on that.
class Swatch final : public QAbstractButton {
public:
    Swatch(const QColor& colour, QWidget* parent) : QAbstractButton(parent), colour_(colour) {
        setCheckable(true);
        // The 8 extra pixels leave 4 on each side of the dot for the ring: the widget is 34 wide,
        // the dot 26.
        setFixedSize(kSwatch + 8, kSwatch + 8);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(colour.name());
    }
    QColor colour() const { return colour_; }

protected:
    // A checked dot shrinks from 26 to 22 pixels to stand clear of its ring. The ring's 2.5 pen,
    // centred 1.5 from the edge, reaches in to 2.75, while the smaller dot starts at 6.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF dot = QRectF(rect()).adjusted(4, 4, -4, -4);
        if (isChecked()) {
            painter.setPen(QPen(editorTones().primary, 2.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        }
        painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
        painter.setBrush(colour_);
        painter.drawEllipse(
            dot.adjusted(isChecked() ? 2 : 0, isChecked() ? 2 : 0, isChecked() ? -2 : 0, isChecked() ? -2 : 0));
    }

private:
    QColor colour_;
};

}  // namespace

ColourChoice::ColourChoice(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this)) {
    setAccessibleName(texts().colour());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addStretch();
    for (const QColor& colour : palette()) {
        auto* swatch = new Swatch(colour, this);
        group_->addButton(swatch);
        layout->addWidget(swatch);
    }
    layout->addStretch();
    // A click on the swatch already chosen comes through here too, so colourChanged can repeat the
    // same colour.
    connect(group_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
        colour_ = static_cast<Swatch*>(button)->colour();
        emit colourChanged(colour_);
    });
    // Must follow the loop, since it marks the swatch by searching the group.
    setColour(palette().front());
}

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// order is the order on screen, and the list may not be empty because the constructor starts with
// its first colour.
const QList<QColor>& ColourChoice::palette() {
    static const QList<QColor> colours{
        Qt::white,
        QColor(0x21, 0x21, 0x21),
        QColor(0xE5, 0x39, 0x35),
        QColor(0xFB, 0x8C, 0x00),
        QColor(0xFD, 0xD8, 0x35),
        QColor(0x43, 0xA0, 0x47),
        QColor(0x26, 0xC6, 0xDA),
        QColor(0x1E, 0x88, 0xE5),
        QColor(0x8E, 0x24, 0xAA),
        QColor(0xEC, 0x40, 0x7A),
    };
    return colours;
}

// Emits nothing, as setChecked is not a click. An exclusive group ignores the attempt to uncheck
// its current button; it is checking the new swatch that clears the old one.
void ColourChoice::setColour(const QColor& colour) {
    colour_ = colour;
    for (QAbstractButton* button : group_->buttons())
        button->setChecked(static_cast<Swatch*>(button)->colour() == colour);
}

ValueSlider::ValueSlider(const QString& caption, int minimum, int maximum, int value, QWidget* parent)
    : QWidget(parent),
      caption_(image_editor::caption(caption, this)),
      slider_(new QSlider(Qt::Horizontal, this)),
      value_(image_editor::caption(QString(), this)) {
    // Values grow to the right in either reading direction, as on a ruler.
    slider_->setLayoutDirection(Qt::LeftToRight);
    // The range goes in before the value, because QSlider clamps to the range it has: with Qt's
    // default of 0 to 99, a value of 150 would be cut to 99.
    slider_->setRange(minimum, maximum);
    slider_->setValue(value);
    slider_->setAccessibleName(caption);
    slider_->setCursor(Qt::PointingHandCursor);
    value_->setMinimumWidth(34);
    value_->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(10);
    caption_->setMinimumWidth(64);
    layout->addWidget(caption_);
    layout->addWidget(slider_, 1);
    layout->addWidget(value_);
    // Called once by hand for the first value, which was set before the signal was connected.
    const auto show = [this](int v) { value_->setText(app::shownDigits(QString::number(v))); };
    show(value);
    connect(slider_, &QSlider::valueChanged, this, [this, show](int v) {
        show(v);
        emit valueChanged(v);
    });
}

int ValueSlider::value() const { return slider_->value(); }

// A new value comes back out as valueChanged and refreshes the number; an equal one does nothing,
// and one out of range is clamped.
void ValueSlider::setValue(int value) { slider_->setValue(value); }

void ValueSlider::setCaption(const QString& caption) {
    caption_->setText(caption);
    slider_->setAccessibleName(caption);
}

// Can move the value as well: with 32 set, a new minimum of 40 makes it 40 and emits valueChanged.
void ValueSlider::setRange(int minimum, int maximum) { slider_->setRange(minimum, maximum); }

ChoiceRow::ChoiceRow(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this)), strip_(new QWidget) {
    auto* stripLayout = new QHBoxLayout(strip_);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(4);
    // Two stretches, one for each side: buttons go in between them and so stay centred while there
    // is room to spare.
    stripLayout->addStretch();
    stripLayout->addStretch();
    auto* scroller = new QScrollArea(this);
    scroller->setWidget(strip_);
    scroller->setWidgetResizable(true);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setFrameShape(QFrame::NoFrame);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    connect(group_, &QButtonGroup::idClicked, this, &ChoiceRow::chosenChanged);
}

// The new button goes in before the closing stretch: the first at place 1 of 2 items, the next at
// place 2 of 3. Its id is the number of buttons already in the group, so ids run 0, 1, 2 in row
// order.
void ChoiceRow::add(QAbstractButton* button) {
    button->setCheckable(true);
    auto* layout = static_cast<QHBoxLayout*>(strip_->layout());
    layout->insertWidget(layout->count() - 1, button);
    group_->addButton(button, int(group_->buttons().size()));
    // The first button is checked at once, so a row with buttons has a choice from the start.
    if (group_->buttons().size() == 1) button->setChecked(true);
    // A scroll area's minimum height does not follow its content, so the row claims the height
    // itself, again after each button in case the new one is taller.
    strip_->setMinimumHeight(strip_->sizeHint().height());
    setMinimumHeight(strip_->sizeHint().height() + 8);
}

// Gives -1 while the row is empty.
int ChoiceRow::chosen() const { return group_->checkedId(); }

// An index without a button is ignored, and chosenChanged is not emitted.
void ChoiceRow::choose(int index) {
    if (QAbstractButton* button = group_->button(index)) button->setChecked(true);
}

QAbstractButton* ChoiceRow::button(int index) const { return group_->button(index); }

}  // namespace image_editor
