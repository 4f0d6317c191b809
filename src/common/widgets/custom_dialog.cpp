/*
 * Builds a card around widgets given by the caller: a header row, an optional title band, the
 * scrolling body and an optional row of actions. The constructor reads the application's palette
 * once to choose the default fill, the close button's colour and the text colours, so a later
 * theme change does not alter an open card. After that only the header follows changes, keeping
 * its visual order when the layout direction turns.
 */
#include "custom_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "brand.h"
#include "close_button.h"
#include "material_icon.h"
#include "scroll_body.h"
#include "visual_row.h"
#include "plain_label.h"

namespace widgets {

namespace {

const QColor kDarkCard(0x42, 0x42, 0x42);
const QColor kDialogRed(0xF4, 0x43, 0x36);
const QColor kRedAccent(0xFF, 0x52, 0x52);
constexpr int kBandRadius = 14;

// A theme counts as dark when its window colour has a lightness under 128, the middle of the 0 to
// 255 range.
bool darkTheme() { return QApplication::palette().color(QPalette::Window).lightness() < 128; }

// The title, centred in white on the brand gradient.
class TitleBand final : public widgets::PlainLabel {
public:
    TitleBand(const QString& title, QWidget* parent) : widgets::PlainLabel(title, parent) {
        setObjectName(QStringLiteral("titleBand"));
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setContentsMargins(16, 12, 16, 12);
        QFont font = this->font();
        font.setPointSizeF(font.pointSizeF() * 1.2);
        font.setWeight(QFont::DemiBold);
        setFont(font);
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            // The inner block ends this painter before the label's paintEvent opens its own; two
            // painters cannot be active on one widget. The label then draws its text over the
            // band.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath band;
            band.addRoundedRect(rect(), kBandRadius, kBandRadius);
            painter.fillPath(band, brandGradient(rect()));
        }
        widgets::PlainLabel::paintEvent(event);
    }
};

// The frame has no parent yet and belongs to whoever takes it. A null body gives an empty frame,
// so the card's layout stays the same.
QWidget* padded(QWidget* body, const QMargins& padding) {
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(padding);
    if (body) layout->addWidget(body);
    return frame;
}

// The focus chain is a ring through the whole window, so widgets outside are skipped and the walk
// ends when it is back at the start. Null when nothing inside takes Tab.
QWidget* firstField(QWidget* within) {
    if (!within) return nullptr;
    for (QWidget* w = within->nextInFocusChain(); w && w != within; w = w->nextInFocusChain())
        if (within->isAncestorOf(w) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
    return nullptr;
}

}  // namespace

CustomDialog::CustomDialog(CustomDialogOptions options, QWidget* parent)
    : ModalCard(parent), width_(options.width), title_(options.title), body_(options.body) {
    setObjectName(QStringLiteral("customDialog"));
    const bool dark = darkTheme();
    QColor fill = options.backgroundColor.value_or(dark ? kDarkCard : QColor(Qt::white));
    // The opacity multiplies the colour's own alpha: a fill given at 0.5 with opacity 0.9 ends at
    // 0.45.
    fill.setAlphaF(fill.alphaF() * options.opacity);
    setLook({fill, options.cornerRadius, options.borderColor});
    if (options.margin) setOuterMargins(*options.margin);

    QColor closeColor = dark ? kRedAccent : kDialogRed;
    closeColor.setAlphaF(dark ? 1.0 : 0.5);
    closeButton_ = new CloseButton(materialIcon(QStringLiteral("close"), closeColor), kDialogRed, this);
    connect(closeButton_, &QAbstractButton::clicked, this, &ModalCard::dismiss);

    header_ = new QHBoxLayout;
    // Fixes the header left to right in either direction, so the close button stays at the right;
    // the actions row below is left to follow the layout direction.
    setVisualOrder(*header_, QBoxLayout::LeftToRight, layoutDirection());
    if (options.headerButton) header_->addWidget(options.headerButton);
    header_->addStretch();
    header_->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    // Half the corner radius, 10 for the default 20, keeps the contents away from the curve of the
    // corners.
    const int inset = int(options.cornerRadius / 2);
    layout->setContentsMargins(inset, inset, inset, inset);
    layout->setSpacing(8);
    layout->addLayout(header_);
    if (!title_.isEmpty()) {
        auto* band = new TitleBand(title_, this);
        layout->addWidget(band);
    }
    layout->addWidget(new ScrollBody(padded(body_, options.bodyPadding), this), 1);
    if (!options.actions.isEmpty()) {
        auto* actions = new QHBoxLayout;
        // The side margins repeat the body's padding so that the buttons line up with its
        // contents.
        actions->setContentsMargins(options.bodyPadding.left(), 0, options.bodyPadding.right(), 4);
        actions->setSpacing(8);
        actions->addStretch();
        for (QWidget* action : options.actions) actions->addWidget(action);
        layout->addLayout(actions);
    }
    if (dark) {
        // Set on the card so that children without text colours of their own inherit white.
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Text, Qt::white);
        setPalette(palette);
    }
}

void CustomDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange)
        setVisualOrder(*header_, QBoxLayout::LeftToRight, layoutDirection());
    ModalCard::changeEvent(event);
}

QWidget* CustomDialog::initialFocus() const { return firstField(body_); }

}  // namespace widgets
