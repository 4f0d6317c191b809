/*
 * Derives a dark colour scheme from the brand colour and dresses the editor's controls in it. The
 * colours are worked out once, and both the style sheet and the painted icons read that one set,
 * so they agree. The button and caption builders rely on the style sheet for their backgrounds and
 * text colours, and so look right only under a widget that carries it.
 */
#include "editor_theme.h"

#include <QLabel>
#include <QToolButton>

#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/plain_label.h"

namespace image_editor {

namespace {

// Keeps the brand's hue, scales its saturation and replaces its lightness outright. A seed
// saturation of 0.95 with a factor of 1.1 would be 1.045, so it is capped at 1, the most fromHslF
// accepts.
QColor tone(qreal saturationFactor, qreal lightness) {
    const QColor seed = widgets::kBrandColor.toHsl();
    return QColor::fromHslF(seed.hslHueF(), std::min<qreal>(1, seed.hslSaturationF() * saturationFactor), lightness);
}

// The plain name drops the alpha channel, so a translucent colour is written as #AARRGGBB:
// half-transparent black becomes #80000000.
QString css(const QColor& colour) { return colour.alpha() == 255 ? colour.name() : colour.name(QColor::HexArgb); }

// The icon in both states: muted when off, the accent when checked.
QIcon twoStateIcon(const QString& name) {
    const EditorTones& t = editorTones();
    QIcon icon;
    // The larger size gives the icon a sharper source where one logical pixel covers several
    // device pixels.
    for (const QSize size : {QSize(24, 24), QSize(48, 48)}) {
        icon.addPixmap(widgets::materialIcon(name, t.onSurface).pixmap(size), QIcon::Normal, QIcon::Off);
        icon.addPixmap(widgets::materialIcon(name, t.primary).pixmap(size), QIcon::Normal, QIcon::On);
        icon.addPixmap(widgets::materialIcon(name, t.outline).pixmap(size), QIcon::Disabled, QIcon::Off);
    }
    return icon;
}

}  // namespace

const EditorTones& editorTones() {
    // Built on the first call and kept until the program ends, so references to it stay valid. The
    // initialisers have to follow the order of the fields in EditorTones.
    static const EditorTones tones{
        .canvas = tone(0.45, 0.06),
        .surface = tone(0.5, 0.10),
        .panel = tone(0.5, 0.13),
        .raised = tone(0.5, 0.19),
        .primary = tone(1.1, 0.76),
        .onPrimary = tone(1.2, 0.14),
        .onSurface = tone(0.3, 0.93),
        .onSurfaceVariant = tone(0.25, 0.72),
        .outline = tone(0.25, 0.42),
    };
    return tones;
}

QString editorStyleSheet() {
    const EditorTones& t = editorTones();
    // The nine-argument arg() fills %1 to %9 in one pass and the second call fills %10, so the
    // order of the arguments is the numbering. A new colour needs the next free number and a
    // matching argument in the second step.
    return QStringLiteral(R"(
QWidget#imageEditorView { background: %1; }
QWidget[editorBar="true"] { background: %2; }
QWidget[editorPanel="true"] { background: %3; }
QLabel { color: %5; background: transparent; }
QLabel[caption="true"] { color: %6; font-size: 12px; }
QToolButton { color: %5; background: transparent; border: none; border-radius: 12px; padding: 4px; }
QToolButton:hover { background: %4; }
QToolButton:checked { color: %7; background: %4; }
QToolButton:disabled { color: %8; }
QToolButton[accent="true"] { background: %7; color: %9; border-radius: 18px; padding: 6px 14px; font-weight: 600; }
QToolButton[accent="true"]:hover { background: %10; }
QToolButton[accent="true"]:disabled { background: %4; color: %8; }
QSlider::groove:horizontal { height: 4px; background: %4; border-radius: 2px; }
QSlider::sub-page:horizontal { background: %7; border-radius: 2px; }
QSlider::handle:horizontal { background: %7; width: 18px; height: 18px; margin: -7px 0; border-radius: 9px; }
QPlainTextEdit { background: %4; color: %5; border: 1px solid %8; border-radius: 10px; padding: 4px 8px;
  selection-background-color: %7; selection-color: %9; }
QPlainTextEdit:focus { border: 1px solid %7; }
QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget { background: transparent; }
QScrollBar:horizontal { background: transparent; height: 6px; margin: 0; }
QScrollBar::handle:horizontal { background: %8; border-radius: 3px; min-width: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)")
        .arg(css(t.canvas), css(t.surface), css(t.panel), css(t.raised), css(t.onSurface), css(t.onSurfaceVariant),
             css(t.primary), css(t.outline), css(t.onPrimary))
        .arg(css(t.primary.lighter(110)));
}

QToolButton* iconButton(const QString& icon, const QString& label, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(twoStateIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(widgets::plainToolTip(label));
    button->setAccessibleName(label);
    button->setCursor(Qt::PointingHandCursor);
    // The style sheet's padding of 4 leaves 32 of the 40 pixels, enough for the 24 pixel icon.
    button->setFixedSize(40, 40);
    return button;
}

QToolButton* labelledButton(const QString& icon, const QString& label, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(twoStateIcon(icon));
    button->setIconSize(QSize(22, 22));
    button->setText(label);
    button->setAccessibleName(label);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The sheet gives tool buttons no font size, so it is set on the button itself.
    QFont font = button->font();
    font.setPixelSize(12);
    button->setFont(font);
    return button;
}

QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new widgets::PlainLabel(text, parent);
    // Matches the QLabel[caption="true"] rule. It is set before the label is first shown, since a
    // property changed after styling takes effect only once the style is applied again.
    label->setProperty("caption", true);
    return label;
}

}  // namespace image_editor
