/*
 * Paints the help chip by hand and assembles its dialog anew at each opening. The chip's clicked
 * signal leads to openHelp, which stacks the help text and the optional extra control in a body,
 * adds the contact action and opens the dialog. The contact action looks up the support address
 * only when it is pressed, and passes the launcher a context that finds the page by walking up
 * from the chip.
 */
#include "guide_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>

#include "app/files/file_helpers.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/page.h"
#include "app/ui_context.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/custom_dialog.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/message_bar.h"
#include "common/widgets/controls/control_colors.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

const QColor kIndigo(0x3F, 0x51, 0xB5);
constexpr int kPadding = 2;
constexpr int kIconBox = 20;
constexpr int kIconSize = 15;
constexpr int kGap = 4;
constexpr int kTitleSize = 10;
constexpr int kSideMargin = 8;

// The pill: the question mark in a small white disc, then the title.
class GuideChip final : public QAbstractButton {
public:
    explicit GuideChip(const QString& title, QWidget* parent) : QAbstractButton(parent) {
        setObjectName(QStringLiteral("guideChip"));
        setText(title);
        setToolTip(widgets::plainToolTip(title));
        setAccessibleName(title);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        // Qt repaints the chip on mouse enter and leave because of this attribute; without it the
        // lighter fill that paintEvent takes from underMouse() could lag behind the mouse.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // The fixed parts add up to 38 pixels across and 24 down, so a title 49.3 pixels wide is
    // rounded up to 50 and gives a chip of 88 by 24. The sums here and in paintEvent must change
    // together, or the title gets clipped.
    QSize sizeHint() const override {
        const int textWidth = qCeil(QFontMetricsF(titleFont()).horizontalAdvance(text()));
        return {2 * kPadding + kIconBox + kGap + textWidth + 3 * kPadding + 4, 2 * kPadding + kIconBox};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel inwards, the outline runs along pixel centres instead of the widget's edge,
        // where half of the stroke would be cut off. At 24 pixels high the pill is 23 tall with a
        // radius of 11.5, which makes both ends half circles.
        const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = pill.height() / 2;
        QPainterPath shape;
        shape.addRoundedRect(pill, radius, radius);
        painter.fillPath(shape, underMouse() || isDown() ? kIndigo.lighter(115) : kIndigo);
        painter.setPen(QPen(widgets::kTealAccent, hasFocus() ? 1.5 : 0.5));
        painter.drawPath(shape);

        // The question mark leads, the title follows it, in the page's direction.
        const QRect discBox = QStyle::visualRect(layoutDirection(), rect(),
                                                 QRect(kPadding, kPadding, kIconBox, kIconBox));
        const QRectF disc(discBox);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(disc.adjusted(1, 1, -1, -1));
        // The icon is centred in the white disc: (20 - 15) / 2 leaves 2.5 pixels on each side.
        const qreal inset = (kIconBox - kIconSize) / 2.0;
        widgets::paintMaterialIcon(painter, disc.adjusted(inset, inset, -inset, -inset),
                                   QStringLiteral("help_outline"), widgets::kDeepPurple);

        painter.setFont(titleFont());
        painter.setPen(QColor(255, 255, 255, 179));
        // Mirrored in the same way as the disc. In a chip 88 pixels wide the title's box spans 26
        // to 82 left-to-right and 6 to 62 right-to-left, clear of the disc's box in both.
        const QRect textArea = QStyle::visualRect(
            layoutDirection(), rect(),
            QRect(kPadding + kIconBox + kGap, 0, width() - 2 * kPadding - kIconBox - kGap - 4, height()));
        painter.drawText(textArea, Qt::AlignLeading | Qt::AlignVCenter, text());
    }

private:
    // Shared by sizeHint and paintEvent, so the title is measured in the font it is drawn with.
    QFont titleFont() const {
        QFont font = this->font();
        font.setPixelSize(kTitleSize);
        return font;
    }
};

// What the support link reports a failure on: the page around the chip.
class ChipContext final : public app::UiContext {
public:
    explicit ChipContext(QWidget* chip) : chip_(chip) {}

    // The nearest enclosing page wins. There is no route when the chip has been destroyed or no
    // ancestor is a page.
    std::optional<QString> pageRouteName() const override {
        for (QWidget* w = chip_; w; w = w->parentWidget())
            if (auto* page = qobject_cast<app::Page*>(w)) return page->routeName();
        return std::nullopt;
    }
    void queueSnackBar(const QString& text, app::SnackType type) override { widgets::showSnackBar(chip_, text, type); }

private:
    QPointer<QWidget> chip_;
};

}  // namespace

QString GuideButton::supportPageAddress() {
    // Read afresh on each call, so a changed setting counts from the next press. Trimming makes a
    // setting of blanks only fall back to the default.
    const QString configured = QSettings().value(QStringLiteral("support/page")).toString().trimmed();
    return configured.isEmpty() ? kDefaultSupportPage : configured;
}

// params_ is declared before chip_ and so is filled first; the chip's title must come from the
// member, as the argument has been moved from.
GuideButton::GuideButton(Params params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), chip_(new GuideChip(params_.title, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    layout->addWidget(chip_, 0, params_.alignment);
    connect(chip_, &QAbstractButton::clicked, this, [this] { openHelp(); });
}

widgets::CustomDialog* GuideButton::openHelp() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* help = new widgets::PlainLabel(params_.helpText, body);
    help->setObjectName(QStringLiteral("guideHelpText"));
    help->setWordWrap(true);
    // In a right-to-left widget Qt would mirror a plain AlignRight to the left; AlignAbsolute
    // keeps the text at the right edge.
    help->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    help->setLayoutDirection(Qt::RightToLeft);
    column->addWidget(help);
    // Both an unset function and a null result mean no extra control. The layout reparents the
    // widget to this opening's body, so the function has to make a new one each time.
    if (params_.extraContent) {
        if (QWidget* extra = params_.extraContent()) column->addWidget(extra);
    }

    // The action captures a guarded pointer to the chip, which turns null if the chip is destroyed
    // first, and needs no `this` because supportPageAddress is static.
    auto* contact = new widgets::ActionButton({.onPressed =
                                                   [chip = QPointer<QWidget>(chip_)] {
                                                       ChipContext context(chip);
                                                       app::urlLauncher(context, supportPageAddress());
                                                   },
                                               .icon = QStringLiteral("support_agent"),
                                               .label = app::AppLocalizations::current().contactUs(),
                                               .backgroundColor = widgets::kBrandColor,
                                               .height = 36});
    contact->setObjectName(QStringLiteral("guideContact"));
    widgets::CustomDialogOptions options;
    options.width = 550;
    options.title = params_.title;
    options.body = body;
    options.actions = {contact};
    auto* dialog = new widgets::CustomDialog(options);
    dialog->open(this);
    return dialog;
}

}  // namespace widgets
